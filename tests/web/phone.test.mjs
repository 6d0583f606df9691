// The page on a phone: headless Chromium emulating a 390 x 844 touch screen
// at three device pixels a CSS pixel, upright and on its side. The form fits
// the screen, the table of played games is played by taps (DevTools'
// Input.dispatchTouchEvent) with the board read from the canvas after every
// action, the help opens from its button, and a random session of taps and
// mouse input mixed keeps in step with a game of the test's own.
//   PLOMP_PAGE=build/web/index.html node --test phone.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
    centre, engine, launchChromium, loadScenarios, openPage, pressChord, readCanvas, rect, seededRandom, state, text,
} from "./support.mjs";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => browser?.close());

const kPortrait = { width: 390, height: 844, ratio: 3, touch: true };
const kLandscape = { width: 844, height: 390, ratio: 3, touch: true };

// What is wrong with the canvas for the page's game now, or "".
async function checkCanvas(page) {
    const seen = await state(page);
    const { row, framed } = await readCanvas(page, seen.row.length);
    if (row !== seen.row) return `the canvas shows ${row}, the game ${seen.row}`;
    if (framed.some((a) => a !== seen.hover)) return `a frame on ${framed}, the pointer on ${seen.hover}`;
    return "";
}

for (const [name, screen] of [["upright", kPortrait], ["on its side", kLandscape]]) {
    test(`on a phone ${name} the whole form fits, crisp, with the help under it`, async () => {
        const page = await openPage(browser, screen);
        const [left, top, width, height] = await rect(page, "Form1");
        const [, helpTop, , helpHeight] = await rect(page, "helpBtn");
        assert.ok(left >= 0 && top >= 0 && left + width <= screen.width + 0.5 && helpTop + helpHeight <= screen.height + 0.5,
                  `form at ${left},${top} ${width} x ${height}, help down to ${helpTop + helpHeight}`);
        assert.ok(Math.abs(width / height - 461 / 215) < 0.01, "the form keeps its shape");
        // It fills the screen's width upright, its height on its side.
        if (screen === kPortrait) assert.ok(width >= screen.width - 1, `${width} wide`);
        else assert.ok(helpTop + helpHeight >= screen.height - 1 - 8 || width >= screen.width - 1, "fills the height");
        const [, , boardWidth] = await rect(page, "PaintBox1");
        const cell = boardWidth / 7;
        if (screen === kLandscape) assert.ok(cell >= 30, `cells ${cell} CSS pixels wide`);
        // One canvas pixel to each device pixel.
        const canvasWidth = await page.$eval("#PaintBox1", (c) => c.width);
        assert.equal(canvasWidth, Math.round(boardWidth * screen.ratio));
        assert.equal(await checkCanvas(page), "");

        await page.touchscreen.tap(...(await centre(page, "helpBtn")));
        await page.waitForFunction(() => document.getElementById("help").open);
        await page.touchscreen.tap(...(await centre(page, "helpClose")));
        await page.waitForFunction(() => !document.getElementById("help").open);
        await page.close();
    });
}

// Rows the hand plays alike with a finger: a press is a tap where the pointer
// was last sent; a finger does not hover, so a move with a button held does
// nothing it would not; holding a mouse button down has no finger to match.
const kMouseOnly = ["hold", "release"];

