// The colour models' own solids: a section below everything else, opened
// by its heading (or by a view in the address), with the solid's picture at
// the largest whole zoom its room takes and its controls: the model, the
// turn and the tilt, the cuts, a hue section, three views at a press, the
// labels, a second solid beside the first in the same view, and From the
// cube to the hexcone. A drag (mouse,
// finger or pen) or the arrow keys on the picture turn it; Home and Ctrl
// with the arrows move a probe over it. Its readout is the diagrams' box;
// the colour under it is marked in the diagrams, and the colour under the
// pointer in the diagrams on the solid. Input only
// records the view wanted; one draw per animation frame takes the latest,
// and the address follows in place, so that a copied link shows what is on
// screen. The core draws every pixel and says every word about the solid.
"use strict";
(function (page) {
  const names = ["hsv", "hls", "rgb"];
  const noCut = 100;  // the cut slider's top
  const dragDegrees = 0.5;  // a turn for each picture pixel the pointer moves
  const keyStep = 5;
  const largeKeyStep = 15;

  const ofATurn = (degrees) => ((degrees % 360) + 360) % 360;
  // Views are kept in half degrees, which the address writes exactly.
  const halves = (degrees) => Math.round(degrees * 2) / 2;

  // The view an address asks for, or null, read by the command line's rules
  // in the core: a value they refuse is left aside with a visible note
  // saying which and why, and the usual view's value stands; a key given
  // more than once is read from its last value, and the note says so.
  const keys = [["solid", 0], ["azimuth", 1], ["elevation", 2], ["cut", 3], ["section", 4], ["cut-below", 5]];
  function viewFromAddress(search, status, core) {
    const asked = new URLSearchParams(search);
    if (!asked.has("solid")) return null;
    const notes = [];
    const read = {};
    for (const [key, which] of keys) {
      const given = asked.getAll(key);
      if (!given.length) continue;
      if (given.length > 1) notes.push(core.viewValueTwice(key));
      const value = given[given.length - 1];
      const number = core.viewValue(which, value);
      if (Number.isNaN(number)) notes.push(key === "solid" ? page.say("noSolid", core.saidBack(value)) : core.viewValueLeftAside(which, key, value));
      else read[key] = number;
    }
    if (read.solid === undefined) {
      if (notes.length) status.textContent = notes.join(" ");
      return null;
    }
    const view = {
      solid: read.solid,
      azimuth: halves(ofATurn(read.azimuth ?? 20)),
      elevation: halves(read.elevation ?? 30),
      cut: read.cut ?? 0,
      section: read.section !== undefined ? halves(ofATurn(read.section)) : NaN,
      cutBelow: read["cut-below"] ?? 0,
    };
    // A slab with nothing in it, or a cut so low that nothing is left in
    // sight, is left aside too (the cut from below first).
    if (view.cutBelow > 0) {
      const empty = core.viewCutRefusal(view, asked.getAll("cut-below").at(-1));
      if (empty) {
        notes.push(empty);
        view.cutBelow = 0;
      }
    }
    const cutRefused = view.cut > 0 ? core.viewCutRefusal(view, asked.getAll("cut").at(-1)) : "";
    if (cutRefused) {
      notes.push(cutRefused);
      view.cut = 0;
    }
    if (notes.length) status.textContent = notes.join(" ");
    return view;
  }

  page.startSolids = function startSolids({
    toggle, panel, drawing, canvas, marks, labelsLayer, second: beside, words, keys, box, controls, status, core, announce, onPointed,
  }) {
    const size = core.solidSize;
    const context = canvas.getContext("2d", { alpha: false });
    const image = context.createImageData(size, size);
    const secondContext = beside.canvas.getContext("2d", { alpha: false });
    let compare = null;  // the second solid's index, or null for none
    let labelsOn = false;
    let zoom = 1;
    let ratio = 1;
    let crossOnFirst = null;  // the mark of the colour under the second's readout, on the first
    let crossOnSecond = null;
    let player = null;
    // What the readout on one solid says of its colour on the other.
    const crossSaid = { first: "", second: "" };
    let labelled = { first: null, second: null };  // the labels of the view drawn last
    const paintLabels = () => {
      page.paintSolidLabels(labelsLayer, labelled.first, size, zoom);
      page.paintSolidLabels(beside.labels, labelled.second, size, zoom);
    };
    let view = { solid: 0, azimuth: 20, elevation: 30, cut: 0, section: NaN, cutBelow: 0 };
    let pending = false;
    let settle = 0;
    let drag = null;
    let touched = false;  // a touch's readout stays after the finger lifts
    let pointedPixel = null;  // the diagrams' pixel whose colour is pointed at on the solid
    // An exercise's place asked on the solid: its view held still, the
    // picture silent about what a pixel is, a pick answering it.
    let exercise = null;  // { onPick, marks }

    const readout = page.makeReadout({
      box, drawing, marks, width: size, height: size,
      words: (pixel) => (exercise ? "" : core.solidReadout(pixel.x, pixel.y)),
      onShow: (pixel) => {
        onPointed(pixel ? core.solidPixelMarks(pixel.x, pixel.y) : []);
        if (compare === null) return;
        const cross = pixel ? core.crossMark(false, pixel.x, pixel.y) : { mark: null, words: "" };
        crossOnSecond = cross.mark;
        crossSaid.first = cross.words;
        markSecond();
        sayWords();
      },
    });
    // The second solid's readout marks its colour on the first, and the first's on it.
    const secondReadout = page.makeReadout({
      box: beside.box, drawing: beside.drawing, marks: beside.marks, width: size, height: size,
      words: (pixel) => (exercise || compare === null ? "" : core.secondReadout(pixel.x, pixel.y)),
      onShow: (pixel) => {
        const cross = pixel ? core.crossMark(true, pixel.x, pixel.y) : { mark: null, words: "" };
        crossOnFirst = cross.mark;
        crossSaid.second = cross.words;
        sayWords();
        readout.setPointed([...marked(core.solidPoint(pointedPixel)), ...(crossOnFirst ? [crossOnFirst] : [])]);
      },
    });
    const secondProbe = page.startProbe({
      picture: beside.canvas, readout: secondReadout, home: { x: size / 2, y: size / 2 },
      say: (pixel) => core.secondProbeReadout(pixel.x, pixel.y), announce, withCtrl: true,
    });
    function markSecond() {
      if (compare === null) return;
      const found = core.secondFoundMark(), pointed = core.secondPointedMark();
      secondReadout.setFound(found ? [found] : []);
      secondReadout.setPointed([pointed, crossOnSecond].filter(Boolean));
    }
    const probe = page.startProbe({
      picture: canvas, readout, home: { x: size / 2, y: size / 2 },
      say: (pixel) => (exercise ? page.say("probeAt", pixel.x, pixel.y) : core.solidProbeReadout(pixel.x, pixel.y)), announce, withCtrl: true,
    });

    const isOpen = () => toggle.getAttribute("aria-expanded") === "true";
    function open(on) {
      toggle.setAttribute("aria-expanded", String(on));
      panel.hidden = !on;
      if (!on) return;
      fit();
      schedule();
    }
    toggle.addEventListener("click", () => {
      open(!isOpen());
      // Opened by hand, the section comes into view whole.
      if (isOpen()) panel.scrollIntoView({ block: "start" });
    });

    function set(changes, byHand = true) {
      if (exercise) return;  // the exercise's view stays as it is asked
      if (byHand) player?.stop();
      view = { ...view, ...changes };
      view.azimuth = halves(ofATurn(view.azimuth));
      view.elevation = halves(Math.min(90, Math.max(-90, view.elevation)));
      // The slab keeps something: a cut from below stays under the cut from above.
      const top = view.cut > 0 ? view.cut : 1;
      if (view.cutBelow >= top) view.cutBelow = Math.max(0, Math.round(top * 100 - 1) / 100);
      showControls();
      schedule();
    }
    // While a view waits for its frame, the page says so (data-solid-drawing),
    // so that whoever compares the picture with its address waits for it.
    function schedule() {
      if (pending) return;
      pending = true;
      document.documentElement.dataset.solidDrawing = "pending";
      requestAnimationFrame(draw);
    }

    // The latest view, drawn once, with its words, its marks, the readout
    // where it stands and its address.
    function draw() {
      pending = false;
      delete document.documentElement.dataset.solidDrawing;
      const pixels = core.drawSolid(view);
      if (!pixels) return;
      image.data.set(pixels);
      context.putImageData(image, 0, 0);
      // The labels kept with the view, so that a new zoom paints them again without the core.
      labelled = { first: labelsOn ? core.solidLabels(false) : null, second: null };
      beside.drawing.hidden = compare === null;
      if (compare !== null) {
        image.data.set(core.drawSecondSolid(compare));
        secondContext.putImageData(image, 0, 0);
        labelled.second = labelsOn ? core.solidLabels(true) : null;
        secondReadout.refresh();
      }
      paintLabels();
      describe();
      readout.refresh();
      remember();
      clearTimeout(settle);
      settle = setTimeout(() => { if (isOpen()) announce(core.solidWords().split("\n")[0]); }, 500);
    }

    // The words under the picture (the view, the found colour, the pointed
    // one) and their marks, for the view the core drew last.
    const marked = (mark) => (mark && mark !== "hidden" ? [mark] : []);
    function describe() {
      const found = core.solidFoundMark();
      controls.showIt.hidden = found !== "hidden";
      readout.setFound(exercise ? exercise.marks : marked(found));
      readout.setPointed([...marked(core.solidPoint(pointedPixel)), ...(crossOnFirst ? [crossOnFirst] : [])]);
      markSecond();
      sayWords();
    }
    // The words under the solids: the view, the colours found and pointed at, the second solid.
    function sayWords() {
      const beside = compare !== null ? [core.solidBesideWords(compare), crossSaid.first || crossSaid.second] : [];
      words.textContent = [core.solidWords(), ...beside].filter(Boolean).join("\n");
    }
    // The address holds the view while the section is open.
    function remember() {
      if (!isOpen() || exercise) return;
      const address = new URLSearchParams(location.search);
      address.set("solid", names[view.solid]);
      address.set("azimuth", String(view.azimuth));
      address.set("elevation", String(view.elevation));
      if (view.cut > 0) address.set("cut", String(view.cut));
      else address.delete("cut");
      if (view.cutBelow > 0) address.set("cut-below", String(view.cutBelow));
      else address.delete("cut-below");
      if (Number.isFinite(view.section)) address.set("section", String(view.section));
      else address.delete("section");
      if (compare !== null) address.set("compare", names[compare]);
      else address.delete("compare");
      if (labelsOn) address.set("labels", "1");
      else address.delete("labels");
      const search = `?${address}`;
      if (search !== location.search) history.replaceState(history.state, "", `${search}${location.hash}`);
    }

    function showControls() {
      for (const radio of controls.model) radio.checked = Number(radio.value) === view.solid;
      controls.azimuth.value = String(Math.round(view.azimuth) % 360);
      controls.elevation.value = String(Math.round(view.elevation));
      controls.cut.value = String(view.cut > 0 ? Math.round(view.cut * 100) : noCut);
      controls.cutBelow.value = String(Math.round(view.cutBelow * 100));
      controls.section.checked = Number.isFinite(view.section);
      controls.sectionHue.disabled = !controls.section.checked;
      if (controls.section.checked) controls.sectionHue.value = String(Math.round(view.section) % 360);
      for (const range of [controls.azimuth, controls.elevation, controls.sectionHue])
        range.setAttribute("aria-valuetext", page.sayCount("degrees", Number(range.value)));
      controls.cut.setAttribute("aria-valuetext", view.cut > 0 ? page.sayDecimals(view.cut, 2) : page.say("noCut"));
      controls.cutBelow.setAttribute("aria-valuetext", view.cutBelow > 0 ? page.sayDecimals(view.cutBelow, 2) : page.say("noCut"));
      // Each range shows its value beside it, as it is said.
      for (const range of [controls.azimuth, controls.elevation, controls.cut, controls.cutBelow, controls.sectionHue]) {
        const shown = range.nextElementSibling ?? range.parentElement.appendChild(document.createElement("output"));
        shown.setAttribute("aria-hidden", "true");
        shown.textContent = range.getAttribute("aria-valuetext").replace(/ (degrees?|stopinj[aei]?)$/, "\u00B0");
      }
      controls.compare.value = compare === null ? "" : String(compare);
      controls.labels.checked = labelsOn;
    }

    for (const radio of controls.model) radio.addEventListener("change", () => set({ solid: Number(radio.value) }));
    controls.azimuth.addEventListener("input", () => set({ azimuth: Number(controls.azimuth.value) }));
    controls.elevation.addEventListener("input", () => set({ elevation: Number(controls.elevation.value) }));
    controls.cut.addEventListener("input", () => {
      const value = Number(controls.cut.value);
      set({ cut: value >= noCut ? 0 : value / 100 });
    });
    controls.cutBelow.addEventListener("input", () => set({ cutBelow: Number(controls.cutBelow.value) / 100 }));
    controls.section.addEventListener("change", () => set({ section: controls.section.checked ? Number(controls.sectionHue.value) : NaN }));
    controls.sectionHue.addEventListener("input", () => set({ section: Number(controls.sectionHue.value) }));
    controls.side.addEventListener("click", () => set({ elevation: 0 }));
    controls.above.addEventListener("click", () => set({ azimuth: 270, elevation: 90 }));
    // Along the solid's own grey axis (the cube's diagonal): the model stays as chosen.
    controls.diagonal.addEventListener("click", () => set({ azimuth: 270, elevation: 90 }));
    const compareWith = (solid) => {
      compare = solid;
      crossOnFirst = crossOnSecond = null;
      crossSaid.first = crossSaid.second = "";
      secondReadout.hide();
      fit();
    };
    controls.compare.addEventListener("change", () => {
      player?.stop();
      compareWith(controls.compare.value === "" ? null : Number(controls.compare.value));
      set({});
    });
    controls.labels.addEventListener("change", () => {
      labelsOn = controls.labels.checked;
      set({}, false);
    });
    controls.hsvBesideHls.addEventListener("click", () => {
      compareWith(1);
      set({ solid: 0 });
    });
    controls.cubeBesideHexcone.addEventListener("click", () => {
      compareWith(0);
      set({ solid: 2, azimuth: 270, elevation: 90, cut: 0, cutBelow: 0, section: NaN });
    });
    player = page.startCubeToHexcone({
      play: controls.play, pause: controls.pause, replay: controls.replay, stage: controls.stage, core,
      show: (frame) => {
        if ((compare === 0) !== frame.beside) compareWith(frame.beside ? 0 : null);
        set({ solid: 2, azimuth: frame.azimuth, elevation: frame.elevation, cut: 0, cutBelow: 0, section: NaN }, false);
      },
    });
    controls.showIt.addEventListener("click", () => {
      core.drawSolid(view);  // the core's view is the one on show
      core.solidShowFound();
      set(core.solidView());
    });

    // Either picture turns both: a drag (mouse, finger or pen) across the
    // azimuth, up and down the elevation, and the arrow keys; a touch does
    // not scroll the page. Its readout shows under a mouse, above a finger.
    function attach(picture, area, pictureReadout, pictureProbe) {
      const pointOf = (event) => {
        const box = area.getBoundingClientRect();
        return { x: event.clientX - box.left, y: event.clientY - box.top };
      };
      const read = (event) => {
        const pixel = pictureReadout.pixelAt(event.clientX, event.clientY);
        if (!pixel) return pictureReadout.hide();
        const finger = event.pointerType !== "mouse";
        pictureReadout.show(pixel, pointOf(event), finger ? "finger" : "pointer", { ring: finger });
      };
      picture.addEventListener("pointerdown", (event) => {
        if (event.button !== 0) return;
        if (exercise) {
          // A pick answers; no drag turns the view away.
          touched = event.pointerType !== "mouse";
          const pixel = pictureReadout.pixelAt(event.clientX, event.clientY);
          if (pixel && picture === canvas) exercise.onPick(pixel);
          return;
        }
        picture.setPointerCapture(event.pointerId);
        // Measured from where the drag began, so that no rounding piles up.
        drag = { id: event.pointerId, x: event.clientX, y: event.clientY, azimuth: view.azimuth, elevation: view.elevation };
        pictureProbe.stop();
        touched = event.pointerType !== "mouse";
        read(event);
      });
      picture.addEventListener("pointermove", (event) => {
        if (!drag || drag.id !== event.pointerId) {
          if (event.pointerType === "mouse" && !pictureProbe.out() && !touched) read(event);
          return;
        }
        const box = picture.getBoundingClientRect();
        const perPixel = size / box.width;  // picture pixels per CSS px
        const across = (event.clientX - drag.x) * perPixel, down = (event.clientY - drag.y) * perPixel;
        set({ azimuth: drag.azimuth - across * dragDegrees, elevation: drag.elevation + down * dragDegrees });
      });
      const endDrag = (event) => { if (drag && drag.id === event.pointerId) drag = null; };
      picture.addEventListener("pointerup", endDrag);
      picture.addEventListener("pointercancel", endDrag);
      picture.addEventListener("pointerleave", (event) => {
        if (!drag && event.pointerType === "mouse" && !pictureProbe.out() && !touched) pictureReadout.hide();
      });
      // A tap elsewhere, or the focus leaving, puts a touch's readout away.
      document.addEventListener("pointerdown", (event) => {
        if (touched && event.target !== picture) {
          touched = false;
          pictureReadout.hide();
        }
      });
      picture.addEventListener("blur", () => {
        if (!touched) return;
        touched = false;
        pictureReadout.hide();
      });
      picture.addEventListener("keydown", (event) => {
        if (exercise && event.key === "Enter" && pictureProbe.at()) {
          event.preventDefault();
          exercise.onPick({ ...pictureProbe.at() });
          return;
        }
        if (event.ctrlKey || event.altKey || event.metaKey) return;  // Ctrl moves the probe
        const step = event.shiftKey ? largeKeyStep : keyStep;
        const turns = { ArrowLeft: [step, 0], ArrowRight: [-step, 0], ArrowUp: [0, step], ArrowDown: [0, -step] }[event.key];
        if (!turns) return;
        event.preventDefault();
        set({ azimuth: view.azimuth + turns[0], elevation: view.elevation + turns[1] });
      });
    }
    attach(canvas, drawing, readout, probe);
    attach(beside.canvas, beside.drawing, secondReadout, secondProbe);

    // Each picture pixel a whole block of zoom x zoom device pixels, as the
    // diagrams' are: the largest zoom that the solids' room takes, beside
    // their controls where the window is wider than tall, the solid within
    // the window's height.
    function fit() {
      const wide = innerWidth > innerHeight;
      const count = compare === null ? 1 : 2;
      const gap = 24;
      const panelWidth = panel.parentElement.getBoundingClientRect().width || document.documentElement.clientWidth;
      // The controls' column takes at least 20em beside the solids.
      const controlsWidth = 20 * parseFloat(getComputedStyle(controls.box).fontSize);
      const room = panelWidth - (wide ? controlsWidth + gap : 0) - (count - 1) * gap;
      const across = Math.min(room / count, innerHeight - 32);
      const k = Math.max(1, Math.floor((across * ratio) / size));
      const rezoomed = k !== zoom;
      zoom = k;
      for (const element of [canvas, marks, labelsLayer, beside.canvas, beside.marks, beside.labels]) {
        element.style.width = `${(size * k) / ratio}px`;
        element.style.height = `${(size * k) / ratio}px`;
      }
      readout.rezoom(k, ratio);
      secondReadout.rezoom(k, ratio);
      if (probe.out()) probe.replace();
      else readout.hide();
      if (secondProbe.out()) secondProbe.replace();
      else secondReadout.hide();
      // A new zoom lays the pictures out again; the view is not drawn again.
      if (rezoomed) paintLabels();
    }
    function rezoom(_, deviceRatio) {
      ratio = deviceRatio;
      fit();
    }
    addEventListener("resize", () => { if (isOpen()) fit(); });

    const take = page.startTakeAway({
      save: controls.save, size: controls.saveSize, copy: controls.copy, status,
      picture: { png: (scale) => page.pngOf(canvas, scale) },
      fileName: (scale) => `solid-${names[view.solid]}${scale === 1 ? "" : `-${scale}x`}.png`,
      side: { width: size, height: size },
    });
    take.enable();

    const asked = viewFromAddress(location.search, status, core);
    if (asked) {
      view = asked;
      // The labels and the solid compared, as the address asks; a solid it
      // does not know is left aside with a note, as the view's are.
      const address = new URLSearchParams(location.search);
      labelsOn = address.get("labels") === "1";
      const compared = address.get("compare");
      if (compared !== null && names.includes(compared.toLowerCase())) compare = names.indexOf(compared.toLowerCase());
      else if (compared !== null) status.textContent = [status.textContent, page.say("noSolid", core.saidBack(compared))].filter(Boolean).join(" ");
      open(true);
    }
    showControls();
    keys.textContent = core.solidKeys();
    schedule();

    return {
      rezoom,
      // Full screen or back: the solids take their new room.
      refit: () => fit(),
      // An exercise on the solid: the view it asks in, shown and held;
      // onPick hears each pixel picked (a click, a tap, the probe and Enter).
      exercise(asked, onPick) {
        exercise = null;
        set({ ...asked, section: asked.section ?? NaN });
        exercise = { onPick, marks: [] };
        open(true);
        schedule();
      },
      // The exercise's marks on the solid ([] for none).
      setExerciseMarks(marks) {
        if (!exercise) return;
        exercise.marks = marks;
        readout.setFound(marks);
      },
      // The colour found in the page's field (its text), or null.
      // Both say their words, and mark, with the next frame's picture.
      setFound(text) {
        core.solidFind(text ?? "");
        schedule();
      },
      // The colour of the diagrams' pixel under the pointer (or probe), or
      // null: marked on the solid where it is in view, and said.
      point(pixel) {
        // The pointer moves within a pixel too: its colour is marked once.
        if (pixel?.x === pointedPixel?.x && pixel?.y === pointedPixel?.y) return;
        pointedPixel = pixel;
        if (isOpen()) describe();
      },
      relabel() {
        showControls();
        keys.textContent = core.solidKeys();
        player.relabel();
        schedule();
        if (probe.out()) probe.replace();
        else readout.hide();
        if (secondProbe.out()) secondProbe.replace();
        else secondReadout.hide();
      },
    };
  };
})((self.hsvPage ??= {}));
