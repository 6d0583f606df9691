// The page from a static host: build/web served over http on 127.0.0.1 (a
// port of the test's own), in headless Chromium. The web app manifest is
// valid and the page installable, the service worker serves the page once
// the server has stopped, no request leaves the page's own origin, and a
// new release served at the same address reaches the page.
//   PLOMP_PAGE=build/page/test-site/index.html node --test offline.test.mjs
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, before, test } from "node:test";
import { serve } from "./static-server.mjs";
import { launchChromium, pagePath, state } from "./support.mjs";

// What the build writes a release's worker with.
const kWorkerScript = new URL("../../web/worker.py", import.meta.url).pathname;
const kWorkerTemplate = new URL("../../web/sw.js", import.meta.url).pathname;

let browser;
before(async () => { browser = await launchChromium(); });
after(async () => browser?.close());

test("served over http the page installs, works offline and asks no other origin", async () => {
    const host = await serve(dirname(pagePath));
    // The browser is the test's own, with a fresh profile: no worker from another run.
    const page = await browser.newPage();
    after(() => host.stop());
    const requests = [];
    page.on("request", (r) => requests.push(r.url()));
    const messages = [];
    page.on("console", (m) => messages.push(`${m.type()}: ${m.text()}`));
    await page.goto(`${host.origin}/`);
    await page.waitForSelector("html[data-ready=true]");
    await page.evaluate(() => navigator.serviceWorker.ready);

    const cdp = await page.createCDPSession();
    const { errors: manifestErrors, data } = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifestErrors, []);
    const manifest = JSON.parse(data);
    assert.equal(manifest.lang, "nl");
    assert.ok(manifest.icons.some((i) => i.sizes === "512x512" && i.purpose === "maskable"));
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);

    // Offline: the server is gone, the worker serves the page.
    await host.stop();
    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    assert.equal((await state(page)).row, "XXX_YYY");
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), "the worker controls the page");

    const foreign = requests.filter((url) => !url.startsWith(`${host.origin}/`) && !url.startsWith("data:"));
    assert.deepEqual(foreign, []);
    assert.deepEqual(messages, []);
    await page.close();
});

// Two releases of the site at one address: the second is the first with a
// mark in its page, and its worker written for another version, as the
// build writes it. Nothing else tells the browser of the new release.
test("a new release reaches a returning visitor by the second load, and an open page offers it", async () => {
    const scratch = mkdtempSync(join(tmpdir(), "releases-"));
    after(() => rmSync(scratch, { recursive: true, force: true }));
    const site = dirname(pagePath), first = join(scratch, "1.0.0"), second = join(scratch, "1.0.1");
    cpSync(site, first, { recursive: true });
    cpSync(site, second, { recursive: true });
    const page2 = join(second, "index.html");
    writeFileSync(page2, readFileSync(page2, "utf8").replace("<head>", `<head>\n<meta name="release" content="second">`));
    const served = ["index.html", "engine.js", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png"];
    execFileSync("python3", [kWorkerScript, kWorkerTemplate, "1.0.1", join(second, "sw.js"), ...served.map((f) => join(second, f))]);

    const host = await serve(first);
    after(() => host.stop());
    const page = await browser.newPage();
    const release = () => page.evaluate(() => document.querySelector("meta[name=release]")?.content ?? "first");
    const load = async (how) => {
        await how();
        await page.waitForSelector("html[data-ready=true]");
    };
    await load(() => page.goto(`${host.origin}/`));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await load(() => page.reload()); // now served by the first release's worker
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), "the first release's worker serves");
    await page.$eval("#PaintBox1", (board) => board.focus());
    await page.keyboard.press("ArrowRight");

    // The second release comes while the page is open: it learns of it when
    // it comes back into view, and offers it without reloading the game.
    host.serveFrom(second);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(() => !document.getElementById("newRelease").hidden, { timeout: 20000 });
    assert.equal(await release(), "first", "the open page keeps its release");
    assert.equal((await state(page)).cursor, 1, "the game goes on");

    // A returning visitor: the second load at the latest is the new release.
    await load(() => page.reload());
    const seen = [await release()];
    if (seen[0] !== "second") {
        await load(() => page.reload());
        seen.push(await release());
    }
    assert.equal(seen.at(-1), "second", `the loads showed ${seen.join(", ")}`);
    assert.equal(await page.$eval("#newRelease", (b) => b.hidden), true, "nothing to offer in the new release");
    const caches = await page.evaluate(() => caches.keys());
    assert.equal(caches.length, 1, `the caches: ${caches.join(", ")}`);
    assert.match(caches[0], /^plompwissel-1\.0\.1-[0-9a-f]{16}$/);

    // Offline, the new release is what loads.
    await host.stop();
    await load(() => page.reload());
    assert.equal(await release(), "second");
    await page.close();
});
