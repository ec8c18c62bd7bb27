// What the browser tests share: Debian's Chromium started headless, the
// reference pictures and words, reading a canvas and decoding a PNG in the
// page, and comparing pictures with the native rendering.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { inflateSync } from "node:zlib";
import puppeteer from "puppeteer-core";

export const WIDTH = 537, HEIGHT = 300, CAPTION_ROWS = 52;  // no diagram pixel lies in rows 0 to 51

export const failures = [];
export function check(ok, what, detail = "") {
  console.log(`${ok ? "ok" : "FAIL"}: ${what}${ok || !detail ? "" : ` (${detail})`}`);
  if (!ok) failures.push(what);
  return ok;
}
export function finish(name) {
  if (failures.length) {
    console.log(`${failures.length} ${name} check(s) failed`);
    process.exit(1);
  }
  console.log(`all ${name} checks passed`);
}

// The native build's pictures and words (language "sl": words-sl.json).
export function loadReference(referenceDir, language = "en") {
  const words = JSON.parse(readFileSync(join(referenceDir, language === "en" ? "words.json" : `words-${language}.json`), "utf8"));
  const faces = Object.keys(words);
  const pictures = Object.fromEntries(faces.map((f) => [f, readFileSync(join(referenceDir, `face-${f}.rgba`))]));
  return { words, faces, pictures };
}

// Chromium with a throw-away profile; extra flags such as a real device
// pixel ratio (--force-device-scale-factor).
export async function launchChromium(extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), "hsv-web-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: join(profile, "profile"),
    args: [...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync", "--force-color-profile=srgb",
           "--allow-file-access-from-files", ...extraArgs],
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, profile, close };
}

// Counts the page's calls into the core: the factory is wrapped as the
// page loads it, every exported function counted by name.
// Run in the page before its scripts (evaluateOnNewDocument).
export function countCoreCalls() {
  let factory;
  window.coreCalls = {};
  Object.defineProperty(window, "createHsvCore", {
    configurable: true,
    set: (value) => { factory = value; },
    get: () => factory && (async (...args) => {
      const core = await factory(...args);
      for (const name of Object.keys(core).filter((n) => n.startsWith("_hsv_"))) {
        let call = core[name];
        // The factory's export replaces itself by the WebAssembly's function
        // at its first call: the counter takes its place again.
        core[name] = function counted(...values) {
          window.coreCalls[name] = (window.coreCalls[name] ?? 0) + 1;
          const result = call(...values);
          if (core[name] !== counted) [call, core[name]] = [core[name], counted];
          return result;
        };
      }
      return core;
    }),
  });
}

// A canvas's pixels as R, G, B, A bytes.
export async function canvasPixels(page, id = "picture") {
  const base64 = await page.evaluate((id) => {
    const canvas = document.getElementById(id);
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let k = 0; k < data.length; k += 0x8000) text += String.fromCharCode(...data.subarray(k, k + 0x8000));
    return btoa(text);
  }, id);
  return Buffer.from(base64, "base64");
}

// A PNG's pixels, decoded by the browser, as R, G, B, A bytes with its size.
export async function decodePng(page, png) {
  const { width, height, base64 } = await page.evaluate(async (b64) => {
    const blob = await (await fetch(`data:image/png;base64,${b64}`)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let text = "";
    for (let k = 0; k < data.length; k += 0x8000) text += String.fromCharCode(...data.subarray(k, k + 0x8000));
    return { width: bitmap.width, height: bitmap.height, base64: btoa(text) };
  }, Buffer.from(png).toString("base64"));
  return { width, height, data: Buffer.from(base64, "base64") };
}

// The image/png on the clipboard, decoded ({ width, height, data }), or
// { unreadable } with the reason. Reading it back is the test's own
// privilege, granted here only.
export async function clipboardPicture(browser, page) {
  await browser.defaultBrowserContext().overridePermissions("file://", ["clipboard-read", "clipboard-sanitized-write"])
    .catch(() => {});
  const png = await page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const bytes = new Uint8Array(await (await item.getType("image/png")).arrayBuffer());
    let text = "";
    for (let k = 0; k < bytes.length; k += 0x8000) text += String.fromCharCode(...bytes.subarray(k, k + 0x8000));
    return btoa(text);
  }).catch((error) => `unreadable: ${error}`);
  return png.startsWith("unreadable") ? { unreadable: png } : decodePng(page, Buffer.from(png, "base64"));
}

