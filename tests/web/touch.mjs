// What a finger's page must be, for any browser that plays it: the checks
// of the layouts for a finger, and taps, as a browser's own touch input
// or made up where that cannot be driven.
import assert from "node:assert/strict";
import { centre, engine, readCanvas, rect, state, text } from "./support.mjs";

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

// Sets N, or with unequal counts the X-frogs' count, with taps on the
// number's arrows; and the Y-frogs' count on theirs. The X-frogs' arrows
// stand above the board and stay where they are as the row changes; on its
// side the Y-frogs' follow the board's foot, and are found again each tap.
export async function tapFrogsTo(page, n, tap = touchTap) {
    const steps = n - (await state(page)).n;
    const arrow = await centre(page, steps > 0 ? "upArrow" : "downArrow");
    for (let i = 0; i < Math.abs(steps); ++i) await tap(page, ...arrow);
    assert.equal((await state(page)).n, n, `${Math.abs(steps)} taps on the number's arrow`);
}
export async function tapYFrogsTo(page, y, tap = touchTap) {
    const steps = y - (await state(page)).y;
    for (let i = 0; i < Math.abs(steps); ++i) await tap(page, ...(await centre(page, steps > 0 ? "yUpArrow" : "yDownArrow")));
    assert.equal((await state(page)).y, y, `${Math.abs(steps)} taps on the Y-frogs' arrow`);
}

// What a finger presses on the form and under it; and with unequal counts
// the Y-frogs' arrows too.
export const kTargets = ["upArrow", "downArrow", "playBtn", "analyseBtn", "replayBtn", "clearBtn", "goBtn", "helpBtn",
                         "zetwaardenBtn", "tipBtn", "verloopBtn", "ongelijkBtn"];
const kUnequalTargets = ["yUpArrow", "yDownArrow"];
const kGap = 4; // CSS pixels, the least room between two targets

// The screen's size for a finger, held as the screen says: upright when it
// is taller than wide.
export const fingerScreen = (width, height, ratio = 2) =>
    ({ width, height, ratio, touch: true, landscape: width > height });

// The table of screens: phones upright and on their side, tablets either way up.
export const kScreens = [
    [320, 568, 2], [360, 640, 2], [390, 844, 3], [412, 915, 2.625], [430, 932, 3],
    [768, 1024, 2], [820, 1180, 2], [1024, 1366, 2],
].flatMap(([width, height, ratio]) => [fingerScreen(width, height, ratio), fingerScreen(height, width, ratio)]);

// The page turned or moved to another screen, as a phone or tablet does: no
// reload; done when the form has its arrangement for the screen and the
// board its canvas for the new density.
export async function turnTo(page, screen) {
    await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio, isMobile: true,
                             hasTouch: true, isLandscape: screen.landscape });
    await page.waitForFunction((side) => {
        const canvas = document.getElementById("PaintBox1"), r = canvas.getBoundingClientRect();
        return formFit.arrangement === (side ? "Side" : "Upright") && Math.abs(canvas.width - r.width * devicePixelRatio) < 0.5;
    }, { timeout: 10000 }, screen.landscape);
}

const apart = (a, b, gap = kGap) => a[0] >= b[0] + b[2] + gap || b[0] >= a[0] + a[2] + gap || a[1] >= b[1] + b[3] + gap ||
                                   b[1] >= a[1] + a[3] + gap;
const onScreen = ([left, top, width, height], screen) =>
    left >= 0 && top >= 0 && left + width <= screen.width + 0.01 && top + height <= screen.height + 0.01;

