// Times the web edition in headless Chromium: how soon the page opened from
// disk is interactive, the first Draw after loading (at once, and once the
// page has been idle), and warm Draws (the whole click handler: both
// diagrams computed, the pixels copied into the canvas, the captions).
//
//   node bench/web_bench.mjs SITE_DIR [RUNS]
//
// Needs puppeteer-core from tests/web (npm ci there).
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(resolve("tests/web/package.json"));
const puppeteer = require("puppeteer-core");
const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 5);
const url = pathToFileURL(resolve(site, "index.html")).href;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
const results = { interactive: [], firstAtOnce: [], firstWhenIdle: [], warm: [] };
for (let run = 0; run < runs; ++run) {
  for (const idle of [false, true]) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready=true]");
    if (!idle) {
      results.interactive.push(await page.evaluate(() => performance.now()));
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
    }
    await page.close();
  }
}
await browser.close();
for (const [name, values] of Object.entries(results))
  console.log(`${name.padEnd(14)} median ${median(values).toFixed(2)} ms  (${values.map((v) => v.toFixed(1)).join(" ")})`);
