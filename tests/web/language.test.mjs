// The page in the player's language: chosen from the browser's languages as
// the game layer chooses, or by the address (?lang=), before the first
// frame; in English every text it shows or says comes through the
// catalogue, the table of played games plays, and its captions fit, at the
// desktop's size and a finger's either way up.
//   PLOMP_PAGE=build/page/test-site/index.html node --test language.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { engine, launchChromium, listenToAnnouncer, openPage, playEveryScenario, pressChord } from "./support.mjs";
import { checkFingerLayout, checkUnequalFingerLayout, fingerScreen } from "./touch.mjs";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => browser?.close());

test("the page speaks the first of the browser's languages that the program speaks, as the game layer chooses it", async () => {
    const junk = "#".repeat(300);
    const lists = [["en-GB"], ["en-US", "en"], ["nl-BE"], ["nl"], ["fr-FR"], ["de", "en"], ["nl", "en"], ["fr", "en-US", "nl"],
                   [], ["en_"], [".UTF-8"], [junk], [junk, "en"], ["en-Latn-US"], ["EN"], ["english"], ["e"]];
    for (const languages of lists) {
        const page = await openPage(browser, { languages });
        const shown = await page.evaluate(() => [document.documentElement.lang, document.getElementById("playBtn").textContent]);
        const chosen = engine.chooseLanguage(languages);
        assert.deepEqual(shown, [chosen, engine.controls(chosen).find((c) => c.name === "playBtn").caption], `${languages}`);
        await page.close();
    }
    // The address chooses over the browser, with any tag a browser would
    // send; a language the program does not speak, junk and the names of
    // every object's properties leave it to the browser. Each page plays.
    const asked = [["lang=en", ["nl-NL"], "en"], ["lang=nl", ["en-GB"], "nl"], ["lang=it", ["en-GB"], "en"], ["lang=fr", ["en-GB"], "fr"], ["lang=de-AT", ["nl"], "de"],
                   ["lang=", ["nl"], "nl"], ["lang=EN", ["nl"], "en"], ["lang=en-GB", ["nl"], "en"],
                   ["lang=NL-be", ["en"], "nl"], ["lang=en_US.UTF-8", ["nl"], "en"], ["lang=%3Cb%3E", ["en"], "en"]];
    for (const property of ["constructor", "toString", "__proto__", "valueOf", "hasOwnProperty"])
        asked.push([`lang=${property}`, ["en-GB"], "en"], [`lang=${property}`, ["nl"], "nl"]);
    for (const [search, languages, wanted] of asked) {
        const page = await openPage(browser, { languages, search });
        const shown = await page.evaluate(() => {
            document.getElementById("analyseBtn").click();
            document.getElementById("goBtn").click();
            return [document.documentElement.lang, document.getElementById("playBtn").textContent,
                    document.getElementById("msgLabel").textContent];
        });
        const said = engine.throughCatalogue(wanted, "oplossing in 15 zetten");
        assert.deepEqual(shown, [wanted, engine.controls(wanted).find((c) => c.name === "playBtn").caption, said],
                         `?${search} with ${languages}`);
        await page.close();
    }
});

// Every text the page shows, and what a screen reader reads of it: the
// text of every element, its name, title and description, the page's
// title and its manifest's, and what the live region says.
async function textsOf(page) {
    return (await page.evaluate(() => {
        const texts = [...window.heard, document.title, document.querySelector('meta[name="description"]').content];
        for (const e of document.querySelectorAll("body *:not(script)")) {
            if (e.children.length === 0) texts.push(e.textContent);
            for (const name of ["aria-label", "title", "aria-valuetext", "alt"]) if (e.hasAttribute(name)) texts.push(e.getAttribute(name));
        }
        return texts;
    })).filter((t) => t.trim());
}

// Every language the page speaks beside Dutch, its own.
const translated = engine.languages().filter((code) => code !== "nl");
const dutchIn = (texts, language) => {
    const dutchOnly = new Set(engine.dutchOnlyWords(language));
    return texts.map((t) => [t, t.toLowerCase().split(/[^\p{L}]+/u).find((w) => dutchOnly.has(w))]).find(([, w]) => w);
};

test("in every language every text the page shows or says comes through the catalogue", async () => {
    const cases = [[{ languages: ["en-GB", "nl"] }, "en", "en"], [{}, "nl", "en"],
                   ...translated.map((code) => [{ search: `lang=${code}` }, code, code])];
    for (const [options, language, lookedFor] of cases) {
        const page = await openPage(browser, options);
        await listenToAnnouncer(page);
        // The values, the record, a tip, the cursor, a solution, the help and each mode.
        for (const keys of ["Alt+W", "Alt+L", "Alt+I", "Right", "Alt+A"]) await pressChord(page, keys);
        await page.click("#goBtn");
        const texts = await textsOf(page);
        await page.click("#helpBtn");
        await page.waitForFunction(() => document.getElementById("help").open);
        texts.push(...await page.$eval("#help", (h) => h.innerText.split("\n")));
        const found = dutchIn(texts, lookedFor);
        if (language !== "nl") {
            assert.equal(found, undefined, `${language}: a Dutch word: ${found}`);
            assert.equal(await page.evaluate(() => document.documentElement.lang), language);
            assert.equal(await page.evaluate(() => document.querySelector('link[rel="manifest"]')?.getAttribute("href") ?? "none"),
                         "none", "opened from the disk the page links no manifest");
            assert.ok(texts.includes(engine.throughCatalogue(language, "oplossing in 15 zetten")), texts.join(" | "));
        } else {
            assert.ok(found, "the Dutch page has Dutch words: the check finds them");
        }
        await page.close();
    }
});

test("in every language the page plays every scenario of the table", async () => {
    for (const language of translated) {
        const page = await openPage(browser, { search: `lang=${language}` });
        await playEveryScenario(page, async () => {}, language);
        await page.close();
    }
});

test("in every language every caption fits its control, on the desktop and on a phone either way up at N = 1, 3, 7 and 10", async () => {
    const clipped = (page) => page.evaluate(() => [...document.querySelectorAll(".button, .label")]
        .filter((e) => !e.hidden && e.offsetParent && (e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight))
        .map((e) => `${e.id}: "${e.textContent}"`));
    for (const language of engine.languages()) {
        const desktop = await openPage(browser, { search: `lang=${language}` });
        for (const mode of ["analyseBtn", "replayBtn", "playBtn"]) {
            await desktop.click(`#${mode}`);
            assert.deepEqual(await clipped(desktop), [], `${language}, the desktop's form with ${mode} down`);
        }
        await desktop.close();
        for (const screen of [fingerScreen(320, 568, 2), fingerScreen(568, 320, 2), fingerScreen(390, 844, 3)]) {
            const page = await openPage(browser, { ...screen, search: `lang=${language}` });
            await checkFingerLayout(page, screen);
            await checkUnequalFingerLayout(page, screen);
            await page.close();
        }
    }
});
