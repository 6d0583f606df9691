// The page in a real Chromium (Debian's, headless), driven over the DevTools
// protocol with real input events at the same client coordinates the
// desktop tests use: the table of played games with the board read from the
// canvas after every action, the layout, the first frame against the desktop
// window's, and a random session checked pixel by pixel against a game of
// the test's own after every action.
//   PLOMP_PAGE=build/page/test-site/index.html [PLOMP_DESKTOP_SHOT=first-frame.png] node --test page.test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { after, before, test } from "node:test";
import {
    boardPixels, centre, checkBoard, chord, decodePng, engine, holdBackTheGame, kCell, kFrame, kHighlight, launchChromium,
    learnLetters, listenToAnnouncer, nextFrame, openPage as open, pagePath, playEveryScenario, pressChord, rect, rgb,
    rowOnCanvas, seededRandom, state, text,
} from "./support.mjs";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => browser?.close());
const openPage = (options) => open(browser, options);

test("the page plays every scenario of the table, its canvas right after every action", async () => {
    const letters = await learnLetters(browser);
    const page = await openPage();
    await playEveryScenario(page, async (s, i, action) => {
        const seen = await state(page);
        const wrong = checkBoard(await boardPixels(page), letters, seen.row, seen.hover);
        assert.equal(wrong, "", `${s.name}, after action ${i + 1} (${action.join(" ")})`);
        if (i === s.actions.length - 1)
            assert.equal(rowOnCanvas(await boardPixels(page), letters, seen.hover), s.row, `${s.name}: the row on the canvas`);
    });
    await page.close();
});

test("the first frame stands before the game starts, and input meanwhile is kept", async () => {
    const letters = await learnLetters(browser);
    const page = await browser.newPage();
    await page.setViewport({ width: 461, height: 215 });
    await holdBackTheGame(page);
    await page.goto(`file://${pagePath}`);
    await page.waitForFunction(() => performance.getEntriesByName("board-painted").length > 0);
    assert.equal(await page.$eval("html", (h) => h.dataset.ready), undefined, "the game has not started");
    assert.equal(checkBoard(await boardPixels(page), letters, "XXX_YYY", 0), "", "the first frame");
    // A move, played before the game is there.
    const [left, top] = await rect(page, "PaintBox1");
    await page.mouse.move(left + 50, top + 15);
    await page.mouse.down();
    await page.mouse.up();
    await page.evaluate(() => window.letTheGameStart());
    await page.waitForSelector("html[data-ready=true]");
    await page.waitForFunction(() => document.getElementById("msgLabel").textContent !== "");
    const seen = await state(page);
    assert.equal(seen.row, "XX_XYYY");
    assert.equal(await text(page, "msgLabel"), "sprong 1");
    assert.equal(checkBoard(await boardPixels(page), letters, seen.row, seen.hover), "");
    await page.close();
});

// The tests load a copy of the page whose engine can tell them all the
// game knows; the page itself plays the same with no such hook.
test("the page itself carries no test hooks", { skip: !process.env.PLOMP_SHIPPED_PAGE }, async () => {
    const page = await browser.newPage();
    await page.goto(`file://${resolve(process.env.PLOMP_SHIPPED_PAGE)}`);
    await page.waitForSelector("html[data-ready=true]");
    assert.deepEqual(await page.evaluate(async () => {
        const engine = await Plomp();
        return [typeof window.plompwissel, typeof engine.benchSolveAll, typeof new engine.Game().inspect];
    }), ["undefined", "undefined", "undefined"]);
    assert.equal(await page.$eval("#goBtn", (b) => b.textContent), "terug");
    await page.close();
});

// --- Layout and pixels ------------------------------------------------------

