// What the page's tests share: the page and the game layer beside it, the
// board read back from the canvas, the table of played games and how a
// person performs each of its actions.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import puppeteer from "puppeteer-core";

// The tests' copy of the page, whose engine can tell all the game knows
// (window.plompwissel.state()); the page itself is the same but for that.
export const pagePath = resolve(process.env.PLOMP_PAGE ?? "../../build/page/test-site/index.html");
const scenarios = resolve(new URL("../game/scenarios.txt", import.meta.url).pathname);
const require = createRequire(import.meta.url);
// The game layer on its own, for the tests' model of the game and the layout.
export const engine = await require(resolve(process.env.PLOMP_ENGINE ?? new URL("../../build/page/engine-for-tests.cjs", import.meta.url).pathname))();

// The browsers load nothing but the page, in profiles of their own
// (browsers/ says how), and with a home of their own: what they would write
// there (a certificate store, a downloads folder, crash reports) stays in
// the test's scratch, and goes with the browser.
const browsers = new URL("./browsers/", import.meta.url);
const chromiumFlags = readFileSync(new URL("chromium.flags", browsers), "utf8").split("\n").filter((l) => l.startsWith("--"));
const firefoxPrefs = Object.fromEntries([...readFileSync(new URL("user.js", browsers), "utf8")
    .matchAll(/^user_pref\("([^"]+)", (.+)\);$/gm)].map(([, name, value]) => [name, JSON.parse(value)]));

async function launch(options) {
    const home = mkdtempSync(join(tmpdir(), "browser-home-"));
    const browser = await puppeteer.launch({
        ...options, env: { ...process.env, HOME: home, MOZ_CRASHREPORTER_DISABLE: "1" },
    }).catch((error) => { rmSync(home, { recursive: true, force: true }); throw error; });
    browser.on("disconnected", () => rmSync(home, { recursive: true, force: true }));
    return browser;
}

export const launchChromium = () =>
    launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        args: [...chromiumFlags, "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--font-render-hinting=none"],
    });

// Debian's Firefox ESR, over WebDriver BiDi; dark: its pages asked for the
// dark scheme; touch: a touch screen, its one pointer coarse and without hover.
const kFirefoxTouch = { "dom.w3c_touch_events.enabled": 1, "dom.maxtouchpoints.testing.value": 5,
                        "ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1 };
// forced: Firefox forcing its own colours on every page, as it does where
// its settings say "override the colours the page chooses: always".
export const launchFirefox = ({ dark = false, touch = false, forced = false } = {}) =>
    launch({
        browser: "firefox", executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr", headless: true,
        extraPrefsFirefox: { ...firefoxPrefs, ...(dark ? { "layout.css.prefers-color-scheme.content-override": 0 } : {}),
                             ...(touch ? kFirefoxTouch : {}), ...(forced ? { "browser.display.document_color_use": 2 } : {}) },
    });

// languages: the browser's list of languages, instead of its own (Dutch);
// search: what the address asks after its "?" ("lang=en").
export async function openPage(browser, { width = 461, height = 215, ratio = 1, touch = false, look = null, languages = null,
                                          search = "" } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });
    if (look) await askForLook(page, look);
    if (languages) await page.evaluateOnNewDocument((list) => Object.defineProperty(navigator, "languages", { get: () => list }), languages);
    await page.goto(`file://${pagePath}${search ? `?${search}` : ""}`);
    await page.waitForSelector("html[data-ready=true]");
    return page;
}

// The browser asks the page for its dark scheme, for more contrast, both or
// neither, as a desktop's settings make it ask (Chromium only).
export async function askForLook(page, { dark, more }) {
    page.lookSession ??= await page.createCDPSession();
    await page.lookSession.send("Emulation.setEmulatedMedia", {
        features: [{ name: "prefers-color-scheme", value: dark ? "dark" : "light" },
                   { name: "prefers-contrast", value: more ? "more" : "no-preference" }],
    });
}

// The game's WebAssembly, on the pages this tab loads from now on, waits to
// be compiled until the test calls window.letTheGameStart().
export const holdBackTheGame = (page) =>
    page.evaluateOnNewDocument(() => {
        const instantiate = WebAssembly.instantiate;
        const mayStart = new Promise((resolve) => { window.letTheGameStart = resolve; });
        WebAssembly.instantiate = async (...args) => { await mayStart; return instantiate(...args); };
    });

