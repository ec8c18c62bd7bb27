// The solids in front of a class, in any engine (engines.mjs): the labels
// over the exact canvas (their lines and words where the hexagon's geometry
// puts them, worked out here by hand), a second solid beside the first in
// the same view, turned together, each the native program's export of its
// view, the colour under the readout on one marked where the other shows
// that colour, and From the cube to the hexcone to its end, the address
// naming the view shown.
//
//   await checkSolidLesson(engine, where, pageUrl, hsv);
import { canvasPixels, check } from "./browser.mjs";
import { rectOf, ready, waitFor } from "./engines.mjs";
import { canvasShowsExport } from "./solid_export.mjs";

const SIZE = 340;

// How many of a layer's backing pixels are painted in a square of picture
// pixels around (x, y).
const paintedNear = (engine, id, x, y, reach) => engine.evaluate((id, x, y, reach) => {
  const layer = document.getElementById(id);
  if (layer.hidden) return -1;
  const k = layer.width / 340;
  const data = layer.getContext("2d").getImageData(Math.round((x - reach) * k), Math.round((y - reach) * k),
                                                   Math.round(2 * reach * k), Math.round(2 * reach * k)).data;
  let painted = 0;
  for (let i = 3; i < data.length; i += 4) painted += data[i] > 0;
  return painted;
}, id, x, y, reach);

// The centre of a marks layer's rings, in picture pixels, or null.
const markCentre = (engine, id) => engine.evaluate((id) => {
  const layer = document.getElementById(id);
  const k = layer.width / 340;
  const data = layer.getContext("2d").getImageData(0, 0, layer.width, layer.height).data;
  let count = 0, sx = 0, sy = 0;
  for (let y = 0; y < layer.height; ++y)
    for (let x = 0; x < layer.width; ++x)
      if (data[(y * layer.width + x) * 4 + 3]) { ++count; sx += x; sy += y; }
  return count ? { x: Math.round((sx / count + 0.5) / k - 0.5), y: Math.round((sy / count + 0.5) / k - 0.5) } : null;
}, id);

