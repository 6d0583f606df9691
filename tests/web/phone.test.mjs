// The page on a phone: headless Chromium emulating touch screens, upright
// (390 x 844 at three device pixels a CSS pixel, and 360 x 640 at two) and on
// its side. Held upright the form takes its arrangement for a thumb: every
// control a thumb wide and high, the board across the screen, and taps that
// land a few pixels off still act on what they aim at. The table of played
// games is played by taps (DevTools' Input.dispatchTouchEvent) both ways up
// with the board read from the canvas after every action, the help opens
// from its button, and a random session of taps and mouse input, turned on
// its side and back on the way, keeps in step with a game of the test's own.
//   PLOMP_PAGE=build/page/test-site/index.html node --test phone.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
    boardVerbs, centre, controlVerbs, engine, launchChromium, loadScenarios, openPage, pressChord, readCanvas, rect,
    seededRandom, state, text,
} from "./support.mjs";
import {
    boardOnScreen, cellCentre, cellWidth, boardHeight, checkCanvas, checkOnItsSide, checkUpright, kThumb, tapFrogsTo,
} from "./touch.mjs";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => browser?.close());

const kPortrait = { width: 390, height: 844, ratio: 3, touch: true };
const kSmallPortrait = { width: 360, height: 640, ratio: 2, touch: true };
const kLandscape = { width: 844, height: 390, ratio: 3, touch: true, landscape: true };

// The screen turned: the same page, with no reload.
const turn = (page, screen) =>
    page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio, isMobile: true,
                       hasTouch: true, isLandscape: Boolean(screen.landscape) });

test("on a phone on its side the whole form fits, crisp, with the buttons under it", async () => {
    const screen = kLandscape;
    const page = await openPage(browser, screen);
    await checkOnItsSide(page, screen);
    await page.touchscreen.tap(...(await centre(page, "helpBtn")));
    await page.waitForFunction(() => document.getElementById("help").open);
    await page.$eval("#helpClose", (b) => b.scrollIntoView()); // the help scrolled to its end, as a finger does
    await page.touchscreen.tap(...(await centre(page, "helpClose")));
    await page.waitForFunction(() => !document.getElementById("help").open);
    await page.close();
});

test("on a phone a tap that moves a little plays, and a swipe or a slide that starts on a frog plays nothing", async () => {
    for (const screen of [kPortrait, kLandscape]) {
        const page = await openPage(browser, screen);
        const board = await boardOnScreen(page), scale = board.width / (7 * cellWidth);
        const [x, y] = cellCentre(3).map((v, i) => [board.left, board.top][i] + v * scale);
        const touch = async (...path) => {
            await page.touchscreen.touchStart(x, y);
            for (const [dx, dy] of path) await page.touchscreen.touchMove(x + dx, y + dy);
            await page.touchscreen.touchEnd();
        };
        const where = `${screen.width} x ${screen.height}`;
        await touch([10, 0], [20, 0], [40, 0]);
        assert.equal((await state(page)).row, "XXX_YYY", `${where}: a swipe across the board`);
        await touch([0, -30], [0, -60]);
        assert.equal((await state(page)).row, "XXX_YYY", `${where}: a swipe up off the board`);
        await touch([15, 0], [0, 0]);
        assert.equal((await state(page)).row, "XXX_YYY", `${where}: a finger that slid away and back`);
        await touch([2, 0]);
        assert.equal((await state(page)).row, "XX_XYYY", `${where}: a tap that moved two pixels`);
        await page.close();
    }
});

