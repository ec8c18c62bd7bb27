// The web edition on phones, tablets, laptops and the projector, in
// Debian's Chromium: for each device of the table, under a real device
// pixel ratio (a browser per ratio: an emulated ratio is resampled in
// screenshots), the viewport, mobile and touch emulated. At each: no
// sideways scroll, the picture, Draw and the faces on the first screen,
// touch targets of 44 CSS px, Draw pressed with the device's own input, and
// the screen's device pixels compared with the canvas as exact k x k
// blocks. On touch devices a finger reads both diagrams; a phone is turned
// and a window resized in the same tab without a call into the core; the
// picture full screen.
//
//   node devices_test.mjs SITE_DIR REFERENCE_DIR [PHONE_SCREENSHOT]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import {
  HEIGHT, WIDTH, blocksShown, canvasPixels, check, countCoreCalls, decodeScreenshot, diagramDifferences, finish,
  launchChromium, loadReference, marksNear,
} from "./browser.mjs";

const [site, referenceDir, phoneShot] = process.argv.slice(2);
if (!site || !referenceDir) {
  console.error("usage: node devices_test.mjs SITE_DIR REFERENCE_DIR [PHONE_SCREENSHOT]");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(site, "index.html")).href;
const { words, faces, pictures } = loadReference(referenceDir);

// The zoom each should get: the largest whole k at which the picture
// (537 k x 300 k device px), Draw and the faces fit, controls beside the
// picture taking about 185 CSS px. Browser zooms are tested by their end
// state: 125 % on 1280 x 800 at 1.25 is 1024 x 640 at 1.5625.
const devices = [
  { name: "small phone", width: 320, height: 568, ratio: 2, touch: true, zoom: 1 },       // 2 is 537 CSS px wide
  { name: "phone 360", width: 360, height: 800, ratio: 3, touch: true, zoom: 2 },          // 358 CSS px, margins give way
  { name: "phone 390", width: 390, height: 844, ratio: 3, touch: true, zoom: 2 },          // 3 is 537 CSS px
  { name: "phone 412", width: 412, height: 915, ratio: 2.625, touch: true, zoom: 2 },      // 409.1 CSS px
  { name: "phone turned", width: 844, height: 390, ratio: 3, touch: true, zoom: 3 },       // 4 is 400 CSS px high
  { name: "tablet", width: 820, height: 1180, ratio: 2, touch: true, zoom: 3 },            // 805.5 wide, controls below
  { name: "laptop 125 %", width: 1280, height: 800, ratio: 1.25, zoom: 2 },                // 3 is 1288.8 wide
  { name: "laptop 125 % zoomed 125 %", width: 1024, height: 640, ratio: 1.5625, zoom: 2 }, // 3 is 1031 wide
  { name: "laptop 175 %", width: 1097, height: 617, ratio: 1.75, zoom: 2 },               // 3 with controls beside is 1105
  { name: "laptop", width: 1366, height: 768, ratio: 1, zoom: 2 },                        // 3 is 1611 wide
  { name: "laptop 150 %", width: 1280, height: 720, ratio: 1.5, zoom: 3 },                 // 1074 + controls; 4 is 1432
  { name: "laptop 250 %", width: 1536, height: 864, ratio: 2.5, zoom: 6 },                 // 1288.8 + controls; 7 with them is 1689
  { name: "projector", width: 1920, height: 1080, ratio: 1, zoom: 3 },                    // 1611 + controls; 4 is 2148
  { name: "desktop at 2", width: 1440, height: 900, ratio: 2, zoom: 4 },                  // 1074 + controls; 5 is 1342.5 + 185
  { name: "laptop zoomed 50 %", width: 2732, height: 1536, ratio: 0.5, zoom: 2 },          // 2148 + controls; 3 is 3222
];

async function open(browser, device, query = "") {
  const page = await browser.newPage();
  page.on("pageerror", (error) => check(false, `${device.name}: the page runs without an error`, error.message));
  await page.evaluateOnNewDocument(countCoreCalls);
  await page.setViewport({ width: device.width, height: device.height, deviceScaleFactor: 0,
                           isMobile: !!device.touch, hasTouch: !!device.touch });
  await page.goto(pageUrl + query);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  return page;
}

