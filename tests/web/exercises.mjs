// Exercises in any engine (engines.mjs): a place answered with the mouse,
// the keys and (where the engine has touch) a finger, a pixel's colour and
// a conversion answered in fields, the readout silent about the answer,
// and a set to its summary, Again and New set. The right answers are
// worked out here (by hand for the places, by the conversions' own
// formulas in double precision for a set), never read from the page.
//
//   await checkExercises(engine, where, pageUrl, { finger, query });
import { HEIGHT, WIDTH, check } from "./browser.mjs";
import { rectOf, ready, waitFor, wholePointOf } from "./engines.mjs";

const feedback = () => document.getElementById("exercise-feedback").textContent;
const said = (start) => document.getElementById("exercise-feedback").textContent.startsWith(start);

// H, S, V and H, L, S of 8-bit channels, as the textbook formulas give them.
export function coordinatesOf([r, g, b]) {
  const [R, G, B] = [r / 255, g / 255, b / 255];
  const max = Math.max(R, G, B), min = Math.min(R, G, B), delta = max - min;
  let hue = 0;
  if (delta > 0) {
    hue = max === R ? (G - B) / delta : max === G ? 2 + (B - R) / delta : 4 + (R - G) / delta;
    hue = (hue * 60 + 360) % 360;
  }
  const lightness = (max + min) / 2;
  const hlsSaturation = delta === 0 ? 0 : lightness <= 0.5 ? delta / (max + min) : delta / (2 - max - min);
  return { hsv: [hue, max === 0 ? 0 : delta / max, max], hls: [hue, lightness, hlsSaturation] };
}

