// Serves the built page (build-web/) on localhost, compressed where the
// browser accepts it: Brotli from the FILE.br the build made beside a file (when
// it is not older than the file), else gzip. Only the page's own files are served: plain names in
// the folder itself with a page file type, so nothing else in the build
// folder (CMake's files, the native sub-build) is reachable.
//   node web/serve.mjs [FOLDER] [PORT]     (defaults: build-web 8080; PORT 0 picks a free one)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { join, resolve, extname } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".css": "text/css; charset=utf-8",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".txt": "text/plain; charset=utf-8",
};
// Of the text files only the notices that travel with the page: the build folder holds others (CMake's).
const TEXTS = new Set(["VL-Gothic-COPYRIGHT.txt"]);
const COMPRESSED = new Set([".html", ".js", ".wasm", ".css"]);

// `onServed(name, bytes, encoding)`, when given, hears of every file sent and its size on the wire.
export function serve(folder, port = 8080, host = "127.0.0.1", onServed = null) {
  const root = resolve(folder);
  const cache = new Map(); // name -> { mtimeMs, gz }
  const server = createServer(async (req, res) => {
    const path = new URL(req.url, "http://localhost").pathname;
    const name = path === "/" ? "index.html" : path.slice(1);
    const type = TYPES[extname(name)];
    if (req.method !== "GET" && req.method !== "HEAD") return answer(res, 405, "method not allowed");
    if (!/^[A-Za-z0-9_-][A-Za-z0-9_.-]*$/.test(name) || !type) return answer(res, 404, "not found");
    if (extname(name) === ".txt" && !TEXTS.has(name)) return answer(res, 404, "not found");
    const file = join(root, name);
    let info;
    try {
      info = await stat(file);
    } catch {
      return answer(res, 404, "not found");
    }
    if (!info.isFile()) return answer(res, 404, "not found");
    let body = await readFile(file);
    const headers = { "Content-Type": type, "Cache-Control": "no-cache" };
    const accepts = req.headers["accept-encoding"] || "";
    const br = COMPRESSED.has(extname(name)) && /\bbr\b/.test(accepts) ? await brotliOf(file, info) : null;
    if (br) {
      body = br;
      headers["Content-Encoding"] = "br";
      headers["Vary"] = "Accept-Encoding";
    } else if (COMPRESSED.has(extname(name)) && /\bgzip\b/.test(accepts)) {
      let entry = cache.get(name);
      if (!entry || entry.mtimeMs !== info.mtimeMs) {
        entry = { mtimeMs: info.mtimeMs, gz: gzipSync(body, { level: 9 }) };
        cache.set(name, entry);
      }
      body = entry.gz;
      headers["Content-Encoding"] = "gzip";
      headers["Vary"] = "Accept-Encoding";
    }
    headers["Content-Length"] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === "HEAD" ? undefined : body);
    if (onServed && req.method === "GET") onServed(name, body.length, headers["Content-Encoding"] || "identity");
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => ok(server));
  });
}

// The build's Brotli copy of a file, when there is one at least as new as the file.
async function brotliOf(file, info) {
  try {
    const br = await stat(file + ".br");
    return br.isFile() && br.mtimeMs >= info.mtimeMs ? await readFile(file + ".br") : null;
  } catch {
    return null;
  }
}

function answer(res, code, text) {
  res.writeHead(code, { "Content-Type": "text/plain; charset=utf-8" });
  res.end(text + "\n");
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || "build-web";
  const port = Number(process.argv[3] ?? process.env.PORT ?? 8080);
  const server = await serve(folder, port);
  console.log(`Serving ${folder} at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