// How many device pixels of the marks' canvas (its R, G, B, A bytes, k
// device pixels to a picture pixel) are drawn within reach picture pixels
// of picture pixel (x, y): a mark or ring there, or none.
export function marksNear(marks, k, x, y, reach = 8) {
  const width = WIDTH * k, height = HEIGHT * k;
  let drawn = 0;
  for (let py = Math.max(0, Math.floor((y - reach) * k)); py < Math.min(height, (y + reach + 1) * k); ++py)
    for (let px = Math.max(0, Math.floor((x - reach) * k)); px < Math.min(width, (x + reach + 1) * k); ++px)
      drawn += marks[(py * width + px) * 4 + 3] !== 0;
  return drawn;
}

// Where the diagram rows of a picture differ from the face's reference.
export function diagramDifferences(pixels, expected) {
  let differ = 0, first = null;
  for (let k = CAPTION_ROWS * WIDTH * 4; k < expected.length; k += 4) {
    if (pixels[k] !== expected[k] || pixels[k + 1] !== expected[k + 1] || pixels[k + 2] !== expected[k + 2]) {
      if (first === null) first = `(${(k / 4) % WIDTH}, ${Math.floor(k / 4 / WIDTH)})`;
      ++differ;
    }
  }
  return { differ, first };
}

// The caption rows: white but for dark text in each caption's place.
export function captionsShow(pixels) {
  const dark = (x, y) => { const k = (y * WIDTH + x) * 4; return pixels[k] + pixels[k + 1] + pixels[k + 2] < 200; };
  let tloris = 0, stranski = 0, elsewhere = 0;
  for (let y = 0; y < CAPTION_ROWS; ++y)
    for (let x = 0; x < WIDTH; ++x) {
      if (!dark(x, y)) continue;
      if (y >= 18 && y <= 36 && x >= 98 && x <= 150) ++tloris;
      else if (y >= 18 && y <= 36 && x >= 373 && x <= 460) ++stranski;
      else ++elsewhere;
    }
  return tloris > 20 && stranski > 30 && elsewhere === 0;
}

// How many device pixels of a screenshot (decoded) fail to show the
// picture as k x k blocks with its top left at (left, top).
export function blockDifferences(shot, pixels, k, left, top) {
  let differ = 0;
  if (left < 0 || top < 0 || left + WIDTH * k > shot.width || top + HEIGHT * k > shot.height) return Infinity;
  for (let y = 0; y < HEIGHT * k; ++y) {
    const row = (top + y) * shot.width + left, source = Math.floor(y / k) * WIDTH;
    for (let x = 0; x < WIDTH * k; ++x) {
      const s = (row + x) * 4, p = (source + Math.floor(x / k)) * 4;
      if (shot.data[s] !== pixels[p] || shot.data[s + 1] !== pixels[p + 1] || shot.data[s + 2] !== pixels[p + 2]) ++differ;
    }
  }
  return differ;
}

// Whether a screenshot (decoded) shows the canvas as exact k x k blocks
// where the picture's box starts: the box's CSS position times the ratio,
// rounded one way or the other by the browser.
export function blocksShown(shot, pixels, zoom, box, ratio) {
  let best = Infinity, at = null;
  const near = (v) => new Set([Math.floor(v * ratio), Math.round(v * ratio), Math.ceil(v * ratio)]);
  for (const left of near(box.left))
    for (const top of near(box.top)) {
      const differ = blockDifferences(shot, pixels, zoom, left, top);
      if (differ < best) [best, at] = [differ, `${left}, ${top}`];
      if (!differ) return { exact: true, detail: "" };
    }
  return { exact: false, detail: `${best} device pixels differ at best (origin ${at}; screen ${shot.width} x ${shot.height})` };
}

// A screenshot's PNG decoded here (8-bit RGB or RGBA, not interlaced, as
// browsers write them), as R, G, B, A bytes with its size: a whole screen
// at a high pixel ratio is too large to pass through a page.
export function decodeScreenshot(png) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const compressed = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset), type = png.toString("latin1", offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || ![2, 6].includes(body[9])) throw new Error("not an 8-bit RGB(A) PNG");
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      compressed.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(compressed));
  const stride = width * channels, rows = Buffer.alloc(stride * height), data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0, b = y ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y ? rows[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      rows[y * stride + x] = (line[x] + predicted) & 255;
    }
  }
  for (let k = 0; k < width * height; ++k)
    for (let c = 0; c < 4; ++c) data[k * 4 + c] = c < channels ? rows[k * channels + c] : 255;
  return { width, height, data };
}