test("every control stands where the layout table puts it", async () => {
    const page = await openPage();
    assert.equal(await page.title(), "plompwissel analyse");
    const form = engine.form();
    assert.deepEqual(await rect(page, "Form1"), [0, 0, form.width, form.height]);
    for (const c of engine.controls()) {
        const width = c.kind === "PaintBox" ? 140 : c.width; // the board is as wide as N = 3 needs
        assert.deepEqual(await rect(page, c.name), [c.left, c.top, width, c.height], c.name);
        assert.equal(await page.$eval(`#${c.name}`, (e) => e.tabIndex), c.tabOrder > 0 ? 0 : -1, `${c.name}: in the tab order`);
    }
    // Tab follows the document, in the table's tab order, then the buttons under the form.
    const chain = [];
    await page.focus("#kikkersUpDown");
    for (let i = 0; i < 8; ++i) {
        chain.push(await page.evaluate(() => document.activeElement.id));
        await page.keyboard.press("Tab");
    }
    const tabOrder = engine.controls().filter((c) => c.tabOrder > 0).sort((a, b) => a.tabOrder - b.tabOrder).map((c) => c.name);
    assert.deepEqual(chain, [...tabOrder, "helpBtn", "zetwaardenBtn", "tipBtn", "verloopBtn"]);
    assert.equal(await page.$eval("#playBtn", (e) => e.title), "probeer (Alt+P)");
    // Centred in a larger viewport, with the row of buttons under it,
    // outside the form: the help's, then the teaching ones.
    await page.setViewport({ width: 1000, height: 600 });
    const [left, top] = await rect(page, "Form1");
    const [rowLeft, rowTop, rowWidth, rowHeight] = await rect(page, "underForm");
    assert.ok(Math.abs(left - (1000 - 461) / 2) <= 1, `at ${left},${top}`);
    assert.ok(rowTop >= top + 215 && Math.abs(rowLeft + rowWidth / 2 - 500) <= 1, `buttons at ${rowLeft},${rowTop}`);
    assert.ok(Math.abs(top - (600 - (rowTop + rowHeight)) ) <= 1, "the form and the buttons in the middle");
    assert.deepEqual(await page.$$eval("#underForm > button:not([hidden])", (all) => all.map((b) => [b.innerText, b.title])),
                     [["hulp (F1)", ""], ["zetwaarden", "zetwaarden (Alt+W)"], ["tip", "tip (Alt+I)"], ["verloop", "verloop (Alt+L)"],
                      ["ongelijk aantal", "ongelijk aantal (Alt+N)"]]);
    const tops = await page.$$eval("#underForm > button:not([hidden])", (all) => all.map((b) => b.getBoundingClientRect().top));
    assert.ok(tops.every((t) => t === tops[0]), `one row: ${tops}`);
    // With a mouse, a window too small for the form shrinks it, keeping its
    // shape, with the board drawn at the new size; a window that holds it
    // again gives it back its own size.
    const formSize = () => page.$eval("#Form1", (e) => [e.getBoundingClientRect().width, e.getBoundingClientRect().height]);
    const zoom = Math.min(300 / form.width, 180 / form.height);
    await page.setViewport({ width: 300, height: 180 });
    await page.waitForFunction((w) => Math.abs(document.getElementById("Form1").getBoundingClientRect().width - w) < 1,
                               { timeout: 5000 }, form.width * zoom).catch(() => {});
    const [width, height] = await formSize();
    assert.ok(Math.abs(width - form.width * zoom) < 1 && Math.abs(height - form.height * zoom) < 1,
              `in a 300 x 180 window the form is ${width} x ${height}`);
    await page.waitForFunction((w) => document.getElementById("PaintBox1").width === w, {}, Math.round(140 * zoom));
    await page.setViewport({ width: 1000, height: 600 });
    await page.waitForFunction((w) => document.getElementById("Form1").getBoundingClientRect().width === w, {}, form.width);
    assert.deepEqual(await formSize(), [form.width, form.height]);
    assert.equal(await page.$eval("#PaintBox1", (c) => c.width), 140);
    await page.close();
});

test("the board is drawn by the desktop's pixel rules, crisp at twice the density", async () => {
    for (const ratio of [1, 2]) {
        const page = await openPage({ ratio });
        const [left, top] = await rect(page, "PaintBox1");
        const shot = async () => decodePng(page, await page.screenshot({ clip: { x: left, y: top, width: 140, height: 30 }, encoding: "binary" }));
        const pixels = await shot();
        const at = (p, x, y) => rgb(p, x * ratio, y * ratio);
        assert.equal(pixels.width, 140 * ratio);
        assert.equal(at(pixels, 0, 0), kFrame, "frame");
        assert.equal(at(pixels, 139, 29), kFrame, "frame");
        assert.equal(at(pixels, 1, 1), kCell, "inside the frame");
        assert.equal(at(pixels, 19, 15), kCell, "column between cells");
        if (ratio === 2) {
            // The one-pixel frame is two device pixels, and sharp.
            assert.equal(rgb(pixels, 1, 1), kFrame);
            assert.equal(rgb(pixels, 2, 2), kCell);
        }
        // The highlight: two pixels of orange along the inside of 42..57 x 3..27.
        await page.mouse.move(left + 50, top + 15);
        // Shot once the page has taken the move and drawn it, on a loaded machine too.
        await page.waitForFunction(() => window.plompwissel.state().hover === 3);
        await nextFrame(page);
        const framed = await shot();
        for (const [x, y] of [[42, 15], [43, 15], [56, 15], [57, 15], [50, 3], [50, 4], [50, 26], [50, 27]])
            assert.equal(at(framed, x, y), kHighlight, `highlight at ${x},${y}`);
        for (const [x, y] of [[41, 15], [44, 15], [55, 15], [58, 15], [50, 2], [50, 28]])
            assert.notEqual(at(framed, x, y), kHighlight, `no highlight at ${x},${y}`);
        await page.close();
    }
});

