// The colour solids' section of the page in Debian's Chromium: opened by a
// view in the address, its canvas equal to what the native program's
// --export writes for the view the address names, after each of a mouse's
// drag, a finger's, the arrow keys, the controls and a reload; the address
// updated in place; the readout; Save PNG and Copy; a colour found hidden
// and Show it; its words in Slovene; no request of its own; the marks
// between the solid and the diagrams; and the keyboard probe.
//
//   node solids_test.mjs SITE_DIR HSV
//
// HSV is the native program, run here for the view the address names.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { canvasPixels, check, clipboardPicture, decodePng, finish, launchChromium } from "./browser.mjs";
import { canvasShowsExport, solidExportOptions } from "./solid_export.mjs";

const [site, hsv] = process.argv.slice(2);
if (!site || !hsv) {
  console.error("usage: node solids_test.mjs SITE_DIR HSV");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(site, "index.html")).href;
const SIZE = 340;

// The view an address names, as the command line's options; whether the
// canvas holds, pixel for pixel, what --export writes for it.
const exportOptions = (search) => solidExportOptions(search);
const showsTheAddressedView = (page) => canvasShowsExport(page, hsv);

// The centre of the marks drawn on a marks canvas within a region of
// picture pixels, as a picture pixel, or null where none is drawn.
async function markCentre(page, id, region) {
  return page.evaluate((id, { left, top, right, bottom }) => {
    const marks = document.getElementById(id);
    const k = marks.width / Number(document.getElementById(id === "marks" ? "picture" : "solid").width);
    const data = marks.getContext("2d").getImageData(0, 0, marks.width, marks.height).data;
    let count = 0, sx = 0, sy = 0;
    for (let y = Math.floor(top * k); y < bottom * k; ++y)
      for (let x = Math.floor(left * k); x < right * k; ++x)
        if (data[(y * marks.width + x) * 4 + 3]) { ++count; sx += x; sy += y; }
    return count ? { x: Math.round((sx / count + 0.5) / k - 0.5), y: Math.round((sy / count + 0.5) / k - 0.5), count } : null;
  }, id, region);
}
const pixelOf = (pixels, width, { x, y }) => [...pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 3)];
const near = (a, b, reach) => a.every((v, k) => Math.abs(v - b[k]) <= reach);

// The page on the hexcone seen from straight above, in English.
async function fromAbove() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1366, height: 900 });
  await page.goto(`${pageUrl}?lang=en&solid=hsv&azimuth=270&elevation=90`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  await page.waitForFunction(() => document.getElementById("solid-words").textContent !== "");
  return page;
}

