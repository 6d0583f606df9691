// How long a move takes on the page in Chromium with the move values shown
// at N = 10, the first of a session included: SESSIONS sessions, each in a
// fresh profile, each playing MOVES moves from the start (the first frog
// of the row that can move, every time). A move is timed in the page from
// the press to the end of its handler: the game's move, the search behind
// the marks, and the drawing of the changed cells. Reports the median of
// the first moves, the slowest first move, and the slowest of the others.
// The goal is 10 ms. With "record", the record of the moves is open too,
// and each move also finds where the game was lost.
//   node first_move.mjs PAGE [SESSIONS] [MOVES] [record]   (PAGE: build/page/test-site/index.html)
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import puppeteer from "puppeteer-core";

const page = resolve(process.argv[2]);
const sessions = Number(process.argv[3] ?? 10), moves = Number(process.argv[4] ?? 20);
const withRecord = process.argv[5] === "record";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const firsts = [], others = [];
for (let session = 0; session < sessions; ++session) {
    const profile = mkdtempSync(join(tmpdir(), "plomp-first-move-"));
    // The profile is the browser's home too: nothing of it is left in the user's.
    const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile,
                                             args: ["--no-sandbox", "--no-first-run"], env: { ...process.env, HOME: profile } });
    try {
        const tab = await browser.newPage();
        await tab.setViewport({ width: 800, height: 400 });
        await tab.goto(`file://${page}`);
        await tab.waitForSelector("html[data-ready=true]");
        for (let i = 0; i < 7; ++i) await tab.click("#upArrow");
        await tab.keyboard.down("Alt");
        await tab.keyboard.press("w");
        if (withRecord) await tab.keyboard.press("l");
        await tab.keyboard.up("Alt");
        for (let move = 0; move < moves; ++move) {
            // The first frog that can move, hovered by the mouse, then pressed in the page.
            const at = await tab.evaluate(() => {
                const row = window.plompwissel.state().row;
                for (let a = 1; a <= row.length; ++a) {
                    const c = row[a - 1], step = c === "X" ? 1 : c === "Y" ? -1 : 0;
                    const free = (b) => row[b - 1] === "_";
                    if (step && (free(a + step) || (free(a + 2 * step) && row[a + step - 1] !== "_"))) return a;
                }
                return 0;
            });
            if (at === 0) break;
            const box = await tab.$eval("#PaintBox1", (c) => { const r = c.getBoundingClientRect(); return [r.left, r.top, r.width]; });
            const cells = 21, x = box[0] + (at - 0.5) * (box[2] / cells), y = box[1] + 15;
            await tab.mouse.move(x, y);
            const took = await tab.evaluate((x, y) => {
                const board = document.getElementById("PaintBox1");
                const start = performance.now();
                board.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0, clientX: x, clientY: y }));
                return performance.now() - start;
            }, x, y);
            (move === 0 ? firsts : others).push(took);
        }
    } finally {
        await browser.close();
        rmSync(profile, { recursive: true, force: true });
    }
}
const fixed = (ms) => ms.toFixed(1);
console.log(`page_first_move_ms median ${fixed(median(firsts))}, slowest ${fixed(Math.max(...firsts))} of ${firsts.length} sessions`);
console.log(`page_later_moves_ms median ${fixed(median(others))}, slowest ${fixed(Math.max(...others))} of ${others.length} (goal <= 10 ms)`);
