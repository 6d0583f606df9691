// The page on phones and tablets: headless Chromium emulating touch screens,
// upright and on their side, at two, 2.625 and three device pixels a CSS
// pixel. The form takes a finger's arrangement either way up: every control
// a thumb wide and high and apart, the board as wide as the screen lets it
// be, the record's room kept, nothing to scroll, and taps that land a few
// pixels off still act on what they aim at. The table of played
// games is played by taps (DevTools' Input.dispatchTouchEvent) both ways up
// with the board read from the canvas after every action, the help opens
// from its button, and a random session of taps and mouse input, turned on
// its side and back on the way, keeps in step with a game of the test's own.
//   PLOMP_PAGE=build/page/test-site/index.html node --test phone.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
    boardVerbs, centre, controlVerbs, engine, launchChromium, listenToAnnouncer, loadScenarios, openPage, pagePath, pressChord, readCanvas,
    rect, seededRandom, state, text,
} from "./support.mjs";
import {
    boardOnScreen, cellCentre, cellWidth, boardHeight, checkCanvas, checkFingerLayout, checkHelpForAFinger, checkUnequalFingerLayout,
    fingerLayoutFaults, fingerScreen, kScreens, tapFrogsTo, tapYFrogsTo, touchTap, turnTo,
} from "./touch.mjs";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => browser?.close());

const kPortrait = { width: 390, height: 844, ratio: 3, touch: true };
const kSmallPortrait = { width: 360, height: 640, ratio: 2, touch: true };
const kLandscape = { width: 844, height: 390, ratio: 3, touch: true, landscape: true };

for (const screen of kScreens) {
    const name = `${screen.width} x ${screen.height} at ${screen.ratio}`;
    test(`on a touch screen of ${name} every control is a thumb wide and high and apart, nothing scrolls, and one tap closes the help as it opened`, async () => {
        const page = await openPage(browser, screen);
        await checkFingerLayout(page, screen);
        await checkUnequalFingerLayout(page, screen);

        // What the puzzle teaches, by taps: the values, a tip, and the record.
        await page.touchscreen.tap(...(await centre(page, "zetwaardenBtn")));
        assert.equal(await page.$eval("#zetwaardenBtn", (b) => b.getAttribute("aria-pressed")), "true");
        await page.touchscreen.tap(...(await centre(page, "tipBtn")));
        assert.match(await text(page, "msgLabel"), /^tip: cel \d+$|^geen oplossing$/);
        await page.touchscreen.tap(...(await centre(page, "verloopBtn")));
        assert.match(await text(page, "verloopLabel"), /^verloop: /);

        await page.touchscreen.tap(...(await centre(page, "helpBtn")));
        await page.waitForFunction(() => document.getElementById("help").open);
        // It opens at its top, in a size a phone's reader reads.
        const [, titleTop, , titleHeight] = await rect(page, "helpTitle");
        assert.ok(titleTop >= 0 && titleTop + titleHeight <= screen.height, `the help's title at ${titleTop}`);
        const helpText = await page.$eval("#help", (help) => parseFloat(getComputedStyle(help).fontSize));
        assert.ok(helpText >= 16, `the help's text ${helpText} pixels`);
        await checkHelpForAFinger(page, screen, touchTap);
        await page.close();
    });
}

// Every width from 320 to 1366 CSS pixels, either way up: phones as tall as
// 16 to 9, tablets as 4 to 3, each turned on its side; one page, turned
// and moved from screen to screen as nothing but a browser window can be.
test("on touch screens of every width from 320 to 1366 either way up the finger's layout holds", async () => {
    const widths = [320, 340, 375, 400, 428, 460, 500, 540, 600, 680, 768, 834, 900, 960, 1024];
    const screens = widths.flatMap((width) => {
        const height = Math.round(width * (width < 600 ? 16 / 9 : 4 / 3));
        return [fingerScreen(width, height), fingerScreen(height, width)];
    });
    const page = await openPage(browser, screens[0]);
    for (const screen of screens) {
        await turnTo(page, screen);
        await checkFingerLayout(page, screen);
    }
    // Whatever a finger taps takes the tap as a press or a move, and never
    // as a double tap that zooms.
    const zooming = await page.evaluate(() => [...document.querySelectorAll("button, #PaintBox1")]
        .filter((e) => !["none", "manipulation"].includes(getComputedStyle(e).touchAction)).map((e) => e.id || e.textContent));
    assert.deepEqual(zooming, []);
    await page.close();
});

