// The web edition from a web host, in each of the three engines: kept by
// its service worker so that it opens, takes ?face= and draws exactly with
// the host gone, and a rebuilt site taken up within two loads through "A
// new version is ready". In Chromium also installable: no installability
// error, the manifest's icons as it says. The host is a plain static server
// that the test starts and stops; the two builds carry different file
// times, as real ones do.
//
//   node offline_test.mjs SITE_DIR REFERENCE_DIR [chromium|firefox|webkit ...]
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { canvasPixels, check, decodeScreenshot, diagramDifferences, finish, loadReference } from "./browser.mjs";
import { launchChromium, launchFirefox, launchWebKit, press, ready, waitFor } from "./engines.mjs";
import { startServer } from "./static_server.mjs";

const [site, referenceDir, ...asked] = process.argv.slice(2);
if (!site || !referenceDir) {
  console.error("usage: node offline_test.mjs SITE_DIR REFERENCE_DIR [chromium|firefox|webkit ...]");
  process.exit(2);
}
const launchers = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit };
const engines = asked.length ? asked : Object.keys(launchers);
const { pictures: reference } = loadReference(referenceDir);
const here = dirname(fileURLToPath(import.meta.url));
const work = mkdtempSync(join(tmpdir(), "hsv-offline-"));

// The first build, its files a day old; the second, the page changed and
// the worker made again by the build's own script, its files new.
const first = join(work, "first"), second = join(work, "second");
cpSync(site, first, { recursive: true });
const touchAll = (dir, time) => {
  for (const entry of readdirSync(dir, { recursive: true, withFileTypes: true }))
    if (entry.isFile()) utimesSync(join(entry.parentPath ?? entry.path, entry.name), time, time);
};
touchAll(first, new Date(Date.now() - 86400e3));
cpSync(first, second, { recursive: true });
const index = join(second, "index.html");
writeFileSync(index, readFileSync(index, "utf8").replace("<title>HSV</title>", "<title>HSV</title>\n<meta name=\"build\" content=\"second\">"));
execFileSync("cmake", [`-DSITE=${second}`, `-DTEMPLATE=${resolve(here, "../../web/offline/service-worker.js")}`, "-P",
                       resolve(here, "../../web/offline/make_service_worker.cmake")]);
touchAll(second, new Date());

// Chromium's own view of the page as an app: installability and the icons.
async function installable(engine) {
  const cdp = await engine.page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  check(installabilityErrors.length === 0, "Chromium: nothing stops the page being installed", JSON.stringify(installabilityErrors));
  const manifest = JSON.parse(readFileSync(join(site, "manifest.webmanifest"), "utf8"));
  check(manifest.display === "standalone" && manifest.name && manifest.short_name && manifest.start_url &&
        manifest.icons.some((i) => i.purpose === "maskable"), "the manifest: names, standalone, a start, a maskable icon");
  for (const icon of manifest.icons) {
    const png = decodeScreenshot(readFileSync(join(site, icon.src)));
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
}

try {
  for (const which of engines) {
    const server = await startServer(first);
    const downloads = mkdtempSync(join(tmpdir(), "hsv-downloads-"));
    const engine = await launchers[which]({ ratio: 1, width: 1000, height: 700, downloads });
    const name = engine.name;
    let again = null;
    try {
      const build = () => engine.evaluate(() => document.querySelector("meta[name=build]")?.content ?? "first");
      const caches = () => engine.evaluate(() => caches.keys());

      // --- The first visit: the worker installed and in control.
      await engine.goto(`${server.url}index.html`);
      await ready(engine);
      const controlled = await waitFor(engine, () => navigator.serviceWorker.controller?.state === "activated", undefined, 15000);
      const kept = await caches();
      check(controlled && kept.length === 1 && /^hsv-[0-9a-f]{16}$/.test(kept[0]),
            `${name}: the first visit: the worker keeps the site in one cache named by its digest`, kept.join());
      if (which === "chromium") await installable(engine);

      // --- The host gone: reload, another face from the address, Draw exact.
      await server.stop();
      await engine.reload();
      await ready(engine);
      await engine.goto(`${server.url}index.html?face=CBMR`);
      await ready(engine);
      const chosen = await engine.evaluate(() => [...document.querySelectorAll("#indicators input")].findIndex((i) => i.checked));
      await press(engine, "#draw");
      const { differ, first: at } = diagramDifferences(await canvasPixels(engine), reference.CBMR);
      check(chosen === 4 && differ === 0, `${name}: with no host, the page opens, takes ?face=CBMR and draws it exactly`,
            `indicator ${chosen}, ${differ} pixels differ, first at ${at}`);
      await engine.goto(server.url);
      await ready(engine);
      check(await engine.evaluate(() => !document.getElementById("draw").disabled && document.title === "HSV"),
            `${name}: with no host, the site's folder opens as its page`);

      // --- A new build published at the same address.
      again = await startServer(second, server.port);
      await engine.goto(`${again.url}index.html`);
      await ready(engine);
      const line = () => waitFor(engine, () => !document.getElementById("update").hidden, undefined, 15000);
      const firstLoad = { offered: await line(), build: await build() };
      await engine.reload();
      await ready(engine);
      const secondLoad = { offered: await line(), build: await build() };
      check(firstLoad.build === "first" && (firstLoad.offered || secondLoad.offered),
            `${name}: a new build: the page still works as it was and says "A new version is ready" within two loads`,
            JSON.stringify({ firstLoad, secondLoad }));
      console.log(`note: ${name}: the new version was offered on the ${firstLoad.offered ? "first" : "second"} load after publishing`);
      const words = await engine.evaluate(() => document.getElementById("update").textContent.replace(/\s+/g, " ").trim());
      check(words === "A new version is ready. Reload", `${name}: the line reads "A new version is ready." with a Reload button`, words);
      await press(engine, "#reload");
      const taken = await waitFor(engine, () => document.querySelector("meta[name=build]")?.content === "second", undefined, 15000);
      await ready(engine);
      const left = await caches();
      check(taken && left.length === 1 && left[0] !== kept[0], `${name}: Reload: the new build's page, its cache alone kept`,
            `${await build()}, ${left.join()}`);
      if (engine.errors)
        check(engine.errors.length + engine.failed.length === 0, `${name}: no console error, failed request or error answer throughout`,
              [...engine.errors, ...engine.failed].join("; "));
    } catch (error) {
      check(false, `${name}: the run completes`, error.stack);
    } finally {
      await engine.close();
      await server.stop().catch(() => {});
      await again?.stop().catch(() => {});
      rmSync(downloads, { recursive: true, force: true });
    }
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
finish("offline");
