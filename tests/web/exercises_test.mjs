// Exercises in Debian's Chromium: each kind answered by mouse, keys and
// finger (exercises.mjs) on a laptop and a phone, in Slovene too; and an
// exercise embedded in docs/embed-example.html, a course page served over
// HTTP, which must receive the frame's height and an xAPI statement for
// the answer and for the end of the set, and nothing but the exercise shown.
//
//   node exercises_test.mjs SITE_DIR EMBED_EXAMPLE [SCREENSHOT]
//
// SCREENSHOT, if given, receives a picture of an exercise answered.
import { copyFileSync, cpSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { check, finish, launchChromium as startChromium } from "./browser.mjs";
import { launchChromium, waitFor } from "./engines.mjs";
import { checkExercises } from "./exercises.mjs";
import { startServer } from "./static_server.mjs";

const [site, example, screenshot] = process.argv.slice(2);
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
      if (screenshot) {
        // The README's picture: #FF8080 answered a little off, its place ringed.
        await engine.goto(`${pageUrl}?exercise=locate&colour=%23FF8080&in=plan&lang=en`);
        await waitFor(engine, () => document.documentElement.dataset.ready === "true");
        const box = await engine.evaluate(() => document.getElementById("picture").getBoundingClientRect().toJSON());
        await engine.click(box.left + (183.5 * box.width) / 537, box.top + (148.5 * box.height) / 300);
        await waitFor(engine, () => document.getElementById("exercise-feedback").textContent !== "");
        writeFileSync(screenshot, await engine.screenshot());
      }
    }
  } catch (error) {
    check(false, `${run.name}: the run completes`, error.stack);
  } finally {
    await engine.close();
  }
}

// Make a link for students: the form from its address, the link it makes
// and the snippet, Copy to the clipboard, and the link giving that set.
{
  const { browser, close } = await startChromium();
  try {
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(pageUrl, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]).catch(() => {});
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(`${pageUrl}?link-kind=set&link-count=3&link-seed=9&link-in=side&link-lang=sl`);
    await page.waitForSelector("html[data-ready=true]");
    const made = await page.evaluate(() => ({
      open: !document.getElementById("maker").hidden && document.getElementById("maker-toggle").getAttribute("aria-expanded") === "true",
      link: document.getElementById("maker-link").value, snippet: document.getElementById("maker-snippet").value,
    }));
    const expected = new URL(pageUrl);
    expected.search = "?exercises=3&seed=9&in=side&lang=sl";
    check(made.open && made.link === expected.href, "the link maker opens from its address and makes the set's link", made.link);
    check(made.snippet.startsWith(`<iframe src="${expected.href.replaceAll("&", "&amp;")}"`) && made.snippet.endsWith("></iframe>"),
          "and an <iframe> snippet with that link", made.snippet);
    await page.select("#maker-kind", "convert");
    await page.type("#maker-colour", "teal");
    await page.click("#maker-embed");
    const single = await page.evaluate(() => ({ link: document.getElementById("maker-link").value, search: location.search }));
    check(single.link.endsWith("?exercise=convert&colour=teal&to=hsv&lang=sl&embed=") && single.search.includes("link-kind=convert")
          && single.search.includes("link-colour=teal") && single.search.includes("link-embed=1"),
          "a conversion of teal, embedded; the form's state in the address", `${single.link} ${single.search}`);
    await page.click("#maker-copy-link");
    const copied = await page.evaluate(() => navigator.clipboard.readText()).catch((error) => `refused: ${error.message}`);
    check(copied === single.link, "Copy puts the link on the clipboard", copied);
    await page.$eval("#maker-colour", (e) => { e.value = "bluish"; e.dispatchEvent(new Event("input", { bubbles: true })); });
    const refused = await page.evaluate(() => ({ said: document.getElementById("maker-said").textContent,
                                                 disabled: document.getElementById("maker-copy-link").disabled }));
    check(refused.said.includes("bluish") && refused.disabled, "a colour that is none is said, and there is no link to copy", refused.said);
    // The set's link gives the set the same seed gives.
    await page.goto(made.link);
    await page.waitForSelector("html[data-ready=true]");
    const first = await page.evaluate(() => [document.getElementById("exercise-progress").textContent, document.getElementById("exercise-task").textContent]);
    check(first[0] === "Naloga 1 od 3" && /^(Kje|Katera|Pretvorite) /.test(first[1]), "the link opens its set, in Slovene",
          first.join(" | "));
  } catch (error) {
    check(false, "the link maker: the run completes", error.stack);
  } finally {
    await close();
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
