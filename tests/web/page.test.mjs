// The page in a real Chromium (Debian's, headless), driven over the DevTools
// protocol with real input events at the same client coordinates the
// desktop tests use: the game layer's table of played games, the first
// frame against the desktop window's, and a random session checked against
// a game of the test's own after every action.
//   PLOMP_PAGE=build/web/index.html [PLOMP_DESKTOP_SHOT=first-frame.png] node --test page.test.mjs
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { after, before, test } from "node:test";
import puppeteer from "puppeteer-core";

const pagePath = resolve(process.env.PLOMP_PAGE ?? "../../build/web/index.html");
const scenarios = resolve(new URL("../../tests/game/scenarios.txt", import.meta.url).pathname);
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
async function centre(page, id) {
    const r = await page.$eval(`#${id}`, (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
    return [r[0] + r[2] / 2, r[1] + r[3] / 2];
}
async function boardOrigin(page) {
    return page.$eval("#PaintBox1", (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top]; });
}
// The row as the board tells a screen reader, back in letters.
async function rowFromBoard(page) {
    const label = await page.$eval("#PaintBox1", (e) => e.getAttribute("aria-label"));
    return label.replace(/^bord: /, "").split(" ").map((w) => (w === "leeg" ? "_" : w)).join("");
}

// One action of the scenario table, as a person does it.
async function perform(page, action) {
    const [verb, cell] = action;
    const buttons = { probeer: "playBtn", analyse: "analyseBtn", replay: "replayBtn", clear: "clearBtn",
                      action: "goBtn", up: "upArrow", down: "downArrow" };
    const keys = { left: "ArrowLeft", right: "ArrowRight", activate: "Space" };
    if (verb === "hover" || verb === "hover-held") {
        const [left, top] = await boardOrigin(page);
        if (verb === "hover-held") await page.keyboard.down("Shift");
        await page.mouse.move(left + 20 * cell - 10, top + 15);
        if (verb === "hover-held") await page.keyboard.up("Shift");
    } else if (verb === "press") {
        await page.mouse.down();
        await page.mouse.up();
    } else if (verb in buttons) {
        const [x, y] = await centre(page, buttons[verb]);
        await page.mouse.click(x, y);
    } else if (verb in keys) {
        await page.focus("#PaintBox1");
        await page.keyboard.press(keys[verb]);
    } else {
        throw new Error(`unknown action ${verb}`);
    }
}

function loadScenarios() {
    const rows = [];
    for (const line of readFileSync(scenarios, "utf8").split("\n")) {
        if (!line.trim() || line.startsWith("#")) continue;
        const [name, actions, row, message = ""] = line.split("|").map((f) => f.trim());
        const list = [];
        const words = actions.split(/\s+/);
        for (let i = 0; i < words.length; ++i) {
            let [verb, times] = words[i].split("*");
            const cell = verb.startsWith("hover") ? Number(words[++i]) : 0;
            for (let k = 0; k < Number(times ?? 1); ++k) list.push([verb, cell]);
        }
        rows.push({ name, actions: list, row, message });
    }
    return rows;
}

test("the page plays every scenario of the game layer's table", async () => {
    const page = await openPage();
    const table = loadScenarios();
    assert.ok(table.length > 0);
    for (const s of table) {
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        await page.mouse.move(0, 0);
        for (const action of s.actions) await perform(page, action);
        assert.equal(await rowFromBoard(page), s.row, `${s.name}: the row`);
        assert.equal(await text(page, "msgLabel"), s.message, `${s.name}: the message`);
    }
    await page.close();
});

test("the window stands as the desktop's layout puts it", async () => {
    const page = await openPage();
    assert.equal(await page.title(), "plompwissel analyse");
    const expected = {
        Form1: [0, 0, 461, 215], Label1: [24, 16, 117, 16], StaticText1: [24, 48, 73, 25],
        kikkersUpDown: [97, 48, 18, 25], playBtn: [136, 48, 71, 25], analyseBtn: [208, 48, 81, 25],
        replayBtn: [288, 48, 81, 25], clearBtn: [368, 48, 75, 25], PaintBox1: [24, 104, 140, 30],
        msgLabel: [24, 160, 329, 25], goBtn: [368, 160, 75, 30],
    };
    for (const [id, rect] of Object.entries(expected)) {
        const seen = await page.$eval(`#${id}`, (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
        assert.deepEqual(seen, rect, id);
    }
    // Centred in a larger viewport.
    await page.setViewport({ width: 1000, height: 600 });
    const form = await page.$eval("#Form1", (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top]; });
    assert.ok(Math.abs(form[0] - (1000 - 461) / 2) <= 1 && Math.abs(form[1] - (600 - 215) / 2) <= 1, `at ${form}`);
    await page.close();
});

test("the board is drawn by the desktop's pixel rules, crisp at twice the density", async () => {
    for (const ratio of [1, 2]) {
        const page = await openPage({ ratio });
        const [left, top] = await boardOrigin(page);
        const shot = await page.screenshot({ clip: { x: left, y: top, width: 140, height: 30 }, encoding: "binary" });
        const pixels = await decodePng(page, shot);
        const at = (x, y) => pixels.data.slice(4 * (y * ratio * pixels.width + x * ratio), 4 * (y * ratio * pixels.width + x * ratio) + 3).join(",");
        assert.equal(pixels.width, 140 * ratio);
        assert.equal(at(0, 0), "192,0,0", "frame");
        assert.equal(at(139, 29), "192,0,0", "frame");
        assert.equal(at(1, 1), "255,255,240", "inside the frame");
        assert.equal(at(19, 15), "255,255,240", "column between cells");
        if (ratio === 2) {
            // The one-pixel frame is two device pixels, and sharp.
            assert.equal(pixels.data.slice(4 * (1 * pixels.width + 1), 4 * (1 * pixels.width + 1) + 3).join(","), "192,0,0");
            assert.equal(pixels.data.slice(4 * (2 * pixels.width + 2), 4 * (2 * pixels.width + 2) + 3).join(","), "255,255,240");
        }
        // The highlight: two pixels of orange along the inside of 42..57 x 3..27.
        await page.mouse.move(left + 50, top + 15);
        const framed = await decodePng(page, await page.screenshot({ clip: { x: left, y: top, width: 140, height: 30 }, encoding: "binary" }));
        const f = (x, y) => framed.data.slice(4 * (y * ratio * framed.width + x * ratio), 4 * (y * ratio * framed.width + x * ratio) + 3).join(",");
        for (const [x, y] of [[42, 15], [43, 15], [56, 15], [57, 15], [50, 3], [50, 4], [50, 26], [50, 27]])
            assert.equal(f(x, y), "255,128,0", `highlight at ${x},${y}`);
        for (const [x, y] of [[41, 15], [44, 15], [55, 15], [58, 15], [50, 2], [50, 28]])
            assert.notEqual(f(x, y), "255,128,0", `no highlight at ${x},${y}`);
        await page.close();
    }
});

// Decodes a PNG in the browser itself, which has the decoder.
async function decodePng(page, png) {
    const base64 = Buffer.from(png).toString("base64");
    const result = await page.evaluate(async (data) => {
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
    return result;
}

test("the first frame matches the desktop window's", { skip: !process.env.PLOMP_DESKTOP_SHOT }, async () => {
    const page = await openPage();
    await page.$eval("#kikkersUpDown", (e) => e.blur()); // the desktop's shot has no focus ring
    await page.mouse.move(460, 214);
    const ours = await decodePng(page, await page.screenshot({ encoding: "binary" }));
    const theirs = await decodePng(page, readFileSync(process.env.PLOMP_DESKTOP_SHOT));
    assert.equal(theirs.width, 461);
    const index = (x, y) => 4 * (y * 461 + x);
    const same = (x, y) => [0, 1, 2].every((c) => ours.data[index(x, y) + c] === theirs.data[index(x, y) + c]);
    // The board's frame and cell backgrounds: exactly. The letters are text,
    // rendered by another engine: counted, and reported.
    let letters = 0, letterDiff = 0;
    for (let y = 104; y < 134; ++y)
        for (let x = 24; x < 164; ++x) {
            const bx = x - 24, by = y - 104;
            const frame = bx === 0 || by === 0 || bx === 139 || by === 29;
            const between = bx % 20 === 19 || bx % 20 === 0;
            if (frame || between) {
                assert.ok(same(x, y), `board pixel ${bx},${by}: page ${ours.data.slice(index(x, y), index(x, y) + 3)}, desktop ${theirs.data.slice(index(x, y), index(x, y) + 3)}`);
            } else if (!same(x, y)) {
                ++letters;
                letterDiff = Math.max(letterDiff, ...[0, 1, 2].map((c) => Math.abs(ours.data[index(x, y) + c] - theirs.data[index(x, y) + c])));
            }
        }
    let window = 0;
    for (let y = 0; y < 215; ++y) for (let x = 0; x < 461; ++x) if (!same(x, y)) ++window;
    console.log(`first frame: ${letters} of ${138 * 28} letter pixels differ (at most ${letterDiff} per channel); ` +
                `${window} of ${461 * 215} window pixels differ in all`);
    assert.ok(letters < 138 * 28 * 0.2, "the letters mostly agree");
    await page.close();
});

test("a random session keeps the page and a game of the test's own in step", async () => {
    const require = createRequire(import.meta.url);
    const Plomp = require(resolve(pagePath, "../engine-for-tests.cjs"));
    const engine = await Plomp();
    const model = engine._plomp_new();
    const modelAct = (what, x = 0, y = 0, held = 0) =>
        JSON.parse(engine.UTF8ToString(engine._plomp_act(model, what, x, y, held))).state;
    let modelState = modelAct(0);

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
    // button clicked last (a press there clicks it again), or nothing.
    let onBoard = false;
    let overButton = null;
    for (let i = 0; i < actions; ++i) {
        const [left, top] = await boardOrigin(page);
        const width = 20 * (2 * modelState.n + 1);
        const roll = random(100);
        let what;
        if (roll < 40) {
            const x = random(420), y = random(30), held = random(5) === 0;
            what = `move ${x},${y}${held ? " shift" : ""}`;
            if (held) await page.keyboard.down("Shift");
            await page.mouse.move(left + x, top + y);
            if (held) await page.keyboard.up("Shift");
            onBoard = x < width;
            overButton = null;
            if (onBoard) modelState = modelAct(1, x, y, held ? 1 : 0);
        } else if (roll < 58) {
            const button = ["left", "right", "middle"][random(3)];
            what = `press ${button}`;
            await page.mouse.down({ button });
            await page.mouse.up({ button });
            // The press lands where the pointer is: on the board or not.
            if (onBoard) modelState = modelAct(2);
            else if (overButton && button === "left") modelState = overButton();
        } else if (roll < 66) {
            const mode = random(3);
            what = ["probeer", "analyse", "replay"][mode];
            await page.mouse.click(...(await centre(page, ["playBtn", "analyseBtn", "replayBtn"][mode])));
            onBoard = false;
            overButton = () => modelAct(3, mode);
            modelState = overButton();
        } else if (roll < 70) {
            what = "clear";
            await page.mouse.click(...(await centre(page, "clearBtn")));
            onBoard = false;
            overButton = () => modelAct(4);
            modelState = overButton();
        } else if (roll < 82) {
            what = "go";
            await page.mouse.click(...(await centre(page, "goBtn")));
            onBoard = false;
            overButton = () => modelAct(5);
            modelState = overButton();
        } else if (roll < 88) {
            const up = random(2) === 1;
            what = up ? "up" : "down";
            await page.mouse.click(...(await centre(page, up ? "upArrow" : "downArrow")));
            onBoard = false;
            overButton = () => modelAct(up ? 6 : 7);
            modelState = overButton();
        } else {
            const key = ["ArrowLeft", "ArrowRight", "Space", "Enter"][random(4)];
            what = `board key ${key}`;
            await page.focus("#PaintBox1");
            await page.keyboard.press(key);
            modelState = modelAct(key === "ArrowLeft" ? 9 : key === "ArrowRight" ? 10 : 11);
        }
        done.push(what);
        const seen = await state(page);
        assert.deepEqual(seen, modelState, `after ${done.slice(-8).join("; ")}`);
        assert.equal(await text(page, "msgLabel"), seen.message, "the message line shows the game's message");
        assert.equal(await text(page, "goBtn"), seen.caption, "the action button shows the game's caption");
        assert.equal(await text(page, "StaticText1"), String(seen.n));
        assert.equal(await rowFromBoard(page), seen.row);
        const checked = await page.$$eval("[role=radio]", (buttons) => buttons.map((b) => b.getAttribute("aria-checked")));
        assert.deepEqual(checked, [0, 1, 2].map((m) => String(m === seen.mode)));
    }
    await page.close();
});