// After a Draw, the colour under the mouse on the solid (the hexcone from
// above, its top face all at V 1) is marked in the plan view where that
// view's pixel has nearly its colour; the colour under the mouse in the
// plan view is marked on the solid where the solid's pixel has it; each
// mark goes with the pointer.
async function betweenSolidAndDiagrams() {
  const page = await fromAbove();
  await page.click("#draw");
  const diagrams = await canvasPixels(page, "picture");
  const solid = await canvasPixels(page, "solid");
  const plan = { left: 0, top: 0, right: 240, bottom: 300 };
  const whole = { left: 0, top: 0, right: SIZE, bottom: SIZE };

  await page.evaluate(() => document.getElementById("solid").scrollIntoView());
  const solidBox = await (await page.$("#solid")).boundingBox();
  const shown = [];
  for (const [dx, dy] of [[40, 0], [-25, 60], [0, -50]]) {
    const pixel = { x: 170 + dx, y: 170 + dy };
    await page.mouse.move(solidBox.x + ((pixel.x + 0.5) * solidBox.width) / SIZE, solidBox.y + ((pixel.y + 0.5) * solidBox.height) / SIZE);
    await page.waitForFunction(() => !document.getElementById("solid-readout").hidden);
    const mark = await markCentre(page, "marks", plan);
    shown.push(mark && near(pixelOf(diagrams, 537, mark), pixelOf(solid, SIZE, pixel), 8));
  }
  await page.mouse.move(solidBox.x + solidBox.width / 2, solidBox.y + solidBox.height + 30);
  await page.waitForFunction(() => document.getElementById("solid-readout").hidden);
  check(shown.every(Boolean) && (await markCentre(page, "marks", plan)) === null,
        "a pixel of the solid under the mouse marks its colour in the plan view, where its pixel has that colour; the mark goes with the pointer",
        JSON.stringify(shown));

  await page.evaluate(() => document.getElementById("picture").scrollIntoView());
  const pictureBox = await (await page.$("#picture")).boundingBox();
  const marked = [];
  for (const pixel of [{ x: 150, y: 130 }, { x: 90, y: 200 }, { x: 120, y: 60 }]) {
    await page.mouse.move(pictureBox.x + ((pixel.x + 0.5) * pictureBox.width) / 537, pictureBox.y + ((pixel.y + 0.5) * pictureBox.height) / 300);
    await page.waitForFunction((x) => document.getElementById("readout").textContent.includes(`Tloris`)
                               && document.getElementById("solid-words").textContent.includes("under the pointer"), {}, pixel.x);
    const mark = await markCentre(page, "solid-marks", whole);
    marked.push(mark && near(pixelOf(solid, SIZE, mark), pixelOf(diagrams, 537, pixel), 8));
  }
  const words = await page.$eval("#solid-words", (e) => e.textContent);
  await page.mouse.move(pictureBox.x - 4, pictureBox.y + pictureBox.height + 40);
  await page.waitForFunction(() => !document.getElementById("solid-words").textContent.includes("under the pointer"));
  check(marked.every(Boolean) && /The colour under the pointer is in view on the solid at pixel \(\d+, \d+\)\./.test(words)
        && (await markCentre(page, "solid-marks", whole)) === null,
        "a pixel of the plan view under the mouse marks its colour on the solid, where its pixel has it, and says so; it goes with the pointer",
        `${JSON.stringify(marked)} ${words}`);
  await page.close();
}

// Home and Ctrl with the arrows move a probe over the solid, whose box
// says what is under it; the plain arrows still turn it, the probe's box
// saying what now lies there.
async function keyboardProbe() {
  const page = await fromAbove();
  await page.focus("#solid");
  await page.keyboard.press("Home");
  const saturation = async () => Number((await page.$eval("#solid-readout", (e) => (e.hidden ? "" : e.textContent)))
    .match(/S ([\d.]+)/)?.[1] ?? NaN);
  const steps = [await saturation()];
  await page.keyboard.down("Control");
  await page.keyboard.down("Shift");
  for (let k = 0; k < 6; ++k) {
    await page.keyboard.press("ArrowRight");
    steps.push(await saturation());
  }
  await page.keyboard.up("Shift");
  await page.keyboard.up("Control");
  const unturned = await page.evaluate(() => location.search);
  // Waited for to a deadline generous enough for a loaded machine.
  const spoken = await page.waitForFunction(() => document.getElementById("announcer").textContent.startsWith("HSV hexcone:"),
                                            { timeout: 10000 }).then(() => true, () => false);
  // Along a ray from the axis across the top face, the hexagonal distance grows by equal steps.
  const rises = steps.slice(1).map((s, k) => s - steps[k]);
  check(steps[0] < 0.01 && rises.every((r) => Math.abs(r - rises[0]) < 0.002 && r > 0.05) && unturned.includes("azimuth=270") && spoken,
        "Home puts the probe on the axis (S 0); Ctrl+Shift with an arrow moves it ten pixels, S growing by equal steps, nothing turned; it is spoken",
        steps.join(" "));
  const before = await page.$eval("#solid-readout", (e) => e.textContent);
  await page.keyboard.press("ArrowDown");
  await page.waitForFunction(() => location.search.includes("elevation=85"));
  await page.waitForFunction((old) => document.getElementById("solid-readout").textContent !== old, {}, before);
  const after = await page.$eval("#solid-readout", (e) => (e.hidden ? "" : e.textContent));
  check(/^HSV hexcone: /.test(after), "the plain arrow still tilts it, and the probe's box says what now lies under it", after);
  await page.keyboard.press("Tab");
  check(await page.$eval("#solid-readout", (e) => e.hidden), "the probe goes with the focus");
  await page.close();
}