// From now on, what the page puts in its one live region goes to
// window.heard as it was put there (a repeat ends in a no-break space,
// which a screen reader does not say).
export const listenToAnnouncer = (page) => page.evaluate(() => {
    window.heard = [];
    const announcer = document.getElementById("announcer");
    new MutationObserver(() => { if (announcer.textContent) window.heard.push(announcer.textContent); })
        .observe(announcer, { childList: true, subtree: true, characterData: true });
});
// Once the page has drawn its next frame, and what it started then has run.
export const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))));
export const state = (page) => page.evaluate(() => window.plompwissel.state());
export const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
export const rect = (page, id) =>
    page.$eval(`#${id}`, (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
export async function centre(page, id) {
    const [left, top, width, height] = await rect(page, id);
    return [left + width / 2, top + height / 2];
}

// --- The board as the canvas shows it ---------------------------------------

// The canvas's pixels, in board pixels at a pixel density of 1.
export const boardPixels = (page) => page.$eval("#PaintBox1", (canvas) => {
    const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    return { width: image.width, height: image.height, data: Array.from(image.data) };
});
export const rgb = (pixels, x, y) => pixels.data.slice(4 * (y * pixels.width + x), 4 * (y * pixels.width + x) + 3).join(",");
export const kFrame = "192,0,0", kCell = "255,255,240", kHighlight = "255,128,0";

// The inside of cell a: 18 x 28 pixels inside the frame, between the columns.
export function cellImage(pixels, a) {
    const rows = [];
    for (let y = 1; y < 29; ++y) rows.push(pixels.data.slice(4 * (y * pixels.width + 20 * a - 19), 4 * (y * pixels.width + 20 * a - 1)).join(","));
    return rows.join(";");
}

// What is wrong with the move values' marks on the board's pixels (at a
// pixel density of 1), against what the cells' reports say of each frog:
// "naar een oplossing" a whole bar under the letter, "doodlopend" two
// dashes with the cell's colour between them, any other frog nothing there
// (the empty cell's "_" stands where a mark would). Also the colour each
// kind of mark was drawn in, one for all the marks of a kind.
export function marksOnBoard(pixels, reports) {
    const inks = {};
    for (const [i, report] of reports.entries()) {
        if (report.endsWith(": leeg")) continue;
        const kind = report.endsWith("naar een oplossing") ? "toSolution" : report.endsWith("doodlopend") ? "deadEnd" : null;
        const right = 20 * (i + 1);
        for (let y = 22; y <= 24; ++y)
            for (let x = right - 15; x <= right - 6; ++x) {
                const seen = rgb(pixels, x, y);
                const gap = kind === "deadEnd" && (x === right - 11 || x === right - 10);
                if (!kind || gap) {
                    if (seen !== kCell) return { wrong: `cell ${i + 1} (${report}) at ${x},${y}: ${seen}` };
                    continue;
                }
                inks[kind] ??= seen;
                if (seen === kCell || seen !== inks[kind]) return { wrong: `cell ${i + 1} (${report}) at ${x},${y}: ${seen}` };
            }
    }
    return { wrong: "", inks };
}

// The page's letters, plain and framed, learnt from its first frame.
export async function learnLetters(browser) {
    const page = await openPage(browser);
    const start = await boardPixels(page);
    const letters = { plain: { X: cellImage(start, 1), _: cellImage(start, 4), Y: cellImage(start, 7) }, framed: {} };
    const [left, top] = await rect(page, "PaintBox1");
    await page.mouse.move(left + 50, top + 15);
    letters.framed.X = cellImage(await boardPixels(page), 3);
    await page.mouse.move(left + 90, top + 15);
    letters.framed.Y = cellImage(await boardPixels(page), 5);
    await page.close();
    assert.notEqual(letters.plain.X, letters.plain.Y);
    assert.notEqual(letters.plain.X, letters.framed.X);
    return letters;
}

// Whether the cell shows the letter image, or the letter with a move value's
// mark under it: the same but for the mark's place (rows 22 to 24, the
// cell's pixels 4 to 13), which holds only the cell's colour and one mark's.
const kMarkRows = [22, 23, 24], kMarks = ["0,128,0", "128,0,0"];
function showsLetter(shown, letter) {
    if (shown === letter) return true;
    const rows = shown.split(";"), expected = letter.split(";");
    const marks = new Set();
    for (let y = 1; y <= rows.length; ++y) {
        if (!kMarkRows.includes(y)) {
            if (rows[y - 1] !== expected[y - 1]) return false;
            continue;
        }
        const pixels = rows[y - 1].match(/\d+,\d+,\d+,\d+/g), wanted = expected[y - 1].match(/\d+,\d+,\d+,\d+/g);
        for (let x = 0; x < pixels.length; ++x) {
            if (x < 4 || x > 13) {
                if (pixels[x] !== wanted[x]) return false;
            } else if (pixels[x].replace(/,\d+$/, "") !== kCell) {
                marks.add(pixels[x].replace(/,\d+$/, ""));
            }
        }
    }
    return marks.size === 1 && kMarks.includes([...marks][0]);
}

// What is wrong with the canvas for a game with this row and hovered cell,
// or "".
export function checkBoard(pixels, letters, row, hover) {
    const width = 20 * row.length;
    if (pixels.width !== width || pixels.height !== 30) return `canvas ${pixels.width} x ${pixels.height} for ${row}`;
    for (let x = 0; x < width; ++x)
        if (rgb(pixels, x, 0) !== kFrame || rgb(pixels, x, 29) !== kFrame) return `frame broken at x ${x}`;
    for (let a = 1; a <= row.length; ++a) {
        const shown = cellImage(pixels, a), letter = row[a - 1];
        if (!showsLetter(shown, letters.plain[letter]) && !(a === hover && showsLetter(shown, letters.framed[letter])))
            return `cell ${a} does not show ${letter}${a === hover ? " (hovered)" : ""} in ${row}`;
        if (a < row.length && (rgb(pixels, 20 * a - 1, 15) !== kCell || rgb(pixels, 20 * a, 15) !== kCell))
            return `the columns after cell ${a} are not the board's colour`;
    }
    return "";
}

// The row the canvas shows, read back with the learnt letters ('?': none).
export function rowOnCanvas(pixels, letters, hover) {
    let row = "";
    for (let a = 1; 20 * a <= pixels.width; ++a) {
        const shown = cellImage(pixels, a);
        row += Object.keys(letters.plain).find((l) => showsLetter(shown, letters.plain[l]) ||
            (a === hover && showsLetter(shown, letters.framed[l]))) ?? "?";
    }
    return row;
}

// --- The table of played games ----------------------------------------------

export function loadScenarios() {
    const rows = [];
    for (const line of readFileSync(scenarios, "utf8").split("\n")) {
        if (!line.trim() || line.startsWith("#")) continue;
        const [name, actions, row, message = "", record = ""] = line.split("|").map((f) => f.trim());
        const list = [];
        const words = actions.split(/\s+/);
        for (let i = 0; i < words.length; ++i) {
            const [verb, times] = words[i].split("*");
            const argument = ["hover", "hover-held", "hold-up", "hold-down", "key"].includes(verb) ? words[++i] : null;
            for (let k = 0; k < Number(times ?? 1); ++k) list.push([verb, argument]);
        }
        rows.push({ name, actions: list, row, message, record });
    }
    return rows;
}

// "Alt+Shift+P" as the keys a person holds and presses.
export function chord(keys) {
    const modifiers = { Ctrl: "Control", Alt: "Alt", Shift: "Shift", Meta: "Meta" };
    const names = { Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight", Space: " " };
    const parts = keys.split("+");
    const key = parts.pop();
    return { held: parts.map((p) => modifiers[p]), key: names[key] ?? (/^[A-Z]$/.test(key) ? `Key${key}` : key) };
}

export async function pressChord(page, keys) {
    const { held, key } = chord(keys);
    for (const k of held) await page.keyboard.down(k);
    await page.keyboard.press(key);
    for (const k of held.reverse()) await page.keyboard.up(k);
}

// The scenario table's verbs that click a control of the form, by the
// page's element, and those that press a key on the board, by the key.
export const controlVerbs = { probeer: "playBtn", analyse: "analyseBtn", replay: "replayBtn", clear: "clearBtn",
                              action: "goBtn", up: "upArrow", down: "downArrow", "y-up": "yUpArrow", "y-down": "yDownArrow" };
export const boardVerbs = { left: "ArrowLeft", right: "ArrowRight", activate: " " };

// One action of the scenario table, as a person does it.
export async function perform(page, [verb, argument], hands) {
    const [left, top] = await rect(page, "PaintBox1");
    if (verb === "hover" || verb === "hover-held") {
        if (verb === "hover-held") await page.keyboard.down("Shift");
        await page.mouse.move(left + 20 * Number(argument) - 10, top + 15);
        if (verb === "hover-held") await page.keyboard.up("Shift");
    } else if (verb === "press") {
        const button = hands.holding ? "right" : "left"; // with the left held, another one
        await page.mouse.down({ button });
        await page.mouse.up({ button });
    } else if (verb === "hold") {
        await page.mouse.down();
        hands.holding = true;
    } else if (verb === "release") {
        await page.mouse.up();
        hands.holding = false;
    } else if (verb === "click-form") {
        const [formLeft, formTop] = await rect(page, "Form1");
        await page.mouse.click(formLeft + 10, formTop + 200);
    } else if (verb in controlVerbs) {
        await page.mouse.click(...(await centre(page, controlVerbs[verb])));
    } else if (verb in boardVerbs) {
        await page.focus("#PaintBox1");
        await page.keyboard.press(boardVerbs[verb]);
    } else if (verb === "hold-up" || verb === "hold-down") {
        await page.mouse.move(...(await centre(page, verb === "hold-up" ? "upArrow" : "downArrow")));
        await page.mouse.down();
        await page.waitForFunction((n) => window.plompwissel.state().n === n, { timeout: 20000 }, Number(argument));
        await page.mouse.up();
    } else if (verb === "key") {
        await pressChord(page, argument);
    } else {
        throw new Error(`unknown action ${verb}`);
    }
}

// Decodes a PNG in the browser itself, which has the decoder.
export async function decodePng(page, png) {
    const base64 = Buffer.from(png).toString("base64");
    return page.evaluate(async (data) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const c = document.createElement("canvas");
        c.width = image.width;
        c.height = image.height;
        const g = c.getContext("2d");
        g.drawImage(image, 0, 0);
        return { width: image.width, height: image.height, data: Array.from(g.getImageData(0, 0, image.width, image.height).data) };
    }, base64);
}


// The board read from a canvas at any scale (device pixels per board
// pixel), as the window's tests read theirs: the letters by the shape of
// their ink ("_" only low in the cell, "X" wide at its foot, "Y" on a narrow
// stem), and the cells that carry the orange frame. The ink is dark and
// grey: the move values' coloured marks under the letters are not.
export function readBoard(pixels, scale, cells) {
    const at = (x, y) => 4 * (y * pixels.width + x);
    const ink = (i) => {
        const [r, g, b] = [pixels.data[i], pixels.data[i + 1], pixels.data[i + 2]];
        return (r + g + b) / 3 < 100 && Math.max(r, g, b) - Math.min(r, g, b) < 60;
    };
    let row = "";
    const framed = [];
    for (let a = 1; a <= cells; ++a) {
        const left = Math.ceil((20 * a - 19) * scale), right = Math.floor((20 * a - 1) * scale);
        const top = Math.ceil(scale), bottom = Math.floor(29 * scale);
        let inkTop = Infinity, inkBottom = -1, orange = 0;
        for (let y = top; y < bottom; ++y)
            for (let x = left; x < right; ++x) {
                const i = at(x, y), r = pixels.data[i], g = pixels.data[i + 1], b = pixels.data[i + 2];
                if (r > 230 && g > 100 && g < 160 && b < 40) ++orange;
                if (ink(i)) {
                    inkTop = Math.min(inkTop, y);
                    inkBottom = Math.max(inkBottom, y);
                }
            }
        if (orange > 20 * scale * scale) framed.push(a);
        if (inkBottom < 0) { row += "."; continue; }
        if (inkTop >= 20 * scale) { row += "_"; continue; }
        let inkLeft = Infinity, inkRight = -1;
        for (let x = left; x < right; ++x) {
            if (ink(at(x, inkBottom))) { inkLeft = Math.min(inkLeft, x); inkRight = Math.max(inkRight, x); }
        }
        const foot = (inkRight - inkLeft) / scale;
        row += foot >= 6 ? "X" : foot <= 4 ? "Y" : "?";
    }
    return { row, framed };
}

// readBoard on the page's own canvas, inside the page: the pixels of a
// large canvas need not cross the protocol.
export const readCanvas = (page, cells) =>
    page.$eval("#PaintBox1", (canvas, source, cells) => {
        const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
        const read = new Function(`return ${source}`)();
        return read({ width: image.width, height: image.height, data: image.data }, canvas.width / (20 * cells), cells);
    }, readBoard.toString(), cells);

// mulberry32, seeded: random(n) is 0..n-1. Small, and every bit of it
// random enough for % n.
export function seededRandom(seed) {
    seed >>>= 0;
    return (n) => {
        seed = (seed + 0x6d2b79f5) >>> 0;
        let t = seed;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) % n;
    };
}

// The table as the page shows it in the language: each message, and each
// record's place that one message fills, through the language's catalogue
// (the engine's); a record of the moves, made of many, is left out.
// In another language than Dutch, a game that ends with nothing said is the
// same in every language, and is left out too.
export function scenariosIn(language) {
    return loadScenarios().map((s) => {
        const record = engine.throughCatalogue(language, s.record);
        return { ...s, message: engine.throughCatalogue(language, s.message),
                 record: language === "nl" || record !== s.record ? record : "" };
    }).filter((s) => language === "nl" || s.message || s.record);
}

// Plays every scenario of the table on a fresh load of the page, as a
// person does; after every action, check(page, scenario, index, action).
// The page speaks the language it was opened in.
export async function playEveryScenario(page, check, language = "nl") {
    const table = scenariosIn(language);
    assert.ok(table.length > 0);
    let last = "the first load";
    for (const s of table) {
        await page.reload();
        await page.waitForSelector("html[data-ready=true]")
            .catch((e) => { throw new Error(`the load after ${last}: ${e.message}`); });
        last = s.name;
        await page.mouse.move(0, 0);
        const hands = { holding: false };
        for (const [i, action] of s.actions.entries()) {
            await perform(page, action, hands)
                .catch((e) => { throw new Error(`${s.name}, action ${i + 1} (${action.join(" ")}): ${e.message}`); });
            await check(s, i, action);
        }
        assert.equal((await state(page)).row, s.row, `${s.name}: the row`);
        assert.equal(await page.$eval("#msgLabel", (e) => e.textContent), s.message, `${s.name}: the message`);
        if (s.record)
            assert.deepEqual(await page.$eval("#verloopLabel", (e) => [e.hidden, e.textContent]), [false, s.record],
                             `${s.name}: the record's place`);
        assert.equal(await page.$eval("#help", (h) => h.open), false, `${s.name}: the help is closed again`);
    }
}

// --- Forced colours -----------------------------------------------------------

// The system colours the page is drawn in now, as "r,g,b", each as it
// shows on the window's colour (Chromium gives its highlight a little
// transparent).
export const systemColours = (page) => page.evaluate(() => {
    const probe = document.createElement("i");
    probe.style.forcedColorAdjust = "none";
    document.body.append(probe);
    const channels = (keyword) => {
        probe.style.color = keyword;
        const [r, g, b, a = 1] = getComputedStyle(probe).color.match(/[\d.]+/g).map(Number);
        return [[r, g, b], a];
    };
    const [canvas] = channels("Canvas");
    const colours = Object.fromEntries(["Canvas", "CanvasText", "Highlight", "HighlightText", "ButtonFace", "ButtonText", "GrayText"]
        .map((k) => { const [rgb, a] = channels(k); return [k, rgb.map((c, i) => Math.round(a * c + (1 - a) * canvas[i])).join(",")]; }));
    probe.remove();
    return colours;
});

// What on the board's canvas is neither a system colour nor a blend of two
// (an edge drawn between them), or "".
export async function offSystemColours(page) {
    const colours = Object.values(await systemColours(page)).map((c) => c.split(",").map(Number));
    const pixels = await boardPixels(page);
    const near = (p, [a, b]) => {
        // The nearest point of the segment from a to b, within two levels a channel.
        const d = a.map((v, i) => b[i] - v), length = d.reduce((s, v) => s + v * v, 0);
        const t = length === 0 ? 0 : Math.min(1, Math.max(0, d.reduce((s, v, i) => s + v * (p[i] - a[i]), 0) / length));
        return a.every((v, i) => Math.abs(v + t * d[i] - p[i]) <= 2);
    };
    const pairs = colours.flatMap((a) => colours.map((b) => [a, b]));
    const wrong = new Set();
    for (let i = 0; i < pixels.data.length && wrong.size < 5; i += 4) {
        const p = [pixels.data[i], pixels.data[i + 1], pixels.data[i + 2]];
        if (!pairs.some((pair) => near(p, pair))) wrong.add(p.join(","));
    }
    return [...wrong].join("; ");
}