test("the board is drawn afresh at every new pixel density", async () => {
    // Chromium's emulated densities fire no media query events, so the test
    // plays that part of the browser: a density the page can be told of, and
    // media query lists that report a change when their match flips.
    const page = await browser.newPage();
    await page.setViewport({ width: 461, height: 215 });
    await page.evaluateOnNewDocument(() => {
        let ratio = 1;
        Object.defineProperty(window, "devicePixelRatio", { get: () => ratio, configurable: true });
        const lists = [];
        window.matchMedia = (media) => {
            const dppx = Number(/resolution: *([0-9.]+)dppx/.exec(media)?.[1]);
            const list = Object.assign(new EventTarget(), { media, get matches() { return ratio === dppx; } });
            lists.push({ list, dppx });
            return list;
        };
        window.changeDensity = (to) => {
            const flipped = lists.filter(({ dppx }) => (ratio === dppx) !== (to === dppx));
            ratio = to;
            for (const { list } of flipped) list.dispatchEvent(new Event("change"));
        };
    });
    await page.goto(`file://${pagePath}`);
    await page.waitForSelector("html[data-ready=true]");
    for (const ratio of [2, 3, 1]) {
        await page.evaluate((r) => window.changeDensity(r), ratio);
        const [width, frame] = await page.$eval("#PaintBox1", (c) =>
            [c.width, Array.from(c.getContext("2d").getImageData(0, 0, 1, 1).data.slice(0, 3)).join(",")]);
        assert.equal(width, 140 * ratio, `the canvas at ${ratio} device pixels a pixel`);
        assert.equal(frame, kFrame, `the frame at ${ratio}`);
    }
    await page.close();
});

test("the first frame matches the desktop window's", { skip: !process.env.PLOMP_DESKTOP_SHOT }, async () => {
    const page = await openPage();
    await page.$eval("#kikkersUpDown", (e) => e.blur()); // the desktop's shot has no focus ring
    await page.mouse.move(460, 214);
    const ours = await decodePng(page, await page.screenshot({ encoding: "binary" }));
    const theirs = await decodePng(page, readFileSync(process.env.PLOMP_DESKTOP_SHOT));
    assert.equal(theirs.width, 461);
    const same = (x, y) => rgb(ours, x, y) === rgb(theirs, x, y);
    // The board's frame and cell backgrounds: exactly. The letters are text,
    // rendered by another engine: counted, and reported.
    let letters = 0;
    for (let y = 104; y < 134; ++y)
        for (let x = 24; x < 164; ++x) {
            const bx = x - 24, by = y - 104;
            const frame = bx === 0 || by === 0 || bx === 139 || by === 29;
            const between = bx % 20 === 19 || bx % 20 === 0;
            if (frame || between) assert.ok(same(x, y), `board pixel ${bx},${by}: page ${rgb(ours, x, y)}, desktop ${rgb(theirs, x, y)}`);
            else if (!same(x, y)) ++letters;
        }
    let window = 0;
    for (let y = 0; y < 215; ++y) for (let x = 0; x < 461; ++x) if (!same(x, y)) ++window;
    console.log(`first frame: ${letters} of ${138 * 28} letter pixels differ; ${window} of ${461 * 215} window pixels differ in all`);
    assert.ok(letters < 138 * 28 * 0.2, "the letters mostly agree");
    await page.close();
});

// --- A random session against the test's own game ---------------------------