async function tapAction(page, [verb, argument], hands) {
    const buttons = { probeer: "playBtn", analyse: "analyseBtn", replay: "replayBtn", clear: "clearBtn",
                      action: "goBtn", up: "upArrow", down: "downArrow" };
    const boardKeys = { left: "ArrowLeft", right: "ArrowRight", activate: " " };
    const [left, top, width] = await rect(page, "PaintBox1");
    const scale = width / (20 * (await state(page)).row.length);
    if (verb === "hover") {
        hands.at = Number(argument);
    } else if (verb === "hover-held") {
        // a finger moving while down: nothing to hover
    } else if (verb === "press") {
        await page.touchscreen.tap(left + (20 * hands.at - 10) * scale, top + 15 * scale);
    } else if (verb === "click-form") {
        const [formLeft, formTop, formWidth] = await rect(page, "Form1");
        const s = formWidth / 461;
        await page.touchscreen.tap(formLeft + 10 * s, formTop + 200 * s);
    } else if (verb in buttons) {
        await page.touchscreen.tap(...(await centre(page, buttons[verb])));
    } else if (verb in boardKeys) {
        await page.focus("#PaintBox1");
        await page.keyboard.press(boardKeys[verb]);
    } else if (verb === "hold-up" || verb === "hold-down") {
        const [x, y] = await centre(page, verb === "hold-up" ? "upArrow" : "downArrow");
        await page.touchscreen.touchStart(x, y);
        await page.waitForFunction((n) => window.plompwissel.state().n === n, { timeout: 20000 }, Number(argument));
        await page.touchscreen.touchEnd();
    } else if (verb === "key") {
        await pressChord(page, argument);
    } else {
        throw new Error(`unknown action ${verb}`);
    }
}

test("on a phone the table of played games plays by taps, the canvas right after every tap", async () => {
    const page = await openPage(browser, kLandscape);
    const table = loadScenarios().filter((s) => !s.actions.some(([verb]) => kMouseOnly.includes(verb)));
    assert.ok(table.length > 0);
    for (const s of table) {
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        const hands = { at: 0 };
        for (const [i, action] of s.actions.entries()) {
            await tapAction(page, action, hands).catch((e) => { throw new Error(`${s.name}, action ${i + 1}: ${e.message}`); });
            assert.equal(await checkCanvas(page), "", `${s.name}, after action ${i + 1} (${action.join(" ")})`);
        }
        assert.equal((await state(page)).row, s.row, `${s.name}: the row`);
        assert.equal(await text(page, "msgLabel"), s.message, `${s.name}: the message`);
    }
    await page.close();
});

test("on a phone a random session of taps and mouse input keeps in step with the game", async () => {
    const model = new engine.Game();
    const { Command } = engine;
    const nothing = { shift: false, ctrl: false, alt: false, meta: false };
    const page = await openPage(browser, kLandscape);
    const random = seededRandom(Number(process.env.PLOMP_WEB_SEED ?? 20261217));
    const done = [];
    let onBoard = false; // where the mouse stands
    for (let i = 0; i < Number(process.env.PLOMP_WEB_ACTIONS ?? 200); ++i) {
        const [left, top, width] = await rect(page, "PaintBox1");
        const n = model.inspect().n, cells = 2 * n + 1;
        const scale = width / (20 * cells);
        const x = random(20 * cells), y = random(30);
        const roll = random(100);
        let what;
        if (roll < 35) {
            what = `tap ${x},${y}`;
            await page.touchscreen.tap(left + (x + 0.5) * scale, top + (y + 0.5) * scale);
            model.tap(x, y);
        } else if (roll < 55) {
            what = `mouse to ${x},${y}`;
            await page.mouse.move(left + (x + 0.5) * scale, top + (y + 0.5) * scale);
            onBoard = true;
            model.pointerMove(x, y, nothing, false);
        } else if (roll < 65) {
            what = "click";
            await page.mouse.down();
            await page.mouse.up();
            if (onBoard) model.pointerDown();
        } else {
            const [id, command] = [["goBtn", Command.Action], ["goBtn", Command.Action], ["clearBtn", Command.Clear],
                ["analyseBtn", Command.ChooseAnalyse], ["playBtn", Command.ChooseTry], ["replayBtn", Command.ChooseReplay],
                ["upArrow", Command.MoreFrogs], ["downArrow", Command.FewerFrogs]][random(8)];
            what = `tap ${id}`;
            await page.touchscreen.tap(...(await centre(page, id)));
            model.perform(command);
        }
        done.push(what);
        const trail = `after ${done.slice(-8).join("; ")}`;
        assert.deepEqual(await state(page), model.inspect(), trail);
        assert.equal(await checkCanvas(page), "", trail);
    }
    await page.close();
});