// A phone with a notch and rounded corners, its reader's text at 200 %:
// the form keeps out of the insets, and the help reads in the larger text.
test("on a phone with a notch and text at 200 % the form keeps clear of the notch and the help's text grows", async () => {
    const phones = [
        { screen: fingerScreen(390, 844, 3), insets: { top: 47, bottom: 34 } },
        { screen: fingerScreen(844, 390, 3), insets: { left: 47, right: 47, bottom: 21 } },
    ];
    for (const { screen, insets } of phones) {
        const where = `${screen.width} x ${screen.height}`;
        const page = await browser.newPage();
        const session = await page.createCDPSession();
        const all = { top: 0, left: 0, bottom: 0, right: 0, ...insets };
        await session.send("Emulation.setSafeAreaInsetsOverride", { insets: all });
        await session.send("Page.setFontSizes", { fontSizes: { standard: 32, fixed: 26 } });
        await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio, isMobile: true, hasTouch: true });
        await page.goto(`file://${pagePath}`);
        await page.waitForSelector("html[data-ready=true]");
        const clear = { width: screen.width - all.left - all.right, height: screen.height - all.top - all.bottom };
        const [left, top, width, height] = await rect(page, "Form1");
        assert.ok(left >= all.left - 0.5 && top >= all.top - 0.5 && left + width <= all.left + clear.width + 0.5 &&
                  top + height <= all.top + clear.height + 0.5, `${where}: the form at ${left},${top} ${width} x ${height}`);
        assert.ok(Math.abs(width - clear.width) < 1 || Math.abs(height - clear.height) < 1, `${where}: the form fills what is clear`);
        await checkFingerLayout(page, screen);
        await page.touchscreen.tap(...(await centre(page, "helpBtn")));
        await page.waitForFunction(() => document.getElementById("help").open);
        const helpText = await page.$eval("#help", (help) => parseFloat(getComputedStyle(help).fontSize));
        assert.ok(helpText >= 32, `${where}: the help's text ${helpText} pixels`);
        await page.close();
    }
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

// Upright, where a row's cells are narrower than a finger wants (24 CSS
// pixels), the page says once, in the message line's place, that turning
// the phone gives larger ones; the game's next message takes it away, and
// it is not said again; on its side it is never said.
test("on a phone held upright with cells too narrow the page says once that turning it gives larger ones", async () => {
    for (const language of ["nl", "en"]) {
        const page = await openPage(browser, { ...kPortrait, search: `lang=${language}` });
        const hint = () => page.$eval("#turnHint", (e) => [e.hidden, e.innerText]);
        const said = engine.throughCatalogue(language, "Houd de telefoon dwars voor grotere vakjes.");
        await listenToAnnouncer(page);
        await tapFrogsTo(page, 7); // 26 pixels a cell on a 390-pixel phone
        assert.deepEqual((await hint())[0], true, `${language}: at N = 7`);
        await tapFrogsTo(page, 8); // 22
        assert.deepEqual(await hint(), [false, said], `${language}: at N = 8`);
        await page.waitForFunction((said) => window.heard.some((h) => h.includes(said)), { timeout: 5000 }, said);
        // Over the message line and nothing else.
        const at = await rect(page, "turnHint");
        assert.deepEqual(at, await rect(page, "msgLabel"));
        const [, , , msgHeight] = at;
        assert.ok((await page.$eval("#turnHint", (e) => e.scrollHeight)) <= Math.ceil(msgHeight), `${language}: the line fits`);
        // A move: the game speaks in the message line again.
        const board = await boardOnScreen(page), scale = board.width / (17 * cellWidth);
        await page.touchscreen.tap(board.left + cellCentre(8)[0] * scale, board.top + cellCentre(8)[1] * scale);
        assert.equal((await state(page)).row, "XXXXXXX_XYYYYYYYY", `${language}: the move`);
        assert.equal((await hint())[0], true, `${language}: after the game's next message`);
        await tapFrogsTo(page, 7);
        await tapFrogsTo(page, 10);
        assert.equal((await hint())[0], true, `${language}: said once`);
        await page.close();
    }
    const side = await openPage(browser, kLandscape);
    await tapFrogsTo(side, 10);
    assert.equal(await side.$eval("#turnHint", (e) => e.hidden), true, "on its side");
    await side.close();
});

// On its side the board takes the whole width: from 568 CSS pixels wide
// every N has cells of 24 pixels or more; what stands under the board
// follows it as N changes, and the record's room under it holds a solved
// game at every N, in either language.
test("on a phone on its side every N from 1 to 10 has cells of 24 pixels or more, and the record of a solution stays whole", async () => {
    for (const screen of kScreens.filter((s) => s.landscape)) {
        const where = `${screen.width} x ${screen.height}`;
        const page = await openPage(browser, screen);
        for (let n = 1; n <= 10; ++n) {
            await tapFrogsTo(page, n);
            const board = await boardOnScreen(page), cell = board.width / (2 * n + 1);
            assert.ok(cell >= 24, `${where}, N = ${n}: cells ${cell} wide`);
        }
        await page.close();
    }
    for (const language of ["nl", "en"]) {
        const screen = fingerScreen(568, 320);
        const page = await openPage(browser, { ...screen, search: `lang=${language}` });
        await page.touchscreen.tap(...(await centre(page, "verloopBtn")));
        for (const n of [1, 4, 7, 8, 9, 10]) {
            const where = `568 x 320 in ${language}, N = ${n}`;
            await tapFrogsTo(page, n);
            await page.touchscreen.tap(...(await centre(page, "analyseBtn")));
            await page.touchscreen.tap(...(await centre(page, "goBtn")));
            assert.match(await text(page, "verloopLabel"), /; /, `${where}: a solution in the record`);
            const [whole, room] = await page.$eval("#verloopLabel", (e) => {
                const text = document.createRange();
                text.selectNodeContents(e);
                return [text.getBoundingClientRect().bottom, e.getBoundingClientRect().bottom];
            });
            assert.ok(whole <= room + 0.5, `${where}: the record ends at ${whole}, its room at ${room}`);
            assert.equal(await fingerLayoutFaults(page, screen), "", where);
            await page.touchscreen.tap(...(await centre(page, "playBtn")));
        }
        await page.close();
    }
});