test("a random session keeps the page's canvas and a game of the test's own in step", async () => {
    const letters = await learnLetters(browser);
    const model = new engine.Game();
    const { Command } = engine;
    const nothing = { shift: false, ctrl: false, alt: false, meta: false };
    const page = await openPage();
    await page.mouse.move(0, 0);
    const random = seededRandom(Number(process.env.PLOMP_WEB_SEED ?? 20261216));
    const actions = Number(process.env.PLOMP_WEB_ACTIONS ?? 400);
    const done = [];
    // Where the pointer stands, so where a press lands: the board, or the
    // button clicked last (a press there clicks it again), or nothing; and
    // where the keyboard focus is.
    let onBoard = false;
    let overButton = null;
    let focus = "kikkersUpDown";
    const clickButton = async (id, command, takesFocus) => {
        await page.mouse.click(...(await centre(page, id)));
        onBoard = false;
        overButton = () => model.perform(command);
        overButton();
        if (takesFocus) focus = id;
    };
    for (let i = 0; i < actions; ++i) {
        const [left, top] = await rect(page, "PaintBox1");
        const width = 20 * (2 * model.inspect().n + 1);
        const roll = random(100);
        let what;
        if (roll < 36) {
            const x = random(420), y = random(30), held = random(5) === 0;
            what = `move ${x},${y}${held ? " shift" : ""}`;
            if (held) await page.keyboard.down("Shift");
            await page.mouse.move(left + x, top + y);
            if (held) await page.keyboard.up("Shift");
            onBoard = x < width;
            overButton = null;
            if (onBoard) model.pointerMove(x, y, { ...nothing, shift: held }, false);
        } else if (roll < 52) {
            const button = ["left", "right", "middle"][random(3)];
            what = `press ${button}`;
            await page.mouse.down({ button });
            await page.mouse.up({ button });
            // The press lands where the pointer is: on the board or not.
            if (onBoard) model.pointerDown();
            else if (overButton && button === "left") overButton();
        } else if (roll < 60) {
            const mode = random(3);
            what = ["probeer", "analyse", "replay"][mode];
            await clickButton(["playBtn", "analyseBtn", "replayBtn"][mode],
                [Command.ChooseTry, Command.ChooseAnalyse, Command.ChooseReplay][mode], false);
        } else if (roll < 64) {
            what = "clear";
            await clickButton("clearBtn", Command.Clear, true);
        } else if (roll < 76) {
            what = "go";
            await clickButton("goBtn", Command.Action, true);
        } else if (roll < 82) {
            const up = random(2) === 1;
            what = up ? "up" : "down";
            await clickButton(up ? "upArrow" : "downArrow", up ? Command.MoreFrogs : Command.FewerFrogs, false);
        } else if (roll < 92) {
            const key = ["ArrowLeft", "ArrowRight", "Space", "Enter"][random(4)];
            what = `board key ${key}`;
            await page.focus("#PaintBox1");
            focus = "PaintBox1";
            await page.keyboard.press(key);
            model.perform(key === "ArrowLeft" ? Command.CursorLeft : key === "ArrowRight" ? Command.CursorRight : Command.CursorActivate);
        } else {
            // A key chord wherever the focus is, through the game's own rules.
            const keys = ["Ctrl+Z", "Alt+P", "Alt+A", "Alt+R", "Alt+C", "Up", "Down", "Ctrl+Shift+Z"][random(8)];
            what = `key ${keys}`;
            await pressChord(page, keys);
            const { held, key } = chord(keys);
            const letter = key.startsWith("Key") ? key.slice(3) : "";
            model.setFocused(focus);
            model.key({ key: letter ? engine.Key.Letter : key === "ArrowUp" ? engine.Key.Up : engine.Key.Down, letter,
                        shift: held.includes("Shift"), ctrl: held.includes("Control"), alt: held.includes("Alt"),
                        meta: false, repeat: false }, false);
        }
        done.push(what);
        const expected = model.inspect();
        const seen = await state(page);
        const trail = `after ${done.slice(-8).join("; ")}`;
        assert.deepEqual(seen, expected, trail);
        assert.equal(checkBoard(await boardPixels(page), letters, expected.row, expected.hover), "", trail);
        assert.equal(await text(page, "msgLabel"), expected.message, "the message line shows the game's message");
        assert.equal(await text(page, "goBtn"), expected.caption, "the action button shows the game's caption");
        assert.equal(await text(page, "StaticText1"), String(expected.n));
        const checked = await page.$$eval("[role=radio]", (buttons) => buttons.filter((b) => b.getAttribute("aria-checked") === "true").map((b) => b.id));
        assert.deepEqual(checked, [expected.modeButton]);
        // What a screen reader reads of the board: the row, each cell, the cursor's cell.
        const heard = await page.$eval("#PaintBox1", (b) => ({
            label: b.getAttribute("aria-label"), cells: [...b.children].map((o) => o.textContent),
            active: b.getAttribute("aria-activedescendant"),
            selected: [...b.children].filter((o) => o.getAttribute("aria-selected") === "true").map((o) => o.id),
        }));
        const cursor = expected.cursor === 0 ? [] : [`cell${expected.cursor}`];
        assert.deepEqual(heard, { label: `bord: ${model.spokenRow()}`, cells: model.cellReports(), active: cursor[0] ?? null,
                                  selected: cursor }, `the board as a screen reader reads it, ${trail}`);
    }
    await page.close();
});