const rectOf = (page, selector) => page.$eval(selector, (e) => {
  const { left, top, right, bottom, width, height } = e.getBoundingClientRect();
  return { left, top, right, bottom, width, height };
});
const layoutOf = (page) => page.evaluate(() => {
  const frame = document.getElementById("window");
  const root = document.documentElement;
  const controls = [...document.querySelectorAll("#picture, #draw, #face-buttons button, #indicators input")];
  return {
    zoom: Number(frame.dataset.zoom), ratio: devicePixelRatio, arrangement: frame.dataset.arrangement,
    sideways: root.scrollWidth > root.clientWidth,
    below: controls.filter((e) => e.getBoundingClientRect().bottom + scrollY > innerHeight + 0.5).map((e) => e.id || e.ariaLabel),
    small: [...document.querySelectorAll("button")].filter((b) => !b.hidden && b.offsetParent)
      .map((b) => [b.id, b.getBoundingClientRect()]).filter(([, r]) => r.width < 44 || r.height < 44).map(([id]) => id),
  };
});

// The screen in device pixels, and whether it shows the canvas as exact
// k x k blocks.
async function screenShowsBlocks(page, zoom) {
  const { ratio, box } = await page.evaluate(() => ({
    ratio: devicePixelRatio, box: document.getElementById("picture").getBoundingClientRect().toJSON() }));
  const pixels = await canvasPixels(page);
  const shot = decodeScreenshot(Buffer.from(await page.screenshot({ type: "png" })));
  return blocksShown(shot, pixels, zoom, box, ratio);
}

// Presses a control as the device's user does: a tap, or a click.
async function press(page, device, selector) {
  const box = await rectOf(page, selector);
  const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
  if (device.touch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// A finger pressed on one pixel of each diagram and moved to another,
// then lifted: the readout under it, clear of it, kept, said.
async function fingerReads(page, device, face, screenshot) {
  const samples = words[face].samples.filter((s) => s.readout);
  const plan = samples.find((s) => s.x === 150 && s.y === 100), side = samples.find((s) => s.x === 430 && s.y === 150);
  const before = await canvasPixels(page);
  const area = await rectOf(page, "#picture");
  const at = (s) => [area.left + ((s.x + 0.5) * area.width) / WIDTH, area.top + ((s.y + 0.5) * area.height) / HEIGHT];
  const readout = () => page.$eval("#readout", (e) => (e.hidden ? null : { text: e.textContent, ...e.getBoundingClientRect().toJSON() }));
  // Touch points straight through the protocol: puppeteer's own round to whole CSS px.
  const cdp = await page.createCDPSession();
  const touch = (type, point) => cdp.send("Input.dispatchTouchEvent",
    { type, touchPoints: point ? [{ x: point[0], y: point[1], radiusX: 8, radiusY: 8, id: 1 }] : [] });
  const shortened = (text) => text.split("\n").slice(0, 2).join("\n");
  // Draw and the face buttons stay uncovered wherever the box stands.
  const controls = await page.evaluate(() => ["#draw", "#face-buttons"].map((id) => document.querySelector(id).getBoundingClientRect().toJSON()));
  const covers = (box) => box && controls.some((c) => box.left < c.right && box.right > c.left && box.top < c.bottom && box.bottom > c.top);
  const top = samples.find((s) => s.x === 120 && s.y === 60);  // near the top of the hexagon
  await touch("touchStart", at(top));
  const high = await readout();
  await touch("touchEnd");
  await touch("touchStart", at(plan));
  const first = await readout();
  check(first?.text === plan.readout || first?.text === shortened(plan.readout), `${device.name}: a finger on the plan view shows its readout`,
        JSON.stringify(first?.text));
  check(high && !covers(high) && !covers(first), `${device.name}: the finger's readout box never covers Draw or the faces, even near the picture's top`,
        JSON.stringify({ high, first, controls }));
  await touch("touchMove", at(side));
  const moved = await readout();
  const [x, y] = at(side);
  // Where the whole readout cannot stand clear of the finger, the box keeps the pixel's own two lines.
  check(moved?.text === side.readout || moved?.text === shortened(side.readout),
        `${device.name}: moved onto the side view, the readout follows the finger`, JSON.stringify(moved?.text));
  check(moved && (moved.bottom <= y - 16 || moved.top >= y + 16) && moved.left >= 0 && moved.right <= device.width,
        `${device.name}: the readout box stands clear of the finger, inside the window`, JSON.stringify(moved));
  await touch("touchEnd");
  const kept = await readout();
  check(kept?.text === moved?.text, `${device.name}: lifting the finger leaves the readout`);
  if (screenshot) await page.screenshot({ path: screenshot });
  const said = await page.waitForFunction((w) => document.getElementById("announcer").textContent === w, { timeout: 3000 },
                                          side.probe).then(() => true, () => false);
  check(said, `${device.name}: the live region says the pixel under the finger`);
  // The side view's pixel under the finger points to its colour in the
  // plan view: the readout's last line names the pixel, a mark stands there.
  const named = /Tloris: .*at pixel \((\d+), (\d+)\)/.exec(side.readout);  // the mark stands whatever the box keeps
  const marks = await canvasPixels(page, "marks");
  const k = (await page.$eval("#marks", (c) => c.width)) / WIDTH;
  // The mark keeps the page's size: at a zoom below the pixel ratio it
  // stands more picture pixels out.
  const reach = Math.ceil(8 * Math.max(1, device.ratio / k));
  const linked = named ? marksNear(marks, k, Number(named[1]), Number(named[2]), reach) : 0;
  check(named && linked > 20, `${device.name}: under the finger, the plan view marks where the pixel's colour lies`,
        named ? `${linked} mark pixels at ${named[1]}, ${named[2]}` : JSON.stringify(kept?.text));
  const ring = marks.filter((v, k) => k % 4 === 3 && v !== 0).length;
  check(ring > 20 && Buffer.compare(before, await canvasPixels(page)) === 0,
        `${device.name}: the ring marks the pixel over the picture, whose pixels stay as they were`, `${ring} ring pixels`);
  const scrolled = await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]);
  check(scrolled.join() === "0,0,1", `${device.name}: the touch neither scrolled nor zoomed the page`, scrolled.join());
  await page.touchscreen.tap(device.width - 4, device.height - 4);  // a tap elsewhere puts it away
  check((await readout()) === null, `${device.name}: a tap elsewhere puts the readout away`);
}