const { browser, profile, close } = await launchChromium();
const requests = [];

// What the solids show: a disclosure under the solid, and what it says of
// the plan view's edge is what the picture shows: at hue 15 degrees the
// outermost painted pixel is (219, 125) (the next one out is background),
// and the readout gives it S 0.89.
async function whatTheSolidsShow() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(`${pageUrl}?lang=en&solid=hsv&draw`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  await page.click("#solids-explain");
  const shown = await page.evaluate(() => ({
    expanded: document.getElementById("solids-explain").getAttribute("aria-expanded"),
    paragraphs: [...document.querySelectorAll("#solids-explanation p")].map((p) => p.textContent),
  }));
  check(shown.expanded === "true" && shown.paragraphs.length === 4 && shown.paragraphs[0].startsWith("The HSV hexcone:")
        && shown.paragraphs[2].includes("seen along that grey diagonal"),
        "\"What the solids show\" opens: the hexcone, the double hexcone, the cube and the way to the hexcone, the plan view's edge",
        JSON.stringify(shown));
  const [edge, beyond] = await page.evaluate(() => {
    const context = document.getElementById("picture").getContext("2d");
    return [context.getImageData(219, 125, 1, 1).data, context.getImageData(220, 125, 1, 1).data].map((d) => [...d].slice(0, 3));
  });
  const claim = shown.paragraphs[3] ?? "";
  check(claim.includes("(219, 125), has S 0.89") && edge.join() !== "255,255,255" && beyond.join() === "255,255,255",
        "its words on the plan view's edge are the picture's: (219, 125) painted, (220, 125) background", `${edge} ${beyond}`);
  await page.close();
}