// What the page gives a screen reader, in Chromium's accessibility tree, and
// what it says from its one live region. (Orca itself listens in
// screen_reader/.)
test("a screen reader hears the board as a list of cells and each message once", async () => {
    const page = await openPage();
    await listenToAnnouncer(page);
    // What was put in the live region, raw, and as it is heard (a trailing
    // no-break space is not).
    const heardRaw = () => page.evaluate(() => window.heard.splice(0));
    const heard = async () => (await heardRaw()).map((text) => text.trim());
    const frame = () => nextFrame(page);
    const board = async () => page.accessibility.snapshot({ root: await page.$("#PaintBox1"), interestingOnly: false });
    const model = new engine.Game();
    const { Command } = engine;

    assert.equal(await page.$$eval("[aria-live], [role=status], [role=log], [role=alert]", (all) => all.length), 1,
                 "one live region");
    let tree = await board();
    assert.equal(tree.role, "listbox");
    assert.equal(tree.name, "bord: X X X leeg Y Y Y");
    assert.deepEqual(tree.children.map((c) => [c.role, c.name, c.selected]), model.cellReports().map((r) => ["option", r, undefined]));

    // Tab to the board; the cursor's cells speak for themselves, as the list's active cell.
    for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "PaintBox1");
    for (let i = 0; i < 3; ++i) {
        await page.keyboard.press("ArrowRight");
        model.perform(Command.CursorRight);
    }
    await frame();
    tree = await board();
    assert.deepEqual(tree.children.filter((c) => c.selected).map((c) => c.name), ["cel 3: X, kan schuiven"]);
    assert.equal(await page.$eval("#PaintBox1", (b) => b.getAttribute("aria-activedescendant")), "cell3");
    assert.deepEqual(await heard(), [], "nothing from the live region besides");

    await page.keyboard.press("Space");
    model.perform(Command.CursorActivate);
    await frame();
    assert.deepEqual(await heard(), ["sprong 1"]);
    tree = await board();
    assert.equal(tree.name, "bord: X X leeg X Y Y Y");
    assert.deepEqual(tree.children.map((c) => c.name), model.cellReports());

    // The action button's caption, changed under the focus, is said; the
    // same text twice in a row differs for the screen reader, not to the ear.
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
    const raw = [];
    for (const [keys, said] of [["Alt+A", "go"], ["Alt+A", "go"], ["Alt+P", "terug"]]) {
        await pressChord(page, keys);
        await frame();
        const got = await heardRaw();
        assert.deepEqual(got.map((t) => t.trim()), [said], keys);
        raw.push(got[0]);
    }
    assert.notEqual(raw[0], raw[1], "\"go\" twice, told apart");

    // The help empties the live region and keeps the focus to itself; closed, the focus is where it was and nothing is said again.
    await page.keyboard.press("F1");
    await frame();
    assert.equal(await page.evaluate(() => document.getElementById("announcer").textContent), "");
    await page.keyboard.press("Tab");
    assert.deepEqual(await page.evaluate(() => [document.activeElement.id, document.getElementById("help").open]),
                     ["helpClose", true]);
    await page.keyboard.press("Escape");
    await frame();
    assert.deepEqual(await page.evaluate(() => [document.activeElement.id, document.getElementById("help").open]),
                     ["goBtn", false]);
    assert.deepEqual(await heard(), []);
    await page.close();
});

