// The page in the reader's language, in any engine (engines.mjs): opened
// in a browser whose language is Slovene, it speaks Slovene (the page's own
// words, the core's readout and probe, the explanation) and sets <html
// lang>; ?lang= overrides the browser; the switch changes every word and
// not one pixel of the picture, and is kept for the next visit.
//
//   await checkLanguages(engine, where, pageUrl, { en, sl });  // en, sl: the reference words
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { check } from "./browser.mjs";
import { press, ready, waitFor } from "./engines.mjs";

const state = (engine) => engine.evaluate(() => ({
  lang: document.documentElement.lang,
  chosen: document.getElementById("language").value,
  names: [...document.getElementById("language").options].map((o) => `${o.lang}:${o.textContent}`),
  save: document.getElementById("save").textContent,
  field: document.querySelector("label[for=colour]").textContent,
  heading: document.getElementById("explain").textContent,
  liveLang: document.getElementById("announcer").closest("[lang]").lang,
  description: document.querySelector("meta[name=description]").content,
  manifest: document.querySelector("link[rel=manifest]").getAttribute("href"),
}));

// The web app manifest a page's link names, as the site holds it.
const manifestOf = (pageUrl, file) => JSON.parse(readFileSync(fileURLToPath(new URL(file, pageUrl)), "utf8"));

// What the probe says and shows at the picture's centre, Home pressed.
async function probeAtCentre(engine) {
  await engine.evaluate(() => {
    document.getElementById("announcer").textContent = "";
    document.getElementById("picture").focus();
  });
  await engine.press("Home");
  await waitFor(engine, () => document.getElementById("announcer").textContent !== "");
  return engine.evaluate(() => ({
    said: document.getElementById("announcer").textContent, shown: document.getElementById("readout").textContent,
  }));
}

async function open(engine, url) {
  await engine.goto(url);
  await ready(engine);
}

export async function checkLanguages(engine, where, pageUrl, reference) {
  const centre = (language) => reference[language].MRYG.samples.find((s) => s.x === 120 && s.y === 152);
  await open(engine, pageUrl);
  let now = await state(engine);
  check(now.lang === "sl" && now.chosen === "sl" && now.save === "Shrani PNG" && now.field === "Poi\u0161\u010di barvo"
        && now.heading === "Kaj ka\u017eeta diagrama" && now.liveLang === "sl",
        `${where}: a browser in Slovene gets the page in Slovene, <html lang="sl">`, JSON.stringify(now));
  check(now.names.join() === "en:English,sl:Sloven\u0161\u010dina", `${where}: the switch names each language in itself`,
        now.names.join());
  const slovene = manifestOf(pageUrl, now.manifest);
  check(now.description.startsWith("\u0160eststrana piramida HSV od zgoraj") && slovene.lang === "sl"
        && slovene.description.startsWith("Nari\u0161e \u0161eststrano piramido HSV"),
        `${where}: the page's description and its web app manifest are Slovene too`, `${now.description} ${now.manifest}`);
  await press(engine, "#draw");
  const drawn = await waitFor(engine, (w) => document.getElementById("announcer").textContent === w, reference.sl.MRYG.drawn);
  check(drawn, `${where}: "${reference.sl.MRYG.drawn}" is announced`);
  let probe = await probeAtCentre(engine);
  check(probe.said === centre("sl").probe && probe.shown === centre("sl").readout,
        `${where}: the probe says and shows the core's Slovene words, decimal commas and all`, JSON.stringify(probe));

  // What the diagrams show: opened below everything, moving nothing above it.
  const boxes = () => engine.evaluate(() => JSON.stringify(["picture", "draw", "face-MRYG", "face-BMRY"]
    .map((id) => document.getElementById(id).getBoundingClientRect().toJSON())));
  await engine.evaluate(() => document.getElementById("explain").scrollIntoView({ block: "nearest" }));
  const before = await boxes();
  await press(engine, "#explain");
  const opened = await engine.evaluate(() => ({
    expanded: document.getElementById("explain").getAttribute("aria-expanded"),
    heading: document.getElementById("explain").parentElement.tagName,
    paragraphs: [...document.querySelectorAll("#explanation p")].map((p) => p.textContent),
    shown: !document.getElementById("explanation").hidden,
  }));
  check(opened.expanded === "true" && opened.shown && opened.heading === "H2" && opened.paragraphs.length === 5
        && opened.paragraphs[0].startsWith("Tloris, levo, je \u0161eststrana piramida HSV"),
        `${where}: "Kaj ka\u017eeta diagrama" opens its five paragraphs in Slovene under a heading`, JSON.stringify(opened));
  check((await boxes()) === before, `${where}: opening it moves neither the picture, Draw nor the faces`);

  // The switch: every word changes, not one pixel of the picture. A pixel
  // the test paints into the canvas would go with any redraw.
  await engine.evaluate(() => {
    const context = document.getElementById("picture").getContext("2d");
    context.fillStyle = "#123456";
    context.fillRect(0, 299, 1, 1);
    const switcher = document.getElementById("language");
    switcher.value = "en";
    switcher.dispatchEvent(new Event("change", { bubbles: true }));
  });
  now = await state(engine);
  const kept = await engine.evaluate(() => [...document.getElementById("picture").getContext("2d").getImageData(0, 299, 1, 1).data].join());
  const explained = await engine.evaluate(() => document.querySelector("#explanation p").textContent);
  check(now.lang === "en" && now.save === "Save PNG" && now.heading === "What the diagrams show" && explained.startsWith("Tloris, on the left")
        && now.description.startsWith("The HSV hexcone from above") && manifestOf(pageUrl, now.manifest).lang === "en",
        `${where}: switched to English, every word is English, <html lang="en">`, JSON.stringify(now));
  check(kept === "18,52,86,255", `${where}: and the picture was not drawn again`, kept);
  probe = await probeAtCentre(engine);
  check(probe.said === centre("en").probe && probe.shown === centre("en").readout, `${where}: the probe then speaks English`,
        JSON.stringify(probe));

  // Kept for the next visit; the address overrides both ways.
  await open(engine, pageUrl);
  check((await state(engine)).lang === "en", `${where}: the choice is kept for the next visit`);
  await open(engine, `${pageUrl}?lang=sl`);
  check((await state(engine)).lang === "sl", `${where}: ?lang=sl overrides the choice kept`);
  await engine.evaluate(() => localStorage.removeItem("hsv-language"));
  await open(engine, `${pageUrl}?lang=en`);
  check((await state(engine)).lang === "en", `${where}: ?lang=en overrides the browser's Slovene`);
}
