// Keeps the installed page working offline: everything it is made of is
// kept at install, and served from there first. A new version of the page
// comes with a new cache name and replaces the old cache.
const kCache = "plompwissel-@VERSION@";
const kFiles = ["./", "index.html", "engine.js", "manifest.webmanifest", "icon-192.png", "icon-512.png", "icon-maskable-512.png"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== kCache).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET" || new URL(event.request.url).origin !== location.origin) return;
    event.respondWith(caches.match(event.request, { ignoreSearch: true })
        .then((kept) => kept ?? fetch(event.request)));
});