// The record marks the moves after which no solution was left, in the look's
// dark red with a broken underline, and says so in words; a goal reached
// unasked is said in the record's place until the next change.
test("the record marks the moves into a dead end, and the goal is said unasked", async () => {
    const page = await openPage({ width: 461, height: 300 });
    await listenToAnnouncer(page);
    const frame = () => nextFrame(page);
    const keys = async (...names) => { for (const name of names) await page.keyboard.press(name); await frame(); };
    await keys("Tab", "Tab", "Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "PaintBox1");
    await keys("ArrowRight", "ArrowRight", "ArrowRight", "Space", "ArrowLeft", "Space"); // X_XXYYY
    await page.click("#verloopBtn");
    await frame();
    assert.equal(await text(page, "verloopLabel"), "verloop: X schuif; vanaf zet 2 geen oplossing meer: X schuif. " +
                                                  "2 schuiven en 0 sprongen, 2 zetten (het minste is 15)");
    // The look's colour as the browser computes it, beside the mark's.
    const lost = await page.$eval("#verloopLabel .lost", (e, red) => {
        const style = getComputedStyle(e);
        const swatch = document.createElement("span");
        swatch.style.color = red;
        document.body.append(swatch);
        const wanted = getComputedStyle(swatch).color;
        swatch.remove();
        return [e.textContent, style.color === wanted, style.textDecorationLine, style.textDecorationStyle];
    }, engine.look(false, false, false).deadEnd);
    assert.deepEqual(lost, ["vanaf zet 2 geen oplossing meer: X schuif", true, "underline", "dashed"]);
    await page.click("#verloopBtn"); // closed again

    // N = 1, played to the goal by the keys: the record's place says so.
    await page.focus("#kikkersUpDown");
    await keys("ArrowDown", "ArrowDown", "Tab", "Tab", "Tab");
    await page.evaluate(() => window.heard.splice(0));
    await keys("ArrowLeft", "ArrowLeft", "Space", "ArrowRight", "ArrowRight", "Space", "ArrowLeft", "Space");
    assert.deepEqual(await page.$eval("#verloopLabel", (e) => [e.hidden, e.textContent]),
                     [false, "opgelost in 3 zetten, het minste"]);
    // Said after the move's message, in the same breath.
    const said = await page.evaluate(() => window.heard.join(" | "));
    assert.match(said, /sprong 3\s*opgelost in 3 zetten, het minste/, said);
    await keys("ArrowLeft", "Space"); // a frog that cannot move: nothing changes
    await page.click("#goBtn"); // a move taken back: the line goes
    await frame();
    assert.equal(await page.$eval("#verloopLabel", (e) => e.hidden), true);
    await page.close();
});

// The buttons beside the help's: a switch, a button and one that opens the
// record line, by the mouse (which leaves the focus on the board) and by the
// keyboard, each telling a screen reader what it did once.
test("the move values, the tip and the record have buttons a screen reader knows, by mouse and by keyboard", async () => {
    const page = await openPage({ width: 461, height: 260 });
    await listenToAnnouncer(page);
    const frame = () => nextFrame(page);
    const heard = async () => { await frame(); return page.evaluate(() => window.heard.splice(0).map((t) => t.trim())); };
    // Each button's name and its state: pressed for the switch, expanded
    // (which the tree leaves out while false) for the record's.
    const buttons = async () => {
        const tree = await page.accessibility.snapshot({ interestingOnly: false });
        const found = [];
        const visit = (node) => {
            if (node.role === "button" && ["zetwaarden", "tip", "verloop"].includes(node.name))
                found.push([node.name, node.name === "verloop" ? Boolean(node.expanded) : node.pressed ?? null]);
            node.children?.forEach(visit);
        };
        visit(tree);
        return found;
    };
    assert.deepEqual(await buttons(), [["zetwaarden", false], ["tip", null], ["verloop", false]]);

    for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "PaintBox1");
    await page.click("#zetwaardenBtn");
    assert.deepEqual(await heard(), ["zetwaarden aan"]);
    await page.click("#tipBtn");
    assert.deepEqual(await heard(), ["tip: cel 3"]);
    await page.click("#verloopBtn");
    assert.deepEqual(await heard(), ["verloop: nog geen zetten (het minste is 15)"]);
    assert.deepEqual(await buttons(), [["zetwaarden", true], ["tip", null], ["verloop", true]]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "PaintBox1", "the board keeps the focus");
    assert.equal((await state(page)).cursor, 3, "the tip's frog under the cursor");
    assert.equal(await page.$eval("#verloopLabel", (e) => e.hidden), false);

    // By the keyboard: the switch, focused, says its own new state.
    await page.focus("#zetwaardenBtn");
    await page.keyboard.press("Space");
    assert.deepEqual(await heard(), []);
    await page.focus("#verloopBtn");
    await page.keyboard.press("Enter");
    assert.deepEqual(await buttons(), [["zetwaarden", false], ["tip", null], ["verloop", false]]);
    assert.equal(await page.$eval("#verloopLabel", (e) => e.hidden), true);
    await page.close();
});

