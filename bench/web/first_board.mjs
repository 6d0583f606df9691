// Navigation start to the first compositor frame that shows the board, for
// the page and for a bare page that paints a board of the same size and
// colours at once, loaded alternately in headless Chromium. Each load is
// traced with screenshots, one a compositor frame; the board is in a frame
// once the dark red of its frame is.
//   node first_board.mjs PAGE [PAIRS] [ROUNDS]
// prints each round's medians and their ratio, then the median ratio of the
// rounds: the figure to judge by on a noisy machine.
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import puppeteer from "puppeteer-core";

const page = resolve(process.argv[2]);
const pairs = Number(process.argv[3] ?? 11);
const rounds = Number(process.argv[4] ?? 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--no-first-run"],
});
const tab = await browser.newPage();
await tab.setViewport({ width: 461, height: 215 });

// The board's frame is one pixel of dark red: after JPEG's blur, a line of
// pixels clearly redder than they are green or blue, which nothing else on
// the page at its start is.
// Decoded by the loaded page, which has the decoder (a tab in the background
// would draw no frames).
const showsBoard = (jpeg) => tab.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/jpeg;base64,${data}`;
    await image.decode();
    const c = new OffscreenCanvas(image.width, image.height), g = c.getContext("2d");
    g.drawImage(image, 0, 0);
    const pixels = g.getImageData(0, 0, image.width, image.height).data;
    let red = 0;
    for (let i = 0; i < pixels.length; i += 4) if (pixels[i] - Math.max(pixels[i + 1], pixels[i + 2]) > 30) ++red;
    return red >= 100;
}, jpeg);

const bare = join(mkdtempSync(join(tmpdir(), "plomp-")), "bare.html");
writeFileSync(bare, '<!DOCTYPE html><title>bare</title><canvas id="c" width="140" height="30"></canvas><script>' +
    'const g = document.getElementById("c").getContext("2d"); g.fillStyle = "#f0ffff"; g.fillRect(0, 0, 140, 30);' +
    'g.strokeStyle = "#c00000"; g.strokeRect(0.5, 0.5, 139, 29); performance.mark("board-painted");</script>');

async function firstBoard(file) {
    await tab.goto("about:blank");
    await tab.tracing.start({ screenshots: true, categories: ["blink.user_timing", "disabled-by-default-devtools.screenshot"] });
    await tab.goto(`file://${file}`);
    // The board painted (the game need not have started yet), then a few
    // frames more, so that the one that shows it is in the trace.
    await tab.waitForFunction(() => performance.getEntriesByName("board-painted").length > 0);
    await tab.evaluate(() => new Promise((r) => { let n = 0; const next = () => (++n > 3 ? r() : requestAnimationFrame(next)); next(); }));
    const events = JSON.parse(new TextDecoder().decode(await tab.tracing.stop())).traceEvents;
    const start = events.find((e) => e.name === "navigationStart" && e.args?.data?.documentLoaderURL?.startsWith("file:"));
    const shots = events.filter((e) => e.name === "Screenshot" && e.ts > start.ts).sort((a, b) => a.ts - b.ts);
    for (const shot of shots) if (await showsBoard(shot.args.snapshot)) return (shot.ts - start.ts) / 1000;
    throw new Error(`no frame of ${file} shows the board`);
}

const ratios = [];
await firstBoard(page); await firstBoard(bare); // warm caches, as a user's second visit
for (let round = 1; round <= rounds; ++round) {
    const times = { page: [], bare: [] };
    for (let i = 0; i < pairs; ++i) {
        times.page.push(await firstBoard(page));
        times.bare.push(await firstBoard(bare));
    }
    const [p, b] = [median(times.page), median(times.bare)];
    ratios.push(p / b);
    console.log(`round ${round}: page ${p.toFixed(1)} ms, bare page ${b.toFixed(1)} ms, ratio ${(p / b).toFixed(3)} (medians of ${pairs} pairs)`);
}
console.log(`page first_board_ratio ${median(ratios).toFixed(3)} (median of ${rounds} rounds; goal <= 1.15)`);
await browser.close();
