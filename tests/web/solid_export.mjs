// The native program's export of a solid's view, against a canvas of the
// page: the view its address names (or that view with another solid, for
// the second picture), as the command line's options, and whether the
// canvas holds, pixel for pixel, what --export writes for it. Works with a
// puppeteer page and with any engine of engines.mjs.
//
//   solidExportOptions(search, solid);  await canvasShowsExport(engine, hsv, id, solid);
import { execFileSync } from "node:child_process";
import { canvasPixels, decodePng } from "./browser.mjs";
import { waitFor } from "./engines.mjs";

const SIZE = 340;

export function solidExportOptions(search, solid) {
  const view = new URLSearchParams(search);
  const options = ["--solid", solid ?? view.get("solid"), "--azimuth", view.get("azimuth"), "--elevation", view.get("elevation")];
  if (view.has("cut")) options.push("--cut", view.get("cut"));
  if (view.has("section")) options.push("--hue-section", view.get("section"));
  if (view.has("cut-below")) options.push("--cut-below", view.get("cut-below"));
  return options;
}

// { same, search, detail }: the view drawn (not one still waiting for its frame) against the export.
export async function canvasShowsExport(engine, hsv, id = "solid", solid) {
  await waitFor(engine, () => document.documentElement.dataset.solidDrawing === undefined);
  const search = await engine.evaluate(() => location.search);
  const png = execFileSync(hsv, ["--export", "-", ...solidExportOptions(search, solid)],
                           { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "pipe", "ignore"] });
  const expected = await decodePng(engine, png);
  if (expected.width !== SIZE || expected.height !== SIZE) return { same: false, search, detail: "the export's size" };
  const shown = await canvasPixels(engine, id);
  let differ = 0;
  for (let k = 0; k < shown.length; k += 4)
    differ += shown[k] !== expected.data[k] || shown[k + 1] !== expected.data[k + 1] || shown[k + 2] !== expected.data[k + 2];
  return { same: differ === 0, search, detail: `${differ} pixels differ` };
}
