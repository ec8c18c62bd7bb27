// The solids in front of a class in Debian's Chromium: the checks every
// engine runs (solid_lesson.mjs), then what Chromium's emulation reaches:
// From the cube to the hexcone with the reduced-motion setting (at most
// three views), the room on a 1920 x 1080 and a 1366 x 768 screen (the
// solid at least 600 and 340 CSS px wide, beside its controls, all in
// sight at once, and so full screen) and on a phone (the view buttons a finger tall, no hints
// about keys), and the README's pictures of the lesson.
//
//   node solid_lesson_test.mjs SITE_DIR HSV [PICTURES_DIR]
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { check, finish } from "./browser.mjs";
import { launchChromium, ready, waitFor } from "./engines.mjs";
import { checkSolidLesson } from "./solid_lesson.mjs";

const [site, hsv, pictures] = process.argv.slice(2);
if (!site || !hsv) {
  console.error("usage: node solid_lesson_test.mjs SITE_DIR HSV [PICTURES_DIR]");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(site, "index.html")).href;

async function opened(engine, search) {
  await engine.goto("about:blank");
  await engine.goto(`${pageUrl}?lang=en&${search}`);
  await ready(engine);
  await waitFor(engine, () => document.getElementById("solid-words").textContent !== "");
  // The section at the top of the window, as a teacher scrolls to it.
  await engine.evaluate(() => document.getElementById("solids").scrollIntoView());
  await waitFor(engine, () => document.documentElement.dataset.solidDrawing === undefined);
}

// Whether the solid and every control beside it are in the viewport at once.
const inSight = (engine) => engine.evaluate(() => {
  const within = (r) => r.width > 0 && r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
  const solid = document.getElementById("solid").getBoundingClientRect();
  const controls = [...document.querySelectorAll(".solid-controls input, .solid-controls select, .solid-controls button:not([hidden])")]
    .filter((e) => e.offsetParent !== null);
  const out = controls.filter((e) => !within(e.getBoundingClientRect())).map((e) => e.id || e.name || e.textContent);
  const first = controls[0].getBoundingClientRect();
  return { width: solid.width, solidInSight: within(solid), out, beside: first.left >= solid.right };
});

const engine = await launchChromium({ width: 1366, height: 900 });
try {
  await checkSolidLesson(engine, "Chromium", pageUrl, hsv);
  const page = engine.page;

  // --- With the reduced-motion setting: the stages one after another, at most three views.
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await opened(engine, "solid=hsv&azimuth=20&elevation=30");
  await engine.evaluate(() => {
    window.viewsShown = new Set();
    const replace = history.replaceState.bind(history);
    history.replaceState = (state, title, url) => {
      const view = new URLSearchParams(String(url).split("?")[1] ?? "");
      window.viewsShown.add(`${view.get("solid")} ${view.get("azimuth")} ${view.get("elevation")} ${view.get("compare")}`);
      replace(state, title, url);
    };
    document.getElementById("solid-play").click();
  });
  const ended = await waitFor(engine, () => document.getElementById("solid-stage").textContent.startsWith("The HSV hexcone from above")
                              && document.getElementById("solid-pause").hidden, undefined, 15000);
  const views = await engine.evaluate(() => [...window.viewsShown]);
  check(ended && views.length <= 3 && views.at(-1) === "rgb 270 90 hsv",
        "with reduced motion From the cube to the hexcone goes to its end in at most three views", JSON.stringify(views));
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "no-preference" }]);

  // --- Room on every screen.
  for (const [width, height, least] of [[1920, 1080, 600], [1366, 768, 340]]) {
    await page.setViewport({ width, height });
    await opened(engine, "solid=hls&azimuth=30&elevation=20");
    const seen = await inSight(engine);
    check(seen.width >= least && seen.solidInSight && seen.out.length === 0 && seen.beside,
          `at ${width} x ${height} the solid is ${seen.width} CSS px wide (at least ${least}), its controls beside it, all in sight`,
          JSON.stringify(seen));
    await opened(engine, "solid=hsv&azimuth=30&elevation=20&compare=hls&labels=1");
    const both = await engine.evaluate(() => [document.getElementById("solid"), document.getElementById("solid-second")]
      .map((c) => c.getBoundingClientRect().toJSON()));
    const pair = await inSight(engine);
    check(both[1].left >= both[0].right && both[1].right <= width && pair.out.length === 0,
          `at ${width} x ${height} two solids stand side by side with the controls in sight`, JSON.stringify({ both, out: pair.out }));
  }
  // Full screen: the solid with its controls, as the picture's is.
  await page.setViewport({ width: 1920, height: 1080 });
  await opened(engine, "solid=hls&azimuth=30&elevation=20");
  await page.click("#solid-full-screen");
  const full = await waitFor(engine, () => document.fullscreenElement?.classList.contains("solids")
                             && document.documentElement.dataset.solidDrawing === undefined);
  const seenFull = await inSight(engine);
  check(full && seenFull.width >= 600 && seenFull.solidInSight && seenFull.out.length === 0 && seenFull.beside,
        "Full screen shows the solid (at least 600 CSS px wide) with all its controls beside it", JSON.stringify(seenFull));
  await engine.evaluate(() => document.exitFullscreen());
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await opened(engine, "solid=rgb&azimuth=20&elevation=30");
  const phone = await engine.evaluate(() => ({
    buttons: [...document.querySelectorAll(".solid-views button:not([hidden])")].map((b) => b.getBoundingClientRect().height),
    keys: getComputedStyle(document.getElementById("solid-keys")).display,
    solid: document.getElementById("solid").getBoundingClientRect().right <= innerWidth,
  }));
  check(phone.buttons.every((h) => h >= 44) && phone.keys === "none" && phone.solid,
        "on a phone the view buttons are at least 44 px tall, the hints about keys are not shown, and the solid fits",
        JSON.stringify(phone));

  // --- The README's pictures: the labelled solids side by side, and the stages.
  if (pictures) {
    await page.setViewport({ width: 1366, height: 768 });
    await opened(engine, "solid=hsv&azimuth=30&elevation=20&compare=hls&labels=1");
    await (await page.$("#solids")).screenshot({ path: resolve(pictures, "solids-side-by-side.png") });
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
    await opened(engine, "solid=hsv&azimuth=20&elevation=30&labels=1");
    await engine.evaluate(() => document.getElementById("solid-play").click());
    for (const [k, start] of ["The RGB cube stands", "Seen along its grey diagonal", "The HSV hexcone from above"].entries()) {
      await waitFor(engine, (start) => document.getElementById("solid-stage").textContent.startsWith(start), start, 10000);
      await waitFor(engine, () => document.documentElement.dataset.solidDrawing === undefined);
      await (await page.$("#solids")).screenshot({ path: resolve(pictures, `cube-to-hexcone-${k + 1}.png`) });
    }
  }
  check(engine.errors.length === 0, "no error from the page", engine.errors.join("; "));
} catch (error) {
  check(false, "the run completes", error.stack);
} finally {
  await engine.close();
}
finish("solid lesson");
