// Lighthouse's mobile run (its default: a mid-range phone, slow 4G and the
// CPU slowed four times, simulated) against the web edition, in Debian's
// Chromium, in English and in Slovene: the performance score, the layout
// shift, the blocking time and the paints of each run, and their medians.
// The site is served from 127.0.0.1 twice over: gzipped, as a web host
// that compresses sends it, and as it is, as a host that compresses no
// script (nginx's default) sends it.
//
//   node bench/lighthouse.mjs SITE_DIR [RUNS]
//
// Needs Lighthouse from bench/lighthouse (npm ci there).
import { execFile } from "node:child_process";
import { readFile, stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { gzipSync } from "node:zlib";

const [site, runsText] = process.argv.slice(2);
if (!site) {
  console.error("usage: node bench/lighthouse.mjs SITE_DIR [RUNS]");
  process.exit(2);
}
const runs = Number(runsText ?? 3);
const root = resolve(site);
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
                ".png": "image/png", ".webmanifest": "application/manifest+json" };
let compress = true;
const server = createServer(async (request, response) => {
  let file = normalize(join(root, decodeURIComponent(new URL(request.url, "http://localhost").pathname)));
  try {
    if (!file.startsWith(root)) throw new Error("outside");
    if ((await stat(file)).isDirectory()) file = join(file, "index.html");
    let body = await readFile(file);
    const headers = { "Content-Type": types[extname(file)] ?? "application/octet-stream" };
    if (compress && /gzip/.test(request.headers["accept-encoding"] ?? "") && extname(file) !== ".png") {
      body = gzipSync(body, { level: 9 });
      headers["Content-Encoding"] = "gzip";
    }
    response.writeHead(200, headers).end(body);
  } catch {
    response.writeHead(404).end();
  }
}).listen(0, "127.0.0.1");
await new Promise((r) => server.once("listening", r));
const base = `http://127.0.0.1:${server.address().port}/`;
const lighthouse = resolve("bench/lighthouse/node_modules/.bin/lighthouse");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  for (const [served, language] of [["gzipped", "en"], ["gzipped", "sl"], ["as is", "en"], ["as is", "sl"]]) {
    compress = served === "gzipped";
    const results = [];
    for (let k = 0; k < runs; ++k) {
      const report = JSON.parse(await new Promise((resolveRun, reject) => {
        execFile(lighthouse, [
          `${base}?lang=${language}`, "--only-categories=performance", "--output=json", "--quiet",
          `--chrome-path=${process.env.CHROMIUM || "/usr/bin/chromium"}`,
          `--chrome-flags=--headless=new ${process.getuid?.() === 0 ? "--no-sandbox" : ""} --disable-gpu`,
        ], { maxBuffer: 64 << 20 }, (error, stdout) => (error ? reject(error) : resolveRun(stdout)));
      }));
      const audit = (id) => report.audits[id].numericValue;
      results.push({ score: report.categories.performance.score, cls: audit("cumulative-layout-shift"),
                     tbt: audit("total-blocking-time"), fcp: audit("first-contentful-paint"),
                     lcp: audit("largest-contentful-paint"), si: audit("speed-index") });
      const r = results.at(-1);
      const largest = report.audits["largest-contentful-paint-element"]?.details?.items?.[0]?.items?.[0]?.node?.snippet;
      console.log(`${served}, ${language}, run ${k + 1}: performance ${r.score.toFixed(2)}, layout shift ${r.cls.toFixed(3)}, ` +
                  `blocking ${Math.round(r.tbt)} ms, first paint ${Math.round(r.fcp)} ms, largest paint ${Math.round(r.lcp)} ms, ` +
                  `speed index ${Math.round(r.si)} ms; largest: ${largest}`);
    }
    console.log(`${served}, ${language}, medians: performance ${median(results.map((r) => r.score)).toFixed(2)}, ` +
                `layout shift ${median(results.map((r) => r.cls)).toFixed(3)}, blocking ${Math.round(median(results.map((r) => r.tbt)))} ms`);
  }
} finally {
  server.close();
}