test("on a phone the board and the buttons stay where they are while the record of a solution grows", async () => {
    for (const screen of [kPortrait, kSmallPortrait, kLandscape]) {
        const page = await openPage(browser, screen);
        const where = `${screen.width} x ${screen.height}`;
        const places = async () => JSON.stringify([await rect(page, "PaintBox1"), await rect(page, "underForm")]);
        const before = await places();
        const tap = async (id) => page.touchscreen.tap(...(await centre(page, id)));
        await tap("verloopBtn");
        assert.equal(await places(), before, `${where}: the record opened`);
        // The solver's 15 moves, then the same replayed one by one: the record grows and wraps.
        await tap("analyseBtn");
        await tap("goBtn");
        assert.equal(await places(), before, `${where}: a solution in the record`);
        await tap("replayBtn");
        for (let step = 1; step <= 15; ++step) {
            await tap("goBtn");
            assert.equal(await places(), before, `${where}: step ${step}`);
        }
        await tap("verloopBtn");
        assert.equal(await places(), before, `${where}: the record closed`);
        await page.close();
    }
});

for (const screen of [kPortrait, kSmallPortrait]) {
    const name = `${screen.width} x ${screen.height}`;
    test(`on a phone held upright (${name}) every control is a thumb wide and high, and the board goes across the screen`, async () => {
        const page = await openPage(browser, screen);
        await checkUpright(page, screen);

        // What the puzzle teaches, by taps: the values, a tip, and the record,
        // which opens under the form and stays on the screen.
        await page.touchscreen.tap(...(await centre(page, "zetwaardenBtn")));
        assert.equal(await page.$eval("#zetwaardenBtn", (b) => b.getAttribute("aria-pressed")), "true");
        await page.touchscreen.tap(...(await centre(page, "tipBtn")));
        assert.match(await text(page, "msgLabel"), /^tip: cel \d+$|^geen oplossing$/);
        await page.touchscreen.tap(...(await centre(page, "verloopBtn")));
        const [, recordTop, , recordHeight] = await rect(page, "verloopLabel");
        assert.ok(recordHeight > 0 && recordTop + recordHeight <= screen.height, `the record at ${recordTop}, ${recordHeight} high`);
        assert.match(await text(page, "verloopLabel"), /^verloop: /);

        await page.touchscreen.tap(...(await centre(page, "helpBtn")));
        await page.waitForFunction(() => document.getElementById("help").open);
        // It opens at its top, in a size a phone's reader reads.
        const [, titleTop] = await rect(page, "helpTitle");
        assert.ok(titleTop >= 0, `the help's title at ${titleTop}`);
        const helpText = await page.$eval("#help", (help) => parseFloat(getComputedStyle(help).fontSize));
        assert.ok(helpText >= 16, `the help's text ${helpText} pixels`);
        const [, , closeWidth, closeHeight] = await rect(page, "helpClose");
        assert.ok(closeWidth >= kThumb && closeHeight >= kThumb, `the help's close button: ${closeWidth} x ${closeHeight}`);
        await page.$eval("#helpClose", (b) => b.scrollIntoView());
        await page.touchscreen.tap(...(await centre(page, "helpClose")));
        await page.waitForFunction(() => !document.getElementById("help").open);
        await page.close();
    });
}

test("on a phone held upright a tap between two frogs, or at a cell's edge, plays the nearer cell", async () => {
    const page = await openPage(browser, kPortrait);
    // CSS pixels from the board's corner, and the row after the tap.
    const board = await boardOnScreen(page), scale = board.width / (7 * cellWidth);
    const taps = [
        { at: [3 * cellWidth * scale - 1, cellCentre(3)[1] * scale], row: "XX_XYYY", what: "just left of the gap between cells 3 and 4" },
        { at: [4 * cellWidth * scale + 1, cellCentre(4)[1] * scale], row: "XXXY_YY", what: "just right of the gap between cells 4 and 5" },
        { at: [cellCentre(3)[0] * scale, boardHeight * scale - 1], row: "XX_XYYY", what: "the bottom edge of cell 3" },
        { at: [cellCentre(5)[0] * scale, 1], row: "XXXY_YY", what: "the top edge of cell 5" },
    ];
    for (const { at: [x, y], row, what } of taps) {
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        await page.touchscreen.tap(board.left + x, board.top + y);
        assert.equal((await state(page)).row, row, what);
        assert.equal(await checkCanvas(page), "", what);
    }
    await page.close();
});

