// Keeps the installed page working offline: everything it is made of is
// kept at install, and served from there first. Each release has a cache of
// its own, named by its version and by what it serves, so that the browser,
// which compares the worker byte for byte at every load, installs the new
// release's worker beside the page; that worker takes over at once, the
// next load is the new release, and the old release's cache is deleted.
const kCache = "plompwissel-@RELEASE@";
const kFiles = ["./", "index.html", "engine.js", "manifest.webmanifest", "manifest-en.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png"];

self.addEventListener("install", (event) => {
    // From the server, not from the browser's own cache of an older release.
    const fresh = kFiles.map((file) => new Request(file, { cache: "reload" }));
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET" || new URL(event.request.url).origin !== location.origin) return;
    event.respondWith(caches.open(kCache).then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept ?? fetch(event.request)));
});