export async function checkSolidLesson(engine, where, pageUrl, hsv) {
  const open = async (search) => {
    await engine.goto("about:blank");
    await engine.goto(`${pageUrl}?lang=en&${search}`);
    await ready(engine);
    await waitFor(engine, () => document.getElementById("solid-words").textContent !== "");
    await engine.evaluate(() => document.getElementById("solids").scrollIntoView());
  };

  // --- Labels: the hexcone from above is its top face, a hexagon of
  // circumradius 115 about (170, 170), red's corner at (285, 170).
  await open("solid=hsv&azimuth=270&elevation=90&labels=1");
  let shown = await canvasShowsExport(engine, hsv, "solid");
  const corner = (degrees) => [170 + 115 * Math.cos((degrees * Math.PI) / 180), 170 - 115 * Math.sin((degrees * Math.PI) / 180)];
  const sides = [];
  for (let k = 0; k < 6; ++k) {
    const [a, b] = [corner(60 * k), corner(60 * k + 60)];
    sides.push(await paintedNear(engine, "solid-labels", (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 1.5));
  }
  const zeroDegrees = await paintedNear(engine, "solid-labels", 298, 170, 6);
  const clear = await paintedNear(engine, "solid-labels", 200, 230, 8);
  check(shown.same && sides.every((n) => n > 0) && zeroDegrees > 0 && clear === 0,
        `${where}: labels=1 draws the hexagon's edges and 0° beside red's corner over the exact canvas, nothing where no label stands`,
        `${shown.detail}; edges ${sides}; 0°: ${zeroDegrees}; clear: ${clear}`);

  // --- Side by side, each its own export; turned together by the keys on the second.
  await open("solid=hsv&azimuth=60&elevation=30&cut=0.7&compare=hls");
  const first = await canvasShowsExport(engine, hsv, "solid"), second = await canvasShowsExport(engine, hsv, "solid-second", "hls");
  const besideSaid = await engine.evaluate(() => document.getElementById("solid-words").textContent);
  check(first.same && second.same && besideSaid.includes("\nBeside it: the HLS double hexcone, in the same view."),
        `${where}: compare=hls shows the double hexcone beside the hexcone, both cut at 0.7, each as --export draws it, and says so`,
        `${first.detail}; ${second.detail}; ${JSON.stringify(besideSaid)}`);
  await engine.evaluate(() => document.getElementById("solid-second").focus());
  await engine.press("ArrowLeft");
  await waitFor(engine, () => location.search.includes("azimuth=65&"));
  const turned = await canvasShowsExport(engine, hsv, "solid"), turnedSecond = await canvasShowsExport(engine, hsv, "solid-second", "hls");
  check(turned.same && turnedSecond.same && turned.search.includes("compare=hls"),
        `${where}: an arrow key on the second solid turns both, the address following`, `${turned.search}: ${turned.detail}; ${turnedSecond.detail}`);

  // The colour under the pointer on the first, marked on the second where
  // it shows that colour: a colour of the hexcone's front side face (S 1,
  // its smallest channel 0) lies on the double hexcone's surface too.
  const box = await rectOf(engine, "#solid");
  const before = await canvasPixels(engine, "solid");
  let pixel = { x: 170, y: 230 };
  for (let y = 200; y < 300; ++y) {
    const [r, g, b] = before.subarray((y * SIZE + 170) * 4, (y * SIZE + 170) * 4 + 3);
    if (Math.min(r, g, b) === 0 && Math.max(r, g, b) > 100) {
      pixel = { x: 170, y };
      break;
    }
  }
  await engine.move(box.left + ((pixel.x + 0.5) * box.width) / SIZE, box.top + ((pixel.y + 0.5) * box.height) / SIZE);
  await waitFor(engine, () => !document.getElementById("solid-readout").hidden);
  const mark = await markCentre(engine, "solid-second-marks");
  const firstPixels = await canvasPixels(engine, "solid"), secondPixels = await canvasPixels(engine, "solid-second");
  const at = (pixels, p) => [...pixels.subarray((p.y * SIZE + p.x) * 4, (p.y * SIZE + p.x) * 4 + 3)];
  const pointed = at(firstPixels, pixel), there = mark ? at(secondPixels, mark) : null;
  const crossSaid = (await engine.evaluate(() => document.getElementById("solid-words").textContent))
    .match(/On the solid beside it, the colour under the pointer is in view at pixel \((\d+), (\d+)\)\./);
  check(there !== null && there.every((v, k) => Math.abs(v - pointed[k]) <= 8) && crossSaid !== null
        && Math.abs(Number(crossSaid[1]) - mark.x) <= 1 && Math.abs(Number(crossSaid[2]) - mark.y) <= 1,
        `${where}: the colour under the pointer on one solid is marked on the other where that solid shows it, and said`,
        `pointed ${pointed} at (${pixel.x}, ${pixel.y}), marked at ${JSON.stringify(mark)} showing ${there}; said ${crossSaid?.[0]}`);

  // --- From the cube to the hexcone, to its end: the cube along its grey
  // diagonal beside the hexcone from above, the address naming it.
  await engine.evaluate(() => document.getElementById("solid-play").click());
  const last = "The HSV hexcone from above is the same hexagon";
  const ended = await waitFor(engine, (last) => document.getElementById("solid-stage").textContent.startsWith(last)
                              && document.getElementById("solid-pause").hidden, last, 15000);
  const end = await canvasShowsExport(engine, hsv, "solid"), beside = await canvasShowsExport(engine, hsv, "solid-second", "hsv");
  const address = new URLSearchParams(end.search);
  check(ended && end.same && beside.same && address.get("solid") === "rgb" && address.get("azimuth") === "270"
        && address.get("elevation") === "90" && address.get("compare") === "hsv" && !address.has("cut"),
        `${where}: From the cube to the hexcone ends on the cube along its diagonal beside the hexcone from above, said, and the address names it`,
        `${end.search}: ${end.detail}; ${beside.detail}`);
}