try {
  const page = await browser.newPage();
  page.on("request", (request) => { if (!/^(file|data):/.test(request.url())) requests.push(request.url()); });
  page.on("pageerror", (error) => check(false, "the page runs without an error", error.message));
  await page.setViewport({ width: 1366, height: 900, hasTouch: true });
  // An address's values read by the command line's rules: what they refuse
  // is left aside with a visible note saying which and why, the usual
  // view's value shown instead; a key given twice is read from its last.
  await page.goto(`${pageUrl}?solid=hsv&section=NaN&azimuth=&azimuth=0x1F&elevation=1e999&cut=2`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  await page.waitForFunction(() => document.getElementById("solid-words").textContent !== "");
  const refusedNote = await page.$eval("#status", (e) => e.textContent);
  const corrected = await page.evaluate(() => location.search);
  const expectedNotes = ["The address gives azimuth more than once; the last is used.",
    "The address's azimuth=\u201c0x1F\u201d was left aside: not a number of degrees;",
    "The address's elevation=\u201c1e999\u201d was left aside: not a number of degrees from \u221290 to 90;",
    "The address's cut=\u201c2\u201d was left aside: not a level above 0 and at most 1;",
    "The address's section=\u201cNaN\u201d was left aside: not a number of degrees;"];
  const defaultView = await showsTheAddressedView(page);
  check(expectedNotes.every((note) => refusedNote.includes(note)) && /azimuth=20\b/.test(corrected) && /elevation=30\b/.test(corrected)
        && !/cut=|section=/.test(corrected) && defaultView.same,
        "values the command line refuses (NaN, empty, hexadecimal, infinite, a cut of 2) are left aside with a note, the usual view shown",
        `${refusedNote} | ${corrected} | ${defaultView.detail}`);
  // A cut that leaves nothing in sight: left aside, the note naming the
  // smallest cut that shows this view, which the command line names too.
  await page.goto(`${pageUrl}?solid=hsv&cut=1e-7`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  await page.waitForFunction(() => document.getElementById("solid-words").textContent !== "");
  const cutNote = await page.$eval("#status", (e) => e.textContent);
  const cliSmallest = (() => {
    try {
      execFileSync(hsv, ["--export", "-", "--solid", "hsv", "--cut", "1e-7"], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
                                                                            stdio: ["ignore", "ignore", "pipe"] });
      return null;
    } catch (error) {
      return /is ([0-9.]+)\.\n/.exec(String(error.stderr))?.[1] ?? null;
    }
  })();
  check(cliSmallest !== null && cutNote.includes(`cut=\u201c1e-7\u201d was left aside: it leaves nothing of this view in sight, where the smallest cut that leaves a pixel of it is ${cliSmallest}`)
        && !(await page.evaluate(() => location.search)).includes("cut="),
        "?cut=1e-7 is left aside with the smallest cut that shows the view, as the command line names it; the solid shown uncut", cutNote);
  // A slab: cut from above and from below, as --cut and --cut-below draw it;
  // the control from below follows it; an empty slab is left aside with a note.
  await page.goto(`${pageUrl}?solid=hsv&azimuth=20&elevation=10&cut=0.8&cut-below=0.3`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  await page.waitForFunction(() => document.getElementById("solid-words").textContent !== "");
  const slab = await showsTheAddressedView(page);
  const slabWords = await page.$eval("#solid-words", (e) => e.textContent);
  check(slab.same && slabWords.startsWith("The HSV hexcone seen from hue 20\u00b0, 10\u00b0 above, cut at V 0.80, cut below V 0.30.")
        && (await page.$eval("#solid-cut-below", (e) => e.value)) === "30",
        "?cut=0.8&cut-below=0.3 shows the slab as --export writes it, said and set in the control", `${slab.detail} ${slabWords}`);
  await page.goto(`${pageUrl}?solid=hsv&cut=0.3&cut-below=0.5`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  const emptyNote = await page.$eval("#status", (e) => e.textContent);
  check(emptyNote.includes("A cut from below at 0.50 leaves nothing: it must be below the cut from above, at 0.30.")
        && !(await page.evaluate(() => location.search)).includes("cut-below="),
        "an empty slab is left aside with a note saying why", emptyNote);
  await page.goto(`${pageUrl}?solid=hls&azimuth=30&elevation=20&cut=0.5&section=30`);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  await page.waitForFunction(() => document.getElementById("solid-words").textContent !== "");
  const history = await page.evaluate(() => history.length);

  let shown = await showsTheAddressedView(page);
  check(shown.same && await page.$eval("#solids", (e) => !e.hidden),
        "?solid=hls&azimuth=30&elevation=20&cut=0.5&section=30 opens the section on that view, the canvas the one --export writes",
        shown.detail);
  check((await page.$eval("#solid-words", (e) => e.textContent)).startsWith(
    "The HLS double hexcone seen from hue 30\u00b0, 20\u00b0 above, cut at L 0.50, cut through the axis along hues 30\u00b0 and 210\u00b0."),
        "the words say what is in view");
  const controls = await page.evaluate(() => ({
    model: document.querySelector("input[name=solid-model]:checked").value,
    azimuth: document.getElementById("solid-azimuth").getAttribute("aria-valuetext"),
    cut: document.getElementById("solid-cut").value,
    section: document.getElementById("solid-section").checked,
  }));
  check(controls.model === "1" && controls.azimuth === "30 degrees" && controls.cut === "50" && controls.section,
        "the controls show the view, the turn spoken as \"30 degrees\"", JSON.stringify(controls));

  // A mouse's drag: 40 CSS px across and 20 down turn and tilt it.
  await page.evaluate(() => document.getElementById("solid").scrollIntoView());
  let box = await (await page.$("#solid")).boundingBox();
  const middle = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await page.mouse.move(middle.x, middle.y);
  await page.mouse.down();
  await page.mouse.move(middle.x + 40, middle.y + 20, { steps: 8 });
  await page.mouse.up();
  await page.waitForFunction(() => !location.search.includes("azimuth=30&"));
  shown = await showsTheAddressedView(page);
  const degrees = (20 * SIZE) / box.width;  // 40 CSS px at half a degree a picture pixel
  const turned = new URLSearchParams(shown.search);
  check(shown.same && Math.abs(Number(turned.get("azimuth")) - (30 - degrees)) <= 0.5
        && Math.abs(Number(turned.get("elevation")) - (20 + degrees / 2)) <= 0.5,
        "a drag with the mouse turns it across and tilts it up and down; the canvas is the export of the new view", shown.search);
  check(await page.evaluate(() => history.length) === history, "the address follows in place: no new history entry");

  // A finger's drag turns it too, and the page does not scroll under it.
  const scrolled = await page.evaluate(() => window.scrollY);
  const before = shown.search;
  await page.touchscreen.touchStart(middle.x, middle.y);
  for (let k = 1; k <= 6; ++k) await page.touchscreen.touchMove(middle.x - 5 * k, middle.y + 4 * k);
  await page.touchscreen.touchEnd();
  await page.waitForFunction((old) => location.search !== old, {}, before);
  shown = await showsTheAddressedView(page);
  check(shown.same && await page.evaluate(() => window.scrollY) === scrolled,
        "a finger's drag turns it, without scrolling the page", `${shown.search}, ${shown.detail}`);

  // The arrow keys on the picture, and a control.
  await page.focus("#solid");
  const azimuth = Number(new URLSearchParams(shown.search).get("azimuth"));
  await page.keyboard.press("ArrowRight");
  await page.keyboard.down("Shift");
  await page.keyboard.press("ArrowUp");
  await page.keyboard.up("Shift");
  await page.waitForFunction((a) => new URLSearchParams(location.search).get("azimuth") === String((a - 5 + 360) % 360), {}, azimuth);
  shown = await showsTheAddressedView(page);
  check(shown.same, "the arrow keys on the picture turn it, by more with Shift", shown.search);
  await page.click("input[name=solid-model][value='0']");
  await page.focus("#solid-cut");
  await page.keyboard.press("ArrowDown");
  await page.waitForFunction(() => location.search.includes("solid=hsv") && location.search.includes("cut=0.49"));
  shown = await showsTheAddressedView(page);
  check(shown.same, "the model and the level cut, set with real input, show the hexcone cut at V 0.49", shown.search);

  // The readout under the mouse, in the diagrams' box: the model's coordinates of the point seen.
  box = await (await page.$("#solid")).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2 + 4);
  await page.waitForFunction(() => !document.getElementById("solid-readout").hidden);
  const readout = await page.$eval("#solid-readout", (e) => e.textContent);
  check(/^HSV hexcone: H [\d.]+\u00b0, S [\d.]+, V [\d.]+, (side face|top face|face of the level cut|face of the hue section)\nR \d+, G \d+, B \d+ \(#[0-9A-F]{6}\)$/
        .test(readout), "the readout: H, S and V of the point seen, where it is, and its colour", readout);

  // A reload restores the view from the address.
  const kept = await page.evaluate(() => location.search);
  await page.reload();
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  await page.waitForFunction(() => document.getElementById("solid-words").textContent !== "");
  shown = await showsTheAddressedView(page);
  check(shown.same && shown.search === kept, "a reload opens the same view", shown.search);

  // A colour found inside: hidden, then shown by a cut at its level, marked.
  await page.click("#solid-above");
  await page.click("#solid-section");
  await page.$eval("#solid-cut", (e) => { e.value = "100"; e.dispatchEvent(new Event("input")); });
  await page.type("#colour", "#804020");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.getElementById("solid-words").textContent.includes("On the solid it is hidden"));
  check(await page.$eval("#solid-show", (e) => !e.hidden), "#804020, inside the hexcone, is hidden, and Show it is offered");
  await page.click("#solid-show");
  await page.waitForFunction(() => document.getElementById("solid-words").textContent.includes("in view at pixel"));
  const words = await page.$eval("#solid-words", (e) => e.textContent);
  const [, x, y] = words.match(/pixel \((\d+), (\d+)\)/).map(Number);
  const marked = await page.evaluate(([mx, my]) => {
    const marks = document.getElementById("solid-marks");
    const k = marks.width / 340;
    const data = marks.getContext("2d").getImageData(Math.max(0, (mx - 8) * k), Math.max(0, (my - 8) * k), 17 * k, 17 * k).data;
    let drawn = 0;
    for (let i = 3; i < data.length; i += 4) drawn += data[i] !== 0;
    return drawn;
  }, [x, y]);
  shown = await showsTheAddressedView(page);
  check(words.includes("cut at V 0.50") && marked > 20 && shown.same && await page.$eval("#solid-show", (e) => e.hidden),
        "Show it cuts it at the colour's V, where its point is in view and marked", `${words}; ${marked} marked`);

  // Slides: Save PNG at 2x and Copy hold the export of the view on show.
  {
    const cdp = await page.createCDPSession();
    const downloads = join(profile, "downloads");
    await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await page.select("#solid-save-size", "2");
    await page.click("#solid-save");
    const saved = join(downloads, "solid-hsv-2x.png");
    for (let k = 0; k < 100 && !existsSync(saved); ++k) await new Promise((r) => setTimeout(r, 100));
    const search = await page.evaluate(() => location.search);
    const exported = async (scale) => decodePng(page, execFileSync(
      hsv, ["--export", "-", "--scale", String(scale), ...exportOptions(search)],
      { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "pipe", "ignore"] }));
    const png = existsSync(saved) ? await decodePng(page, readFileSync(saved)) : null;
    check(png && png.width === 2 * SIZE && Buffer.compare(png.data, (await exported(2)).data) === 0,
          "Save PNG at 2x downloads solid-hsv-2x.png, the pixels --export --scale 2 writes for the view", existsSync(saved) ? "" : "no file");
    await page.click("#solid-copy");
    await page.waitForFunction(() => /clipboard/.test(document.getElementById("status").textContent));
    const copied = await clipboardPicture(browser, page);
    check(!copied.unreadable && copied.width === SIZE && Buffer.compare(copied.data, (await exported(1)).data) === 0,
          "Copy puts the view's picture on the clipboard, 1:1", copied.unreadable ?? "");
  }

  // In Slovene.
  await page.select("#language", "sl");
  await page.waitForFunction(() => document.getElementById("solid-words").textContent.startsWith("\u0160eststrana piramida HSV"));
  check((await page.$eval("#solids-toggle", (e) => e.textContent)) === "Barvna telesa"
        && (await page.$eval("#solid-azimuth", (e) => e.getAttribute("aria-valuetext"))).endsWith("stopinj"),
        "in Slovene: the heading, the words and the turn's spoken value");
  // A level cut's spoken value with a decimal comma; the probe's words said
  // as one line, joined by the language's separator.
  await page.$eval("#solid-cut", (e) => { e.value = "50"; e.dispatchEvent(new Event("input", { bubbles: true })); });
  const cutSaid = await page.waitForFunction(() => document.getElementById("solid-cut").getAttribute("aria-valuetext") === "0,50",
                                             { timeout: 3000 }).then(() => true, () => false);
  check(cutSaid, "in Slovene the cut's spoken value has a decimal comma: 0,50",
        await page.$eval("#solid-cut", (e) => e.getAttribute("aria-valuetext")));
  await page.$eval("#announcer", (e) => { e.textContent = ""; });
  await page.focus("#solid");
  await page.keyboard.press("Home");
  const probeSaid = await page.waitForFunction(() => document.getElementById("announcer").textContent !== "").then(() =>
    page.$eval("#announcer", (e) => e.textContent));
  check(!probeSaid.includes("\n") && /; R \d+, G \d+, B \d+/.test(probeSaid), "in Slovene the solid's probe is said as one line: \u201c\u2026; R \u2026\u201d",
        JSON.stringify(probeSaid));
  check(requests.length === 0, "the section makes no request of its own", requests.join(" "));
  await page.close();
  await whatTheSolidsShow();
  await betweenSolidAndDiagrams();
  await keyboardProbe();
} finally {
  await close();
}
finish("colour solids");