// What is wrong with a finger's layout as the page shows it now, or "":
// every target a thumb wide and high, on the screen, kGap from the next,
// its caption whole; the board too, and in its band as large as the band
// lets its cells be, whole CSS pixels each; and nothing to scroll.
export async function fingerLayoutFaults(page, screen) {
    const faults = [];
    const { row, unequal } = await state(page);
    const cells = row.length, targets = unequal ? [...kTargets, ...kUnequalTargets] : kTargets;
    const placed = [];
    for (const id of targets) {
        const r = await rect(page, id);
        if (r[2] < kThumb || r[3] < kThumb) faults.push(`${id} is ${r[2]} x ${r[3]}`);
        if (!onScreen(r, screen)) faults.push(`${id} at ${r} is not all on the screen`);
        for (const [other, o] of placed) if (!apart(r, o)) faults.push(`${id} at ${r} is within ${kGap} pixels of ${other} at ${o}`);
        placed.push([id, r]);
    }
    const clipped = await page.evaluate((ids) => ids.filter((id) => {
        const e = document.getElementById(id);
        return e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight;
    }), targets);
    if (clipped.length) faults.push(`captions cut off: ${clipped}`);
    // The zoom's quotient leaves the board a layout unit or so off the whole pixels it is made of.
    const what = `${cells} cells`;
    const board = await boardOnScreen(page), cell = Math.round(board.width / cells);
    if (Math.abs(board.width / cells - cell) > 0.01) faults.push(`${what}: cells ${board.width / cells} wide, not whole pixels`);
    // At 15 cells (N = 7) a screen under 360 pixels wide has no room for 24.
    const least = cells <= 7 ? kThumb : cells <= 15 ? Math.min(24, Math.floor(screen.width / cells)) : 1;
    if (cell < least) faults.push(`${what}: cells ${cell} wide`);
    if (Math.abs(board.height - 1.5 * cell) > 0.02) faults.push(`${what}: the board is ${board.height} high for cells ${cell} wide`);
    if (!onScreen([board.left, board.top, board.width, board.height], screen)) faults.push(`${what}: the board at ${board.left},${board.top}`);
    for (const [id, r] of placed) if (!apart([board.left, board.top, board.width, board.height], r)) faults.push(`the board is within ${kGap} pixels of ${id}`);
    if (!crisp(board)) faults.push(`canvas ${board.canvasWidth} x ${board.canvasHeight} for ${board.width} x ${board.height}`);
    // Its band as the page has it: one CSS pixel more a cell would not fit.
    const band = await page.evaluate(() => {
        const [width, height] = formFit.band.split(/\s+/).map(Number);
        return { width: width * formFit.zoom, height: height * formFit.zoom };
    });
    if ((cell + 1) * cells <= band.width && (cell + 1) * 1.5 <= band.height) faults.push(`${what}: cells ${cell} wide in a band ${band.width} x ${band.height}`);
    // The keyboard cursor's bar under the first cell and the last, clear of every target.
    const focused = await page.evaluate(() => document.activeElement.id);
    await page.focus("#PaintBox1");
    for (const key of ["Home", "End"]) {
        for (let i = 0; i < cells; ++i) await page.keyboard.press(key === "Home" ? "ArrowLeft" : "ArrowRight");
        const bar = await rect(page, "cursorBar");
        for (const [id, r] of placed) if (!apart(bar, r, 1)) faults.push(`${what}: the cursor's bar at ${bar} touches ${id} at ${r}`);
    }
    if (focused) await page.focus(`#${focused}`);
    // The arrangement in the middle of what the screen has clear of a notch.
    const [formLeft, formTop, formWidth, formHeight] = await rect(page, "Form1");
    const inset = await page.evaluate(() => ["Left", "Top", "Right", "Bottom"].map((side) => parseFloat(getComputedStyle(document.body)[`padding${side}`])));
    const [roomLeft, roomTop] = [formLeft - inset[0], formTop - inset[1]];
    const [roomRight, roomBottom] = [screen.width - inset[2] - formLeft - formWidth, screen.height - inset[3] - formTop - formHeight];
    if (Math.abs(roomLeft - roomRight) > 1 || Math.abs(roomTop - roomBottom) > 1)
        faults.push(`the form at ${formLeft},${formTop}, ${formWidth} x ${formHeight}, is not in the middle of the screen`);
    const scroll = await page.evaluate(() => { const e = document.scrollingElement; return [e.scrollWidth, e.scrollHeight, e.clientWidth, e.clientHeight]; });
    if (scroll[0] > scroll[2] || scroll[1] > scroll[3]) faults.push(`the page scrolls: ${scroll[0]} x ${scroll[1]} in ${scroll[2]} x ${scroll[3]}`);
    const canvas = await checkCanvas(page);
    if (canvas) faults.push(canvas);
    return faults.join("; ");
}

