// The three browser engines behind one small interface, so that the same
// checks run in each: Chromium and Firefox (Debian's chromium and
// firefox-esr, puppeteer-core over CDP and WebDriver BiDi) and WebKit
// (WebKitGTK's MiniBrowser, driven by WebKitWebDriver over plain W3C
// WebDriver, in an Xvfb of its own). Points are CSS pixels in the
// viewport; keys are named as in puppeteer.
//
//   const engine = await launchFirefox({ ratio, width, height, downloads });
//   await engine.goto(url); await engine.reload(); await engine.evaluate(fn, ...args);
//   await engine.click(x, y); await engine.move(x, y); await engine.press(key, modifiers);
//   await engine.screenshot();  // the viewport as a PNG, in device pixels
//   await engine.close();
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { HEIGHT, WIDTH, launchChromium as startChromium } from "./browser.mjs";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Until fn(arg), run in the page, is true (an answer lost to a navigation
// counts as not yet), or ms have passed.
export async function waitFor(engine, fn, arg, ms = 5000) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(50))
    if (await engine.evaluate(fn, arg).catch(() => false)) return true;
  return false;
}
// Until the page says it takes input.
export async function ready(engine) {
  if (!(await waitFor(engine, () => document.documentElement.dataset.ready === "true", undefined, 15000)))
    throw new Error(`the page did not get ready: ${await engine.evaluate(() => document.getElementById("status")?.textContent)}`);
}
// An element's box in the viewport, and a click in its middle.
export const rectOf = (engine, selector) =>
  engine.evaluate((s) => document.querySelector(s).getBoundingClientRect().toJSON(), selector);
export async function press(engine, selector) {
  const r = await rectOf(engine, selector);
  await engine.click(r.left + r.width / 2, r.top + r.height / 2);
}

// A whole CSS pixel inside a picture pixel, where there is one: these
// drivers move the mouse by whole CSS pixels (which the engine may round
// again to device pixels, and hand on in single precision), and below a
// zoom of one CSS pixel per picture pixel some picture pixels lie between
// them. A point is taken only if it
// falls in the pixel however the engine rounds it, by the same division as
// a pointer's place in the picture is found, so that no test point sits on
// the rounding edge between two pixels.
export function wholePointOf(area, s, ratio) {
  const inside = (start, size, count, k) => {
    const pixelOf = (v) => Math.floor(((v - start) * count) / size);
    for (let whole = Math.floor(start + (k * size) / count); whole <= start + ((k + 1) * size) / count; ++whole)
      if ([whole, Math.floor(whole * ratio) / ratio, Math.ceil(whole * ratio) / ratio]
          .every((v) => pixelOf(v) === k && pixelOf(Math.fround(v)) === k)) return whole;
    return null;
  };
  const x = inside(area.left, area.width, WIDTH, s.x), y = inside(area.top, area.height, HEIGHT, s.y);
  return x === null || y === null ? null : [x, y];
}

// A puppeteer page as an engine; it also collects the page's errors and the
// requests that failed or were answered with an error (not those the browser
// itself called off, as a navigation does with the loads still under way).
async function puppeteerEngine(name, browser, page, close) {
  const errors = [], failed = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
  page.on("requestfailed", (request) => {
    const reason = request.failure()?.errorText ?? "";
    if (!request.url().startsWith("data:") && !/ABORTED/.test(reason)) failed.push(`${request.url()} (${reason})`);
  });
  page.on("response", (response) => { if (response.status() >= 400) failed.push(`${response.status()} ${response.url()}`); });
  return {
    name,
    version: await browser.version(),
    errors,
    failed,
    page,
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    click: (x, y) => page.mouse.click(x, y),
    move: (x, y) => page.mouse.move(x, y),
    // A drag with the mouse's button held, in steps.
    drag: async (from, to, steps = 8) => {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y, { steps });
      await page.mouse.up();
    },
    press: async (key, modifiers = []) => {
      for (const m of modifiers) await page.keyboard.down(m);
      await page.keyboard.press(key);
      for (const m of modifiers.toReversed()) await page.keyboard.up(m);
    },
    touch: {
      start: (x, y) => page.touchscreen.touchStart(x, y),
      move: (x, y) => page.touchscreen.touchMove(x, y),
      end: () => page.touchscreen.touchEnd(),
    },
    screenshot: async () => Buffer.from(await page.screenshot({ type: "png" })),
    close,
  };
}

// Chromium at a real device pixel ratio.
// language: the browser's language, as its user sets it; phone: a touch
// screen and a phone's viewport, as the devices' emulation gives them.
export async function launchChromium({ ratio = 1, width, height, language, phone = false }) {
  const { browser, close } = await startChromium([`--force-device-scale-factor=${ratio}`,
                                                  ...(language ? [`--accept-lang=${language}`] : [])]);
  const page = await browser.newPage();
  await page.setViewport(phone ? { width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true } : { width, height });
  return puppeteerEngine("Chromium", browser, page, close);
}

// Firefox at a real device pixel ratio (layout.css.devPixelsPerPx), its
// downloads saved into a folder without asking.
export async function launchFirefox({ ratio = 1, width, height, downloads, language }) {
  const profile = mkdtempSync(join(tmpdir(), "hsv-firefox-"));
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr",
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: {
      "layout.css.devPixelsPerPx": String(ratio),
      "browser.download.dir": downloads, "browser.download.folderList": 2, "browser.download.useDownloadDir": true,
      "browser.download.always_ask_before_handling_new_types": false, "browser.helperApps.neverAsk.saveToDisk": "image/png",
      ...(language ? { "intl.accept_languages": language } : {}),
    },
  });
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  await page.setViewport({ width, height });
  return puppeteerEngine("Firefox", browser, page, async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  });
}

