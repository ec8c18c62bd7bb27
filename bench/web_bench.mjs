// Times the web edition in headless Chromium: how soon the page opened from
// disk is interactive (its own "hsv-ready" mark, from the navigation's
// start), the first Draw after loading (at once, and once the page has been
// idle), warm Draws (the whole click handler: both diagrams computed,
// the pixels copied into the canvas, the captions), and a re-layout (the
// page's resize handler: a new zoom and arrangement chosen and applied, the
// window switched between 1366 x 768 and 800 x 520); then, served from a
// static server on 127.0.0.1 that stops after the first visit, how soon the
// page from its service worker's cache is interactive; and the site's size,
// each file gzipped as a web host sends it.
//
//   node bench/web_bench.mjs SITE_DIR [RUNS] [NATIVE_BENCH]
//
// With NATIVE_BENCH (a portable build's bench/hsv_bench), the native BM_Draw
// is timed right after each run's warm Draws, and each run's ratio printed:
// this machine's speed drifts by a fifth over minutes, so only neighbours
// compare fairly. Needs puppeteer-core from tests/web (npm ci there).
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { startServer } from "../tests/web/static_server.mjs";

const require = createRequire(resolve("tests/web/package.json"));
const puppeteer = require("puppeteer-core");
const [site, runsText, nativeBench] = process.argv.slice(2);
const runs = Number(runsText ?? 5);
const url = pathToFileURL(resolve(site, "index.html")).href;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", ...(process.env.HSV_JS_FLAGS ? [`--js-flags=${process.env.HSV_JS_FLAGS}`] : [])],
});
const results = { interactive: [], firstAtOnce: [], firstWhenIdle: [], warm: [], relayout: [], nativeDraw: [], ratio: [],
                  fromWorker: [] };
// The native BM_Draw's median of three, in milliseconds.
const nativeDraw = () => {
  const report = JSON.parse(execFileSync(nativeBench, ["--benchmark_filter=BM_Draw$", "--benchmark_repetitions=3",
    "--benchmark_report_aggregates_only=true", "--benchmark_format=json"], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] }));
  const median = report.benchmarks.find((b) => b.aggregate_name === "median");
  const perUnit = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 }[median.time_unit];
  return median.real_time * perUnit;
};
for (let run = 0; run < runs; ++run) {
  for (const idle of [false, true]) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready=true]");
    if (!idle) {
      // When the page itself took input (its "hsv-ready" mark), not when the harness noticed.
      results.interactive.push(await page.evaluate(() => performance.getEntriesByName("hsv-ready")[0].startTime));
    } else {
      await new Promise((r) => setTimeout(r, 1000));
    }
    const first = await page.evaluate(() => {
      const start = performance.now();
      document.getElementById("draw").click();
      return performance.now() - start;
    });
    (idle ? results.firstWhenIdle : results.firstAtOnce).push(first);
    if (idle) {
      const warm = await page.evaluate(() => {
        const times = [];
        for (let k = 0; k < 40; ++k) {
          const start = performance.now();
          document.getElementById("draw").click();
          times.push(performance.now() - start);
        }
        return times.sort((a, b) => a - b)[20];
      });
      results.warm.push(warm);
      // The page's own resize handler, timed between a listener that runs
      // before it (capturing) and one registered after it.
      await page.evaluate(() => {
        window.relayouts = [];
        addEventListener("resize", () => { window.resizeStart = performance.now(); }, { capture: true });
        addEventListener("resize", () => window.relayouts.push(performance.now() - window.resizeStart));
      });
      for (let k = 0; k < 10; ++k) await page.setViewport(k % 2 ? { width: 1366, height: 768 } : { width: 800, height: 520 });
      const relayouts = await page.evaluate(() => window.relayouts);
      if (relayouts.length) results.relayout.push(median(relayouts));
      if (nativeBench) {
        const native = nativeDraw();
        results.nativeDraw.push(native);
        results.ratio.push(warm / native);
      }
    }
    await page.close();
  }
}
// From the worker's cache with the host gone: every file answered by the
// worker (checked), the page's mark from the navigation's start. (A site
// built before the worker has none to time.)
if (existsSync(join(site, "service-worker.js"))) {
  const server = await startServer(resolve(site));
  const first = await browser.newPage();
  await first.goto(`${server.url}index.html`);
  await first.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
  });
  await first.close();
  await server.stop();
  for (let run = 0; run < runs; ++run) {
    const page = await browser.newPage();
    const fromNetwork = [];
    page.on("response", (r) => { if (!r.fromServiceWorker() && !r.url().startsWith("data:")) fromNetwork.push(r.url()); });
    await page.goto(`${server.url}index.html`);
    await page.waitForSelector("html[data-ready=true]");
    if (fromNetwork.length) throw new Error(`not from the worker: ${fromNetwork.join(" ")}`);
    results.fromWorker.push(await page.evaluate(() => performance.getEntriesByName("hsv-ready")[0].startTime));
    await page.close();
  }
}
await browser.close();
const files = readdirSync(site, { recursive: true, withFileTypes: true }).filter((e) => e.isFile());
const gzipped = files.reduce((sum, e) => sum + gzipSync(readFileSync(join(e.parentPath ?? e.path, e.name)), { level: 9 }).length, 0);
console.log(`site           ${files.length} files, ${(gzipped / 1000).toFixed(1)} KB gzipped file by file`);
for (const [name, values] of Object.entries(results))
  if (values.length) {
    const unit = name === "ratio" ? "" : " ms";
    const digits = name === "ratio" ? 2 : 1;
    // The spread (slowest over quickest) shows at once a run in a slower mode.
    const spread = Math.max(...values) / Math.min(...values);
    console.log(`${name.padEnd(14)} median ${median(values).toFixed(2)}${unit}  spread ${spread.toFixed(2)}  (${values.map((v) => v.toFixed(digits)).join(" ")})`);
  }
