// The web edition from a web host, in Debian's Chromium: installable (no
// installability error, the manifest's icons as it says), kept by its
// service worker so that it opens, takes ?face= and draws exactly with the
// host gone, and a rebuilt site taken up within two loads through "A new
// version is ready". The host is a plain static server that the test starts
// and stops; the two builds carry different file times, as real ones do.
//
//   node offline_test.mjs SITE_DIR REFERENCE_DIR
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { canvasPixels, check, decodePng, diagramDifferences, finish, launchChromium, loadReference } from "./browser.mjs";
import { startServer } from "./static_server.mjs";

const [site, referenceDir] = process.argv.slice(2);
if (!site || !referenceDir) {
  console.error("usage: node offline_test.mjs SITE_DIR REFERENCE_DIR");
  process.exit(2);
}
const { pictures: reference } = loadReference(referenceDir);
const here = dirname(fileURLToPath(import.meta.url));
const work = mkdtempSync(join(tmpdir(), "hsv-offline-"));

// The first build, its files a day old; the second, the page changed and
// the worker made again by the build's own script, its files new.
const first = join(work, "first"), second = join(work, "second");
cpSync(site, first, { recursive: true });
const dayAgo = new Date(Date.now() - 86400e3);
const touchAll = (dir, time) => {
  for (const entry of readdirSync(dir, { recursive: true, withFileTypes: true }))
    if (entry.isFile()) utimesSync(join(entry.parentPath ?? entry.path, entry.name), time, time);
};
touchAll(first, dayAgo);
cpSync(first, second, { recursive: true });
const index = join(second, "index.html");
writeFileSync(index, readFileSync(index, "utf8").replace("<title>HSV</title>", "<title>HSV</title>\n<meta name=\"build\" content=\"second\">"));
execFileSync("cmake", [`-DSITE=${second}`, `-DTEMPLATE=${resolve(here, "../../web/offline/service-worker.js")}`, "-P",
                       resolve(here, "../../web/offline/make_service_worker.cmake")]);
touchAll(second, new Date());

const server = await startServer(first);
const { browser, close } = await launchChromium();
const problems = [];  // console errors, failed requests, error answers
try {
  const page = await browser.newPage();
  page.on("console", (m) => { if (m.type() === "error") problems.push(`console: ${m.text()}`); });
  page.on("pageerror", (e) => problems.push(`error: ${e.message}`));
  page.on("requestfailed", (r) => { if (!r.url().startsWith("data:")) problems.push(`failed: ${r.url()}`); });
  page.on("response", (r) => { if (r.status() >= 400) problems.push(`${r.status()}: ${r.url()}`); });
  const ready = () => page.waitForSelector("html[data-ready=true]", { timeout: 15000 });
  const build = () => page.$eval("meta[name=build]", (m) => m.content).catch(() => "first");

  // --- The first visit: the worker installed and in control.
  await page.goto(`${server.url}index.html`);
  await ready();
  const cache = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener("controllerchange", r, { once: true }));
    return caches.keys();
  });
  check(cache.length === 1 && /^hsv-[0-9a-f]{16}$/.test(cache[0]), "the first visit: the worker keeps the site in one cache named by its digest",
        cache.join());

  // --- Installable, and the icons are what the manifest says.
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  check(installabilityErrors.length === 0, "Chromium finds nothing that stops the page being installed",
        JSON.stringify(installabilityErrors));
  const manifest = JSON.parse(readFileSync(join(site, "manifest.webmanifest"), "utf8"));
  check(manifest.display === "standalone" && manifest.name && manifest.short_name && manifest.start_url &&
        manifest.icons.some((i) => i.purpose === "maskable"), "the manifest: names, standalone, a start, a maskable icon");
  for (const icon of manifest.icons) {
    const png = await decodePng(page, readFileSync(join(site, icon.src)));
    const [w, h] = icon.sizes.split("x").map(Number);
    check(png.width === w && png.height === h, `${icon.src} is ${icon.sizes}`, `${png.width} x ${png.height}`);
    if (icon.purpose !== "maskable") continue;
    // A mask keeps at least the circle of 40 % of the size around the centre:
    // the hexagon lies inside it, on an opaque background reaching the edges.
    const at = (x, y) => png.data.subarray((y * w + x) * 4, (y * w + x) * 4 + 4);
    const background = at(0, 0);
    let outside = 0, transparent = 0, drawn = 0;
    for (let y = 0; y < h; ++y)
      for (let x = 0; x < w; ++x) {
        const p = at(x, y);
        if (p[3] !== 255) ++transparent;
        if (p.every((v, c) => v === background[c])) continue;
        ++drawn;
        if (Math.hypot(x + 0.5 - w / 2, y + 0.5 - h / 2) > 0.4 * w) ++outside;
      }
    check(transparent === 0 && drawn > 0.25 * w * h && outside === 0,
          "the maskable icon: opaque, the hexagon large and inside the safe circle", `${transparent} transparent, ${drawn} drawn, ${outside} outside`);
  }

  // --- The host gone: reload, another face from the address, Draw exact.
  await server.stop();
  await page.reload();
  await ready();
  await page.goto(`${server.url}index.html?face=CBMR`);
  await ready();
  const chosen = await page.$$eval("#indicators input", (all) => all.findIndex((i) => i.checked));
  await page.click("#draw");
  const { differ, first: at } = diagramDifferences(await canvasPixels(page), reference.CBMR);
  check(chosen === 4 && differ === 0, "with no host: the page opens, takes ?face=CBMR and draws it exactly",
        `indicator ${chosen}, ${differ} pixels differ, first at ${at}`);
  await page.goto(server.url);
  await ready();
  check(!(await page.$eval("#draw", (b) => b.disabled)) && (await page.title()) === "HSV",
        "with no host: the site's folder opens as its page");

  // --- A new build published at the same address.
  const again = await startServer(second, server.port);
  await page.goto(`${again.url}index.html`);
  await ready();
  const line = () => page.waitForSelector("#update:not([hidden])", { timeout: 15000 }).then(() => true, () => false);
  const firstLoad = { offered: await line(), build: await build() };
  await page.reload();
  await ready();
  const secondLoad = { offered: await line(), build: await build() };
  check(firstLoad.build === "first" && (firstLoad.offered || secondLoad.offered),
        "a new build: the page still works as it was and says \"A new version is ready\" within two loads",
        JSON.stringify({ firstLoad, secondLoad }));
  console.log(`note: the new version was offered on the ${firstLoad.offered ? "first" : "second"} load after publishing`);
  check((await page.$eval("#update", (e) => e.textContent.replace(/\s+/g, " ").trim())) === "A new version is ready. Reload",
        "the line reads \"A new version is ready.\" with a Reload button");
  await Promise.all([page.waitForNavigation(), page.click("#reload")]);
  await ready();
  const caches = await page.evaluate(() => caches.keys());
  check((await build()) === "second" && caches.length === 1 && caches[0] !== cache[0],
        "Reload: the new build's page, its cache alone kept", `${await build()}, ${caches.join()}`);
  await again.stop();
  check(problems.length === 0, "no console error, failed request or error answer throughout", problems.join("; "));
} finally {
  await close();
  if (server) await server.stop().catch(() => {});
  rmSync(work, { recursive: true, force: true });
}
finish("offline");
