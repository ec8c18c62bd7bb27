// The page's languages in Debian's Chromium: a browser set to Slovene
// (--accept-lang, which reaches navigator.languages) gets the page in
// Slovene, as in the other engines (languages.mjs); the page's catalogue
// has every word in every language; a change of language makes no call
// that draws; the explanation of the diagrams on a phone and a laptop keeps
// the picture, Draw and the faces on the first screen; and from the first
// paint to ready nothing on the page moves, with the processor slowed
// four times, in either language; How is it computed in both languages.
//
//   node language_test.mjs SITE_DIR REFERENCE_DIR [STEPS_SCREENSHOT]
//
// STEPS_SCREENSHOT, if given, receives a picture of the page with orange's
// steps open.
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { check, countCoreCalls, finish, launchChromium, loadReference } from "./browser.mjs";
import { launchChromium as launchEngine } from "./engines.mjs";
import { checkLanguages } from "./languages.mjs";
import { checkSteps } from "./steps.mjs";

const [site, referenceDir, stepsScreenshot] = process.argv.slice(2);
if (!site || !referenceDir) {
  console.error("usage: node language_test.mjs SITE_DIR REFERENCE_DIR [STEPS_SCREENSHOT]");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(site, "index.html")).href;
const reference = { en: loadReference(referenceDir).words, sl: loadReference(referenceDir, "sl").words };

const engine = await launchEngine({ ratio: 1, width: 1280, height: 800, language: "sl" });
try {
  await checkLanguages(engine, "Chromium in Slovene", pageUrl, reference);
  await checkSteps(engine, "Chromium in Slovene", pageUrl, reference.sl, { query: "&lang=sl" });
  await checkSteps(engine, "Chromium in English", pageUrl, reference.en, { query: "&lang=en", screenshot: stepsScreenshot });
} catch (error) {
  check(false, "Chromium in Slovene: the run completes", error.stack);
} finally {
  await engine.close();
}

const devices = [
  { name: "phone", width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  { name: "laptop", width: 1366, height: 768, deviceScaleFactor: 1 },
];

// Every layout shift from the start, and when the page first painted.
function watchShifts() {
  window.shifts = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      window.shifts.push({ value: entry.value, at: entry.startTime,
                           what: entry.sources?.map((s) => `${s.node?.id || s.node?.nodeName} ${JSON.stringify(s.previousRect)} -> ${JSON.stringify(s.currentRect)}`).join() });
    }
  }).observe({ type: "layout-shift", buffered: true });
}

const { browser, close } = await launchChromium();
try {
  // The catalogue: every word of English in every other language; a count,
  // every form the language's plural rules choose among.
  const page = await browser.newPage();
  await page.goto(pageUrl);
  await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  const missing = await page.evaluate(() => Object.entries(self.hsvPage.words).flatMap(([tag, words]) => {
    const complete = (word) => (typeof word === "string" ? word !== "" : word !== null && typeof word === "object"
      && new Intl.PluralRules(tag).resolvedOptions().pluralCategories.every((c) => typeof word[c] === "string" && word[c] !== ""));
    return Object.keys(self.hsvPage.words.en).filter((key) => !complete(words[key])).map((k) => `${tag}.${k}`);
  }));
  check(missing.length === 0, "the page's catalogue has every word in every language", missing.join());
  await page.close();

  for (const device of devices) {
    for (const language of ["en", "sl"]) {
      const what = `${device.name}, ${language}`;
      const tab = await browser.newPage();
      await tab.evaluateOnNewDocument(watchShifts);
      await tab.evaluateOnNewDocument(countCoreCalls);
      await tab.setViewport(device);
      const cdp = await tab.createCDPSession();
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
      await tab.goto(`${pageUrl}?lang=${language}`);
      await tab.waitForSelector("html[data-ready=true]", { timeout: 30000 });
      await new Promise((r) => setTimeout(r, 500));  // what the start may still move
      const { shifts, paint } = await tab.evaluate(() => ({
        shifts: window.shifts, paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
      }));
      check(paint !== undefined && shifts.length === 0, `${what}: nothing moves from the first paint (${Math.round(paint)} ms) to ready, CPU slowed 4x`,
            JSON.stringify(shifts));
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });

      // Opening the explanation keeps what the first screen shows.
      const first = () => tab.evaluate(() => JSON.stringify(["picture", "draw", "face-MRYG", "face-BMRY"].map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return [Math.round(box.top), Math.round(box.left), box.bottom <= innerHeight + 0.5 && box.right <= innerWidth + 0.5];
      })));
      const before = await first();
      await tab.$eval("#explain", (button) => button.click());
      await tab.waitForSelector("#explanation:not([hidden]) p");
      const after = await first();
      check(after === before && !after.includes("false"),
            `${what}: the explanation opens below, the picture, Draw and the faces still on the first screen`, after);
      // Tab reaches it, a heading with its text.
      const reached = await tab.evaluate(() => {
        const button = document.getElementById("explain");
        return button.tabIndex === 0 && button.closest("h2") !== null && button.getAttribute("aria-controls") === "explanation";
      });
      check(reached, `${what}: the explanation is a heading whose button Tab reaches`);

      // A change of language: words, and no call into the core that draws.
      await tab.click("#draw");
      const calls = await tab.evaluate(() => ({ ...window.coreCalls }));
      await tab.select("#language", language === "en" ? "sl" : "en");
      const now = await tab.evaluate(() => ({ ...window.coreCalls }));
      check(now._hsv_draw === calls._hsv_draw && now._hsv_set_language === (calls._hsv_set_language ?? 0) + 1,
            `${what}: the other language, with no Draw of the core's`, JSON.stringify({ before: calls, after: now }));
      await tab.close();
    }
  }
} finally {
  await close();
}
finish("language");
