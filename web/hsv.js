// The page over the core: the DOM, the events and the canvas are here; every
// pixel and every word about the picture comes from the core (hsv-core.js).
"use strict";

(async () => {
  const $ = (id) => document.getElementById(id);
  const picture = $("picture");
  const marks = $("marks");
  const readoutBox = $("readout");
  const announcer = $("announcer");
  const status = $("status");  // a polite live region of its own: what it says is announced

  let core;
  try {
    core = await createHsvCore();
  } catch (error) {
    status.textContent = `The drawing code could not start: ${error}.`;
    return;
  }
  const text = (pointer) => core.UTF8ToString(pointer);
  const withString = (value, use) => {
    const size = core.lengthBytesUTF8(value) + 1;
    const pointer = core._malloc ? core._malloc(size) : 0;
    if (!pointer) return use(0);
    core.stringToUTF8(value, pointer, size);
    try {
      return use(pointer);
    } finally {
      core._free(pointer);
    }
  };
  const width = core._hsv_width();
  const height = core._hsv_height();
  const faces = Array.from({ length: core._hsv_face_count() }, (_, k) => text(core._hsv_face_caption(k)));
  const home = { x: 120, y: 152 };  // the plan view's centre

  let chosen = 0;         // the face the next Draw shows
  let drawn = false;      // whether a Draw has painted the picture
  let probe = null;       // the keyboard probe's pixel, while it is out

  // --- Speaking: one polite live region; the newest text replaces the last.
  let pendingAnnouncement = null;
  function announce(message) {
    // Emptied first, so that the same words again are announced again.
    announcer.textContent = "";
    if (pendingAnnouncement) cancelAnimationFrame(pendingAnnouncement);
    pendingAnnouncement = requestAnimationFrame(() => {
      pendingAnnouncement = null;
      announcer.textContent = message;
    });
  }

  // --- The picture: white, the captions, and what each Draw paints.
  const context = picture.getContext("2d", { alpha: false });
  const marksContext = marks.getContext("2d");
  const image = context.createImageData(width, height);

  function paintCaptions() {
    // Black on opaque white, as on the desktop, under any colour scheme.
    context.font = "11px sans-serif";
    context.textBaseline = "top";
    for (const [x, y, caption] of [[100, 20, "Tloris"], [375, 20, "Stranski ris"]]) {
      const metrics = context.measureText(caption);
      context.fillStyle = "#fff";
      context.fillRect(x, y, Math.ceil(metrics.width), 13);
      context.fillStyle = "#000";
      context.fillText(caption, x, y);
    }
  }

  context.fillStyle = "#fff";
  context.fillRect(0, 0, width, height);
  paintCaptions();

  // The Draw command: both diagrams computed afresh, into the canvas once,
  // before this handler returns. No diagram pixel lies under the captions,
  // which are painted again over the copied pixels.
  function draw() {
    const pixels = core._hsv_draw(chosen);
    image.data.set(core.HEAPU8.subarray(pixels, pixels + width * height * 4));
    context.putImageData(image, 0, 0);
    paintCaptions();
    drawn = true;
    $("save").disabled = false;
    $("copy").disabled = false;
    announce(text(core._hsv_drawn_announcement()));
  }

  // --- The face buttons and their indicators.
  const buttons = [];
  const indicators = [];
  faces.forEach((caption, k) => {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = caption;
    button.id = `face-${caption}`;
    const description = document.createElement("span");
    description.id = `face-${caption}-description`;
    description.hidden = true;
    button.setAttribute("aria-describedby", description.id);
    button.addEventListener("click", () => choose(k, true));
    $("face-buttons").append(button);
    document.body.append(description);
    buttons.push({ button, description });

    const indicator = document.createElement("input");
    indicator.type = "radio";
    indicator.name = "front-face";
    indicator.disabled = true;  // shows the choice; only the face buttons change it
    indicator.setAttribute("aria-label", text(core._hsv_indicator_name(k)));
    $("indicators").append(indicator);
    indicators.push(indicator);
  });

  function choose(face, spoken) {
    chosen = face;
    indicators.forEach((indicator, k) => { indicator.checked = k === face; });
    buttons.forEach(({ description }, k) => {
      description.textContent = text(core._hsv_face_button_description(k, k === face ? 1 : 0));
    });
    if (spoken) announce(text(core._hsv_face_chosen_announcement(face)));
  }

  // --- The readout: page text near the pointer, over painted pixels only.
  function pixelAt(event) {
    const box = picture.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - box.left) * width) / box.width),
      y: Math.floor(((event.clientY - box.top) * height) / box.height),
    };
  }

  function showReadout(pixel, near) {
    const words = drawn ? text(core._hsv_readout(pixel.x, pixel.y)) : "";
    if (!words) {
      readoutBox.hidden = true;
      return;
    }
    readoutBox.textContent = words;
    readoutBox.hidden = false;
    // Below and to the right of the point, kept inside the drawing area.
    const left = Math.min(near.x + 12, width - readoutBox.offsetWidth);
    const top = near.y + 18 + readoutBox.offsetHeight > height ? near.y - 8 - readoutBox.offsetHeight : near.y + 18;
    readoutBox.style.left = `${Math.max(0, left)}px`;
    readoutBox.style.top = `${Math.max(0, top)}px`;
  }

  picture.addEventListener("mousemove", (event) => {
    const pixel = pixelAt(event);
    showReadout(pixel, pixel);
  });
  picture.addEventListener("mouseleave", () => { if (!probe) readoutBox.hidden = true; });

  // --- The keyboard probe: Home, arrows, Shift+arrows; its ring is drawn
  // on a canvas over the picture, never into it.
  function paintProbe() {
    marksContext.clearRect(0, 0, width, height);
    if (!probe) return;
    const ring = (radius, colour) => {
      marksContext.fillStyle = colour;
      const size = 2 * radius + 1;
      marksContext.fillRect(probe.x - radius, probe.y - radius, size, 1);
      marksContext.fillRect(probe.x - radius, probe.y + radius, size, 1);
      marksContext.fillRect(probe.x - radius, probe.y - radius, 1, size);
      marksContext.fillRect(probe.x + radius, probe.y - radius, 1, size);
    };
    ring(4, "#fff");
    ring(3, "#000");
  }

  function moveProbe(to) {
    probe = to;
    paintProbe();
    if (!probe) {
      readoutBox.hidden = true;
      return;
    }
    showReadout(probe, { x: probe.x + 4, y: probe.y + 4 });
    announce(text(core._hsv_probe_readout(probe.x, probe.y)));
  }

  picture.addEventListener("keydown", (event) => {
    const step = event.shiftKey ? 10 : 1;
    const moves = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] };
    if (event.key === "Home" || (moves[event.key] && !probe)) {
      moveProbe({ ...home });  // the first arrow puts the probe at home, as Home does
    } else if (moves[event.key]) {
      const [dx, dy] = moves[event.key];
      moveProbe({
        x: Math.min(Math.max(probe.x + dx, 0), width - 1),
        y: Math.min(Math.max(probe.y + dy, 0), height - 1),
      });
    } else {
      return;
    }
    event.preventDefault();
  });
  picture.addEventListener("blur", () => moveProbe(null));

  // --- Taking the picture away: the canvas as shown, marks excluded.
  const fileName = () => `hsv-${faces[core._hsv_drawn_face()]}.png`;
  const pictureBlob = () => new Promise((resolve) => picture.toBlob(resolve, "image/png"));

  $("save").addEventListener("click", async () => {
    const url = URL.createObjectURL(await pictureBlob());
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName();
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    status.textContent = `Saved as ${fileName()}.`;
  });

  $("copy").addEventListener("click", async () => {
    try {
      if (!navigator.clipboard || typeof ClipboardItem === "undefined") throw new Error("no clipboard");
      await navigator.clipboard.write([new ClipboardItem({ "image/png": pictureBlob() })]);
      status.textContent = "The picture is on the clipboard.";
    } catch {
      status.textContent = "This browser does not let the page put a picture on the clipboard here; use Save PNG instead.";
    }
  });

  // --- Start: the description, the face from the address, Draw enabled.
  $("diagrams-description").textContent = text(core._hsv_diagrams_description());
  $("draw").addEventListener("click", draw);
  let initial = 0;
  const asked = new URLSearchParams(location.search).get("face");
  if (asked !== null) {
    const found = withString(asked, (pointer) => (pointer ? core._hsv_face_by_caption(pointer) : -1));
    if (found >= 0) {
      initial = found;
    } else {
      status.textContent = `There is no face "${asked}" (the faces are ${faces.join(", ")}); showing ${faces[0]}.`;
    }
  }
  choose(initial, false);
  $("draw").disabled = false;
  performance.mark("hsv-ready");  // when the page took input, for anyone timing it
  document.documentElement.dataset.ready = "true";

  // While the page is idle, the arithmetic runs once into a scratch picture
  // that nobody sees, so that the engine has optimised it before the first
  // Draw; the Draw itself still computes everything afresh.
  (window.requestIdleCallback || ((run) => setTimeout(run, 50)))(() => core._hsv_warm_up());
})();
