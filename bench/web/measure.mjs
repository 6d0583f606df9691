// The page's figures beside the desktop's (bench/measure.sh runs this):
// everything it loads, navigation start to the first painted board in
// headless Chromium, and the whole N = 10 search in the page's WebAssembly,
// timed in the tests' build of it (the page has no timer of its own) in node.
//   node measure.mjs PAGE ENGINE_FOR_TESTS [RUNS]
import { mkdtempSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import puppeteer from "puppeteer-core";

const page = resolve(process.argv[2]);
const engine = await createRequire(import.meta.url)(resolve(process.argv[3]))();
const runs = Number(process.argv[4] ?? 15);
const median = (values) => values.sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true,
    args: ["--no-sandbox", "--disable-gpu"],
});
const tab = await browser.newPage();
await tab.setViewport({ width: 461, height: 215 });
// A bare page that paints a canvas of the board's size at once: the
// browser's own share of the figure, as the bare window is the desktop's.
const bare = join(mkdtempSync(join(tmpdir(), "plomp-")), "bare.html");
writeFileSync(bare, '<!DOCTYPE html><title>bare</title><canvas id="c" width="140" height="30"></canvas><script>' +
    'document.getElementById("c").getContext("2d").fillRect(0, 0, 140, 30); performance.mark("board-painted");' +
    'document.documentElement.dataset.ready = "true";</script>');
async function timeToBoard(file) {
    const painted = [];
    for (let i = 0; i <= runs; ++i) {
        await tab.goto(`file://${file}`);
        await tab.waitForSelector("html[data-ready=true]");
        const at = await tab.evaluate(() => performance.getEntriesByName("board-painted")[0].startTime);
        if (i > 0) painted.push(at); // the first load warms the caches, as the desktop's warm-up run does
    }
    return median(painted);
}
const bareMs = await timeToBoard(bare);
const pageMs = await timeToBoard(page);
const search = [];
for (let i = 0; i < 5; ++i) search.push(engine.benchSolveAll(10, 20));
await browser.close();
// What the page loads: itself, with the style, the form and its first frame,
// and engine.js beside it, with the text's faces and the WebAssembly.
const engineFile = join(dirname(page), "engine.js");
console.log(`page bytes ${statSync(page).size + statSync(engineFile).size} ` +
    `(index.html ${statSync(page).size}, engine.js ${statSync(engineFile).size})`);
console.log(`page navigation_to_board_ms ${pageMs.toFixed(1)} (a bare page with a canvas: ${bareMs.toFixed(1)})`);
console.log(`page solve_all_10_us ${(median(search) / 1000).toFixed(0)}`);
