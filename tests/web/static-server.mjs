// A static host for a folder, on 127.0.0.1 at a port of its own: files
// only, nothing made up, as a static web server serves a site.
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";

const types = { ".html": "text/html", ".js": "text/javascript", ".webmanifest": "application/manifest+json", ".png": "image/png" };

// { origin, stop(), serveFrom(folder) }: serveFrom puts another folder at
// the same address, as a new release of a site replaces the old one.
export function serve(folder) {
    const sockets = new Set();
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://host").pathname)).replace(/^\/+/, "");
        try {
            const body = readFileSync(join(folder, path === "" ? "index.html" : path));
            response.writeHead(200, { "content-type": types[extname(path || "index.html")] ?? "application/octet-stream" });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    server.on("connection", (socket) => { sockets.add(socket); socket.on("close", () => sockets.delete(socket)); });
    return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({
        origin: `http://127.0.0.1:${server.address().port}`,
        serveFrom: (other) => { folder = other; },
        stop: () => new Promise((done) => {
            for (const s of sockets) s.destroy();
            server.listening ? server.close(() => done()) : done();
        }),
    })));
}
