// Times a turn of the colour solids' picture under the hand in headless
// Chromium: a mouse dragged across the picture at 60 moves a second, and
// for each picture drawn the time from the newest pointer move it shows to
// the picture put into the canvas (the frame that shows it follows at the
// next refresh); how many moves each draw took up (one draw per frame,
// never a queue). Then the same with the CPU slowed four times.
//
//   node bench/solid_turn_bench.mjs SITE_DIR [MOVES]
//
// Needs puppeteer-core from tests/web (npm ci there).
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(resolve("tests/web/package.json"));
const puppeteer = require("puppeteer-core");
const [site, movesText] = process.argv.slice(2);
const moves = Number(movesText ?? 120);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
const page = await browser.newPage();
await page.setViewport({ width: 1366, height: 900 });
// Before the page's scripts: every pointer move's time, and every picture put into the solid's canvas.
await page.evaluateOnNewDocument(() => {
  window.turns = { moves: [], draws: [] };
  addEventListener("pointermove", (event) => { if (event.target.id === "solid") window.turns.moves.push(event.timeStamp); },
                   { capture: true });
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    if (this.canvas.id === "solid") window.turns.draws.push(performance.now());
  };
});
await page.goto(pathToFileURL(resolve(site, "index.html")).href + "?solid=hls&azimuth=20&elevation=30");
await page.waitForSelector("html[data-ready=true]");
const session = await page.target().createCDPSession();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
for (const rate of [1, 4]) {
  await session.send("Emulation.setCPUThrottlingRate", { rate });
  await page.evaluate(() => document.getElementById("solid").scrollIntoView());
  const box = await (await page.$("#solid")).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.evaluate(() => { window.turns = { moves: [], draws: [] }; });
  for (let k = 1; k <= moves; ++k) {
    await page.mouse.move(box.x + box.width / 2 + (k % 60) * 3, box.y + box.height / 2 + Math.sin(k / 9) * 40);
    await new Promise((r) => setTimeout(r, 1000 / 60));
  }
  await page.mouse.up();
  await new Promise((r) => setTimeout(r, 300));
  const { moves: seen, draws } = await page.evaluate(() => window.turns);
  // Each draw shows the newest move before it.
  const latencies = draws.map((drawn) => drawn - Math.max(...seen.filter((t) => t <= drawn))).filter(Number.isFinite);
  console.log(`CPU /${rate}: ${seen.length} moves, ${draws.length} draws; move to picture drawn: median ` +
              `${median(latencies).toFixed(1)} ms, slowest ${Math.max(...latencies).toFixed(1)} ms`);
}
await browser.close();
