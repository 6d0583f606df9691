// What a finger's page must be, for any browser that plays it: the checks
// of the layouts for a finger, and taps, as a browser's own touch input
// or made up where that cannot be driven.
import assert from "node:assert/strict";
import { centre, engine, readCanvas, rect, state } from "./support.mjs";

export const kThumb = 44; // CSS pixels, the least a target may be

// The board's cells as the page has them, in board pixels before the page
// scales the board: cell a spans cellWidth * (a - 1) to cellWidth * a.
export const { cellWidth, boardHeight } = engine.form();
export const cellCentre = (a) => [cellWidth * a - cellWidth / 2, boardHeight / 2];

// The board's canvas as the screen shows it: its cell in CSS pixels, and
// whether it has one canvas pixel to each device pixel.
export const boardOnScreen = (page) =>
    page.$eval("#PaintBox1", (c) => {
        const r = c.getBoundingClientRect();
        return { left: r.left, top: r.top, width: r.width, height: r.height, canvasWidth: c.width, canvasHeight: c.height,
                 ratio: window.devicePixelRatio };
    });
export const crisp = (b) => b.canvasWidth === Math.round(b.width * b.ratio) && b.canvasHeight === Math.round(b.height * b.ratio);

// What is wrong with the canvas for the page's game now, or "".
export async function checkCanvas(page) {
    const seen = await state(page);
    const { row, framed } = await readCanvas(page, seen.row.length);
    if (row !== seen.row) return `the canvas shows ${row}, the game ${seen.row}`;
    if (framed.some((a) => a !== seen.hover)) return `a frame on ${framed}, the pointer on ${seen.hover}`;
    return "";
}

// A tap with the browser's own touch input (Chromium's DevTools protocol).
export const touchTap = (page, x, y) => page.touchscreen.tap(x, y);

// A tap made up at the point, as the events a finger's tap gives: a touch
// pointer down and up, then the click. Firefox's WebDriver BiDi cannot
// drive a headless Firefox's touch input.
export const madeUpTap = (page, x, y) =>
    page.evaluate((x, y) => {
        const target = document.elementFromPoint(x, y);
        const finger = { bubbles: true, cancelable: true, composed: true, pointerId: 7, pointerType: "touch", isPrimary: true,
                         clientX: x, clientY: y, button: 0 };
        target.dispatchEvent(new PointerEvent("pointerdown", { ...finger, buttons: 1 }));
        target.dispatchEvent(new PointerEvent("pointerup", { ...finger, buttons: 0 }));
        target.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true, clientX: x, clientY: y, detail: 1 }));
    }, x, y);

// Sets N with taps on the number's arrows.
export async function tapFrogsTo(page, n, tap = touchTap) {
    while ((await state(page)).n !== n)
        await tap(page, ...(await centre(page, (await state(page)).n < n ? "upArrow" : "downArrow")));
}

// Held upright: every control a thumb wide and high and all on the screen,
// and the board across the screen at every N, in whole CSS pixels a cell.
export async function checkUpright(page, screen, tap = touchTap) {
    const targets = ["Label1", "StaticText1", "upArrow", "downArrow", "playBtn", "analyseBtn", "replayBtn", "clearBtn",
                     "msgLabel", "goBtn", "helpBtn", "zetwaardenBtn", "tipBtn", "verloopBtn"];
    for (const id of targets) {
        const [left, top, width, height] = await rect(page, id);
        assert.ok(width >= kThumb && height >= kThumb, `${id}: ${width} x ${height}`);
        assert.ok(left >= 0 && top >= 0 && left + width <= screen.width && top + height <= screen.height,
                  `${id} at ${left},${top} ${width} x ${height} is not all on the screen`);
    }
    for (const n of [1, 3, 7, 10]) {
        await tapFrogsTo(page, n, tap);
        const cells = 2 * n + 1, board = await boardOnScreen(page);
        const cell = board.width / cells;
        // Whole CSS pixels, and not one more would fit across the screen.
        assert.equal(cell, Math.floor(screen.width / cells), `N = ${n}: cells ${cell} wide`);
        assert.ok(Math.abs(board.height - 1.5 * cell) < 0.01, `N = ${n}: the board is ${board.height} high`);
        assert.ok(board.left >= 0 && board.left + board.width <= screen.width, `N = ${n}: the board at ${board.left}`);
        assert.ok(crisp(board), `N = ${n}: canvas ${board.canvasWidth} x ${board.canvasHeight} for ${board.width} x ${board.height}`);
        assert.equal(await checkCanvas(page), "", `N = ${n}`);
        const [, msgTop] = await rect(page, "msgLabel"), [, modesTop, , modesHeight] = await rect(page, "playBtn");
        assert.ok(board.top >= modesTop + modesHeight && board.top + board.height <= msgTop, `N = ${n}: the board overlaps a control`);
    }
    assert.deepEqual(await page.evaluate(() => [document.scrollingElement.scrollWidth, document.scrollingElement.clientWidth]),
                     [screen.width, screen.width], "no sideways scroll");
}

// On its side: the whole form on the screen in its shape, as large as the
// screen allows, crisp, with the buttons under it a thumb wide and high.
export async function checkOnItsSide(page, screen) {
    const [left, top, width, height] = await rect(page, "Form1");
    const [, helpTop, , helpHeight] = await rect(page, "underForm");
    assert.ok(left >= 0 && top >= 0 && left + width <= screen.width + 0.5 && helpTop + helpHeight <= screen.height + 0.5,
              `form at ${left},${top} ${width} x ${height}, help down to ${helpTop + helpHeight}`);
    assert.ok(Math.abs(width / height - 461 / 215) < 0.01, "the form keeps its shape");
    assert.ok(helpTop + helpHeight >= screen.height - 1 - 8 || width >= screen.width - 1, "fills the height");
    const board = await boardOnScreen(page);
    assert.ok(board.width / 7 >= 30, `cells ${board.width / 7} CSS pixels wide`);
    assert.ok(crisp(board), `canvas ${board.canvasWidth} x ${board.canvasHeight} for ${board.width} x ${board.height}`);
    assert.equal(await checkCanvas(page), "");
    for (const id of ["helpBtn", "zetwaardenBtn", "tipBtn", "verloopBtn"]) {
        const [, , buttonWidth, buttonHeight] = await rect(page, id);
        assert.ok(buttonWidth >= kThumb && buttonHeight >= kThumb, `${id}: ${buttonWidth} x ${buttonHeight}`);
    }
}
