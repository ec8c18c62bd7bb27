// Times a turn of the colour solids' picture under the hand in headless
// Chromium: a mouse dragged across the picture at 60 and at 250 moves a
// second, each move sent through the DevTools protocol without waiting for
// the page (as a mouse does not wait), and for each picture drawn the time
// from the newest pointer move it shows (the event's time stamp) to the
// picture put into the canvas (the frame that shows it follows at the next
// refresh); how many moves were sent, how many pointer events the page got
// and how many draws there were (one draw per frame, never a queue). Then
// the same with the CPU slowed four times. With a QUERY naming two solids
// (compare=) and labels, a picture is drawn once the second solid's is put
// into its canvas and both labels' layers are painted.
//
//   node bench/solid_turn_bench.mjs SITE_DIR [MOVES] [QUERY]
//
// Needs puppeteer-core from tests/web (npm ci there).
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(resolve("tests/web/package.json"));
const puppeteer = require("puppeteer-core");
const [site, movesText, query = "solid=hls&azimuth=20&elevation=30"] = process.argv.slice(2);
const twoSolids = new URLSearchParams(query).has("compare");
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
await page.evaluateOnNewDocument((last) => {
  window.turns = { moves: [], draws: [] };
  // Each move's own time stamp, and when the page handled it.
  addEventListener("pointermove", (event) => {
    if (event.target.id === "solid") window.turns.moves.push({ stamp: event.timeStamp, handled: performance.now() });
  }, { capture: true });
  // Each frame callback's start: a draw shows the moves handled before it.
  const frame = window.requestAnimationFrame.bind(window);
  let started = 0;
  window.requestAnimationFrame = (callback) => frame((time) => {
    started = performance.now();
    callback(time);
  });
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    // The labels' layers are painted in the same callback: timed once it is done.
    const start = started;
    if (this.canvas.id === last) queueMicrotask(() => window.turns.draws.push({ start, end: performance.now() }));
  };
}, twoSolids ? "solid-second" : "solid");
await page.goto(pathToFileURL(resolve(site, "index.html")).href + `?${query}`);
await page.waitForSelector("html[data-ready=true]");
const session = await page.target().createCDPSession();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
for (const rate of [1, 4]) {
  await session.send("Emulation.setCPUThrottlingRate", { rate });
  for (const interval of [1000 / 60, 4]) {
    await page.evaluate(() => document.getElementById("solid").scrollIntoView());
    const box = await (await page.$("#solid")).boundingBox();
    const at = (k) => ({ x: box.x + box.width / 2 + (k % 60) * 3 - 90, y: box.y + box.height / 2 + Math.sin(k / 9) * 40 });
    const mouse = (type, k, buttons) => session.send("Input.dispatchMouseEvent", { type, ...at(k), button: "left", buttons, clickCount: 1 });
    await mouse("mouseMoved", 0, 0);
    await mouse("mousePressed", 0, 1);
    await page.evaluate(() => { window.turns = { moves: [], draws: [] }; });
    const sent = [];
    const start = Date.now();
    for (let k = 1; k <= moves; ++k) {
      sent.push(mouse("mouseMoved", k, 1).catch(() => {}));
      await sleep(start + k * interval - Date.now());
    }
    await Promise.all(sent);
    await mouse("mouseReleased", moves, 0);
    await sleep(300);
    const { moves: seen, draws } = await page.evaluate(() => window.turns);
    // Each draw shows the newest move handled before its frame began (not
    // one made while it drew, which the next draw shows).
    const latencies = draws.map(({ start, end }) => end - Math.max(...seen.filter((m) => m.handled <= start).map((m) => m.stamp)))
      .filter(Number.isFinite);
    console.log(`CPU /${rate}, a move every ${interval.toFixed(1)} ms: ${moves} moves sent, ${seen.length} pointer events, ` +
                `${draws.length} draws; move to picture drawn: median ${median(latencies).toFixed(1)} ms, ` +
                `90th ${[...latencies].sort((a, b) => a - b)[Math.floor(latencies.length * 0.9)].toFixed(1)} ms, ` +
                `slowest ${Math.max(...latencies).toFixed(1)} ms`);
  }
}
await browser.close();
