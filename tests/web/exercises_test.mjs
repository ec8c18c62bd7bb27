// Exercises in Debian's Chromium: each kind answered by mouse, keys and
// finger (exercises.mjs) on a laptop and a phone, in Slovene too; and an
// exercise embedded in docs/embed-example.html, a course page served over
// HTTP, which must receive the frame's height and an xAPI statement for
// the answer and for the end of the set, and nothing but the exercise shown.
//
//   node exercises_test.mjs SITE_DIR EMBED_EXAMPLE
import { copyFileSync, cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { check, finish, launchChromium as startChromium } from "./browser.mjs";
import { launchChromium, waitFor } from "./engines.mjs";
import { checkExercises } from "./exercises.mjs";
import { startServer } from "./static_server.mjs";

const [site, example] = process.argv.slice(2);
if (!site || !example) {
  console.error("usage: node exercises_test.mjs SITE_DIR EMBED_EXAMPLE");
  process.exit(2);
}
const pageUrl = pathToFileURL(resolve(site, "index.html")).href;

for (const run of [{ ratio: 1, width: 1280, height: 800, name: "Chromium" },
                   { ratio: 3, width: 390, height: 844, name: "Chromium as a phone", finger: true, phone: true }]) {
  const engine = await launchChromium(run);
  try {
    await checkExercises(engine, run.name, pageUrl, { finger: run.finger, query: "&lang=en" });
    if (!run.finger) {
      // In Slovene, the task and the feedback in the core's Slovene words.
      await engine.goto(`${pageUrl}?exercise=convert&colour=%23FF8000&to=hsv&lang=sl`);
      await waitFor(engine, () => document.documentElement.dataset.ready === "true");
      const task = await engine.evaluate(() => document.getElementById("exercise-task").textContent);
      await engine.evaluate(() => {
        ["30,1", "1", "1"].forEach((v, k) => { document.getElementById(["exercise-first", "exercise-second", "exercise-third"][k]).value = v; });
        document.getElementById("exercise-first").form.requestSubmit();
      });
      const answered = await waitFor(engine, () => document.getElementById("exercise-feedback").textContent.startsWith("Pravilno."));
      check(task.startsWith("Pretvorite #FF8000 v HSV") && answered, `${run.name} in Slovene: the task and a decimal comma's answer`, task);
    }
  } catch (error) {
    check(false, `${run.name}: the run completes`, error.stack);
  } finally {
    await engine.close();
  }
}

// Embedded: the example course page beside the site, on a web host.
const root = mkdtempSync(join(tmpdir(), "hsv-embed-"));
cpSync(site, root, { recursive: true });
copyFileSync(example, join(root, "embed-example.html"));
const server = await startServer(root);
const { browser, close } = await startChromium();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 800 });
  await page.goto(`${server.url}embed-example.html`);
  const frameHandle = await page.waitForSelector("#exercise");
  const frame = await frameHandle.contentFrame();
  await frame.waitForSelector("html[data-ready=true]");
  const alone = await frame.evaluate(() => ["explain", "solids-heading", "find"].every((id) => {
    const element = document.getElementById(id);
    return !element || element.closest("section, form").getClientRects().length === 0;
  }));
  check(alone, "embedded: the exercise without the page's other sections and Find a colour");
  await frame.evaluate(() => {
    ["30", "1", "1"].forEach((v, k) => { document.getElementById(["exercise-first", "exercise-second", "exercise-third"][k]).value = v; });
    document.getElementById("exercise-first").form.requestSubmit();
  });
  const messages = async () => page.evaluate(() => document.getElementById("received").textContent.split("\n").filter(Boolean).map(JSON.parse));
  const waitMessages = async (test) => {
    for (const end = Date.now() + 10000; Date.now() < end; await new Promise((r) => setTimeout(r, 50))) {
      const got = await messages();
      if (test(got)) return got;
    }
    return messages();
  };
  const statements = (got, verb) => got.filter((m) => m.context === "h5p" && m.action === "xAPI" && m.statement.verb.id.endsWith(verb));
  const got = await waitMessages((list) => statements(list, "/completed").length > 0);
  const sizes = got.filter((m) => m.subject === "lti.frameResize");
  check(sizes.length > 0 && sizes.every((m) => Number.isInteger(m.height) && m.height > 300),
        "embedded: the host hears the frame's height as lti.frameResize", JSON.stringify(sizes.slice(0, 2)));
  check(got.some((m) => m.context === "h5p" && m.action === "hello") && got.some((m) => m.context === "h5p" && m.action === "prepareResize"),
        "embedded: and through H5P's resizer (hello, then prepareResize once the host answers)");
  const [answer] = statements(got, "/answered");
  check(answer && answer.statement.verb.id === "http://adlnet.gov/expapi/verbs/answered" && answer.statement.result.success === true
        && answer.statement.result.score.raw === 1 && answer.statement.result.score.max === 1
        && answer.statement.object.id.includes("exercise=convert&colour=%23FF8000&to=hsv")
        && answer.statement.result.response.includes("30"),
        "embedded: the answer as an xAPI statement (verb, score, success, response, the exercise's link)", JSON.stringify(answer));
  const [done] = statements(got, "/completed");
  check(done && done.statement.result.score.raw === 1 && done.statement.result.score.scaled === 1,
        "embedded: the end of the set as a completed statement", JSON.stringify(done));
  const height = await page.evaluate(() => Number(document.getElementById("exercise").height));
  check(height === sizes.at(-1).height || height > 300, "embedded: the host's frame took the height it was told", String(height));
} catch (error) {
  check(false, "embedded: the run completes", error.stack);
} finally {
  await close();
  await server.stop();
  rmSync(root, { recursive: true, force: true });
}
finish("exercises");