// A normal distribution's sample, by Box and Muller, from the seeded generator.
function gaussian(random, sigma) {
    const uniform = () => (random(1 << 30) + 0.5) / (1 << 30);
    return sigma * Math.sqrt(-2 * Math.log(uniform())) * Math.cos(2 * Math.PI * uniform());
}

test("on a phone held upright taps that land a few pixels off still act on what they aim at", async () => {
    const { Command } = engine;
    const page = await openPage(browser, kPortrait);
    const random = seededRandom(Number(process.env.PLOMP_WEB_SEED ?? 20261217));
    // What was done so far, to play again on a game of the test's own: a
    // tap on a cell, or a control's command.
    const done = [];
    const play = (game, action) => (action.cell ? game.tap(...cellCentre(action.cell)) : game.perform(action.command));
    const after = (actions) => {
        const game = new engine.Game();
        for (const action of actions) play(game, action);
        return game.inspect();
    };
    const controls = [["playBtn", Command.ChooseTry], ["analyseBtn", Command.ChooseAnalyse], ["replayBtn", Command.ChooseReplay],
                      ["clearBtn", Command.Clear], ["goBtn", Command.Action], ["upArrow", Command.MoreFrogs],
                      ["downArrow", Command.FewerFrogs]];
    const taps = Number(process.env.PLOMP_WEB_TAPS ?? 200);
    let hits = 0;
    const misses = [];
    for (let i = 0; i < taps; ++i) {
        const now = after(done);
        // Every target that would change what the game shows; the cells of
        // the frogs that can move; N kept to 5 or less, so that no cell is
        // narrower than a thumb's spread.
        const aims = controls.map(([id, command]) => ({ id, command }))
            .filter((a) => !(a.command === Command.MoreFrogs && now.n >= 5))
            .filter((a) => JSON.stringify(after([...done, a])) !== JSON.stringify(now));
        for (let cell = 1; cell <= now.row.length; ++cell)
            if (after([...done, { cell }]).row !== now.row) aims.push({ id: "PaintBox1", cell });
        const aim = aims[random(aims.length)];
        let [x, y] = await centre(page, aim.id);
        if (aim.cell) {
            const board = await boardOnScreen(page), scale = board.width / (cellWidth * now.row.length);
            const [cellX, cellY] = cellCentre(aim.cell);
            [x, y] = [board.left + cellX * scale, board.top + cellY * scale];
        }
        const dx = gaussian(random, 4), dy = gaussian(random, 4);
        await page.touchscreen.tap(x + dx, y + dy);
        const seen = await state(page), aimed = after([...done, aim]);
        const what = `tap ${i + 1} at ${aim.cell ? `cell ${aim.cell}` : aim.id}, off by ${dx.toFixed(1)}, ${dy.toFixed(1)}`;
        if (JSON.stringify(seen) === JSON.stringify(aimed)) {
            ++hits;
            done.push(aim);
        } else {
            assert.deepEqual(seen, now, `${what}: it acted on something else`);
            misses.push(what);
        }
        assert.equal(await checkCanvas(page), "", what);
    }
    assert.ok(hits >= 0.98 * taps, `${hits} of ${taps} taps acted on what they aimed at; missed: ${misses.join("; ")}`);
    console.log(`# offset taps: ${hits} of ${taps} acted on what they aimed at`);
    await page.close();
});

// Rows the hand plays alike with a finger: a press is a tap where the pointer
// was last sent; a finger does not hover, so a move with a button held does
// nothing it would not; holding a mouse button down has no finger to match.
const kMouseOnly = ["hold", "release"];

