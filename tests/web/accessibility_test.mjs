// The page against axe-core's WCAG 2.2 A and AA rules and its best
// practices, in Debian's Chromium with the page's own CSP in force: at a
// phone's size and a desktop's, light and dark, before and after Draw,
// with a readout showing, with the new-version line, and full screen; in
// English and in Slovene, with the steps of a colour found, the
// explanation of the diagrams and the colour solids open.
//
//   node accessibility_test.mjs SITE_DIR
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { HEIGHT, WIDTH, check, finish, launchChromium } from "./browser.mjs";

const [site] = process.argv.slice(2);
if (!site) {
  console.error("usage: node accessibility_test.mjs SITE_DIR");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(site, "index.html")).href;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22a", "wcag22aa", "best-practice"];

const sizes = [
  { name: "phone", width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: "desktop", width: 1280, height: 800, deviceScaleFactor: 1 },
];

// Axe over the whole document as it stands; the violations, each with the
// elements it names.
async function audit(page, what) {
  const violations = await page.evaluate(async (tags) => {
    const result = await axe.run(document, { runOnly: { type: "tag", values: tags }, resultTypes: ["violations"] });
    return result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  }, TAGS);
  check(violations.length === 0, `${what}: no violation of WCAG 2.2 A, AA or best practice`, violations.join("; "));
}

const { browser, close } = await launchChromium();
try {
  for (const size of sizes)
    for (const [scheme, language] of [["light", "en"], ["dark", "en"], ["light", "sl"]]) {
      const what = `${size.name}, ${scheme}, ${language}`;
      const page = await browser.newPage();
      await page.setViewport(size);
      await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
      await page.goto(`${pageUrl}?lang=${language}`);
      await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
      // Run as the browser's console would: the page's CSP does not apply to it.
      await page.evaluate(axeSource);
      await audit(page, `${what}, before Draw`);
      await page.click("#draw");
      await audit(page, `${what}, after Draw`);
      const box = await (await page.$("#picture")).boundingBox();
      const [x, y] = [box.x + (150.5 * box.width) / WIDTH, box.y + (100.5 * box.height) / HEIGHT];
      if (size.hasTouch) await page.touchscreen.tap(x, y);
      else await page.mouse.move(x, y);
      const shown = await page.$eval("#readout", (e) => !e.hidden && e.textContent !== "");
      check(shown, `${what}: a readout shows`);
      await audit(page, `${what}, with the readout`);
      // The line a new version brings (shown by the worker's news over http).
      // A colour found: the field, its words and the marks showing.
      await page.type("#colour", "orange");
      await page.keyboard.press("Enter");
      await page.waitForSelector("#found:not([hidden])", { timeout: 5000 });
      await audit(page, `${what}, with a colour found`);
      await page.click("#steps-toggle");
      await page.waitForSelector("#steps-list:not([hidden]) li", { timeout: 5000 });
      await audit(page, `${what}, with How is it computed open`);
      await page.$eval("#update", (e) => { e.hidden = false; });
      await audit(page, `${what}, with "A new version is ready"`);
      await page.$eval("#update", (e) => { e.hidden = true; });
      await page.click("#explain");
      await page.waitForSelector("#explanation:not([hidden]) p", { timeout: 5000 });
      await audit(page, `${what}, with what the diagrams show open`);
      await page.click("#solids-toggle");
      await page.waitForSelector("#solids:not([hidden])", { timeout: 5000 });
      await page.waitForFunction(() => document.getElementById("solid-words").textContent !== "");
      await audit(page, `${what}, with the colour solids open`);
      // Labelled, side by side, and From the cube to the hexcone said.
      await page.click("#solid-labels-on");
      await page.click("#solid-hsv-hls");
      await page.waitForFunction(() => !document.getElementById("solid-second-drawing").hidden);
      await audit(page, `${what}, with two solids labelled`);
      await page.click("#solid-play");
      await page.waitForFunction(() => document.getElementById("solid-stage").textContent !== "");
      await audit(page, `${what}, with From the cube to the hexcone playing`);
      if (!size.hasTouch) {
        await page.mouse.move(1, 1);
        await page.click("#full-screen");
        await page.waitForSelector("#window.full-screen", { timeout: 5000 });
        await audit(page, `${what}, full screen`);
      }
      // An exercise of each kind open, then answered (the feedback, the steps, the summary).
      for (const exercise of ["exercise=locate&colour=%23FF8080&in=plan", "exercise=identify&at=400,141",
                              "exercise=convert&colour=%23FF8000&to=hls"]) {
        await page.goto(`${pageUrl}?${exercise}&lang=${language}`);
        await page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
        await page.evaluate(axeSource);
        await audit(page, `${what}, ${exercise}`);
        await page.evaluate(() => {
          const form = [...document.querySelectorAll("#exercise form")].find((f) => !f.hidden);
          if (form) {
            form.querySelectorAll("input").forEach((input) => { input.value = input.id === "exercise-colour" ? "white" : "0"; });
            form.requestSubmit();
          } else {
            const area = document.getElementById("picture").getBoundingClientRect();
            document.getElementById("picture").dispatchEvent(new MouseEvent("click", { bubbles: true, clientX: area.left + 10, clientY: area.top + 10 }));
          }
        });
        await page.waitForFunction(() => document.getElementById("exercise-feedback").textContent !== "");
        await audit(page, `${what}, ${exercise}, answered`);
      }
      await page.close();
    }
} finally {
  await close();
}
finish("accessibility");