export async function checkExercises(engine, where, pageUrl, { finger = false, query = "" } = {}) {
  // Each exercise on a page of its own: a blank page between, so that the
  // same address twice is a new load too (WebKit's driver can leave a
  // second navigation to the very same address unfinished), and one more
  // load if the page is not ready, so that a driver's stall is not taken
  // for the page's fault (a page that never gets ready still fails).
  const open = async (search) => {
    const url = `${pageUrl}?${search}${query}`;
    await engine.goto("about:blank");
    await engine.goto(url);
    try {
      await ready(engine);
    } catch {
      await engine.goto(url);
      await ready(engine);
    }
  };
  const area = async () => rectOf(engine, "#picture");
  const ratio = await engine.evaluate(() => devicePixelRatio).catch(() => 1);
  const pointOf = (box, x, y) => wholePointOf(box, { x, y }, ratio) ?? [box.left + ((x + 0.5) * box.width) / WIDTH,
                                                                         box.top + ((y + 0.5) * box.height) / HEIGHT];

  // #FF8080 is at H 0 and 115 S = 57.27 from the plan view's centre
  // (120, 152): pixel (177, 152). Five pixels off is not quite; one is right
  // (and stays within three where a phone's picture pixel is smaller than
  // the CSS pixel the driver moves by).
  const locate = "exercise=locate&colour=%23FF8080&in=plan";
  await open(locate);
  let box = await area();
  await engine.click(...pointOf(box, 182, 152));
  check(await waitFor(engine, said, "Not quite"), `${where}: a click 5 px from #FF8080's place is not quite, and says where it is`,
        await engine.evaluate(feedback));
  const wrongWords = await engine.evaluate(feedback);
  check(wrongWords.includes("(177, 152)") && wrongWords.includes("5") && wrongWords.includes("Tloris: H 0.00"),
        `${where}: the feedback gives the place, the distance and Find a colour's words`, wrongWords);
  await open(locate);
  box = await area();
  await engine.click(...pointOf(box, 178, 152));
  check(await waitFor(engine, said, "Right."), `${where}: a click next to it is right`, await engine.evaluate(feedback));
  check(await engine.evaluate(() => document.getElementById("exercise-summary").textContent === "1 of 1 right."),
        `${where}: a single exercise is a set of one: "1 of 1 right."`);

  // The keys: Home puts the probe on the centre, Shift+Right five times and Right seven reach 177; Enter answers.
  await open(locate);
  await engine.evaluate(() => document.getElementById("picture").focus());
  await engine.press("Home");
  for (let k = 0; k < 5; ++k) await engine.press("ArrowRight", ["Shift"]);
  for (let k = 0; k < 7; ++k) await engine.press("ArrowRight");
  await engine.press("Enter");
  check(await waitFor(engine, said, "Right."), `${where}: the probe and Enter answer with the keyboard`, await engine.evaluate(feedback));

  if (finger && engine.touch) {
    await open(locate);
    box = await area();
    const [x, y] = pointOf(box, 176, 151);
    await engine.touch.start(x, y);
    await engine.touch.end();
    check(await waitFor(engine, said, "Right."), `${where}: a tap answers`, await engine.evaluate(feedback));
  }

  // On a solid: orange in the usual view of the hexcone. The place is the
  // picture's own pixel nearest orange in colour (read off the canvas);
  // the view stays put, and the feedback gives the solid's words.
  await open("exercise=locate&colour=orange&in=solid&solid=hsv&azimuth=20&elevation=30");
  await waitFor(engine, () => !document.getElementById("solids").hidden && document.documentElement.dataset.solidDrawing === undefined);
  const nearest = await engine.evaluate(() => {
    const canvas = document.getElementById("solid");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let best = null;
    for (let y = 0; y < canvas.height; ++y)
      for (let x = 0; x < canvas.width; ++x) {
        const k = 4 * (y * canvas.width + x);
        const d = (data[k] - 255) ** 2 + (data[k + 1] - 165) ** 2 + data[k + 2] ** 2;
        if (!best || d < best.d) best = { x, y, d };
      }
    return best;
  });
  await engine.evaluate(() => document.getElementById("solid").scrollIntoView({ block: "center" }));
  const solidBox = await rectOf(engine, "#solid");
  // The pixel's middle (a driver that moves by whole CSS pixels lands within a pixel of it).
  const solidPoint = [solidBox.left + ((nearest.x + 0.5) * solidBox.width) / 340, solidBox.top + ((nearest.y + 0.5) * solidBox.height) / 340];
  await engine.click(...solidPoint);
  check(await waitFor(engine, said, "Right.") && (await engine.evaluate(feedback)).includes("On the solid it is in view"),
        `${where}: on the solid, a click on the pixel nearest orange's colour is right, with the solid's words`,
        `${JSON.stringify(nearest)} ${await engine.evaluate(feedback)}`);
  check(await engine.evaluate(() => new URLSearchParams(location.search).get("azimuth") === "20"
                              && getComputedStyle(document.querySelector(".solid-controls")).display === "none"),
        `${where}: the solid's view stays as asked, its controls put away`);

  // (400, 141) with MRYG in front is (223, 152, 82): the readout says so
  // on the plain page, and not in the exercise that asks for it.
  const tells = () => !document.getElementById("readout").hidden && document.getElementById("readout").textContent.includes("R 223, G 152");
  // A finger where the engine has one (a phone's page), else the mouse.
  const point = async () => {
    box = await area();
    if (finger && engine.touch) {
      await engine.touch.start(...pointOf(box, 400, 141));
      await engine.touch.end();
    } else {
      await engine.move(...pointOf(box, 399, 141));
      await engine.move(...pointOf(box, 400, 141));
    }
  };
  await open("face=MRYG");
  await point();
  const toldThere = await waitFor(engine, tells);
  await open("exercise=identify&at=400,141&face=MRYG");
  await point();
  check(toldThere && !(await waitFor(engine, tells, undefined, 1000)),
        `${where}: the readout that gives (400, 141)'s colour on the page does not give it away in the exercise`);
  const answer = async (fields, values) => {
    await engine.evaluate((ids, vals) => {
      ids.forEach((id, k) => { document.getElementById(id).value = vals[k]; });
      document.getElementById(ids[0]).form.requestSubmit();
    }, fields, values);
  };
  await answer(["exercise-colour"], ["bluish"]);
  check(await waitFor(engine, () => document.getElementById("exercise-feedback").textContent !== ""
                      && !document.getElementById("exercise-colour").disabled && document.getElementById("exercise-summary").hidden),
        `${where}: a colour that is none is said, not counted, and the field still takes an answer`, await engine.evaluate(feedback));
  await answer(["exercise-colour"], ["#D58C46"]);  // 12 off in each channel
  check(await waitFor(engine, said, "Right."), `${where}: a colour within 12 in each channel is right`, await engine.evaluate(feedback));
  check(await engine.evaluate(() => document.querySelectorAll("#exercise-steps li").length > 3),
        `${where}: the pixel's steps follow`);

  // #FF8000 in HLS: H 30.12, L 0.5, S 1.
  await open("exercise=convert&colour=%23FF8000&to=hls");
  const names = await engine.evaluate(() => [1, 2, 3].map((k) => document.querySelectorAll("#exercise-numbers-form label")[k - 1].textContent.trim()));
  check(names[0].startsWith("H") && names[1].startsWith("L") && names[2].startsWith("S"), `${where}: the fields are named H, L and S`, names.join(" | "));
  await answer(["exercise-first", "exercise-second", "exercise-third"], ["28.2", "0.51", "1"]);
  check(await waitFor(engine, said, "Right."), `${where}: H 28.2, L 0.51, S 1 is right for #FF8000`, await engine.evaluate(feedback));

  // A set of conversions to its summary, one answer wrong on purpose.
  await open("exercises=3&seed=77&kinds=convert");
  for (let k = 0; k < 3; ++k) {
    const task = await engine.evaluate(() => ({
      swatch: getComputedStyle(document.getElementById("exercise-swatch")).backgroundColor,
      hls: document.getElementById("exercise-task").textContent.includes("HLS"),
      progress: document.getElementById("exercise-progress").textContent,
    }));
    check(task.progress === `Exercise ${k + 1} of 3`, `${where}: "Exercise ${k + 1} of 3"`, task.progress);
    const channels = task.swatch.match(/\d+/g).slice(0, 3).map(Number);
    const values = coordinatesOf(channels)[task.hls ? "hls" : "hsv"];
    if (k === 1) values[0] = (values[0] + 180) % 360;
    await answer(["exercise-first", "exercise-second", "exercise-third"], values.map((v) => v.toFixed(3)));
    await waitFor(engine, () => document.getElementById("exercise-feedback").textContent !== "");
    if (k < 2) await engine.evaluate(() => document.getElementById("exercise-next").click());
  }
  check(await waitFor(engine, () => document.getElementById("exercise-summary").textContent === "2 of 3 right."),
        `${where}: the set ends with "2 of 3 right."`, await engine.evaluate(() => document.getElementById("exercise-summary").textContent));
  await engine.evaluate(() => document.getElementById("exercise-again").click());
  check(await engine.evaluate(() => document.getElementById("exercise-progress").textContent === "Exercise 1 of 3"
                              && document.getElementById("exercise-feedback").textContent === ""),
        `${where}: Again starts the same set afresh`);
  // Answered again to the end, New set: another seed, in the address.
  const seeds = await engine.evaluate(() => new URLSearchParams(location.search).get("seed"));
  for (let k = 0; k < 3; ++k) {
    await answer(["exercise-first", "exercise-second", "exercise-third"], ["0", "0", "0"]);
    await waitFor(engine, () => document.getElementById("exercise-feedback").textContent !== "");
    if (k < 2) await engine.evaluate(() => document.getElementById("exercise-next").click());
  }
  await engine.evaluate(() => document.getElementById("exercise-new").click());
  const newSeed = await engine.evaluate(() => new URLSearchParams(location.search).get("seed"));
  check(seeds === "77" && newSeed !== "77" && /^\d+$/.test(newSeed ?? ""), `${where}: New set puts another seed in the address`,
        `${seeds} then ${newSeed}`);
  // A set without a seed gets one, written into the address.
  await open("exercises=2");
  check(/^\d+$/.test(await engine.evaluate(() => new URLSearchParams(location.search).get("seed") ?? "")),
        `${where}: a set without a seed gets one in the address`);
  // A link with a mistake says it.
  await open("exercises=99&seed=1");
  check(await engine.evaluate(() => document.getElementById("status").textContent.includes("from 1 to 40")
                              && document.getElementById("exercise").hidden),
        `${where}: exercises=99 is said to be out of range`, await engine.evaluate(() => document.getElementById("status").textContent));
}
