// The page in Debian's Firefox ESR, headless, driven over WebDriver BiDi
// with real input: the table of played games with the board read from the
// canvas after every action, the first frame's board pixels, and no
// console message.
//   PLOMP_PAGE=build/web/index.html node --test firefox.test.mjs
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { boardPixels, kCell, kFrame, launchFirefox, openPage, playEveryScenario, readCanvas, rgb, state } from "./support.mjs";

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
