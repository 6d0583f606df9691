// What the first frame does without comes once that frame is shown: the
// text's own faces and the game's WebAssembly from engine.js beside the
// page, then the page's front end (app.js), kept as inert text until then.
// The browser tells of its first paint once that is on the screen: loading
// sooner would have the frame wait for the browser's own work of the load.
// A browser that does not tell starts once the frame is made; a hidden page
// shows no frames, and starts at once. One that says nothing of a paint it
// made (Firefox, reloading a page it had scrolled) starts a second later.
(() => {
    let started = false;
    function start() {
        if (started) return;
        started = true;
        const engine = Object.assign(document.createElement("script"), { src: "engine.js" });
        engine.addEventListener("load", () => {
            const app = document.getElementById("app");
            app.remove();
            document.body.append(Object.assign(document.createElement("script"), { type: "module", textContent: app.textContent }));
        });
        document.head.append(engine);
    }
    if (document.hidden) start();
    else if (PerformanceObserver.supportedEntryTypes?.includes("paint")) {
        new PerformanceObserver((_, observer) => (observer.disconnect(), start())).observe({ type: "paint", buffered: true });
        setTimeout(start, 1000);
    } else requestAnimationFrame(() => setTimeout(start));
})();