// A finger's layout right at N = 1, 3, 7 and 10, and with the record of a
// solution at N = 10 open, which fits its room and leaves the board where
// it was; the game left as it began, at N = 3.
export async function checkFingerLayout(page, screen, tap = touchTap) {
    const where = `${screen.width} x ${screen.height}`;
    for (const n of [3, 1, 7, 10]) {
        await tapFrogsTo(page, n, tap);
        assert.equal(await fingerLayoutFaults(page, screen), "", `${where}, N = ${n}`);
    }
    const board = await rect(page, "PaintBox1");
    await tap(page, ...(await centre(page, "verloopBtn")));
    await tap(page, ...(await centre(page, "analyseBtn")));
    await tap(page, ...(await centre(page, "goBtn")));
    const solved = engine.throughCatalogue(await page.evaluate(() => document.documentElement.lang), "opgelost in 120 zetten, het minste");
    assert.ok((await text(page, "verloopLabel")).endsWith(`; ${solved}`), `${where}: the record of a solution`);
    assert.equal(await fingerLayoutFaults(page, screen), "", `${where}, the record of a solution at N = 10 open`);
    const record = await page.$eval("#verloopLabel", (e) => [e.scrollHeight, e.clientHeight]);
    assert.ok(record[0] <= record[1], `${where}: the record takes ${record[0]} of its room's ${record[1]} pixels`);
    assert.ok(onScreen(await rect(page, "verloopLabel"), screen), `${where}: the record's room is not all on the screen`);
    assert.deepEqual(await rect(page, "PaintBox1"), board, `${where}: the board moved as the record opened`);
    // The line of a new release, when one waits, in a place of its own:
    // apart from the record's room and from every other target.
    await page.evaluate(() => { document.getElementById("newRelease").hidden = false; });
    const release = await rect(page, "newRelease"), room = await rect(page, "verloopLabel");
    assert.ok(release[2] >= kThumb && release[3] >= kThumb && onScreen(release, screen), `${where}: the new release's line at ${release}`);
    assert.ok(apart(release, room, 0), `${where}: the new release's line at ${release} over the record's room at ${room}`);
    for (const id of kTargets) assert.ok(apart(release, await rect(page, id)), `${where}: the new release's line near ${id}`);
    await page.evaluate(() => { document.getElementById("newRelease").hidden = true; });
    await tap(page, ...(await centre(page, "verloopBtn")));
    await tap(page, ...(await centre(page, "playBtn")));
    await tapFrogsTo(page, 3, tap);
}

// A finger's layout with unequal counts, by their switch: the Y-frogs'
// number beside it, under the tallest board and the shortest (on its side
// it follows the board's foot), the counts set by the numbers' keys; off
// again, the form as it was.
export async function checkUnequalFingerLayout(page, screen, tap = touchTap) {
    const where = `${screen.width} x ${screen.height}`;
    const equalForm = await formPlaces(page);
    await tap(page, ...(await centre(page, "ongelijkBtn")));
    assert.equal((await state(page)).unequal, true, `${where}: the switch`);
    for (const [x, y] of [[1, 1], [10, 10]]) {
        await keyFrogsTo(page, "kikkersUpDown", "n", x);
        await keyFrogsTo(page, "yUpDown", "y", y);
        assert.equal(await fingerLayoutFaults(page, screen), "", `${where}, ${x} X-frogs and ${y} Y-frogs`);
    }
    await keyFrogsTo(page, "kikkersUpDown", "n", 3);
    await tap(page, ...(await centre(page, "ongelijkBtn")));
    assert.equal((await state(page)).row, "XXX_YYY", `${where}: the switch off`);
    assert.deepEqual(await formPlaces(page), equalForm, `${where}: the form after the switch`);
}

