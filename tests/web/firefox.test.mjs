// The page in Debian's Firefox ESR, headless, driven over WebDriver BiDi
// with real input: the table of played games with the board read from the
// canvas after every action, the first frame's board pixels, and no
// console message; the dark scheme and forced colours; and a touch screen,
// both ways up, its layouts measured and played by taps made up as pointer
// events (BiDi cannot drive a headless Firefox's own touch input), and the
// help closed by a tap.
//   PLOMP_PAGE=build/page/test-site/index.html node --test firefox.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
    boardPixels, centre, engine, kCell, kFrame, launchFirefox, offSystemColours, openPage, perform, playEveryScenario, readCanvas, rect,
    rgb, state, systemColours,
} from "./support.mjs";
import {
    boardOnScreen, cellCentre, cellWidth, checkCanvas, checkFingerLayout, checkHelpForAFinger, checkUnequalFingerLayout, fingerScreen, kScreens,
    madeUpTap,
} from "./touch.mjs";

let browser;
before(async () => { browser = await launchFirefox(); });
after(async () => browser?.close());

test("in Firefox the first frame's board is drawn by the desktop's pixel rules", async () => {
    const page = await openPage(browser);
    const messages = [];
    page.on("console", (m) => messages.push(`${m.type()}: ${m.text()}`));
    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    const pixels = await boardPixels(page);
    assert.equal(pixels.width, 140);
    for (const [x, y] of [[0, 0], [139, 0], [0, 29], [139, 29], [70, 0], [0, 15]]) assert.equal(rgb(pixels, x, y), kFrame, `frame at ${x},${y}`);
    for (const [x, y] of [[1, 1], [19, 15], [20, 15], [138, 28]]) assert.equal(rgb(pixels, x, y), kCell, `cell colour at ${x},${y}`);
    assert.deepEqual(await readCanvas(page, 7), { row: "XXX_YYY", framed: [] });
    assert.deepEqual(messages, []);
    await page.close();
});

test("in Firefox the page plays every scenario of the table, its canvas right after every action", async () => {
    const page = await openPage(browser);
    await playEveryScenario(page, async (s, i) => {
        const seen = await state(page);
        const { row, framed } = await readCanvas(page, seen.row.length);
        assert.equal(row, seen.row, `${s.name}, after action ${i + 1}: the canvas`);
        assert.ok(framed.every((a) => a === seen.hover), `${s.name}, after action ${i + 1}: a frame on ${framed}`);
    });
    await page.close();
});

// Firefox reloading a page it had scrolled restores the scroll and tells of
// no paint: the game starts all the same.
test("in Firefox a page reloaded where it was scrolled starts its game", async () => {
    const page = await openPage(browser);
    await page.evaluate(() => window.scrollTo(0, 100));
    assert.ok(await page.evaluate(() => scrollY > 0), "the page scrolls");
    await page.reload();
    await page.waitForSelector("html[data-ready=true]", { timeout: 10000 });
    await page.close();
});

test("in a dark Firefox the form and the board take the dark look's colours", async () => {
    const dark = await launchFirefox({ dark: true });
    try {
        const page = await openPage(dark);
        const colours = engine.look(true, false, false);
        const game = new engine.Game();
        game.setLook(true, false);
        const letter = game.paintBoard().find((p) => p.kind === "letter").colour;
        const hex = (channels) => `#${channels.map((n) => Number(n).toString(16).padStart(2, "0")).join("")}`;
        const style = (id, property) => page.$eval(`#${id}`, (e, property) => getComputedStyle(e)[property], property);
        assert.equal(hex((await style("Form1", "backgroundColor")).match(/\d+/g)), colours.background);
        assert.equal(hex((await style("replayBtn", "color")).match(/\d+/g)), colours.captions.replayBtn);
        // The first frame's letters, and those the game draws after a move.
        const inks = async () => {
            const pixels = await boardPixels(page);
            const seen = new Set();
            for (let y = 1; y < 29; ++y) for (let x = 1; x < 19; ++x) seen.add(hex(rgb(pixels, x, y).split(",")));
            return seen;
        };
        assert.ok((await inks()).has(letter), `the first frame's letters in ${letter}`);
        const [left, top] = await rect(page, "PaintBox1");
        await page.mouse.click(left + 30, top + 15);
        await page.waitForFunction(() => window.plompwissel.state().row === "X_XXYYY");
        assert.ok((await inks()).has(letter), `the letters after a move in ${letter}`);
        await page.close();
    } finally {
        await dark.close();
    }
});

test("in Firefox on a touch screen the page takes a finger's layouts both ways up, and plays by taps", async () => {
    const fingers = await launchFirefox({ touch: true });
    after(() => fingers.close());
    const tapCell = async (page, a) => {
        const board = await boardOnScreen(page), scale = board.width / (cellWidth * (await state(page)).row.length);
        const [x, y] = cellCentre(a);
        await madeUpTap(page, board.left + x * scale, board.top + y * scale);
    };
    for (const screen of [fingerScreen(390, 844), fingerScreen(844, 390), fingerScreen(768, 1024), fingerScreen(568, 320)]) {
        const where = `${screen.width} x ${screen.height}`;
        const page = await openPage(fingers, screen);
        assert.ok(await page.evaluate(() => matchMedia("(pointer: coarse)").matches), `${where}: a coarse pointer`);
        await checkFingerLayout(page, screen, madeUpTap);
        await checkUnequalFingerLayout(page, screen, madeUpTap);
        await page.reload();
        await page.waitForSelector("html[data-ready=true]");
        await tapCell(page, 3);
        assert.equal((await state(page)).row, "XX_XYYY", `${where}: a tap on cell 3`);
        assert.equal(await checkCanvas(page), "", where);
        await page.close();
    }
});

test("in Firefox on every touch screen of the table one tap closes the help as it opened, and so does a tap beside it", async () => {
    const fingers = await launchFirefox({ touch: true });
    after(() => fingers.close());
    for (const screen of kScreens) {
        const page = await openPage(fingers, screen);
        await madeUpTap(page, ...(await centre(page, "helpBtn")));
        await page.waitForFunction(() => document.getElementById("help").open);
        await checkHelpForAFinger(page, screen, madeUpTap);
        await page.close();
    }
});

test("in a Firefox that forces its colours the board is drawn in them, and the chosen mode and a switch on in its highlight", async () => {
    const forced = await launchFirefox({ forced: true });
    after(() => forced.close());
    const page = await openPage(forced);
    assert.ok(await page.evaluate(() => matchMedia("(forced-colors: active)").matches), "forced colours");
    const system = await systemColours(page);
    assert.equal(rgb(await boardPixels(page), 1, 1), system.Canvas, "the cells");
    await perform(page, ["hover", "3"]);
    await perform(page, ["press"], {});
    await page.click("#zetwaardenBtn");
    await perform(page, ["hover", "2"]);
    assert.equal(await offSystemColours(page), "", "a move, the values and a frame");
    const background = (id) => page.$eval(`#${id}`, (e) => getComputedStyle(e).backgroundColor.match(/\d+/g).slice(0, 3).join(","));
    for (const id of ["playBtn", "zetwaardenBtn"]) assert.equal(await background(id), system.Highlight, `${id} in the highlight`);
    assert.notEqual(await background("analyseBtn"), system.Highlight, "analyse, not chosen");
    await page.close();
});