// On the desktop the form stays where it is while the record opens, grows
// line by line over a long game, and closes: the record hangs under the
// buttons, outside what is centred, and the page scrolls to it where the
// window is too low.
test("on the desktop the board stays where it is while the record opens, grows and closes", async () => {
    for (const [width, height] of [[1280, 720], [800, 400]]) {
        const page = await openPage({ width, height });
        const where = `${width} x ${height}`;
        const board = await rect(page, "PaintBox1");
        const still = async (what) => assert.deepEqual(await rect(page, "PaintBox1"), board, `${where}: ${what}`);
        await page.click("#verloopBtn");
        await still("the record opened");
        while ((await state(page)).n < 10) await page.click("#upArrow");
        const atTen = await rect(page, "PaintBox1");
        await page.click("#analyseBtn");
        await page.click("#goBtn");
        assert.deepEqual((await rect(page, "PaintBox1")).slice(0, 2), atTen.slice(0, 2), `${where}: a solution of 120 moves in the record`);
        const record = await rect(page, "verloopLabel"), buttons = await rect(page, "underForm");
        assert.ok(record[1] >= buttons[1] + buttons[3], `${where}: the record under the buttons`);
        const lines = [];
        await page.click("#replayBtn");
        for (let step = 1; step <= 30; ++step) {
            await page.click("#goBtn");
            lines.push(await page.$eval("#verloopLabel", (e) => {
                const text = document.createRange();
                text.selectNodeContents(e);
                return text.getBoundingClientRect().height;
            }));
            assert.deepEqual((await rect(page, "PaintBox1")).slice(0, 2), atTen.slice(0, 2), `${where}: step ${step}`);
        }
        assert.ok(new Set(lines).size > 1, `${where}: the record grew by lines (${[...new Set(lines)]})`);
        // A window too low for it scrolls to its end.
        const end = await page.evaluate(() => {
            const text = document.createRange();
            text.selectNodeContents(document.getElementById("verloopLabel"));
            return [text.getBoundingClientRect().bottom + scrollY, document.scrollingElement.scrollHeight];
        });
        assert.ok(end[0] <= end[1] + 0.5, `${where}: the record's end at ${end[0]}, the page ${end[1]} high`);
        await page.click("#verloopBtn");
        assert.deepEqual((await rect(page, "PaintBox1")).slice(0, 2), atTen.slice(0, 2), `${where}: the record closed`);
        await page.close();
    }
});

// The number's arrows as a spin box's, by the mouse: a press steps at once
// and its release no more; held, after the delay they repeat, off the
// arrow they pause and back on it they go on; the wheel over the number
// steps a notch at a time, up for more, within 1 to 10.
test("the number's arrows step as a spin box's: at the press, while held over them, and by the wheel", async () => {
    const page = await openPage();
    const n = async () => (await state(page)).n;
    const [x, y] = await centre(page, "upArrow");
    await page.mouse.move(x, y);
    await page.mouse.down();
    assert.equal(await n(), 4, "at the press");
    await page.mouse.up();
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
    assert.equal(await n(), 4, "not at the release, nor after it");
    await page.mouse.down();
    await page.waitForFunction(() => window.plompwissel.state().n >= 6, { timeout: 5000 });
    await page.mouse.move(x, y + 200); // off the arrow, held
    const paused = await n();
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
    assert.equal(await n(), paused, "off the arrow the repeat pauses");
    await page.mouse.move(x, y);
    await page.waitForFunction((paused) => window.plompwissel.state().n > paused, { timeout: 5000 }, paused);
    await page.mouse.up();
    const released = await n();
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 500)));
    assert.equal(await n(), released, "let go: no more");
    // The wheel: over the number, a notch down; over the arrows, two up; then past 10.
    while ((await n()) !== 5) await page.click("#downArrow");
    await page.mouse.move(...(await centre(page, "StaticText1")));
    await page.mouse.wheel({ deltaY: 100 });
    await page.waitForFunction(() => window.plompwissel.state().n === 4, { timeout: 5000 });
    await page.mouse.move(x, y);
    await page.mouse.wheel({ deltaY: -100 });
    await page.mouse.wheel({ deltaY: -100 });
    await page.waitForFunction(() => window.plompwissel.state().n === 6, { timeout: 5000 });
    for (let i = 0; i < 8; ++i) await page.mouse.wheel({ deltaY: -100 });
    await page.waitForFunction(() => window.plompwissel.state().n === 10, { timeout: 5000 });
    assert.equal(await page.evaluate(() => scrollY), 0, "the wheel over the number scrolls no page");
    await page.close();
});

