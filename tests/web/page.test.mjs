// The page in a real Chromium (Debian's, headless), driven over the DevTools
// protocol with real input events at the same client coordinates the
// desktop tests use: the table of played games with the board read from the
// canvas after every action, the layout, the first frame against the desktop
// window's, and a random session checked pixel by pixel against a game of
// the test's own after every action.
//   PLOMP_PAGE=build/web/index.html [PLOMP_DESKTOP_SHOT=first-frame.png] node --test page.test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { after, before, test } from "node:test";
import puppeteer from "puppeteer-core";

const pagePath = resolve(process.env.PLOMP_PAGE ?? "../../build/web/index.html");
const scenarios = resolve(new URL("../game/scenarios.txt", import.meta.url).pathname);
const require = createRequire(import.meta.url);
// The game layer on its own, for the tests' model of the game and the layout.
const engine = await require(resolve(pagePath, "../engine-for-tests.cjs"))();
let browser;

before(async () => {
    browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        args: ["--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--font-render-hinting=none"],
    });
});
after(async () => browser?.close());

async function openPage({ width = 461, height = 215, ratio = 1 } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    await page.goto(`file://${pagePath}`);
    await page.waitForSelector("html[data-ready=true]");
    return page;
}

const state = (page) => page.evaluate(() => window.plompwissel.state());
const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
const rect = (page, id) =>
    page.$eval(`#${id}`, (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
async function centre(page, id) {
    const [left, top, width, height] = await rect(page, id);
    return [left + width / 2, top + height / 2];
}

// --- The board as the canvas shows it ---------------------------------------

// The canvas's pixels, in board pixels at a pixel density of 1.
const boardPixels = (page) => page.$eval("#PaintBox1", (canvas) => {
    const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    return { width: image.width, height: image.height, data: Array.from(image.data) };
});
const rgb = (pixels, x, y) => pixels.data.slice(4 * (y * pixels.width + x), 4 * (y * pixels.width + x) + 3).join(",");
const kFrame = "192,0,0", kCell = "255,255,240", kHighlight = "255,128,0";

// The inside of cell a: 18 x 28 pixels inside the frame, between the columns.
function cellImage(pixels, a) {
    const rows = [];
    for (let y = 1; y < 29; ++y) rows.push(pixels.data.slice(4 * (y * pixels.width + 20 * a - 19), 4 * (y * pixels.width + 20 * a - 1)).join(","));
    return rows.join(";");
}

// The page's letters, plain and framed, learnt from its first frame.
async function learnLetters() {
    const page = await openPage();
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

// What is wrong with the canvas for a game with this row and hovered cell,
// or "".
function checkBoard(pixels, letters, row, hover) {
    const width = 20 * row.length;
    if (pixels.width !== width || pixels.height !== 30) return `canvas ${pixels.width} x ${pixels.height} for ${row}`;
    for (let x = 0; x < width; ++x)
        if (rgb(pixels, x, 0) !== kFrame || rgb(pixels, x, 29) !== kFrame) return `frame broken at x ${x}`;
    for (let a = 1; a <= row.length; ++a) {
        const shown = cellImage(pixels, a), letter = row[a - 1];
        if (shown !== letters.plain[letter] && !(a === hover && shown === letters.framed[letter]))
            return `cell ${a} does not show ${letter}${a === hover ? " (hovered)" : ""} in ${row}`;
        if (a < row.length && (rgb(pixels, 20 * a - 1, 15) !== kCell || rgb(pixels, 20 * a, 15) !== kCell))
            return `the columns after cell ${a} are not the board's colour`;
    }
    return "";
}

// The row the canvas shows, read back with the learnt letters ('?': none).
function rowOnCanvas(pixels, letters, hover) {
    let row = "";
    for (let a = 1; 20 * a <= pixels.width; ++a) {
        const shown = cellImage(pixels, a);
        row += Object.keys(letters.plain).find((l) => shown === letters.plain[l] || (a === hover && shown === letters.framed[l])) ?? "?";
    }
    return row;
}

// --- The table of played games ----------------------------------------------

function loadScenarios() {
    const rows = [];
    for (const line of readFileSync(scenarios, "utf8").split("\n")) {
        if (!line.trim() || line.startsWith("#")) continue;
        const [name, actions, row, message = ""] = line.split("|").map((f) => f.trim());
        const list = [];
        const words = actions.split(/\s+/);
        for (let i = 0; i < words.length; ++i) {
            const [verb, times] = words[i].split("*");
            const argument = ["hover", "hover-held", "hold-up", "hold-down", "key"].includes(verb) ? words[++i] : null;
            for (let k = 0; k < Number(times ?? 1); ++k) list.push([verb, argument]);
        }
        rows.push({ name, actions: list, row, message });
    }
    return rows;
}

// "Alt+Shift+P" as the keys a person holds and presses.
function chord(keys) {
    const modifiers = { Ctrl: "Control", Alt: "Alt", Shift: "Shift", Meta: "Meta" };
    const names = { Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight" };
    const parts = keys.split("+");
    const key = parts.pop();
    return { held: parts.map((p) => modifiers[p]), key: names[key] ?? (/^[A-Z]$/.test(key) ? `Key${key}` : key) };
}

async function pressChord(page, keys) {
    const { held, key } = chord(keys);
    for (const k of held) await page.keyboard.down(k);
    await page.keyboard.press(key);
    for (const k of held.reverse()) await page.keyboard.up(k);
}

// One action of the scenario table, as a person does it.
async function perform(page, [verb, argument], hands) {
    const buttons = { probeer: "playBtn", analyse: "analyseBtn", replay: "replayBtn", clear: "clearBtn",
                      action: "goBtn", up: "upArrow", down: "downArrow" };
    const boardKeys = { left: "ArrowLeft", right: "ArrowRight", activate: "Space" };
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
    } else if (verb in buttons) {
        await page.mouse.click(...(await centre(page, buttons[verb])));
    } else if (verb in boardKeys) {
        await page.focus("#PaintBox1");
        await page.keyboard.press(boardKeys[verb]);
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

test("the page plays every scenario of the table, its canvas right after every action", async () => {
    const letters = await learnLetters();
    const page = await openPage();
    const table = loadScenarios();
    assert.ok(table.length > 0);
    for (const s of table) {
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        await page.mouse.move(0, 0);
        const hands = { holding: false };
        for (const [i, action] of s.actions.entries()) {
            await perform(page, action, hands).catch((e) => { throw new Error(`${s.name}, action ${i + 1} (${action.join(" ")}): ${e.message}`); });
            const seen = await state(page);
            const wrong = checkBoard(await boardPixels(page), letters, seen.row, seen.hover);
            assert.equal(wrong, "", `${s.name}, after action ${i + 1} (${action.join(" ")})`);
        }
        const seen = await state(page);
        assert.equal(rowOnCanvas(await boardPixels(page), letters, seen.hover), s.row, `${s.name}: the row on the canvas`);
        assert.equal(await text(page, "msgLabel"), s.message, `${s.name}: the message`);
        assert.equal(await page.$eval("#help", (h) => h.open), false, `${s.name}: the help is closed again`);
    }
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
        assert.equal(await page.$eval(`#${c.name}`, (e) => e.tabIndex), c.tabOrder > 0 ? c.tabOrder : -1, `${c.name}: tab order`);
    }
    assert.equal(await page.$eval("#playBtn", (e) => e.title), "probeer (Alt+P)");
    // Centred in a larger viewport.
    await page.setViewport({ width: 1000, height: 600 });
    const [left, top] = await rect(page, "Form1");
    assert.ok(Math.abs(left - (1000 - 461) / 2) <= 1 && Math.abs(top - (600 - 215) / 2) <= 1, `at ${left},${top}`);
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

// Decodes a PNG in the browser itself, which has the decoder.
async function decodePng(page, png) {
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
    const letters = await learnLetters();
    const model = new engine.Game();
    const { Command, Focus } = engine;
    const nothing = { shift: false, ctrl: false, alt: false, meta: false };
    const page = await openPage();
    await page.mouse.move(0, 0);
    // mulberry32: small, and every bit of it random enough for % n.
    let seed = Number(process.env.PLOMP_WEB_SEED ?? 20261216) >>> 0;
    const random = (n) => {
        seed = (seed + 0x6d2b79f5) >>> 0;
        let t = seed;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) % n;
    };
    const actions = Number(process.env.PLOMP_WEB_ACTIONS ?? 400);
    const done = [];
    // Where the pointer stands, so where a press lands: the board, or the
    // button clicked last (a press there clicks it again), or nothing; and
    // where the keyboard focus is.
    let onBoard = false;
    let overButton = null;
    let focus = Focus.Number;
    const clickButton = async (id, command, takesFocus) => {
        await page.mouse.click(...(await centre(page, id)));
        onBoard = false;
        overButton = () => model.perform(command);
        overButton();
        if (takesFocus) focus = Focus.Button;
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
            focus = Focus.Board;
            await page.keyboard.press(key);
            model.perform(key === "ArrowLeft" ? Command.CursorLeft : key === "ArrowRight" ? Command.CursorRight : Command.CursorActivate);
        } else {
            // A key chord wherever the focus is, through the game's own rules.
            const keys = ["Ctrl+Z", "Alt+P", "Alt+A", "Alt+R", "Alt+C", "Up", "Down", "Ctrl+Shift+Z"][random(8)];
            what = `key ${keys}`;
            await pressChord(page, keys);
            const { held, key } = chord(keys);
            const letter = key.startsWith("Key") ? key.slice(3) : "";
            model.key({ key: letter ? engine.Key.Letter : key === "ArrowUp" ? engine.Key.Up : engine.Key.Down, letter,
                        shift: held.includes("Shift"), ctrl: held.includes("Control"), alt: held.includes("Alt"),
                        meta: false, repeat: false }, focus);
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
    }
    await page.close();
});
