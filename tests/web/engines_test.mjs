// The page in the other two engines, as users of Firefox and of Safari's
// engine get it: every face exact in the canvas and as exact k x k blocks
// on screen at real device pixel ratios, the readout under the mouse (and
// a finger, where the engine's driver has touch), the keyboard probe and
// its live region, the Tab order, full screen, Save PNG and Copy; the colour
// solids' canvas against the native program's export of the view its
// address names, after a drag of the mouse (and a finger's where there is
// touch) and a key; How is it computed.
//
//   node engines_test.mjs firefox|webkit SITE_DIR REFERENCE_DIR HSV
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import {
  HEIGHT, WIDTH, blockDifferences, blocksShown, canvasPixels, captionsShow, check, decodeScreenshot, diagramDifferences,
  finish, loadReference, marksNear,
} from "./browser.mjs";
import { launchFirefox, launchWebKit, press, ready, rectOf, waitFor, wholePointOf } from "./engines.mjs";
import { checkLanguages } from "./languages.mjs";
import { checkExercises } from "./exercises.mjs";
import { canvasShowsExport } from "./solid_export.mjs";
import { checkSolidLesson } from "./solid_lesson.mjs";
import { checkSteps } from "./steps.mjs";

const [which, site, referenceDir, hsv] = process.argv.slice(2);
if (!["firefox", "webkit"].includes(which) || !site || !referenceDir || !hsv) {
  console.error("usage: node engines_test.mjs firefox|webkit SITE_DIR REFERENCE_DIR HSV");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(site, "index.html")).href;
const { words, faces, pictures } = loadReference(referenceDir);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Each engine at a laptop's ratio with everything checked, and at a
// phone's or a high-density screen's. Firefox takes any ratio; GTK, and so
// WebKitGTK, whole ones only.
const runs = which === "firefox"
  ? [{ ratio: 1.25, width: 1280, height: 800, everything: true }, { ratio: 3, width: 390, height: 844, touch: true }]
  : [{ ratio: 1, width: 1000, height: 700, everything: true }, { ratio: 2, width: 800, height: 600 }];

// Whether the solid's canvas holds, pixel for pixel, what the native
// program's --export writes for the view in the page's address.
const solidShowsItsAddress = (engine) => canvasShowsExport(engine, hsv);

async function open(engine, query = "") {
  await engine.goto(pageUrl + query);
  await ready(engine);
}
const text = (engine, selector) => engine.evaluate((s) => document.querySelector(s).textContent, selector);
const clearAnnouncer = (engine) => engine.evaluate(() => { document.getElementById("announcer").textContent = ""; });
const announced = async (engine) => {
  await waitFor(engine, () => document.getElementById("announcer").textContent !== "");
  return text(engine, "#announcer");
};
const readoutShown = (engine) => engine.evaluate(() => {
  const box = document.getElementById("readout");
  return box.hidden ? "" : box.textContent;
});
// A picture pixel's place in the viewport, through the zoom.
const pointOf = (area, s) => [area.left + ((s.x + 0.5) * area.width) / WIDTH, area.top + ((s.y + 0.5) * area.height) / HEIGHT];
async function screenShowsBlocks(engine, what) {
  const { ratio, box, zoom } = await engine.evaluate(() => ({
    ratio: devicePixelRatio, zoom: Number(document.getElementById("window").dataset.zoom),
    box: document.getElementById("picture").getBoundingClientRect().toJSON() }));
  const shot = decodeScreenshot(await engine.screenshot());
  const { exact, detail } = blocksShown(shot, await canvasPixels(engine), zoom, box, ratio);
  check(exact, `${what}: the screen shows every picture pixel as an exact ${zoom} x ${zoom} block`, detail);
}

// And once in the browser's own language set to Slovene.
{
  const downloads = mkdtempSync(join(tmpdir(), "hsv-downloads-"));
  const run = { ratio: 1, width: 1000, height: 700, language: "sl" };
  const engine = await (which === "firefox" ? launchFirefox : launchWebKit)({ ...run, downloads });
  try {
    const slovene = loadReference(referenceDir, "sl").words;
    await checkLanguages(engine, `${engine.name} in Slovene`, pageUrl, { en: words, sl: slovene });
    await checkSteps(engine, `${engine.name} in Slovene`, pageUrl, slovene, { query: "&lang=sl" });
  } catch (error) {
    check(false, `${engine.name} in Slovene: the run completes`, error.stack);
  } finally {
    await engine.close();
    rmSync(downloads, { recursive: true, force: true });
  }
}