// Unequal counts on the mouse's page: Alt+N or its button shows the
// Y-frogs' number beside the first where the layout puts it, named for a
// screen reader; 2 X-frogs and 3 Y-frogs set by mouse and keys and played
// to the goal by hints, the record counting the least; off, today's form
// again, pixel for pixel.
test("unequal counts: a second number by Alt+N or its button, 2 and 3 played to the goal, and today's form back", async () => {
    const page = await openPage({ width: 461, height: 300 });
    const form = engine.form("nl");
    const shot = () => page.$eval("#Form1", (e) => e.getBoundingClientRect().toJSON()).then((clip) => page.screenshot({ clip }));
    const today = await shot();
    assert.equal(await page.$eval("#yUpDown", (e) => e.hidden), true);
    assert.equal(await page.$eval("#ongelijkBtn", (e) => e.getAttribute("aria-pressed")), "false");

    await pressChord(page, "Alt+N");
    assert.equal((await state(page)).unequal, true);
    assert.equal(await page.$eval("#ongelijkBtn", (e) => e.getAttribute("aria-pressed")), "true");
    const [formLeft, formTop] = await rect(page, "Form1");
    for (const c of form.unequal.controls) {
        const [left, top, width, height] = await rect(page, c.name);
        assert.deepEqual([left - formLeft, top - formTop, width, height], [c.left, c.top, c.width, c.height],
                         `${c.name} where the layout puts it`);
    }
    assert.equal(await text(page, "Label1"), "aantal X- en Y-kikkers");
    assert.equal(await text(page, "StaticText2"), "3");
    assert.deepEqual(await page.$eval("#yUpDown", (e) => [e.getAttribute("aria-label"), e.getAttribute("aria-valuenow")]),
                     ["aantal Y-kikkers", "3"]);
    assert.equal(await page.$eval("#kikkersUpDown", (e) => e.getAttribute("aria-label")), "aantal X-kikkers");
    assert.ok(!(await shot()).equals(today), "the form with the second number is not today's");

    await page.click("#downArrow");
    assert.equal((await state(page)).row, "XX_YYY");
    assert.equal(await page.$eval("#PaintBox1", (c) => c.width), 6 * 20);
    await page.focus("#kikkersUpDown");
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "yUpDown", "Tab goes on to the Y-frogs' number");
    await page.keyboard.press("ArrowUp");
    assert.equal(await page.$eval("#yUpDown", (e) => e.getAttribute("aria-valuenow")), "4");
    await page.keyboard.press("ArrowDown");
    assert.equal((await state(page)).row, "XX_YYY");

    await page.click("#verloopBtn");
    for (let k = 0; k < 11; ++k) {
        await page.click("#tipBtn");
        await page.keyboard.press("Space");
    }
    assert.equal((await state(page)).row, "YYY_XX");
    assert.match(await text(page, "verloopLabel"), /\. 5 schuiven en 6 sprongen; opgelost in 11 zetten, het minste$/);

    await page.click("#ongelijkBtn");
    assert.equal((await state(page)).unequal, false);
    assert.equal((await state(page)).row, "XX_YY");
    assert.equal(await page.$eval("#yUpDown", (e) => e.hidden), true);
    await page.click("#verloopBtn");
    await page.click("#upArrow");
    await page.click("#clearBtn");
    await page.focus("#kikkersUpDown");
    await page.mouse.move(0, 299);
    await nextFrame(page);
    assert.ok((await shot()).equals(today), "the form with the switch off is today's, pixel for pixel");
    await page.close();
});
