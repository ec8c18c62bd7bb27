// How is it computed, in any engine (engines.mjs): the disclosure opens
// with its hint, then while it is open shows, in sight and as a list, the
// steps of the pixel under the pointer, under the keyboard probe (Home, an
// arrow) and under a finger where the engine has touch, then the steps of
// the colour found, each word for word what the native build of the core
// gives (the reference), in the page's language.
//
//   await checkSteps(engine, where, pageUrl, words, { finger, query, screenshot });
//
// words: the reference of the page's language; screenshot: a file for a
// picture of the page with orange's steps open.
import { writeFileSync } from "node:fs";
import { HEIGHT, WIDTH, check } from "./browser.mjs";
import { press, ready, rectOf, waitFor, wholePointOf } from "./engines.mjs";

const unnumbered = (text) => text.split("\n").filter(Boolean).map((line) => line.replace(/^\d+\. /, ""));
const listed = () => [...document.querySelectorAll("#steps-list li")].map((li) => li.textContent);
const same = (expected) => JSON.stringify([...document.querySelectorAll("#steps-list li")].map((li) => li.textContent)) === expected;

export async function checkSteps(engine, where, pageUrl, words, { finger = false, query = "", screenshot = null } = {}) {
  const face = "RYGC";
  const sample = (x, y) => words[face].samples.find((s) => s.x === x && s.y === y);
  await engine.goto(`${pageUrl}?face=${face}${query}`);
  await ready(engine);
  await press(engine, "#steps-toggle");
  const opened = await engine.evaluate(() => ({
    expanded: document.getElementById("steps-toggle").getAttribute("aria-expanded"),
    shown: !document.getElementById("steps").hidden && document.getElementById("steps-subject").textContent !== "",
    listHidden: document.getElementById("steps-list").hidden,
  }));
  check(opened.expanded === "true" && opened.shown && opened.listHidden,
        `${where}: "How is it computed?" opens, aria-expanded, with a hint before anything is pointed at`, JSON.stringify(opened));

  // The pointer on a whole CSS pixel inside the picture pixel (as the
  // drivers move it), a finger on its middle.
  const area = await rectOf(engine, "#picture");
  const ratio = await engine.evaluate(() => devicePixelRatio);
  const at = (s) => [area.left + ((s.x + 0.5) * area.width) / WIDTH, area.top + ((s.y + 0.5) * area.height) / HEIGHT];
  const pointed = sample(400, 141);
  await engine.move(...(wholePointOf(area, pointed, ratio) ?? at(pointed)));
  const underPointer = await waitFor(engine, same, JSON.stringify(unnumbered(pointed.steps)));
  const inSight = await engine.evaluate(() => {
    const list = document.getElementById("steps-list");
    list.scrollIntoView({ block: "nearest" });
    const box = list.getBoundingClientRect();
    return box.height > 0 && box.bottom <= innerHeight + 1 && getComputedStyle(list).visibility === "visible" && list.tagName === "OL";
  });
  check(underPointer && inSight, `${where}: under the pointer, pixel (400, 141)'s steps as the native core gives them, an ordered list in sight`,
        JSON.stringify((await engine.evaluate(listed)).slice(-2)));

  // The keyboard probe: Home, then one to the right.
  await engine.evaluate(() => document.getElementById("picture").focus());
  let wrong = [];
  for (const [key, x, y] of [["Home", 120, 152], ["ArrowRight", 121, 152]]) {
    await engine.press(key);
    if (!(await waitFor(engine, same, JSON.stringify(unnumbered(sample(x, y).steps))))) wrong.push(`${key}: ${(await engine.evaluate(listed))[0]}`);
  }
  check(wrong.length === 0, `${where}: the probe's pixel's steps, Home and then Right`, wrong.join("; "));

  if (finger && engine.touch) {
    const touched = sample(430, 150);
    await engine.touch.start(...at(touched));
    await engine.touch.end();
    check(await waitFor(engine, same, JSON.stringify(unnumbered(touched.steps))), `${where}: a finger on pixel (430, 150) shows its steps`,
          (await engine.evaluate(listed))[0]);
  }

  // A colour found: its steps, worked backwards and forwards.
  await engine.evaluate(() => {
    const field = document.getElementById("colour");
    field.value = "orange";
    field.form.requestSubmit();
  });
  check(await waitFor(engine, same, JSON.stringify(unnumbered(words[face].explained.orange))),
        `${where}: orange found, its steps backwards and forwards`, (await engine.evaluate(listed)).slice(0, 2).join(" | "));
  if (screenshot) {
    await engine.evaluate(() => document.getElementById("steps-heading").scrollIntoView({ block: "start" }));
    writeFileSync(screenshot, await engine.screenshot());
  }
  await press(engine, "#steps-toggle");
  check(await engine.evaluate(() => document.getElementById("steps").hidden
                              && document.getElementById("steps-toggle").getAttribute("aria-expanded") === "false"),
        `${where}: the button closes it again`);
}
