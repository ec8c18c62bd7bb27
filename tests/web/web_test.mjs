// The web edition in a real browser: Debian's Chromium, headless, driven by
// puppeteer-core. Every diagram pixel of every face against the native
// build's rendering, the page opened from disk with no request made, the
// readout, the keyboard probe, the accessibility tree, the saved PNG (1:1
// and enlarged for slides), the address's face, the page printed on A4 and
// Letter, a device pixel ratio of 2 and the dark colour scheme.
//
//   node web_test.mjs SITE_DIR REFERENCE_DIR [SCREENSHOT]
//
// REFERENCE_DIR holds what hsv_web_reference wrote; SCREENSHOT, if given,
// receives a picture of the page after a Draw, and SCREENSHOT-found.png one
// with orange found.
import { execFileSync } from "node:child_process";
import { cpSync, readFileSync, readdirSync, existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import {
  HEIGHT, WIDTH, blockDifferences, canvasPixels, captionsShow, check, clipboardPicture, decodePng, decodeScreenshot,
  diagramDifferences as differencesFrom, finish, launchChromium, loadReference, marksNear,
} from "./browser.mjs";

const [site, referenceDir, screenshot] = process.argv.slice(2);
if (!site || !referenceDir) {
  console.error("usage: node web_test.mjs SITE_DIR REFERENCE_DIR [SCREENSHOT]");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(site, "index.html")).href;
const { words, faces, pictures: reference } = loadReference(referenceDir);
const diagramDifferences = (pixels, face) => differencesFrom(pixels, reference[face]);

const { browser, profile, close } = await launchChromium();
const requests = [];  // every request that is not file: or data:

async function open({ query = "", scale = 1, scheme = "light" } = {}) {
  const page = await browser.newPage();
  page.on("request", (request) => { if (!/^(file|data):/.test(request.url())) requests.push(request.url()); });
  page.on("pageerror", (error) => check(false, "the page runs without an error", error.message));
  page.on("console", (message) => { if (message.type() === "error") check(false, "nothing is logged as an error", message.text()); });
  await page.setViewport({ width: 800, height: 520, deviceScaleFactor: scale });
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
  await page.goto(pageUrl + query);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  return page;
}

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const announced = (page) => page.waitForFunction(() => document.getElementById("announcer").textContent !== "")
  .then(() => text(page, "#announcer"));
async function clickAndHear(page, selector) {
  await page.$eval("#announcer", (e) => { e.textContent = ""; });
  await page.click(selector);
  return announced(page);
}
const checkedIndicator = (page) => page.$$eval("#indicators input", (all) => all.findIndex((i) => i.checked));

try {
  // --- Every face, pixel for pixel; what is said as it is chosen and drawn.
  {
    const page = await open();
    check(captionsShow(await canvasPixels(page)) && diagramDifferences(await canvasPixels(page), "MRYG").differ > 0,
          "before the first Draw: white with the two captions, no diagram");
    for (const [k, face] of faces.entries()) {
      const chosen = await clickAndHear(page, `#face-${face}`);
      check(chosen === words[face].chosen && (await checkedIndicator(page)) === k,
            `${face}: the face is announced and its indicator alone is checked`, chosen);
      const timed = await page.evaluate(() => {
        const start = performance.now();
        document.getElementById("draw").click();
        const pixels = document.getElementById("picture").getContext("2d").getImageData(400, 152, 1, 1).data;
        return { ms: performance.now() - start, painted: pixels[0] !== 255 || pixels[1] !== 255 || pixels[2] !== 255 };
      });
      check(timed.painted, `${face}: the canvas holds the new pixels when Draw's handler returns`);
      const pixels = await canvasPixels(page);
      const { differ, first } = diagramDifferences(pixels, face);
      check(differ === 0, `${face}: every diagram pixel equals the native rendering`, `${differ} differ, first at ${first}`);
      check(captionsShow(pixels), `${face}: the captions stay, black on white`);
      check((await text(page, "#announcer")) === words[face].drawn, `${face}: "${words[face].drawn}" is announced`);
    }
    // Drawing twice gives the same picture.
    const before = await canvasPixels(page);
    await page.click("#draw");
    check(Buffer.compare(before, await canvasPixels(page)) === 0, "a second Draw gives the same picture");

    // --- The readout under the pointer, for the last Draw's face.
    const face = faces[faces.length - 1];
    // The pointer on each pixel's centre, through whatever zoom the layout chose.
    const box = await (await page.$("#picture")).boundingBox();
    for (const sample of words[face].samples) {
      await page.mouse.move(box.x + ((sample.x + 0.5) * box.width) / WIDTH, box.y + ((sample.y + 0.5) * box.height) / HEIGHT);
      const shown = await page.$eval("#readout", (e) => (e.hidden ? "" : e.textContent));
      check(shown === sample.readout, `readout at (${sample.x}, ${sample.y}): ${sample.readout ? "the core's words" : "none"}`,
            JSON.stringify(shown));
    }
    // A pixel of one diagram points to where its colour lies in the other:
    // the readout's last line names a pixel, and a mark stands there.
    // (160, 175) has hue 330, which the last Draw (BMRY) has in view.
    for (const [x, y, other] of [[160, 175, "Stranski ris"], [400, 152, "Tloris"]]) {
      await page.mouse.move(box.x + ((x + 0.5) * box.width) / WIDTH, box.y + ((y + 0.5) * box.height) / HEIGHT);
      const shown = await page.$eval("#readout", (e) => e.textContent);
      const last = shown.split("\n")[2] ?? "";
      const named = /at pixel \((\d+), (\d+)\)/.exec(last);
      const marks = await canvasPixels(page, "marks");
      const k = (await page.$eval("#marks", (c) => c.width)) / WIDTH;
      const near = named ? marksNear(marks, k, Number(named[1]), Number(named[2])) : 0;
      check(last.startsWith(`${other}: `) && named && near > 20,
            `the readout at (${x}, ${y}) says where its colour lies in ${other}, and a mark stands there`, JSON.stringify(shown));
    }
    await page.mouse.move(700, 500);

    // --- The keyboard: Tab order, the probe, what it says, its ring.
    {
      const fresh = await open();  // Tab from the start of a page just opened
      const order = [];
      for (let k = 0; k < 8; ++k) {
        await fresh.keyboard.press("Tab");
        order.push(await fresh.evaluate(() => document.activeElement.id));
      }
      const expectedOrder = ["picture", "draw", ...faces.map((f) => `face-${f}`)];
      check(JSON.stringify(order) === JSON.stringify(expectedOrder), "Tab goes through the controls in the desktop's order",
            order.join(" "));
      await fresh.close();
    }
    await page.focus("#picture");
    const picture = await canvasPixels(page);
    const probeSteps = [
      ["Home", [], 120, 152], ["ArrowRight", [], 121, 152], ["ArrowDown", ["Shift"], 121, 162],
      ["ArrowLeft", ["Shift"], 111, 162],
    ];
    for (const [key, modifiers, x, y] of probeSteps) {
      await page.$eval("#announcer", (e) => { e.textContent = ""; });
      for (const m of modifiers) await page.keyboard.down(m);
      await page.keyboard.press(key);
      for (const m of modifiers) await page.keyboard.up(m);
      const said = await announced(page);
      const expected = words[face].samples.find((s) => s.x === x && s.y === y);
      const name = `${modifiers.length ? modifiers.join("+") + "+" : ""}${key}`;
      check(said === expected.probe, `${name}: the probe at (${x}, ${y}) says its readout in one line`, said);
      const box = await page.$eval("#readout", (e) => (e.hidden ? "" : e.textContent));
      check(box === expected.readout, `${name}: the readout box shows at the probe`, JSON.stringify(box));
    }
    for (let k = 0; k < 11; ++k) await page.keyboard.press("ArrowLeft");
    await page.keyboard.down("Shift");
    for (let k = 0; k < 12; ++k) await page.keyboard.press("ArrowLeft");
    await page.keyboard.up("Shift");
    await page.$eval("#announcer", (e) => { e.textContent = ""; });
    await page.keyboard.press("ArrowLeft");
    const edge = words[face].samples.find((s) => s.x === 0 && s.y === 162).probe;
    const held = await announced(page);
    check(held === edge, "held against the edge, the probe stays in the picture and says so again", held);
    const marks = await canvasPixels(page, "marks");
    let ring = 0;
    for (let k = 3; k < marks.length; k += 4) ring += marks[k] !== 0;
    check(ring > 20 && Buffer.compare(picture, await canvasPixels(page)) === 0,
          "the probe's ring is drawn over the picture, never into it", `${ring} ring pixels`);

    // --- The accessibility tree, as a screen reader gets it.
    const cdp = await page.createCDPSession();
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    const role = (n) => n.role?.value;
    const name = (n) => n.name?.value;
    const property = (n, p) => n.properties?.find((q) => q.name === p)?.value?.value;
    const buttons = nodes.filter((n) => role(n) === "button").map(name);
    check(["Draw", ...faces].every((b) => buttons.includes(b)), "Draw and the six face buttons are buttons", buttons.join(", "));
    const group = nodes.find((n) => role(n) === "radiogroup");
    const radios = nodes.filter((n) => role(n) === "radio");
    check(group && name(group) === "Front face" && radios.length === 6 &&
          radios.every((r, k) => name(r) === `Front face ${faces[k]}` && property(r, "disabled") === true) &&
          radios.filter((r) => property(r, "checked") === "true").map(name).join() === `Front face ${face}`,
          "a group of six disabled radio buttons, the chosen face's checked", radios.map(name).join(", "));
    const image = nodes.find((n) => role(n) === "image" && name(n) === "Diagrams");
    check(image && /HSV hexcone/.test(image.description?.value ?? ""), "the drawing area is an image named Diagrams, described");
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const textUnder = (n) => role(n) === "StaticText" ? name(n) : (n.childIds ?? []).map((c) => byId.get(c)).filter(Boolean).map(textUnder).join("");
    const liveTexts = nodes.filter((n) => property(n, "live") === "polite").map(textUnder);
    check(liveTexts.includes(edge), "a polite live region holds the last probe readout", JSON.stringify(liveTexts));

    // --- Save PNG: a download of exactly the page's picture.
    const downloads = join(profile, "downloads");
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await page.click("#save");
    const saved = join(downloads, `hsv-${face}.png`);
    for (let k = 0; k < 100 && !existsSync(saved); ++k) await new Promise((r) => setTimeout(r, 100));
    if (check(existsSync(saved), `Save PNG downloads hsv-${face}.png`, readdirSync(downloads, { withFileTypes: false }).join())) {
      const png = await decodePng(page, readFileSync(saved));
      check(png.width === WIDTH && png.height === HEIGHT && Buffer.compare(png.data, picture) === 0,
            "the saved PNG holds exactly the page's picture, captions included, no probe ring");
    }
    // --- Save PNG for slides: the sizes offered, and 4x in exact 4 x 4 blocks.
    const sizes = await page.$$eval("#save-size option", (all) => all.map((o) => o.textContent));
    check(JSON.stringify(sizes) === JSON.stringify([1, 2, 4, 8].map((k) => `${k}x, ${WIDTH * k} x ${HEIGHT * k}`)),
          "Save PNG offers 1x, 2x, 4x and 8x, each with its size", sizes.join(" | "));
    await page.select("#save-size", "4");
    await page.click("#save");
    const slide = join(downloads, `hsv-${face}-4x.png`);
    for (let k = 0; k < 100 && !existsSync(slide); ++k) await new Promise((r) => setTimeout(r, 100));
    if (check(existsSync(slide), `at 4x Save PNG downloads hsv-${face}-4x.png`, readdirSync(downloads).join())) {
      const large = decodeScreenshot(readFileSync(slide));
      check(large.width === WIDTH * 4 && large.height === HEIGHT * 4 && blockDifferences(large, picture, 4, 0, 0) === 0,
            "the 4x PNG is 2148 x 1200, each picture pixel an exact 4 x 4 block", `${large.width} x ${large.height}`);
      check((await text(page, "#status")) === `Saved as hsv-${face}-4x.png (2148 x 1200).`, "and the page says so",
            await text(page, "#status"));
    }
    // --- Copy, with 4x still chosen for Save: the clipboard where the
    // browser allows it, 1:1, a plain word where not.
    await page.click("#copy");
    await page.waitForFunction(() => /clipboard/.test(document.getElementById("status").textContent));
    const copied = await text(page, "#status");
    // Chromium puts it there (as the solids' Copy does): under CI a refusal fails.
    const copiedRe = process.env.CI ? /^The picture is on the clipboard\.$/
      : /^(The picture is on the clipboard\.|This browser does not let the page put a picture on the clipboard here; use Save PNG instead\.)$/;
    check(copiedRe.test(copied), "Copy says plainly whether the picture is on the clipboard", copied);
    if (copied.startsWith("The picture is on the clipboard") || process.env.CI) {
      const copiedPicture = await clipboardPicture(browser, page);
      check(!copiedPicture.unreadable && Buffer.compare(copiedPicture.data, picture) === 0,
            "the clipboard holds image/png of exactly the picture", copiedPicture.unreadable ?? "");
    }
    if (screenshot) await page.screenshot({ path: screenshot });
    await page.close();
  }

  // --- The face from the address; an unknown one is a visible note.
  {
    const page = await open({ query: "?face=cbmr" });
    check((await checkedIndicator(page)) === 4 && (await text(page, "#status")) === "" &&
          diagramDifferences(await canvasPixels(page), "CBMR").differ === 0 &&
          (await text(page, "#printed-face")).includes("CBMR"),
          "?face=cbmr opens with CBMR chosen and drawn, as if Draw had been pressed");
    await page.click("#draw");
    check(diagramDifferences(await canvasPixels(page), "CBMR").differ === 0, "and Draw shows CBMR");
    await page.close();
    const unknown = await open({ query: "?face=XYZW" });
    const note = await text(unknown, "#status");
    check((await checkedIndicator(unknown)) === 0 && /XYZW/.test(note) && diagramDifferences(await canvasPixels(unknown), "MRYG").differ === 0,
          "an unknown ?face is ignored with a visible note, and the page draws MRYG", note);
    await unknown.close();
    const asked = await open({ query: "?draw" });
    check(diagramDifferences(await canvasPixels(asked), "MRYG").differ === 0, "?draw opens drawn");
    await asked.close();
    const plain = await open();
    check(diagramDifferences(await canvasPixels(plain), "MRYG").differ > 0, "with nothing in the address the picture waits for Draw");
    await plain.close();
  }

  // --- Where is this colour? Typed, refused, found, taken away, chosen, and
  // from the address; marked over the picture, never in it.
  {
    const page = await open();
    await page.click("#draw");
    const before = await canvasPixels(page);
    await page.focus(`#face-${faces[faces.length - 1]}`);
    await page.keyboard.press("Tab");
    check((await page.evaluate(() => document.activeElement.id)) === "colour", "Tab after the face buttons reaches the field");
    // Opaque pixels of the marks' canvas near each picture pixel (within 8 of
    // its pixels), and anywhere else.
    const markPixels = async (points) => {
      const marks = await canvasPixels(page, "marks");
      const { width, height } = await page.$eval("#marks", (c) => ({ width: c.width, height: c.height }));
      const k = width / WIDTH;
      const near = points.map(() => 0);
      let elsewhere = 0;
      for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
          if (marks[(y * width + x) * 4 + 3] === 0) continue;
          const at = points.findIndex((p) => Math.abs(x / k - (p.x + 0.5)) <= 9 && Math.abs(y / k - (p.y + 0.5)) <= 9);
          if (at >= 0) ++near[at];
          else ++elsewhere;
        }
      return { near, elsewhere };
    };
    await page.type("#colour", "blurple");
    await page.keyboard.press("Enter");
    const refused = await text(page, "#colour-problem");
    const field = async () => page.$eval("#colour", (e) => ({ invalid: e.getAttribute("aria-invalid"),
      describedBy: e.getAttribute("aria-describedby"), bottom: e.getBoundingClientRect().bottom, left: e.closest("form").getBoundingClientRect().left }));
    const problemBox = async () => page.$eval("#colour-problem", (e) => (e.hidden ? null : e.getBoundingClientRect().toJSON()));
    let entry = await field();
    let box = await problemBox();
    check(/^A colour is #RRGGBB, RRGGBB or #RGB/.test(refused) && (await page.$eval("#found", (e) => e.hidden)) &&
          (await markPixels([])).elsewhere === 0 && (await text(page, "#status")) === "" && entry.invalid === "true" &&
          entry.describedBy === "colour-problem" && box && box.top >= entry.bottom - 1 && box.top - entry.bottom < 24 &&
          Math.abs(box.left - entry.left) < 2,
          "a colour that is none gets one sentence of what is accepted right under the field, which is marked invalid and described by it; no mark",
          `${refused} ${JSON.stringify({ entry, box })}`);
    await page.$eval("#colour", (e) => { e.value = ""; });
    await page.$eval("#announcer", (e) => { e.textContent = ""; });
    await page.type("#colour", "orange");
    await page.keyboard.press("Enter");
    const words = await text(page, "#found");
    const said = await announced(page);
    const places = [...words.matchAll(/pixel \((\d+), (\d+)\)/g)].map((m) => ({ x: Number(m[1]), y: Number(m[2]) }));
    check(words.startsWith("Tloris: H 38.82\u00b0, S 1.0000, V 1, at pixel (210, 80): on the edge of the hexcone's top " +
                           "face, at V 1 and S 1. The plan view draws saturation as the distance from the centre over 115") &&
          words.includes("\nStranski ris: H 38.82\u00b0, L 0.5000, S 1.0000: on the surface of the double hexcone itself, " +
                         "at S 1. The side view draws it at pixel (416, 152), lower cone, front face") &&
          said === words.replace("\n", " ") && (await text(page, "#status")) === "",
          "orange: the page says where it lies in both diagrams, and the live region says it", JSON.stringify(words));
    // The found colour's mark is round: along a diagonal it stands as far
    // out as along a row, and the square's corner there is empty.
    const round = await page.evaluate(([x, y]) => {
      const marks = document.getElementById("marks");
      const k = marks.width / 537;
      const data = marks.getContext("2d").getImageData(0, 0, marks.width, marks.height).data;
      const drawn = (px, py) => data[(Math.round(py) * marks.width + Math.round(px)) * 4 + 3] > 128;
      const cx = (x + 0.5) * k - 0.5, cy = (y + 0.5) * k - 0.5;
      let d = 1;
      while (d < 20 * k && !drawn(cx + d, cy)) ++d;
      const diagonal = [0, 1, 2].some((e) => drawn(cx + (d + e) / Math.SQRT2, cy + (d + e) / Math.SQRT2));
      return { d, diagonal, corner: drawn(cx + d + 1, cy + d + 1) };
    }, [places[0].x, places[0].y]);
    check(round.d < 20 * 2 && round.diagonal && !round.corner && (await page.$eval("#found-legend", (e) => !e.hidden)),
          "the found colour's mark is a round ring, not a square, and a line under its words says which mark is which",
          JSON.stringify(round));
    const shown = await markPixels(places);
    check(places.length === 2 && shown.near.every((n) => n > 20) && shown.elsewhere === 0 &&
          Buffer.compare(before, await canvasPixels(page)) === 0,
          "a mark over each pixel the words name, none elsewhere, the picture's pixels unchanged", JSON.stringify(shown));
    await page.focus("#colour");
    await page.keyboard.press("Escape");
    check((await markPixels([])).elsewhere === 0 && (await page.$eval("#found", (e) => e.hidden)), "Escape takes the marks away");
    // The browser's chooser, as a user's pick sets it.
    await page.$eval("#colour-chooser", (e) => {
      e.value = "#4080c0";
      e.dispatchEvent(new Event("input", { bubbles: true }));
    });
    const chosen = await markPixels([{ x: 54, y: 190 }]);
    check(chosen.near[0] > 20 && chosen.elsewhere === 0 && (await page.$eval("#colour", (e) => e.value)) === "#4080C0" &&
          (await text(page, "#found")).includes("GCBM brings that face to the front"),
          "the colour chooser's colour is marked as it changes: #4080C0 on the plan view, its face named", JSON.stringify(chosen));
    // A typed colour found: the chooser shows it. Then a refusal takes the result away.
    const find = async (typed) => {
      await page.$eval("#colour", (e, value) => { e.value = value; }, typed);
      await page.focus("#colour");
      await page.keyboard.press("Enter");
    };
    await find("teal");
    check((await page.$eval("#colour-chooser", (e) => e.value)) === "#008080" && (await markPixels([])).elsewhere > 20,
          "a colour typed and found is the chooser's colour too: teal, #008080");
    await find("rgb(1 2)");
    entry = await field();
    check((await page.$eval("#found", (e) => e.hidden)) && (await markPixels([])).elsewhere === 0 && entry.invalid === "true"
          && (await problemBox()) !== null, "a refusal after a colour found takes its words and its marks away");
    // CSS's own notations, each found as the browser's own style engine reads it.
    const notations = ["rgb(255 128 0)", "rgb(255, 128, 0)", "rgba(10%, 20%, 30%, 0.5)", "rgb(12.6 300 -4 / 40%)",
                       "hsl(30 100% 50%)", "hsl(30, 100%, 50%)", "hsla(200, 40%, 70%, 0.9)", "hsl(0.75turn 80% 35%)",
                       "hsl(1.2rad 55 61)", "hsl(250grad 30% 80%)", "hwb(30 0% 0%)", "hwb(200 20% 30%)", "hwb(90 70% 50%)",
                       "HSL(300DEG 100% 25%)"];
    const differ = [];
    for (const notation of notations) {
      await find(notation);
      const got = await page.$eval("#colour-chooser", (e) => e.value);
      const css = await page.evaluate((value) => {
        const probe = document.createElement("div");
        probe.style.color = value;
        document.body.append(probe);
        const [r, g, b] = getComputedStyle(probe).color.match(/[\d.]+/g).map(Number);
        probe.remove();
        return `#${[r, g, b].map((c) => Math.round(c).toString(16).padStart(2, "0")).join("")}`;
      }, notation);
      if (got !== css || (await page.$eval("#found", (e) => e.hidden))) differ.push(`${notation}: ${got}, the browser ${css}`);
    }
    check(differ.length === 0, "rgb(), hsl() and hwb() in both their forms are found as the browser's own style engine reads them",
          differ.join("; "));
    // Thousands of notations and every colour name, each found as exact
    // arithmetic gives it (worked out here with whole-number fractions: CSS's
    // own conversion, each channel to the nearest byte, a half up), and as
    // the browser's style engine reads it wherever that engine's arithmetic
    // lands on the exact value; a name as the engine reads it, always.
    const generated = [];
    for (let h = 0; h < 360; h += 7)
      for (const sat of [0, 13, 25, 50, 75, 100]) for (const light of [10, 25, 50, 75, 90]) generated.push(`hsl(${h} ${sat}% ${light}%)`);
    for (let h = 0; h < 360; h += 7)
      for (const w of [0, 10, 25, 40, 60]) for (const b of [0, 10, 25, 40, 60]) generated.push(`hwb(${h} ${w}% ${b}%)`);
    for (let k = 0; k <= 200; ++k) generated.push(`rgb(${k / 2}% 0% 0%)`);
    const names = [...readFileSync(new URL("../../picture/colour_names.cpp", import.meta.url), "utf8").matchAll(/\{"([a-z]+)", 0x/g)]
      .map((m) => m[1]);
    const read = await page.evaluate((list) => list.map((value) => {
      const field = document.getElementById("colour");
      field.value = value;
      field.form.requestSubmit();
      const ours = document.getElementById("found").hidden ? "refused" : document.getElementById("colour-chooser").value;
      const probe = document.createElement("div");
      probe.style.color = value;
      document.body.append(probe);
      const [r, g, b] = getComputedStyle(probe).color.match(/[\d.]+/g).map(Number);
      probe.remove();
      return [value, ours, `#${[r, g, b].map((c) => Math.round(c).toString(16).padStart(2, "0")).join("")}`];
    }), [...generated, ...names]);
    // Exact: fractions of BigInts; a byte is floor(255 x + 1/2).
    const fraction = (n, d = 1n) => ({ n: BigInt(n), d: BigInt(d) });
    const add = (a, b) => fraction(a.n * b.d + b.n * a.d, a.d * b.d);
    const times = (a, b) => fraction(a.n * b.n, a.d * b.d);
    const less = (a, b) => a.n * b.d < b.n * a.d;
    const least = (...values) => values.reduce((m, v) => (less(v, m) ? v : m));
    const most = (...values) => values.reduce((m, v) => (less(m, v) ? v : m));
    const one = fraction(1), zero = fraction(0);
    const byte = (x) => {
      const c = most(zero, least(one, x));
      const v = (2n * 255n * c.n + c.d) / (2n * c.d);
      return Number(v).toString(16).padStart(2, "0");
    };
    const hslChannels = (h, sat, light) => {
      const a = times(sat, least(light, add(one, times(light, fraction(-1)))));
      return [0, 8, 4].map((n) => {
        const k = fraction((30 * n + h) % 360, 30);
        const m = most(fraction(-1), least(add(k, fraction(-3)), add(fraction(9), times(k, fraction(-1))), one));
        return add(light, times(a, times(m, fraction(-1))));
      });
    };
    const exactOf = (value) => {
      const numbers = value.match(/[\d.]+/g).map(Number);
      let channels;
      if (value.startsWith("hsl")) {
        channels = hslChannels(numbers[0], fraction(numbers[1], 100), fraction(numbers[2], 100));
      } else if (value.startsWith("hwb")) {
        const [h, w, b] = numbers;
        channels = w + b >= 100 ? Array(3).fill(fraction(w, w + b))
          : hslChannels(h, one, fraction(1, 2)).map((c) => add(times(c, fraction(100 - w - b, 100)), fraction(w, 100)));
      } else {
        channels = [fraction(numbers[0] * 2, 200), zero, zero];
      }
      return `#${channels.map(byte).join("")}`;
    };
    const wrong = [], engineOff = [];
    for (const [value, ours, engine] of read) {
      if (names.includes(value)) {
        if (ours !== engine) wrong.push(`${value}: ${ours}, the browser ${engine}`);
        continue;
      }
      const exact = exactOf(value);
      if (ours !== exact) wrong.push(`${value}: ${ours}, exactly ${exact}`);
      else if (engine !== exact) engineOff.push(`${value} (${engine})`);
    }
    check(names.length === 148 && wrong.length === 0 && engineOff.length < generated.length / 50,
          `${generated.length} notations found as exact arithmetic gives them, the same as the browser's style engine for all but the ` +
          `${engineOff.length} where its own arithmetic falls off a half; all ${names.length} colour names as the engine reads them`,
          wrong.slice(0, 12).join("; "));
    if (engineOff.length) console.log(`note: the style engine's arithmetic falls off the exact half at ${engineOff.join(", ")}`);
    // Text after a NUL is part of what was typed: no colour, as CSS takes it.
    await find("red\u0000blue");
    check(await page.$eval("#found", (e) => e.hidden), "\"red\\0blue\" is no colour (the NUL does not end it)");
    await page.close();
    const linked = await open({ query: "?colour=%23FFA500" });
    check((await text(linked, "#found")).startsWith("Tloris: H 38.82") && diagramDifferences(await canvasPixels(linked), "MRYG").differ === 0,
          "?colour=%23FFA500 opens drawn, with orange found");
    await linked.click("#draw");
    await linked.mouse.move(790, 510);
    if (screenshot) await linked.screenshot({ path: screenshot.replace(/\.png$/, "-found.png") });
    await linked.close();
    const unknown = await open({ query: "?colour=blurple" });
    const note = await text(unknown, "#status");
    check(/^There is no colour "blurple"\./.test(note) && (await unknown.$eval("#found", (e) => e.hidden))
          && !(await unknown.evaluate(() => new URLSearchParams(location.search).has("colour"))),
          "an unknown ?colour is left aside with a visible note, and taken out of the address", note);
    // A colour found goes into the address in place, and out when it goes.
    await unknown.$eval("#colour", (field) => { field.value = ""; });
    await unknown.type("#colour", "teal");
    await unknown.keyboard.press("Enter");
    const kept = await unknown.evaluate(() => [new URLSearchParams(location.search).get("colour"), history.length]);
    await unknown.focus("#colour");
    await unknown.keyboard.press("Escape");
    const gone = await unknown.evaluate(() => new URLSearchParams(location.search).has("colour"));
    check(kept[0] === "teal" && !gone, "a colour found is written into the address in place and taken out when cleared",
          JSON.stringify([kept, gone]));
    await unknown.close();
    // A value said back safely: a right-to-left override shown as an
    // escape, 60,000 characters cut to 60 with an ellipsis, the page no wider.
    const long = await open({ query: `?colour=a%E2%80%AEb${"x".repeat(60000)}` });
    const saidBack = await text(long, "#status");
    const widths = await long.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
    check(saidBack.startsWith("There is no colour \"a\\u{202E}bxxx") && saidBack.includes("x\u2026\"") && saidBack.length < 160
          && !saidBack.includes("\u202e") && widths[0] <= widths[1],
          "a 60,000-character ?colour with an override in it is said back escaped and cut, and the page is no wider", `${saidBack.slice(0, 100)} ${widths}`);
    await long.close();
  }

  // --- On paper, A4 and Letter: the picture across the sheet as one image
  // that is not to be smoothed, the face named under it, and no control.
  {
    const page = await open({ query: "?face=GCBM" });
    await page.click("#draw");
    const pixels = await canvasPixels(page);
    const folder = mkdtempSync(join(tmpdir(), "hsv-print-"));
    for (const [format, sheetInches] of [["A4", 210 / 25.4], ["Letter", 8.5]]) {
      const file = join(folder, `${format}.pdf`);
      writeFileSync(file, await page.pdf({ format }));
      const run = (tool, ...args) => execFileSync(tool, args, { encoding: "utf8" });
      const pages = /^Pages:\s+(\d+)/m.exec(run("pdfinfo", file))?.[1];
      // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
      const images = run("pdfimages", "-list", file).trim().split("\n").slice(2).map((line) => line.trim().split(/\s+/));
      const [image] = images;
      const width = Number(image?.[3]), height = Number(image?.[4]), ppi = Number(image?.[12]);
      // The printable width at the narrowest margins a browser prints with (1 cm).
      const printable = sheetInches - 2 / 2.54;
      check(pages === "1" && images.length === 1 && width % WIDTH === 0 && height === (width / WIDTH) * HEIGHT &&
            image[9] === "no" && width / ppi >= 0.8 * printable,
            `printed on ${format}: one page, the picture one image marked not to be smoothed, ` +
            `${(width / ppi).toFixed(2)} of ${printable.toFixed(2)} inches wide`, images.map((i) => i.join(" ")).join("; "));
      // Chromium's printing passes images through its colour management,
      // which moves a few channel values by one; none may move further.
      run("pdfimages", "-png", file, join(folder, format));
      const embedded = decodeScreenshot(readFileSync(join(folder, `${format}-000.png`)));
      const k = width / WIDTH;
      let moved = 0, far = 0;
      for (let y = 0; y < embedded.height; ++y)
        for (let x = 0; x < embedded.width; ++x)
          for (let c = 0; c < 3; ++c) {
            const d = Math.abs(embedded.data[(y * embedded.width + x) * 4 + c] -
                               pixels[(Math.floor(y / k) * WIDTH + Math.floor(x / k)) * 4 + c]);
            moved += d === 1;
            far += d > 1;
          }
      check(embedded.width === width && far === 0 && moved < 0.001 * embedded.width * embedded.height * 3,
            `printed on ${format}: the image is the canvas's picture in ${k} x ${k} blocks, ` +
            `${moved} channel values moved by one by the browser's colour management`, `${far} moved further`);
      const printed = run("pdftotext", file, "-").trim();
      check(printed === "Front face GCBM: green to cyan, cyan to blue, blue to magenta (left to right).",
            `printed on ${format}: the face named, and no button, indicator or other line`, JSON.stringify(printed));
    }
    // A found colour prints with its marks over the picture, and the
    // explanation, when open, after it.
    const found = await open({ query: "?colour=%23FFA500&face=GCBM" });
    await found.click("#explain");
    const words = await text(found, "#found");
    const file = join(folder, "found.pdf");
    writeFileSync(file, await found.pdf({ format: "A4" }));
    const run = (tool, ...args) => execFileSync(tool, args, { encoding: "utf8" });
    const listed = run("pdfimages", "-list", file).trim().split("\n").slice(2).map((line) => line.trim().split(/\s+/));
    const printed = run("pdftotext", file, "-").replace(/\s+/g, " ");
    const explained = await found.$eval("#explanation p", (e) => e.textContent);
    run("pdfimages", "-png", file, join(folder, "found"));
    // The marks print as a second image, with its transparency, over the picture.
    const masks = listed.filter((i) => i[2] === "smask");
    check(listed.filter((i) => i[2] === "image").length === 2 && masks.length >= 1 && printed.includes(words.split("\n")[0].slice(0, 60))
          && printed.includes("What the diagrams show") && printed.includes(explained.slice(0, 60)),
          "printed with a colour found: the picture and its marks over it, the found words, and the explanation that is open",
          `${listed.map((i) => i.join(" ")).join("; ")} | ${printed.slice(0, 300)}`);
    await found.close();
    rmSync(folder, { recursive: true, force: true });
    await page.close();
  }

  // --- On screen: 1:1 at a device pixel ratio of 1, exact 2 x 2 blocks at 2;
  // the dark colour scheme leaves the picture as it is.
  for (const [scale, scheme] of [[1, "light"], [2, "light"], [2, "dark"]]) {
    const page = await open({ scale, scheme, query: "?face=YGCB" });
    await page.click("#draw");
    await page.mouse.move(790, 510);
    const pixels = await canvasPixels(page);
    const element = await page.$("#picture");
    const shot = await decodePng(page, await element.screenshot({ type: "png" }));
    let differ = 0;
    for (let y = 0; y < HEIGHT * scale; ++y)
      for (let x = 0; x < WIDTH * scale; ++x) {
        const s = (y * shot.width + x) * 4, p = (Math.floor(y / scale) * WIDTH + Math.floor(x / scale)) * 4;
        if (shot.data[s] !== pixels[p] || shot.data[s + 1] !== pixels[p + 1] || shot.data[s + 2] !== pixels[p + 2]) ++differ;
      }
    const what = `ratio ${scale}, ${scheme} scheme`;
    check(shot.width === WIDTH * scale && shot.height === HEIGHT * scale && differ === 0,
          `${what}: the screen shows each picture pixel as an exact ${scale} x ${scale} block`,
          `${shot.width} x ${shot.height}, ${differ} differ`);
    check(diagramDifferences(pixels, "YGCB").differ === 0 && captionsShow(pixels),
          `${what}: the picture is the native one with black captions on white`);
    if (scheme === "dark") {
      const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      check(background !== "rgb(255, 255, 255)" && background !== "rgb(240, 240, 240)", "the page's own chrome follows the dark scheme",
            background);
    }
    await page.close();
  }

  check(requests.length === 0, "opened from file://, the page made no request but file: and data:", requests.join(" "));
} finally {
  await close();
}

// --- Without WebAssembly (a browser whose JIT is off, as policies and
// Safari's Lockdown Mode turn it off): the page says so plainly.
{
  const jitless = await launchChromium(["--js-flags=--jitless"]);
  try {
    const page = await jitless.browser.newPage();
    await page.goto(pageUrl);
    const said = await page.waitForFunction(() => document.getElementById("status").textContent !== "", { timeout: 15000 })
      .then(() => text(page, "#status"), () => "");
    check(/^This browser runs without WebAssembly, which the drawing needs\. Open the page in another browser, or allow/.test(said) &&
          (await page.$eval("#draw", (b) => b.disabled)), "without WebAssembly, the page says so and what to do; Draw stays off", said);
  } finally {
    await jitless.close();
  }
}

// --- Without the page's own script (blocked, or lost on the way): the
// page, hidden until that script has laid it out, shows all the same.
{
  const copy = mkdtempSync(join(tmpdir(), "hsv-no-script-"));
  cpSync(site, copy, { recursive: true });
  rmSync(join(copy, "page", "hsv.js"));
  const { browser, close } = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(join(copy, "index.html")).href);
    const hidden = await page.$eval("#window", (w) => getComputedStyle(w).visibility);
    const shown = await page.waitForFunction(() => getComputedStyle(document.getElementById("window")).visibility === "visible",
                                             { timeout: 10000 }).then(() => true, () => false);
    check(hidden === "hidden" && shown, "without the page's script, the page shows after a few seconds all the same", hidden);
  } finally {
    await close();
    rmSync(copy, { recursive: true, force: true });
  }
}
finish("web");
