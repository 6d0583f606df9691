// Lighthouse's mobile audit of the page as a static host serves it
// (build/web on 127.0.0.1), in Debian's Chromium: the median of RUNS runs of
// the performance score, the total blocking time and the first contentful
// paint, and the best-practices and accessibility scores, with the audits
// that kept the last below 100.
//   node lighthouse.mjs SITE_DIR [RUNS]
import lighthouse from "lighthouse";
import { resolve } from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "../../tests/web/static-server.mjs";

const site = resolve(process.argv[2]);
const runs = Number(process.argv[3] ?? 3);
const median = (values) => values.sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const host = await serve(site);
const figures = { performance: [], tbt: [], fcp: [], bestPractices: [], accessibility: [] };
const failedAudits = new Set();
try {
    for (let i = 0; i < runs; ++i) {
        // A fresh browser each run: no cache, no service worker from the last.
        const browser = await puppeteer.launch({
            executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true,
            args: ["--no-sandbox", "--disable-gpu", "--remote-debugging-port=0"],
        });
        try {
            const port = Number(new URL(browser.wsEndpoint()).port);
            const { lhr } = await lighthouse(`${host.origin}/`, { port, logLevel: "error", onlyCategories: ["performance", "best-practices", "accessibility"] });
            figures.performance.push(Math.round(lhr.categories.performance.score * 100));
            figures.bestPractices.push(Math.round(lhr.categories["best-practices"].score * 100));
            figures.accessibility.push(Math.round(lhr.categories.accessibility.score * 100));
            for (const { id } of lhr.categories.accessibility.auditRefs)
                if (lhr.audits[id].score !== null && lhr.audits[id].score < 1) failedAudits.add(id);
            figures.tbt.push(Math.round(lhr.audits["total-blocking-time"].numericValue));
            figures.fcp.push(Math.round(lhr.audits["first-contentful-paint"].numericValue));
        } finally {
            await browser.close();
        }
    }
} finally {
    await host.stop();
}
const all = (values) => `median ${median([...values])} of ${values.join(", ")}`;
console.log(`lighthouse_mobile_performance ${all(figures.performance)} (goal >= 95)`);
console.log(`lighthouse_total_blocking_time_ms ${all(figures.tbt)} (goal <= 200)`);
console.log(`lighthouse_first_contentful_paint_ms ${all(figures.fcp)} (simulated slow 4G)`);
console.log(`lighthouse_best_practices ${all(figures.bestPractices)}`);
console.log(`lighthouse_accessibility ${all(figures.accessibility)} (goal 100)${failedAudits.size ? `: ${[...failedAudits].join(", ")}` : ""}`);