// Sets a number's count (the game's state calls it n or y) by Up and Down
// on the number.
async function keyFrogsTo(page, number, count, value) {
    await page.focus(`#${number}`);
    const steps = value - (await state(page))[count];
    for (let i = 0; i < Math.abs(steps); ++i) await page.keyboard.press(steps > 0 ? "ArrowUp" : "ArrowDown");
    assert.equal((await state(page))[count], value, `${number} by its keys`);
}

// Where each of the form's parts that shows stands, and what it says (the
// focus's marks and what is spoken aside).
const formPlaces = (page) =>
    page.evaluate(() => [...document.querySelectorAll("#Form1 > *, #underForm > *, [role=radiogroup] > *")]
        .filter((e) => !["focusRing", "cursorBar", "announcer"].includes(e.id) && getComputedStyle(e).display !== "none")
        .map((e) => {
            const r = e.getBoundingClientRect();
            return [e.id, e.textContent, r.left, r.top, r.width, r.height].join(" ");
        }));

// The help as a finger meets it, open: its close button a thumb wide and
// high and all on the screen and in the help as it opened, unscrolled, so
// that one tap closes it; opened again, one tap beside it closes it too.
// Its button says no key, and the help says what a finger does before the
// keys.
export async function checkHelpForAFinger(page, screen, tap) {
    const where = `${screen.width} x ${screen.height}`;
    const isOpen = () => page.evaluate(() => document.getElementById("help").open);
    const close = await rect(page, "helpClose"), help = await rect(page, "help");
    assert.ok(close[2] >= kThumb && close[3] >= kThumb, `${where}: the help's close button is ${close[2]} x ${close[3]}`);
    const inside = (r, o) => r[0] >= o[0] - 0.5 && r[1] >= o[1] - 0.5 && r[0] + r[2] <= o[0] + o[2] + 0.5 && r[1] + r[3] <= o[1] + o[3] + 0.5;
    assert.ok(inside(close, [0, 0, screen.width, screen.height]) && inside(close, help),
              `${where}: the help's close button at ${close}, the help at ${help}`);
    const [said, language] = await page.$eval("#help", (e) => [e.innerText, document.documentElement.lang]);
    const [finger, keys] = ["Met de vinger", "Toetsen"].map((heading) => said.indexOf(engine.throughCatalogue(language, heading)));
    assert.ok(finger >= 0 && finger < keys, `${where}: what a finger does comes before the keys`);
    await tap(page, ...(await centre(page, "helpClose")));
    await page.waitForFunction(() => !document.getElementById("help").open);
    assert.doesNotMatch(await page.$eval("#helpBtn", (b) => b.innerText), /F1/);

    // Beside it: the widest strip of the screen that it leaves.
    await tap(page, ...(await centre(page, "helpBtn")));
    await page.waitForFunction(() => document.getElementById("help").open);
    const [left, top, width, height] = await rect(page, "help");
    const strips = [[left / 2, top + height / 2, left], [(left + width + screen.width) / 2, top + height / 2, screen.width - left - width],
                    [left + width / 2, top / 2, top], [left + width / 2, (top + height + screen.height) / 2, screen.height - top - height]];
    const [x, y, room] = strips.sort((a, b) => b[2] - a[2])[0];
    assert.ok(room >= 24, `${where}: the help leaves ${room} pixels beside it`);
    await tap(page, x, y);
    await page.waitForFunction(() => !document.getElementById("help").open);
    assert.equal(await isOpen(), false);
}