const byRatio = new Map();
for (const device of devices) byRatio.set(device.ratio, [...(byRatio.get(device.ratio) ?? []), device]);

for (const [ratio, group] of byRatio) {
  const { browser, close } = await launchChromium([`--force-device-scale-factor=${ratio}`]);
  try {
    for (const device of group) {
      const index = devices.indexOf(device);
      const face = faces[index % faces.length];
      const page = await open(browser, device, `?face=${faces[(index + 1) % faces.length]}`);
      const layout = await layoutOf(page);
      check(layout.ratio === ratio, `${device.name}: the browser's device pixel ratio is ${ratio}`, String(layout.ratio));
      check(layout.zoom === device.zoom, `${device.name} (${device.width} x ${device.height} at ${ratio}): zoom ${device.zoom}`,
            `zoom ${layout.zoom}, ${layout.arrangement}`);
      check(!layout.sideways, `${device.name}: no sideways scroll`);
      check(layout.below.length === 0, `${device.name}: the picture, Draw and the faces are on the first screen`,
            layout.below.join(" "));
      if (device.touch) check(layout.small.length === 0, `${device.name}: every button is at least 44 x 44 CSS px`, layout.small.join(" "));
      await press(page, device, `#face-${face}`);
      check((await page.$$eval("#indicators input", (all) => all.findIndex((i) => i.checked))) === faces.indexOf(face),
            `${device.name}: pressing ${face} checks its indicator`);
      await press(page, device, "#draw");
      await page.waitForFunction(() => document.getElementById("announcer").textContent.startsWith("Both diagrams"));
      const { differ, first } = diagramDifferences(await canvasPixels(page), pictures[face]);
      check(differ === 0, `${device.name}: Draw by ${device.touch ? "tap" : "click"} paints ${face} exactly`, `${differ} differ, first at ${first}`);
      const blocks = await screenShowsBlocks(page, layout.zoom);
      check(blocks.exact, `${device.name}: the screen shows every picture pixel as an exact ${layout.zoom} x ${layout.zoom} block`,
            blocks.detail);
      if (device.touch) await fingerReads(page, device, face, device.name === "phone 390" ? phoneShot : null);
      await page.close();
    }

    // The same tab turned (a phone) or resized (a window): laid out anew at
    // once, the picture exact, and not one call into the core.
    const turns = { 3: [devices[2], { ...devices[4], name: "phone 390 turned in the same tab" }],
                    1: [devices[9], { name: "laptop window made smaller", width: 800, height: 520, ratio: 1, zoom: 1 }] };
    if (turns[ratio]) {
      const [from, to] = turns[ratio];
      const page = await open(browser, from);
      await press(page, from, "#draw");
      await page.waitForFunction(() => window.coreCalls._hsv_warm_up >= 1 && window.coreCalls._hsv_draw >= 1);
      const calls = await page.evaluate(() => JSON.stringify(window.coreCalls));
      await page.setViewport({ width: to.width, height: to.height, deviceScaleFactor: 0, isMobile: !!to.touch, hasTouch: !!to.touch });
      const layout = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done({
        zoom: Number(document.getElementById("window").dataset.zoom), calls: JSON.stringify(window.coreCalls) }))));
      check(layout.zoom === to.zoom, `${to.name}: zoom ${to.zoom} by the next frame`, String(layout.zoom));
      check(layout.calls === calls, `${to.name}: no call into the core`, `${calls} then ${layout.calls}`);
      const blocks = await screenShowsBlocks(page, to.zoom);
      check(blocks.exact, `${to.name}: exact ${to.zoom} x ${to.zoom} blocks`, blocks.detail);
      await page.close();
    }

    // A phone turned on its side while a finger's readout is kept: the
    // same zoom as the page opened turned, the box over the picture no
    // part of the layout.
    if (ratio === 3) {
      const from = devices[1];
      const turned = { width: from.height, height: from.width };
      const fresh = await open(browser, { ...from, ...turned }, "?draw");
      const expected = Number(await fresh.$eval("#window", (e) => e.dataset.zoom));
      await fresh.close();
      const page = await open(browser, from, "?draw");
      const area = await rectOf(page, "#picture");
      const cdp = await page.createCDPSession();
      const point = [area.left + (area.width * 430.5) / WIDTH, area.top + (area.height * 150.5) / HEIGHT];  // a side-view pixel
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: point[0], y: point[1], id: 1 }] });
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      const kept = await page.$eval("#readout", (e) => !e.hidden);
      await page.setViewport({ ...turned, deviceScaleFactor: 0, isMobile: true, hasTouch: true, isLandscape: true });
      const zoom = await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(Number(document.getElementById("window").dataset.zoom)))));
      const sideways = await page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth);
      check(kept && zoom === expected && expected > 1,
            `${from.name} turned with a finger's readout kept: zoom ${expected}, as the page opened turned`, `${zoom}, sideways ${sideways}`);
      await page.close();
    }

    // In front of a class: full screen, a slim bar beside the picture.
    for (const device of group.filter((d) => d.name === "projector" || d.name === "laptop 150 %")) {
      const page = await open(browser, device, "?face=GCBM");
      await page.click("#full-screen");
      const on = await page.waitForFunction(() => document.fullscreenElement?.id === "window", { timeout: 5000 })
        .then(() => true, () => false);
      if (!check(on, `${device.name}: "Full screen" shows the window's content full screen`)) { await page.close(); continue; }
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
      const zoom = await page.$eval("#window", (e) => Number(e.dataset.zoom));
      const picture = await rectOf(page, "#picture");
      const bar = await rectOf(page, "#controls");
      const screen = await page.evaluate(() => [innerWidth, innerHeight]);
      check(zoom >= device.zoom && picture.right <= screen[0] && picture.bottom <= screen[1],
            `${device.name}, full screen: the picture at the largest zoom that fits (${zoom})`);
      check(bar.left >= picture.right || bar.right <= picture.left,
            `${device.name}, full screen: the controls stand beside the picture, never over it`);
      await page.click("#draw");
      await page.waitForFunction(() => document.getElementById("announcer").textContent.startsWith("Both diagrams"));
      check(diagramDifferences(await canvasPixels(page), pictures.GCBM).differ === 0, `${device.name}, full screen: Draw paints GCBM exactly`);
      const blocks = await screenShowsBlocks(page, zoom);
      check(blocks.exact, `${device.name}, full screen: exact ${zoom} x ${zoom} blocks`, blocks.detail);
      const sample = words.GCBM.samples.find((s) => s.x === 400 && s.y === 152);
      await page.mouse.move(picture.left + ((sample.x + 0.5) * picture.width) / WIDTH,
                            picture.top + ((sample.y + 0.5) * picture.height) / HEIGHT);
      const shown = await page.$eval("#readout", (e) => (e.hidden ? "" : e.textContent));
      check(shown === sample.readout, `${device.name}, full screen: the readout under the pointer`, JSON.stringify(shown));
      await page.click("#full-screen");
      const off = await page.waitForFunction(() => !document.fullscreenElement, { timeout: 5000 }).then(() => true, () => false);
      check(off && (await page.$eval("#window", (e) => Number(e.dataset.zoom))) === device.zoom,
            `${device.name}: "Leave full screen" comes back to zoom ${device.zoom}`);
      await page.close();
    }
  } finally {
    await close();
  }
}
finish("device");
