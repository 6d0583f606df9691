// The page from a static host: build/web served over http on 127.0.0.1 (a
// port of the test's own), in headless Chromium. The web app manifest is
// valid and the page installable, the service worker serves the page once
// the server has stopped, and no request leaves the page's own origin.
//   PLOMP_PAGE=build/page/test-site/index.html node --test offline.test.mjs
import assert from "node:assert/strict";
import { dirname } from "node:path";
import { after, before, test } from "node:test";
import { serve } from "./static-server.mjs";
import { launchChromium, pagePath, state } from "./support.mjs";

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