// Unequal counts by taps, either way up: the switch (off again, the form is
// today's pixel for pixel), the Y-frogs' arrows, 2 X-frogs and 3 Y-frogs
// solved by the tips, by go and by the replay, the record naming the least
// count; a screen reader finds the second number by its name and value.
test("on a phone a finger sets 2 X-frogs and 3 Y-frogs, solves them by tips and by go, and replays them", async () => {
    for (const screen of [kPortrait, kLandscape]) {
        const where = `${screen.width} x ${screen.height}`;
        const page = await openPage(browser, screen);
        const tap = async (id) => page.touchscreen.tap(...(await centre(page, id)));
        // On and off again: today's form, pixel for pixel.
        const before = await page.screenshot();
        await tap("ongelijkBtn");
        assert.equal((await state(page)).unequal, true, where);
        await tap("ongelijkBtn");
        // The browser shows a tapped button pressed a moment longer.
        await page.waitForFunction(() => !document.querySelector(":active"));
        assert.ok(before.equals(await page.screenshot()), `${where}: the form after the switch went on and off`);
        await tap("ongelijkBtn");
        await tapFrogsTo(page, 2);
        await tapYFrogsTo(page, 3);
        assert.equal((await state(page)).row, "XX_YYY", where);
        assert.deepEqual(await page.$eval("#yUpDown", (e) => [e.getAttribute("aria-label"), e.getAttribute("aria-valuenow")]),
                         ["aantal Y-kikkers", "3"], where);
        await tap("zetwaardenBtn");
        await tap("verloopBtn");
        for (let move = 1; move <= 11; ++move) {
            await tap("tipBtn");
            const hint = /^tip: cel (\d+)$/.exec(await text(page, "msgLabel"));
            assert.ok(hint, `${where}, move ${move}: ${await text(page, "msgLabel")}`);
            const board = await boardOnScreen(page), scale = board.width / (6 * cellWidth);
            const [x, y] = cellCentre(Number(hint[1]));
            await page.touchscreen.tap(board.left + x * scale, board.top + y * scale);
            assert.equal(await checkCanvas(page), "", `${where}, move ${move}`);
        }
        assert.equal((await state(page)).row, "YYY_XX", where);
        assert.match(await text(page, "verloopLabel"), /5 schuiven en 6 sprongen; opgelost in 11 zetten, het minste$/, where);
        // From the start, as the hand's game was the search's first solution.
        await tap("clearBtn");
        await tap("analyseBtn");
        await tap("goBtn");
        assert.deepEqual([(await state(page)).row, await text(page, "msgLabel")], ["YYY_XX", "oplossing in 11 zetten"], where);
        await tap("replayBtn");
        for (let step = 1; step <= 11; ++step) await tap("goBtn");
        assert.deepEqual([(await state(page)).row, await text(page, "msgLabel")], ["YYY_XX", "sprong 11"], where);
        assert.equal(await fingerLayoutFaults(page, screen), "", `${where}, the record open`);
        await page.close();
    }
});

// A finger on the number's arrows: a tap steps once, at the lift; held,
// they repeat after the delay and the lift steps no more; a swipe that
// starts on an arrow steps nothing.
test("on a phone a tap on an arrow steps once at the lift, a finger held repeats, and a swipe steps nothing", async () => {
    const page = await openPage(browser, kPortrait);
    const n = async () => (await state(page)).n;
    const [x, y] = await centre(page, "upArrow");
    await page.touchscreen.touchStart(x, y);
    assert.equal(await n(), 3, "not at the touch");
    await page.touchscreen.touchEnd();
    assert.equal(await n(), 4, "a tap: at the lift");
    await page.touchscreen.touchStart(x, y);
    await page.waitForFunction(() => window.plompwissel.state().n >= 6, { timeout: 5000 });
    await page.touchscreen.touchEnd();
    const held = await n();
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 400)));
    assert.equal(await n(), held, "held: the lift steps no more");
    await page.touchscreen.touchStart(x, y);
    await page.touchscreen.touchMove(x, y + 30);
    await page.touchscreen.touchMove(x, y + 80);
    await page.touchscreen.touchEnd();
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 400)));
    assert.equal(await n(), held, "a swipe from the arrow");
    await page.close();
});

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
    } else if (verb === "key" && argument === "Alt+N") {
        // Unequal counts: a finger taps their switch.
        await page.touchscreen.tap(...(await centre(page, "ongelijkBtn")));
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
            await turnTo(page, screen);
            const cells = 2 * model.inspect().n + 1;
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
