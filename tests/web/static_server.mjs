// A plain static file server on 127.0.0.1, as a small web host would be:
// each file with its type and Last-Modified, 304 when the browser's copy is
// as new as the file, no Cache-Control (so browsers may keep files by their
// own rules), and a folder is its index.html. The tests start and stop it.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
  ".png": "image/png", ".webmanifest": "application/manifest+json",
};

export async function startServer(root, port = 0) {
  const served = [];  // every path asked for, with its answer's status
  const sockets = new Set();
  let directory = root;
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    let file = normalize(join(directory, path));
    let status = 200;
    try {
      if (!file.startsWith(normalize(directory))) throw new Error("outside");
      if ((await stat(file)).isDirectory()) file = join(file, "index.html");
      const { mtime } = await stat(file);
      const modified = new Date(Math.floor(mtime.getTime() / 1000) * 1000);
      const since = request.headers["if-modified-since"];
      if (since && new Date(since) >= modified) {
        status = 304;
        response.writeHead(304, { "Last-Modified": modified.toUTCString() }).end();
      } else {
        const body = await readFile(file);
        response.writeHead(200, {
          "Content-Type": TYPES[extname(file)] ?? "application/octet-stream", "Content-Length": body.length,
          "Last-Modified": modified.toUTCString(),
        }).end(body);
      }
    } catch {
      status = 404;
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    }
    served.push({ path, status });
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    served,
    serve: (dir) => { directory = dir; },
    // Stopped as a host going away is: no more connections, open ones cut.
    stop: () => new Promise((resolve) => {
      server.close(resolve);
      for (const socket of sockets) socket.destroy();
    }),
  };
}
