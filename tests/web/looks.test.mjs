// The page in a dark browser and in one that asks for more contrast, in a
// real Chromium: every caption, the frog letters and the highlights measured
// on the pixels shown, against WCAG's ratios and the game layer's colours
// (the window's tests hold the desktop to the same colours), and a change of
// look followed at once, before and after the game has started.
//   PLOMP_PAGE=build/page/test-site/index.html node --test looks.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import {
    askForLook, boardPixels, centre, decodePng, engine, holdBackTheGame, kCell, launchChromium, marksOnBoard, offSystemColours, openPage,
    pagePath, perform, rect, rgb, systemColours,
} from "./support.mjs";
import { fingerScreen } from "./touch.mjs";

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => browser?.close());

// WCAG's contrast ratio, computed here on its own, of two "r,g,b" colours.
function contrast(a, b) {
    const linear = (c) => ((c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
    const luminance = (colour) => {
        const [r, g, b] = colour.split(",").map(Number);
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

// The contrast of the inkiest pixel against the commonest, which is what
// the text stands on, inside left, top, width, height.
function inkContrast(pixels, [left, top, width, height]) {
    const counts = new Map();
    for (let y = Math.ceil(top); y < top + height; ++y)
        for (let x = Math.ceil(left); x < left + width; ++x) {
            const colour = rgb(pixels, x, y);
            counts.set(colour, (counts.get(colour) ?? 0) + 1);
        }
    const background = [...counts].sort((a, b) => b[1] - a[1])[0][0];
    return Math.max(...[...counts.keys()].map((colour) => contrast(colour, background)));
}

// A screenshot's pixel at a client position, which may fall between pixels.
const at = (pixels, x, y) => rgb(pixels, Math.ceil(x), Math.ceil(y));
const cssRgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(",");
const screenPixels = async (page) => decodePng(page, await page.screenshot());
const inside = ([left, top, width, height], by = 3) => [left + by, top + by, width - 2 * by, height - 2 * by];
// The game layer's frog letters for a look, as the page should draw them.
function letterInk(look) {
    const game = new engine.Game();
    game.setLook(look.dark, look.more);
    return cssRgb(game.paintBoard().find((p) => p.kind === "letter").colour);
}

const looks = [
    { name: "light", dark: false, more: false },
    { name: "dark", dark: true, more: false },
    { name: "light, more contrast", dark: false, more: true },
    { name: "dark, more contrast", dark: true, more: true },
];
const captioned = engine.controls().filter((c) => !["UpDown", "PaintBox"].includes(c.kind)).map((c) => c.name);

test("in every look each caption, letter and highlight stands out as far as promised", async (t) => {
    const form = engine.form();
    for (const look of looks) {
        const page = await openPage(browser, { width: 480, height: 280, look });
        const colours = engine.look(look.dark, look.more, false);
        // The layout's own colours at 3 to 1; colours a look changes at 4.5 to 1.
        const captions = look.more || look.dark ? 4.5 : 3;
        const where = (what) => `${look.name}: ${what}`;
        // A move, so that the message line speaks, and the frame on the X
        // that can move next, in cell 2.
        await perform(page, ["hover", "3"]);
        await perform(page, ["press"], {});
        await perform(page, ["hover", "2"]);
        let shown = await screenPixels(page);
        const [formLeft, formTop] = await rect(page, "Form1");
        assert.equal(at(shown, formLeft + 5, formTop + 5), cssRgb(colours.background), where("the face"));
        const measured = [];
        for (const name of captioned) {
            // The chosen mode, probeer, on its own face where the look marks it.
            const wanted = (name === form.chosenMode && colours.captionsOnChosen?.[name]) || colours.captions[name];
            assert.equal(await page.$eval(`#${name}`, (e) => getComputedStyle(e).color), `rgb(${cssRgb(wanted).replaceAll(",", ", ")})`,
                         where(`${name}'s colour is the game layer's`));
            const ratio = inkContrast(shown, inside(await rect(page, name)));
            assert.ok(ratio >= captions, where(`${name} at ${ratio.toFixed(2)} to 1`));
            measured.push(`${name} ${ratio.toFixed(2)}`);
        }
        const board = await boardPixels(page);
        for (const a of [1, 7]) {
            const ratio = inkContrast(board, [20 * a - 19, 1, 18, 28]);
            assert.ok(ratio >= 7, where(`the letter in cell ${a} at ${ratio.toFixed(2)} to 1`));
            measured.push(`cell ${a} ${ratio.toFixed(2)}`);
        }
        const [boardLeft, boardTop] = await rect(page, "PaintBox1");
        assert.equal(at(shown, boardLeft + 9, boardTop + 14), letterInk(look), where("the letters are the game layer's"));
        const frame = rgb(board, 22, 15);
        assert.notEqual(frame, kCell, where("a frame on cell 2"));
        // The focus ring round the board, and the keyboard cursor under it.
        await page.focus("#PaintBox1");
        await page.keyboard.press("ArrowRight");
        shown = await screenPixels(page);
        const ring = at(shown, boardLeft - form.focusRingMargin, boardTop + 15);
        const cursor = await page.$eval("#cursorBar", (e) => { const b = e.getBoundingClientRect(); return [b.left + b.width / 2, b.top + 1]; });
        assert.equal(ring, cssRgb(colours.highlight), where("the focus ring"));
        assert.equal(at(shown, cursor[0], cursor[1]), cssRgb(colours.highlight), where("the cursor bar"));
        measured.push(`frame ${contrast(frame, kCell).toFixed(2)}`, `ring ${contrast(ring, cssRgb(colours.background)).toFixed(2)}`);
        t.diagnostic(`${look.name}: ${measured.join(", ")}`);
        if (look.more) {
            assert.ok(contrast(frame, kCell) >= 3, where(`the frame on a frog at ${contrast(frame, kCell).toFixed(2)} to 1`));
            assert.ok(contrast(ring, cssRgb(colours.background)) >= 3, where("the focus ring and the cursor"));
            // A caption on a button held down, and on the mode that is chosen.
            await page.mouse.move(...(await centre(page, "clearBtn")));
            await page.mouse.down();
            const held = inkContrast(await screenPixels(page), inside(await rect(page, "clearBtn")));
            await page.mouse.up();
            assert.ok(held >= captions, where(`clear held down at ${held.toFixed(2)} to 1`));
            await perform(page, ["replay"]);
            const chosen = inkContrast(await screenPixels(page), inside(await rect(page, "replayBtn")));
            assert.ok(chosen >= captions, where(`replay chosen at ${chosen.toFixed(2)} to 1`));
        } else if (!look.dark) {
            // The light page keeps the layout's own colours.
            assert.equal(frame, "255,128,0", where("the frame on a frog"));
            for (const [name, colour] of [["playBtn", "128,0,128"], ["replayBtn", "0,128,0"], ["clearBtn", "255,0,0"]])
                assert.equal(cssRgb(colours.captions[name]), colour, where(name));
        }
        await page.close();
    }
});

// The commonest colour inside a control, away from its edges: its face.
function faceOf(pixels, [left, top, width, height]) {
    const counts = new Map();
    for (let y = Math.ceil(top + 4); y < top + height - 4; ++y)
        for (let x = Math.ceil(left + 4); x < left + width - 4; ++x) counts.set(rgb(pixels, x, y), (counts.get(rgb(pixels, x, y)) ?? 0) + 1);
    return [...counts].sort((a, b) => b[1] - a[1])[0][0];
}
// Every colour of a control's face down its left side, where no caption
// reaches: an up button's face is a gradient.
function shadesOf(pixels, [left, top, width, height]) {
    const shades = new Set();
    for (let y = Math.ceil(top + 2); y < top + height - 2; ++y) shades.add(rgb(pixels, Math.ceil(left + 3), y));
    return [...shades];
}

test("in every look but the light mouse form the focus ring and what is chosen or on stand out at 3 to 1 on the pixels", async (t) => {
    const finger = fingerScreen(390, 844, 1);
    for (const look of looks)
        for (const screen of [{ width: 480, height: 300 }, finger]) {
            if (!screen.touch && !look.dark && !look.more) continue; // the plain look keeps its pixels
            const where = (what) => `${look.name}${screen.touch ? ", a finger's form" : ""}: ${what}`;
            const page = await openPage(browser, { ...screen, look });
            const measured = [];
            // The chosen mode against the others, as it moves; a switch on against one that is off.
            const pairs = [["playBtn", ["analyseBtn", "replayBtn"]], ["replayBtn", ["playBtn", "analyseBtn"]]];
            for (const [chosen, others] of pairs) {
                await page.evaluate((id) => document.getElementById(id).click(), chosen);
                await page.mouse.move(0, 0);
                const shown = await screenPixels(page);
                const face = faceOf(shown, await rect(page, chosen));
                for (const other of others)
                    for (const shade of shadesOf(shown, await rect(page, other))) {
                        const ratio = contrast(face, shade);
                        assert.ok(ratio >= 3, where(`${chosen} chosen (${face}) against ${other} (${shade}) at ${ratio.toFixed(2)} to 1`));
                    }
                measured.push(`${chosen} chosen ${face}`);
            }
            await page.evaluate(() => document.getElementById("zetwaardenBtn").click());
            await page.mouse.move(0, 0);
            let shown = await screenPixels(page);
            const on = faceOf(shown, await rect(page, "zetwaardenBtn"));
            for (const shade of shadesOf(shown, await rect(page, "verloopBtn")))
                assert.ok(contrast(on, shade) >= 3, where(`zetwaarden on (${on}) against verloop off (${shade})`));
            // The focus ring round the number, against the face round it; a
            // button's, inside it, against its face.
            await page.focus("#kikkersUpDown");
            shown = await screenPixels(page);
            const [ringLeft, ringTop, , ringHeight] = await rect(page, "focusRing");
            const ringY = ringTop + ringHeight / 2;
            const ring = at(shown, ringLeft + 0.5, ringY), around = at(shown, ringLeft - 3, ringY);
            assert.ok(contrast(ring, around) >= 3, where(`the focus ring ${ring} on ${around}`));
            // By the keyboard, back to the help's button, which draws its ring inside.
            await page.focus("#zetwaardenBtn");
            await page.keyboard.down("Shift");
            await page.keyboard.press("Tab");
            await page.keyboard.up("Shift");
            assert.equal(await page.evaluate(() => document.activeElement.id), "helpBtn");
            shown = await screenPixels(page);
            const [helpLeft, helpTop, , helpHeight] = await rect(page, "helpBtn");
            // The ring: the pixel in from the left edge that stands out most from the face.
            const helpFace = at(shown, helpLeft + 9, helpTop + helpHeight / 2);
            const outline = [0, 1, 2, 3, 4, 5].map((dx) => at(shown, helpLeft + dx, helpTop + helpHeight / 2))
                .sort((a, b) => contrast(b, helpFace) - contrast(a, helpFace))[0];
            assert.ok(contrast(outline, helpFace) >= 3, where(`the help button's focus ${outline} on ${helpFace}`));
            measured.push(`switch on ${on}`, `ring ${contrast(ring, around).toFixed(2)}`, `button ring ${contrast(outline, helpFace).toFixed(2)}`);
            t.diagnostic(where(measured.join(", ")));
            await page.close();
        }
});

// Windows' high contrast, or a browser's own colours, as Chromium emulates
// them: forced colours over a dark or a light scheme.
async function forceColours(page, dark) {
    const session = await page.createCDPSession();
    await session.send("Emulation.setEmulatedMedia", {
        features: [{ name: "forced-colors", value: "active" }, { name: "prefers-color-scheme", value: dark ? "dark" : "light" }],
    });
}

test("with forced colours the board is drawn in the system's colours, and the chosen mode and the switches on in its highlight", async (t) => {
    for (const dark of [true, false]) {
        const where = (what) => `forced colours over ${dark ? "dark" : "light"}: ${what}`;
        const page = await browser.newPage();
        await page.setViewport({ width: 480, height: 300 });
        await forceColours(page, dark);
        await holdBackTheGame(page);
        await page.goto(`file://${pagePath}`);
        await page.waitForFunction(() => performance.getEntriesByName("board-painted").length > 0);
        assert.equal(await offSystemColours(page), "", where("the first frame"));
        await page.evaluate(() => window.letTheGameStart());
        await page.waitForSelector("html[data-ready=true]");
        const system = await systemColours(page);
        assert.equal(rgb(await boardPixels(page), 1, 1), system.Canvas, where("the cells"));
        // A move, the values shown, a frog framed under the pointer, the cursor on the board.
        await perform(page, ["hover", "3"]);
        await perform(page, ["press"], {});
        await page.click("#zetwaardenBtn");
        await perform(page, ["hover", "2"]);
        assert.equal(await offSystemColours(page), "", where("a move, the values and a frame"));
        await page.focus("#PaintBox1");
        await page.keyboard.press("ArrowRight");
        const shown = await screenPixels(page);
        for (const id of ["playBtn", "zetwaardenBtn"])
            assert.equal(faceOf(shown, await rect(page, id)), system.Highlight, where(`${id} in the highlight`));
        for (const id of ["analyseBtn", "replayBtn", "verloopBtn"])
            assert.equal(faceOf(shown, await rect(page, id)), system.ButtonFace, where(`${id} as every button`));
        const cursor = await page.$eval("#cursorBar", (e) => { const b = e.getBoundingClientRect(); return [b.left + b.width / 2, b.top + 1]; });
        assert.equal(at(shown, ...cursor), system.Highlight, where("the cursor's bar"));
        t.diagnostic(where(`Canvas ${system.Canvas}, CanvasText ${system.CanvasText}, Highlight ${system.Highlight}`));
        await page.close();
    }
});

test("in every look the move values mark each frog that can move by colour and shape, and only while shown", async (t) => {
    const { Command } = engine;
    for (const look of looks) {
        const page = await openPage(browser, { width: 480, height: 280, look });
        const where = (what) => `${look.name}: ${what}`;
        // XX_XYYY: one frog's move leads on to a solution, another's into a dead end.
        const model = new engine.Game();
        for (const step of [["hover", "3"], ["press"]]) await perform(page, step, {});
        model.perform(Command.CursorRight); model.perform(Command.CursorRight); model.perform(Command.CursorRight);
        model.perform(Command.CursorActivate);
        const plain = await boardPixels(page);
        assert.equal(marksOnBoard(plain, model.cellReports()).wrong, "", where("nothing marked with the values hidden"));

        await page.click("#zetwaardenBtn");
        model.perform(Command.ToggleValues);
        const reports = model.cellReports();
        assert.ok(reports.some((r) => r.endsWith("naar een oplossing")) && reports.some((r) => r.endsWith("doodlopend")));
        const { wrong, inks } = marksOnBoard(await boardPixels(page), reports);
        assert.equal(wrong, "", where("the marks"));
        const [toSolution, deadEnd] = [inks.toSolution, inks.deadEnd].map((ink) => ink.split(",").map(Number));
        assert.ok(toSolution[1] > toSolution[0] && toSolution[1] > toSolution[2], where(`a green bar, not ${inks.toSolution}`));
        assert.ok(deadEnd[0] > deadEnd[1] && deadEnd[0] > deadEnd[2], where(`dark red dashes, not ${inks.deadEnd}`));
        const needed = look.more ? 4.5 : 3;
        for (const ink of [inks.toSolution, inks.deadEnd])
            assert.ok(contrast(ink, kCell) >= needed, where(`a mark at ${contrast(ink, kCell).toFixed(2)} to 1`));
        if (!look.more) assert.deepEqual([inks.toSolution, inks.deadEnd], ["0,128,0", "128,0,0"], where("the colours the players know"));
        t.diagnostic(`${look.name}: on to a solution ${inks.toSolution} (${contrast(inks.toSolution, kCell).toFixed(2)} to 1), ` +
                     `dead end ${inks.deadEnd} (${contrast(inks.deadEnd, kCell).toFixed(2)} to 1)`);

        // The frame on a hovered frog stands round its mark, both whole.
        await perform(page, ["hover", "2"]);
        const framed = await boardPixels(page);
        assert.notEqual(rgb(framed, 22, 15), kCell, where("the frame on cell 2"));
        assert.equal(marksOnBoard(framed, reports).wrong, "", where("the marks under the frame"));

        // Hidden again, the board is what it was, pixel for pixel.
        await perform(page, ["hover", "4"]);
        await page.click("#zetwaardenBtn");
        assert.deepEqual(await boardPixels(page), plain, where("the board with the values hidden again"));
        await page.close();
    }
});

test("a new look is followed at once, before the game has started and after", async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 461, height: 215 });
    await askForLook(page, looks[0]);
    await holdBackTheGame(page);
    await page.goto(`file://${pagePath}`);
    await page.waitForFunction(() => performance.getEntriesByName("board-painted").length > 0);
    const letterAt = (ink) => page.waitForFunction((ink) => {
        const data = document.getElementById("PaintBox1").getContext("2d").getImageData(1, 1, 18, 28).data;
        for (let i = 0; i < data.length; i += 4) if (`${data[i]},${data[i + 1]},${data[i + 2]}` === ink) return true;
        return false;
    }, { timeout: 10000 }, ink);
    const lightStart = await boardPixels(page);
    await askForLook(page, looks[1]);
    await letterAt(letterInk(looks[1]));
    assert.notDeepEqual(await boardPixels(page), lightStart, "the first frame in the dark look");
    // The game starts in the look the browser asks for, and plays in it.
    await page.evaluate(() => window.letTheGameStart());
    await page.waitForSelector("html[data-ready=true]");
    const [left, top] = await rect(page, "PaintBox1");
    await page.mouse.click(left + 50, top + 15);
    await page.waitForFunction(() => document.getElementById("msgLabel").textContent === "sprong 1");
    const darkMove = await boardPixels(page);
    assert.equal(rgb(darkMove, 1, 1), kCell);
    // And back: the same board as a light page that never was dark.
    await askForLook(page, looks[0]);
    await letterAt(letterInk(looks[0]));
    const lightMove = await boardPixels(page);
    await askForLook(page, looks[1]);
    await letterAt(letterInk(looks[1]));
    assert.deepEqual(await boardPixels(page), darkMove, "the dark board again");
    const fresh = await openPage(browser, { look: looks[0] });
    await fresh.mouse.click(left + 50, top + 15);
    await fresh.waitForFunction(() => document.getElementById("msgLabel").textContent === "sprong 1");
    assert.deepEqual(lightMove, await boardPixels(fresh), "the light board after the move");
    await fresh.close();
    await page.close();
});