async function tapAction(page, [verb, argument], hands) {
    const [left, top, width] = await rect(page, "PaintBox1");
    const scale = width / (cellWidth * (await state(page)).row.length);
    if (verb === "hover") {
        hands.at = Number(argument);
    } else if (verb === "hover-held") {
        // a finger moving while down: nothing to hover
    } else if (verb === "press") {
        const [x, y] = cellCentre(hands.at);
        await page.touchscreen.tap(left + x * scale, top + y * scale);
    } else if (verb === "click-form") {
        // The form's corner, where neither arrangement has a control.
        const [formLeft, formTop, , formHeight] = await rect(page, "Form1");
        await page.touchscreen.tap(formLeft + 2, formTop + formHeight - 2);
    } else if (verb in controlVerbs) {
        await page.touchscreen.tap(...(await centre(page, controlVerbs[verb])));
    } else if (verb in boardVerbs) {
        await page.focus("#PaintBox1");
        await page.keyboard.press(boardVerbs[verb]);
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

for (const [name, screen] of [["upright", kPortrait], ["on its side", kLandscape]])
test(`on a phone ${name} the table of played games plays by taps, the canvas right after every tap`, async () => {
    const page = await openPage(browser, screen);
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

test("on a phone a random session of taps and mouse input, turned on its side and back, keeps in step with the game", async () => {
    const model = new engine.Game();
    const { Command } = engine;
    const nothing = { shift: false, ctrl: false, alt: false, meta: false };
    const page = await openPage(browser, kPortrait);
    const random = seededRandom(Number(process.env.PLOMP_WEB_SEED ?? 20261217));
    const done = [];
    let onBoard = false; // where the mouse stands
    const actions = Number(process.env.PLOMP_WEB_ACTIONS ?? 200);
    const turns = new Map([[Math.floor(actions / 3), kLandscape], [Math.floor((2 * actions) / 3), kPortrait]]);
    for (let i = 0; i < actions; ++i) {
        if (turns.has(i)) {
            // Something to keep: the focus on the board, with its cursor.
            await page.focus("#PaintBox1");
            await page.keyboard.press("ArrowRight");
            model.perform(Command.CursorRight);
            const screen = turns.get(i), cursorBefore = await rect(page, "cursorBar");
            await turn(page, screen);
            const cells = 2 * model.inspect().n + 1;
            await page.waitForFunction((cells, upright) => {
                const canvas = document.getElementById("PaintBox1"), r = canvas.getBoundingClientRect();
                const uprightNow = getComputedStyle(document.getElementById("Form1")).getPropertyValue("--board-band") !== "";
                return uprightNow === upright && Math.abs(canvas.width - r.width * devicePixelRatio) < 0.5 && r.width / cells > 0;
            }, { timeout: 10000 }, cells, !screen.landscape);
            const where = `turned ${screen.landscape ? "on its side" : "upright"} after ${done.slice(-4).join("; ")}`;
            assert.deepEqual(await state(page), model.inspect(), where);
            assert.equal(await checkCanvas(page), "", where);
            assert.equal(await page.evaluate(() => document.activeElement.id), "PaintBox1", `${where}: the focus`);
            // The cursor's bar stays under its cell, scaled with the board.
            const board = await boardOnScreen(page), bar = await rect(page, "cursorBar");
            const scale = board.width / (cellWidth * cells), cell = model.inspect().cursor;
            assert.ok(Math.abs(bar[0] - (board.left + (cellWidth * (cell - 1) + 4) * scale)) < 1 && bar[1] > board.top + board.height,
                      `${where}: the cursor's bar at ${bar} (before the turn ${cursorBefore}), the board at ${board.left},${board.top}`);
            // The mouse stood over the board as it was; put it aside.
            await page.mouse.move(0, 0);
            onBoard = false;
            done.push(`turned`);
        }
        const [left, top, width] = await rect(page, "PaintBox1");
        const n = model.inspect().n, cells = 2 * n + 1;
        const scale = width / (cellWidth * cells);
        const x = random(cellWidth * cells), y = random(boardHeight);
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