const freePort = () => new Promise((resolve) => {
  const server = createServer().listen(0, "127.0.0.1", () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

// The W3C key codes for the keys the tests press; a character is itself.
const KEYS = { Tab: "\uE004", Enter: "\uE007", Shift: "\uE008", Escape: "\uE00C", Home: "\uE011", ArrowLeft: "\uE012",
               ArrowUp: "\uE013", ArrowRight: "\uE014", ArrowDown: "\uE015" };
const code = (key) => KEYS[key] ?? key;

// WebKit: an Xvfb on a display of its own, WebKitWebDriver on a free port,
// MiniBrowser in automation mode; a whole device pixel ratio through
// GDK_SCALE (GTK scales only by whole numbers). The window is sized so that
// the viewport is width x height. MiniBrowser saves downloads in its home
// folder, which is here the downloads folder.
const LOCALES = { sl: "sl_SI.UTF-8", en: "en_GB.UTF-8" };
export async function launchWebKit({ ratio = 1, width, height, downloads, language }) {
  // Xvfb picks a free display itself and writes its number on descriptor 3.
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0",
                              `${Math.ceil((width + 100) * ratio)}x${Math.ceil((height + 200) * ratio)}x24`, "-nolisten", "tcp"],
                     { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const display = await new Promise((resolve, reject) => {
    let text = "";
    xvfb.stdio[3].on("data", (chunk) => {
      text += chunk;
      if (text.includes("\n")) resolve(text.trim());
    });
    xvfb.on("error", reject);
    xvfb.on("exit", () => reject(new Error("Xvfb ended before it took a display")));
  });
  const port = await freePort();
  let driver = null, session = null;
  const stopAll = () => {
    driver?.kill();
    xvfb.kill();
  };
  const call = async (method, path, body) => {
    const response = await fetch(`http://127.0.0.1:${port}${path}`, {
      method, headers: { "Content-Type": "application/json" }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
    return value;
  };
  try {
    driver = spawn("WebKitWebDriver", [`--port=${port}`], {
      stdio: "ignore", env: { ...process.env, DISPLAY: `:${display}`, GDK_SCALE: String(ratio), GDK_BACKEND: "x11", HOME: downloads,
             XDG_DOWNLOAD_DIR: downloads, XDG_CACHE_HOME: join(downloads, ".cache"), XDG_CONFIG_HOME: join(downloads, ".config"),
             // WebKitGTK takes the languages from GLib, which reads LANGUAGE
             // only under a locale other than C: the language's locale too.
             ...(language ? { LANGUAGE: language, LANG: LOCALES[language] } : {}) },
    });
    for (let k = 0; k < 100; ++k) {
      if (await call("GET", "/status").then((s) => s.ready, () => false)) break;
      await sleep(100);
    }
    session = (await call("POST", "/session", { capabilities: { alwaysMatch: {
      "webkitgtk:browserOptions": { binary: process.env.MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                                    args: ["--automation"] },
    } } })).sessionId;
  } catch (error) {
    stopAll();
    throw error;
  }
  const at = (path) => `/session/${session}${path}`;
  const evaluate = async (fn, ...args) => {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error) }));`;
    const result = await call("POST", at("/execute/async"), { script, args });
    if (result?.error) throw new Error(result.error);
    return result?.value;
  };
  // Whole CSS pixels: WebKit's driver takes no fractions.
  const pointer = (actions) => call("POST", at("/actions"), { actions: [{
    type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions,
  }] });
  const move = (x, y) => ({ type: "pointerMove", x: Math.floor(x), y: Math.floor(y), origin: "viewport", duration: 0 });
  const engine = {
    name: "WebKit",
    version: "",
    errors: null,  // WebKit's driver hands on no console
    failed: null,
    goto: (url) => call("POST", at("/url"), { url }),
    reload: () => call("POST", at("/refresh"), {}),
    evaluate,
    click: (x, y) => pointer([move(x, y), { type: "pointerDown", button: 0 }, { type: "pointerUp", button: 0 }]),
    move: (x, y) => pointer([move(x, y)]),
    drag: (from, to, steps = 8) => pointer([
      move(from.x, from.y), { type: "pointerDown", button: 0 },
      ...Array.from({ length: steps }, (_, k) => move(from.x + ((to.x - from.x) * (k + 1)) / steps,
                                                      from.y + ((to.y - from.y) * (k + 1)) / steps)),
      { type: "pointerUp", button: 0 }]),
    press: (key, modifiers = []) => call("POST", at("/actions"), { actions: [{ type: "key", id: "keyboard", actions: [
      ...modifiers.map((m) => ({ type: "keyDown", value: code(m) })),
      { type: "keyDown", value: code(key) }, { type: "keyUp", value: code(key) },
      ...modifiers.toReversed().map((m) => ({ type: "keyUp", value: code(m) })),
    ] }] }),
    touch: null,  // WebKitGTK's driver has no touch input
    screenshot: async () => Buffer.from(await call("GET", at("/screenshot")), "base64"),
    close: async () => {
      await call("DELETE", at("")).catch(() => {});
      stopAll();
    },
  };
  try {
    // The viewport to the size asked: the window less what its frame takes.
    await call("POST", at("/window/rect"), { width, height });
    const inner = await evaluate(() => [innerWidth, innerHeight]);
    await call("POST", at("/window/rect"), { width: 2 * width - inner[0], height: 2 * height - inner[1] });
    engine.version = await evaluate(() => navigator.userAgent.match(/AppleWebKit\/[\d.]+/)?.[0] ?? navigator.userAgent);
  } catch (error) {
    await engine.close();
    throw error;
  }
  return engine;
}
