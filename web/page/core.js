// The core (hsv-core.js, WebAssembly) behind the few calls the page makes:
// texts come back as JavaScript strings, strings go in through its heap.
"use strict";
(function (page) {
  // The core's script, asked for once the page has been laid out (the page
  // calls openCore then) and painted, so that its download, the largest of
  // the site's, never competes with what the first paint needs.
  // Asked for once the first contentful paint is on screen (where the
  // browser reports paints), else after the next frame, at most a tenth of
  // a second on (a tab that paints none).
  const painted = () => new Promise((resolve) => {
    setTimeout(resolve, 100);
    if (typeof PerformanceObserver === "function" && PerformanceObserver.supportedEntryTypes?.includes("paint")) {
      const watch = new PerformanceObserver((list) => {
        if (!list.getEntries().some((entry) => entry.name === "first-contentful-paint")) return;
        watch.disconnect();
        resolve();
      });
      watch.observe({ type: "paint", buffered: true });
    } else {
      requestAnimationFrame(() => setTimeout(resolve, 0));
    }
  });
  const coreLoaded = () => painted().then(() => new Promise((resolve, reject) => {
    const failed = () => reject(new Error("hsv-core.js did not load"));
    const script = document.createElement("script");
    script.src = "hsv-core.js";
    script.addEventListener("load", () => (typeof createHsvCore === "function" && typeof hsvCoreModule === "string"
      ? resolve() : failed()));
    script.addEventListener("error", failed);
    document.head.append(script);
  }));

  // The WebAssembly's bytes from the core's script, where each is one character.
  function moduleBytes(text) {
    const bytes = new Uint8Array(text.length);
    for (let k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k);
    return bytes;
  }

  page.openCore = async function openCore() {
    await coreLoaded();
    const core = await createHsvCore({ wasmBinary: moduleBytes(hsvCoreModule) });
    const text = (pointer) => core.UTF8ToString(pointer);
    // A NUL cannot travel in the core's strings; as the replacement
    // character it keeps what follows it a part of the text.
    const withString = (given, use) => {
      const value = given.replaceAll("\0", "\uFFFD");
      const size = core.lengthBytesUTF8(value) + 1;
      const pointer = core._malloc(size);
      if (!pointer) return use(0);
      core.stringToUTF8(value, pointer, size);
      try {
        return use(pointer);
      } finally {
        core._free(pointer);
      }
    };
    // The core's JSON, or its "!" and the sentence that says what is wrong.
    const parsed = (said) => (said.startsWith("!") ? { problem: said.slice(1) } : JSON.parse(said));
    const width = core._hsv_width();
    const height = core._hsv_height();
    const unpackMark = (packed) => (packed < 0 ? null : { x: Math.floor(packed / 65536), y: packed % 65536 });
    return {
      width,
      height,
      // The language of the core's words from now on: its tag, or the first it speaks of a list.
      setLanguage: (tags) => withString(tags, (pointer) => (pointer ? text(core._hsv_set_language(pointer)) : "en")),
      faces: Array.from({ length: core._hsv_face_count() }, (_, k) => text(core._hsv_face_caption(k))),
      // The Draw: both diagrams afresh; their pixels as R, G, B, A bytes.
      draw: (face) => {
        const pixels = core._hsv_draw(face);
        return core.HEAPU8.subarray(pixels, pixels + width * height * 4);
      },
      // The solids' section: a view { solid (0 hexcone, 1 double hexcone,
      // 2 cube), azimuth, elevation, cut (0 for none), section (NaN for
      // none) } drawn, its pixels as R, G, B, A bytes; the view on show;
      // its words and a pixel's; a colour to mark on it and its mark
      // ({ x, y }, "hidden", or null for none); Show it.
      solidSize: core._hsv_solid_size(),
      drawSolid: ({ solid, azimuth, elevation, cut, section, cutBelow = 0 }) => {
        const size = core._hsv_solid_size();
        const pixels = core._hsv_draw_solid(solid, azimuth, elevation, cut, section, cutBelow);
        return pixels ? core.HEAPU8.subarray(pixels, pixels + size * size * 4) : null;
      },
      solidView: () => ({
        solid: core._hsv_solid_view(0), azimuth: core._hsv_solid_view(1), elevation: core._hsv_solid_view(2),
        cut: core._hsv_solid_view(3), section: core._hsv_solid_view(4), cutBelow: core._hsv_solid_view(5),
      }),
      solidWords: () => text(core._hsv_solid_words()),
      // What the solids show, paragraph by paragraph.
      solidsExplanation: () => text(core._hsv_solids_explanation()).split("\n").filter(Boolean),
      solidReadout: (x, y) => text(core._hsv_solid_readout(x, y)),
      solidFind: (typed) => withString(typed ?? "", (pointer) => core._hsv_solid_find(pointer)),
      solidFoundMark: () => {
        const packed = core._hsv_solid_found_mark();
        return packed === -2 ? null : packed === -1 ? "hidden" : { x: Math.floor(packed / 65536), y: packed % 65536 };
      },
      solidShowFound: () => core._hsv_solid_show_found(),
      solidKeys: () => text(core._hsv_solid_keys()),
      solidProbeReadout: (x, y) => text(core._hsv_solid_probe_readout(x, y)),
      // Where the diagrams mark the colour of the solid's pixel (x, y): [{ x, y }, ...].
      solidPixelMarks: (x, y) => Array.from({ length: core._hsv_solid_pixel_marks(x, y) }, (_, k) => {
        const packed = core._hsv_solid_pixel_mark(k);
        return { x: Math.floor(packed / 65536), y: packed % 65536 };
      }),
      // The colour of the diagrams' pixel (x, y) pointed at on the solid (null for none):
      // its mark there as solidFoundMark gives one.
      solidPoint: (pixel) => {
        const packed = pixel ? core._hsv_solid_point(pixel.x, pixel.y) : core._hsv_solid_point(-1, -1);
        return packed === -2 ? null : packed === -1 ? "hidden" : { x: Math.floor(packed / 65536), y: packed % 65536 };
      },
      // The second solid beside the first, in the view last drawn: its
      // pixels, its readout and probe's words, and the marks each puts on
      // the other ({ x, y } or null where the other does not show it).
      drawSecondSolid: (solid) => {
        const size = core._hsv_solid_size();
        const pixels = core._hsv_draw_second_solid(solid);
        return pixels ? core.HEAPU8.subarray(pixels, pixels + size * size * 4) : null;
      },
      secondReadout: (x, y) => text(core._hsv_second_readout(x, y)),
      solidBesideWords: (solid) => text(core._hsv_solid_beside_words(solid)),
      secondProbeReadout: (x, y) => text(core._hsv_second_probe_readout(x, y)),
      // The colour of a pixel of one solid on the other: its mark there (or null) and the words saying so.
      crossMark: (fromSecond, x, y) => {
        const mark = unpackMark(core._hsv_solid_cross_mark(fromSecond ? 1 : 0, x, y));
        return { mark, words: text(core._hsv_kept_text()) };
      },
      secondFoundMark: () => unpackMark(core._hsv_second_found_mark()),
      secondPointedMark: () => unpackMark(core._hsv_second_pointed_mark()),
      // The labels over a solid (the second's with second true), in picture
      // pixels: { edges: [[x1, y1, x2, y2]], axis: [...], words: [{ x, y, outX, outY, text }] }.
      solidLabels: (second) => {
        let at = core._hsv_solid_labels(second ? 1 : 0) / 8;
        const numbers = core.HEAPF64;
        const [edges, axis, words] = [numbers[at], numbers[at + 1], numbers[at + 2]];
        at += 3;
        const segments = (count) => Array.from({ length: count }, () => Array.from(numbers.subarray(at, (at += 4))));
        const labels = { edges: segments(edges), axis: segments(axis) };
        const texts = text(core._hsv_kept_text()).split("\n");
        labels.words = Array.from({ length: words }, (_, k) => {
          const [x, y, outX, outY] = numbers.subarray(at, (at += 4));
          return { x, y, outX, outY, text: texts[k] };
        });
        return labels;
      },
      // From the cube to the hexcone at a time in seconds, or a stage (0 to 2)
      // without motion: { azimuth, elevation, beside, stage, last, words }.
      cubeToHexcone: (seconds, stage = -1) => {
        const at = core._hsv_cube_to_hexcone(seconds, stage) / 8;
        const [azimuth, elevation, beside, step, last] = core.HEAPF64.subarray(at, at + 5);
        return { azimuth, elevation, beside: beside === 1, stage: step, last: last === 1, words: text(core._hsv_kept_text()) };
      },
      warmUp: () => core._hsv_warm_up(),
      readout: (x, y) => text(core._hsv_readout(x, y)),
      probeReadout: (x, y) => text(core._hsv_probe_readout(x, y)),
      drawnFace: () => core._hsv_drawn_face(),
      faceByCaption: (caption) => withString(caption, (pointer) => (pointer ? core._hsv_face_by_caption(pointer) : -1)),
      faceButtonDescription: (face, chosen) => text(core._hsv_face_button_description(face, chosen ? 1 : 0)),
      indicatorName: (face) => text(core._hsv_indicator_name(face)),
      faceChosenAnnouncement: (face) => text(core._hsv_face_chosen_announcement(face)),
      drawnAnnouncement: () => text(core._hsv_drawn_announcement()),
      printedFaceLine: () => text(core._hsv_printed_face_line()),
      // Where the colour of pixel (x, y) is marked in the other diagram, or null.
      linkedMark: (x, y) => {
        const packed = core._hsv_linked_mark(x, y);
        return packed < 0 ? null : { x: Math.floor(packed / 65536), y: packed % 65536 };
      },
      // A colour typed: { words, marks: [{ x, y }, ...], hex: "#rrggbb" }, or { problem } for no colour.
      findColour: (typed) => withString(typed, (pointer) => {
        if (!pointer) return { problem: "" };
        const said = text(core._hsv_find_colour(pointer));
        const count = core._hsv_found_marks();
        if (!count) return { problem: said };
        const marks = Array.from({ length: count }, (_, k) => ({ x: core._hsv_found_mark_x(k), y: core._hsv_found_mark_y(k) }));
        const hex = `#${core._hsv_found_colour().toString(16).padStart(6, "0")}`;
        return { words: said, marks, hex };
      }),
      diagramsDescription: () => text(core._hsv_diagrams_description()),
      // A value of a solid's view from the address, by the command line's
      // rules (which: 0 solid, 1 azimuth, 2 elevation, 3 cut, 4 section):
      // its number (the solid's index), or NaN where refused; and the notes.
      viewValue: (which, value) => withString(value, (pointer) => (pointer ? core._hsv_view_value(which, pointer) : NaN)),
      viewValueLeftAside: (which, key, value) => withString(key, (k) => withString(value, (v) =>
        (k && v ? text(core._hsv_view_value_left_aside(which, k, v)) : ""))),
      // Where a view's cuts leave nothing (an empty slab, or nothing in
      // sight), the note that says so; "" else.
      viewCutRefusal: ({ solid, azimuth, elevation, cut, section, cutBelow = 0 }, typed) => withString(typed, (pointer) =>
        (pointer ? text(core._hsv_view_cut_refusal(solid, azimuth, elevation, cut, section, cutBelow, pointer)) : "")),
      viewValueTwice: (key) => withString(key, (pointer) => (pointer ? text(core._hsv_view_value_twice(pointer)) : "")),
      // A value from the address, to say back safely.
      saidBack: (value) => withString(value, (pointer) => (pointer ? text(core._hsv_said_back(pointer)) : "")),
      // How is it computed: the steps for "pixel X Y", a conversion or a
      // colour, as { steps: [...] }, or { problem } for what is none.
      explain: (what) => withString(what, (pointer) => {
        const said = pointer ? text(core._hsv_explain(pointer)) : "!";
        if (said.startsWith("!")) return { problem: said.slice(1) };
        return { steps: said.split("\n").filter(Boolean).map((line) => line.replace(/^\d+\. /, "")) };
      }),
      // Exercises: the set the address's [key, value] pairs ask for
      // ({ link, seed, exercises: [...] } or { problem }), and an answer
      // to one checked ({ right, words, response, steps, mark } or { problem }).
      exercises: (pairs, seedIfNone) => {
        const clean = (value) => value.replaceAll(/[\x1e\x1f]/g, "\ufffd");
        const joined = pairs.map(([key, value]) => `${clean(key)}\x1f${clean(value)}`).join("\x1e");
        return parsed(withString(joined, (pointer) => (pointer ? text(core._hsv_exercises(pointer, seedIfNone >>> 0)) : "!")));
      },
      exercisePlace: (index, x, y) => parsed(text(core._hsv_exercise_place(index, x, y))),
      exerciseColour: (index, answer) =>
        parsed(withString(answer, (pointer) => (pointer ? text(core._hsv_exercise_colour(index, pointer)) : "!"))),
      exerciseNumbers: (index, [first, second, third]) => parsed(withString(first, (a) => withString(second, (b) =>
        withString(third, (c) => (a && b && c ? text(core._hsv_exercise_numbers(index, a, b, c)) : "!"))))),
      exerciseProgress: (number, count) => text(core._hsv_exercise_words(0, number, count)),
      exerciseSummary: (right, count) => text(core._hsv_exercise_words(1, right, count)),
      // What the diagrams show, paragraph by paragraph.
      explanation: () => {
        const paragraphs = [];
        for (let k = 0; ; ++k) {
          const paragraph = text(core._hsv_explanation(k));
          if (!paragraph) return paragraphs;
          paragraphs.push(paragraph);
        }
      },
    };
  };
})((self.hsvPage ??= {}));