for (const run of runs) {
  const downloads = mkdtempSync(join(tmpdir(), "hsv-downloads-"));
  const engine = await (which === "firefox" ? launchFirefox : launchWebKit)({ ...run, downloads });
  const where = `${engine.name} at ${run.width} x ${run.height}, ratio ${run.ratio}`;
  try {
    if (run === runs[0]) console.log(`${engine.name}: ${engine.version}`);
    await open(engine, run.everything ? "" : "?face=YGCB");
    const ratio = await engine.evaluate(() => devicePixelRatio);
    check(ratio === run.ratio, `${where}: the real device pixel ratio`, String(ratio));

    // --- The faces, pixel for pixel, and what is said.
    for (const [k, face] of (run.everything ? faces : ["YGCB"]).entries()) {
      if (run.everything) {
        await clearAnnouncer(engine);
        await press(engine, `#face-${face}`);
        const chosen = await announced(engine);
        const indicator = await engine.evaluate(() => [...document.querySelectorAll("#indicators input")].findIndex((i) => i.checked));
        check(chosen === words[face].chosen && indicator === k, `${where}, ${face}: announced, its indicator alone checked`, chosen);
      }
      await clearAnnouncer(engine);
      await press(engine, "#draw");
      const pixels = await canvasPixels(engine);
      const { differ, first } = diagramDifferences(pixels, pictures[face]);
      check(differ === 0 && captionsShow(pixels), `${where}, ${face}: every diagram pixel equals the native rendering`,
            `${differ} differ, first at ${first}`);
      check((await announced(engine)) === words[face].drawn, `${where}, ${face}: "${words[face].drawn}" is announced`);
    }
    const face = run.everything ? faces[faces.length - 1] : "YGCB";
    await engine.move(1, run.height - 2);
    await screenShowsBlocks(engine, where);

    // --- The readout under the mouse.
    const area = await rectOf(engine, "#picture");
    let wrong = [], reached = 0;
    for (const sample of words[face].samples) {
      const point = wholePointOf(area, sample, run.ratio);
      if (!point) continue;
      ++reached;
      await engine.move(...point);
      const shown = await readoutShown(engine);
      if (shown !== sample.readout) wrong.push(`(${sample.x}, ${sample.y}): ${JSON.stringify(shown)}`);
    }
    check(reached >= 5 && wrong.length === 0,
          `${where}: the readout under the mouse at the ${reached} of ${words[face].samples.length} sample pixels a whole CSS pixel reaches`,
          wrong.join("; "));
    await engine.move(1, run.height - 2);

    // --- A finger: the readout under it, kept when lifted, said.
    if (run.touch && engine.touch) {
      const plan = words[face].samples.find((s) => s.x === 150 && s.y === 100);
      const side = words[face].samples.find((s) => s.x === 430 && s.y === 150);
      await clearAnnouncer(engine);
      await engine.touch.start(...pointOf(area, plan));
      const first = await readoutShown(engine);
      await engine.touch.move(...pointOf(area, side));
      const moved = await readoutShown(engine);
      await engine.touch.end();
      const kept = await readoutShown(engine);
      const said = await waitFor(engine, (w) => document.getElementById("announcer").textContent === w, side.probe);
      // Where the whole readout cannot stand clear of the finger within the
      // drawing area, the box keeps the pixel's own two lines.
      const whole = (shown, readout) => shown === readout || shown === readout.split("\n").slice(0, 2).join("\n");
      check(whole(first, plan.readout) && whole(moved, side.readout) && kept === moved && said,
            `${where}: a finger reads the plan view, then the side view; lifted, the readout stays and is said`,
            JSON.stringify({ first, moved, kept, said }));
      // The side view's pixel points to its colour's mark in the plan view.
      const named = /Tloris: .*at pixel \((\d+), (\d+)\)/.exec(side.readout);
      const marks = await canvasPixels(engine, "marks");
      const k = await engine.evaluate(() => document.getElementById("marks").width / 537);
      const linked = named ? marksNear(marks, k, Number(named[1]), Number(named[2])) : 0;
      check(named && linked > 20, `${where}: under the finger, the plan view marks where the pixel's colour lies`,
            named ? `${linked} mark pixels` : JSON.stringify(kept));
    }

    if (run.everything) {
      // --- The keyboard: the probe and what it says.
      await engine.evaluate(() => document.getElementById("picture").focus());
      const steps = [["Home", [], 120, 152], ["ArrowRight", [], 121, 152], ["ArrowDown", ["Shift"], 121, 162],
                     ["ArrowLeft", ["Shift"], 111, 162]];
      wrong = [];
      for (const [key, modifiers, x, y] of steps) {
        await clearAnnouncer(engine);
        await engine.press(key, modifiers);
        const said = await announced(engine);
        const expected = words[face].samples.find((s) => s.x === x && s.y === y);
        const box = await readoutShown(engine);
        if (said !== expected.probe || box !== expected.readout) wrong.push(`${modifiers.join("+")}${key}: ${JSON.stringify(said)}`);
      }
      check(wrong.length === 0, `${where}: the keyboard probe walks the picture, says each pixel and shows its readout`, wrong.join("; "));
      const live = await engine.evaluate(() => document.getElementById("announcer").getAttribute("aria-live"));
      check(live === "polite", `${where}: what the probe says goes to a polite live region`);

      // --- Copy: done, or a plain sentence.
      await press(engine, "#copy");
      await waitFor(engine, () => /clipboard/.test(document.getElementById("status").textContent));
      const copied = await text(engine, "#status");
      const copiedRe = process.env.CI ? /^The picture is on the clipboard\.$/
        : /^(The picture is on the clipboard\.|This browser does not let the page put a picture on the clipboard here; use Save PNG instead\.)$/;
      check(copiedRe.test(copied), `${where}: Copy ${process.env.CI ? "puts the picture on the clipboard" : "says plainly whether the picture is on the clipboard"}`, copied);
      console.log(`note: ${where}: Copy: ${copied}`);

      // --- Save PNG: the picture as a file.
      const picture = await canvasPixels(engine);
      await press(engine, "#save");
      const saved = await waitFor(engine, (f) => document.getElementById("status").textContent === `Saved as ${f}.`, `hsv-${face}.png`);
      check(saved, `${where}: Save PNG says it saved hsv-${face}.png`, await text(engine, "#status"));
      let file = null;
      for (let k = 0; k < 100 && !file; ++k, await sleep(100))
        file = readdirSync(downloads).find((f) => f === `hsv-${face}.png`) ?? null;
      const png = file && decodeScreenshot(readFileSync(join(downloads, file)));
      check(png && png.width === WIDTH && png.height === HEIGHT && Buffer.compare(png.data, picture) === 0,
            `${where}: the saved hsv-${face}.png holds exactly the page's picture`, readdirSync(downloads).join());
      // At 2x, for a slide: each pixel an exact 2 x 2 block.
      await engine.evaluate(() => { document.getElementById("save-size").value = "2"; });
      await press(engine, "#save");
      await waitFor(engine, (f) => document.getElementById("status").textContent.startsWith(`Saved as ${f} `), `hsv-${face}-2x.png`);
      let large = null;
      for (let k = 0; k < 100 && !large; ++k, await sleep(100))
        large = readdirSync(downloads).find((f) => f === `hsv-${face}-2x.png`) ?? null;
      const slide = large && decodeScreenshot(readFileSync(join(downloads, large)));
      check(slide && slide.width === WIDTH * 2 && slide.height === HEIGHT * 2 && blockDifferences(slide, picture, 2, 0, 0) === 0,
            `${where}: at 2x the saved hsv-${face}-2x.png holds the picture in exact 2 x 2 blocks`, readdirSync(downloads).join());
      await engine.evaluate(() => { document.getElementById("save-size").value = "1"; });

      // --- Find a colour: typed, said on the page and in the live region,
      // marked over the picture (whose pixels stay), taken away; the
      // chooser's colour marked as it changes; a pixel's colour marked in
      // the other diagram under the mouse.
      const marksAt = async (points) => {
        const marks = await canvasPixels(engine, "marks");
        const k = await engine.evaluate(() => document.getElementById("marks").width / 537);
        return points.map(([x, y]) => marksNear(marks, k, x, y));
      };
      await clearAnnouncer(engine);
      await press(engine, "#colour");
      for (const key of "orange") await engine.press(key);
      await engine.press("Enter");
      const found = await waitFor(engine, () => !document.getElementById("found").hidden);
      const foundWords = await text(engine, "#found");
      const foundSaid = await waitFor(engine, (w) => document.getElementById("announcer").textContent === w,
                                      foundWords.replace("\n", " "));
      const places = [...foundWords.matchAll(/pixel \((\d+), (\d+)\)/g)].map((m) => [Number(m[1]), Number(m[2])]);
      check(found && foundSaid && foundWords.startsWith("Tloris: H 38.82\u00b0, S 1.0000, V 1, at pixel (210, 80)") &&
            places.length === 2 && (await marksAt(places)).every((n) => n > 20) &&
            Buffer.compare(picture, await canvasPixels(engine)) === 0,
            `${where}: orange typed and found, its words on the page and in the live region, a mark over each pixel ` +
            "they name, the picture's pixels unchanged", JSON.stringify(foundWords));
      await engine.press("Escape");
      check(await waitFor(engine, () => document.getElementById("found").hidden), `${where}: Escape takes the marks away`);
      await engine.evaluate(() => {
        const chooser = document.getElementById("colour-chooser");
        chooser.value = "#4080c0";
        chooser.dispatchEvent(new Event("input", { bubbles: true }));
      });
      check((await marksAt([[54, 190]]))[0] > 20 && (await text(engine, "#colour")) !== null,
            `${where}: the chooser's colour is marked as it changes (#4080C0 on the plan view)`);
      await press(engine, "#colour");
      await engine.press("Escape");
      // A side-view pixel under the mouse: its colour marked in the plan view
      // (the picture's place taken again: the field may have scrolled it).
      await engine.move(...pointOf(await rectOf(engine, "#picture"), { x: 430, y: 150 }));
      await waitFor(engine, () => document.getElementById("readout").textContent.startsWith("Stranski ris"));
      const under = await readoutShown(engine);
      const named = /Tloris: .*at pixel \((\d+), (\d+)\)/.exec(under);
      check(named !== null && (await marksAt([[Number(named[1]), Number(named[2])]]))[0] > 20,
            `${where}: under the mouse, a side-view pixel's colour is marked in the plan view`, JSON.stringify(under));
      await engine.move(1, run.height - 2);

      // --- Full screen and back.
      await press(engine, "#full-screen");
      // Full screen needs a focused window, which a headless browser (or
      // one on a bare X server) may not have: then the page says so plainly.
      const full = await waitFor(engine, () => document.getElementById("window").classList.contains("full-screen"));
      const refused = await text(engine, "#status");
      // Under CI WebKit (in an X server of its own) must do it. Headless
      // Firefox has no focused window, which full screen needs, and refuses
      // every request: there the page's plain sentence is what is checked.
      const mustShow = process.env.CI && engine.name !== "Firefox";
      check(full || (!mustShow && /^This browser did not show the page full screen \(.+\)\.$/.test(refused)),
            `${where}: Full screen shows the window's content full screen${mustShow ? "" : ", or says plainly that the browser would not"}`,
            refused);
      if (!full) console.log(`note: ${where}: the browser refused full screen here: ${refused}`);
      if (full) {
        // The window grows to the screen over a few frames: wait until it and
        // the picture's box have stayed put for a few polls.
        let last = "", still = 0;
        for (let k = 0; k < 50 && still < 3; ++k, await sleep(100)) {
          const now = await engine.evaluate(() => JSON.stringify([innerWidth, innerHeight,
            document.getElementById("picture").getBoundingClientRect()]));
          still = now === last ? still + 1 : 0;
          last = now;
        }
        // The pointer, left where the button was, may now be over the
        // picture, whose readout would cover it: it goes to a corner.
        await engine.move(1, 1);
        await waitFor(engine, () => document.getElementById("readout").hidden);
        await screenShowsBlocks(engine, `${where}, full screen`);
        await press(engine, "#full-screen");
        check(await waitFor(engine, () => !document.fullscreenElement && !document.getElementById("window").classList.contains("full-screen")),
              `${where}: "Leave full screen" comes back`);
      }

      // --- Tab from a page just opened: the controls in the desktop's order.
      await open(engine);
      const order = [];
      for (let k = 0; k < 8; ++k) {
        await engine.press("Tab");
        order.push(await engine.evaluate(() => document.activeElement.id));
      }
      check(order.join() === ["picture", "draw", ...faces.map((f) => `face-${f}`)].join(),
            `${where}: Tab goes through the controls in the desktop's order`, order.join(" "));
      // A colour in the page's address, as a teacher's link gives it.
      await open(engine, "?colour=%23FFA500");
      check((await text(engine, "#found")).startsWith("Tloris: H 38.82\u00b0"), `${where}: ?colour=%23FFA500 opens with orange found`);

      // --- The colour solids: the view an address names, as --export writes it.
      await open(engine, "?solid=hls&azimuth=30&elevation=20&cut=0.5&section=30");
      await waitFor(engine, () => document.getElementById("solid-words").textContent !== "");
      let shown = await solidShowsItsAddress(engine);
      check(shown.same, `${where}: ?solid=hls&azimuth=30&elevation=20&cut=0.5&section=30 shows that view as --export writes it`,
            shown.detail);
      await engine.evaluate(() => document.getElementById("solid").scrollIntoView());
      const solidBox = await rectOf(engine, "#solid");
      const centre = { x: solidBox.left + solidBox.width / 2, y: solidBox.top + solidBox.height / 2 };
      await engine.drag(centre, { x: centre.x + 40, y: centre.y + 20 });
      await waitFor(engine, () => !location.search.includes("azimuth=30&"));
      shown = await solidShowsItsAddress(engine);
      check(shown.same && !shown.search.includes("azimuth=30&"), `${where}: a drag with the mouse turns the solid, as --export draws the new view`,
            `${shown.search}: ${shown.detail}`);
      await engine.evaluate(() => document.getElementById("solid").focus());
      const before = shown.search;
      await engine.press("ArrowUp");
      await waitFor(engine, (old) => location.search !== old, before);
      shown = await solidShowsItsAddress(engine);
      check(shown.same, `${where}: the arrow keys tilt it`, shown.search);
    }
    if (run.touch && engine.touch) {
      // A finger's drag on the solid turns it, and the page does not scroll.
      await open(engine, "?solid=hsv&azimuth=20&elevation=30");
      await waitFor(engine, () => document.getElementById("solid-words").textContent !== "");
      await engine.evaluate(() => document.getElementById("solid").scrollIntoView());
      const scrolled = await engine.evaluate(() => window.scrollY);
      const box = await rectOf(engine, "#solid");
      const at = { x: box.left + box.width / 2, y: box.top + box.height / 2 };
      await engine.touch.start(at.x, at.y);
      for (let k = 1; k <= 6; ++k) await engine.touch.move(at.x - 6 * k, at.y + 3 * k);
      await engine.touch.end();
      await waitFor(engine, () => !location.search.includes("azimuth=20&"));
      const shown = await solidShowsItsAddress(engine);
      // (Less than a CSS pixel is the engine snapping a fractional scroll to its device pixels.)
      const moved = (await engine.evaluate(() => window.scrollY)) - scrolled;
      check(shown.same && Math.abs(moved) < 1,
            `${where}: a finger's drag turns the solid without scrolling the page`, `${shown.search}: ${shown.detail}; scrolled ${moved}`);
    }
    // --- How is it computed: the pointer, the probe, a finger, a colour found.
    if (run.everything || run.touch) await checkSteps(engine, where, pageUrl, words, { finger: run.touch, query: "&lang=en" });
    // --- Exercises: each kind by mouse, keys and (with touch) a finger; a set to its summary.
    if (run.everything || run.touch) await checkExercises(engine, where, pageUrl, { finger: run.touch, query: "&lang=en" });
    // --- The solids in front of a class: labels, side by side, from the cube to the hexcone.
    if (run.everything) await checkSolidLesson(engine, where, pageUrl, hsv);
    if (engine.errors) check(engine.errors.length === 0, `${where}: no error from the page`, engine.errors.join("; "));
  } catch (error) {
    check(false, `${where}: the run completes`, error.stack);
  } finally {
    await engine.close();
    rmSync(downloads, { recursive: true, force: true });
  }
}
finish(which);
