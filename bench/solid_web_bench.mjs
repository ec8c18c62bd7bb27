// Times a view of each solid drawn by the web edition's core in headless
// Chromium, on the page's own thread, as the page would draw one per frame
// while a finger turns it: the core's call alone (the pixels computed and
// copied out as R, G, B, A bytes), each solid uncut and cut at a level and
// along a hue, turned a little before every draw; then the same with the
// CPU slowed four times (a phone), through the DevTools protocol.
//
//   node bench/solid_web_bench.mjs SITE_DIR [DRAWS]
//
// Needs puppeteer-core from tests/web (npm ci there).
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(resolve("tests/web/package.json"));
const puppeteer = require("puppeteer-core");
const [site, drawsText] = process.argv.slice(2);
const draws = Number(drawsText ?? 41);

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
const page = await browser.newPage();
await page.goto(pathToFileURL(resolve(site, "index.html")).href);
await page.waitForSelector("html[data-ready=true]");
// A core of the benchmark's own, from the page's script and module.
await page.evaluate(async (count) => {
  const bytes = Uint8Array.from(hsvCoreModule, (character) => character.charCodeAt(0));
  const core = await createHsvCore({ wasmBinary: bytes });
  window.timeSolid = (solid, cut, section) => {
    const times = [];
    for (let k = 0; k < count; ++k) {
      const start = performance.now();
      core._hsv_draw_solid(solid, 20 + 1.5 * k, 30, cut, section);
      times.push(performance.now() - start);
    }
    return times.sort((a, b) => a - b)[Math.floor(count / 2)];
  };
}, draws);
const session = await page.target().createCDPSession();
const names = ["hexcone", "double hexcone", "cube"];
for (const rate of [1, 4]) {
  await session.send("Emulation.setCPUThrottlingRate", { rate });
  for (let solid = 0; solid < 3; ++solid)
    for (const [cut, section, label] of [[0, NaN, "uncut"], [0.7, 30, "cut at 0.7 and along hue 30"]]) {
      const median = await page.evaluate((s, c, h) => window.timeSolid(s, c, h), solid, cut, section);
      console.log(`CPU /${rate}: ${names[solid]}, ${label}: median ${median.toFixed(2)} ms of ${draws} draws`);
    }
}
await browser.close();
