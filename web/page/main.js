// The page over the core: the DOM, the events and the canvas are the
// page's; every pixel and every word about the picture comes from the core
// (hsv-core.js). The other scripts each hold one concern; this one starts
// them and wires Draw. It runs before the page is first shown: the words,
// the captions and the picture's size are settled then, and the core
// joins them when it has started.
"use strict";
(function start(page) {
  const $ = (id) => document.getElementById(id);
  const status = $("status");  // a polite live region of its own: what it says is announced
  const canvas = $("picture");
  // Embedded in another page (&embed): the picture and what it is for, without the rest.
  if (new URLSearchParams(location.search).has("embed")) document.documentElement.dataset.embed = "";
  const size = { width: canvas.width, height: canvas.height };

  let changeLanguage = () => {};  // once the core has started, the words it gives change too
  const language = page.startLanguage({ switcher: $("language"), onChange: (tag) => changeLanguage(tag) });
  const picture = page.makePicture(canvas);
  let rezoom = () => {};
  const layout = page.startLayout({
    window: $("window"), drawing: $("drawing"), picture: canvas, controls: $("controls"), ...size,
    onZoom: (k, ratio) => rezoom(k, ratio),
  });
  const fullScreen = page.startFullScreen({ button: $("full-screen"), target: $("window"), status, onChange: layout.fit });
  const explanation = page.startExplanation({ button: $("explain"), panel: $("explanation") });
  document.documentElement.dataset.laidOut = "";  // shown from here on, as it stays

  // Browsers with the JIT turned off (by policy, or Safari's Lockdown Mode)
  // have no WebAssembly at all: say so in words a user can act on.
  if (typeof WebAssembly !== "object") {
    status.textContent = page.say("noWebAssembly");
    return;
  }
  page.openCore().then((core) => ready(core), (error) => { status.textContent = page.say("coreFailed", error); });

  function ready(core) {
    core.setLanguage(language.current());
    const announce = page.makeAnnouncer($("announcer"));
    let drawn = false;  // whether a Draw has painted the picture
    const address = new URLSearchParams(location.search);
    // While an exercise is on, the picture says where a pixel is, not what it is.
    let exercising = page.asksForExercises(address);
    const tells = () => drawn && !exercising;

    let solids = null;
    const steps = page.startSteps({ button: $("steps-toggle"), panel: $("steps"), subject: $("steps-subject"), list: $("steps-list"), core });
    const readout = page.makeReadout({
      box: $("readout"), drawing: $("drawing"), marks: $("marks"), width: core.width, height: core.height,
      words: (pixel) => (tells() ? core.readout(pixel.x, pixel.y) : ""),
      linked: (pixel) => (tells() ? [core.linkedMark(pixel.x, pixel.y)].filter(Boolean) : []),
      onShow: (pixel) => {
        solids?.point(pixel);
        steps.showPixel(pixel);
      },
    });
    const probe = page.startProbe({
      picture: canvas, readout, home: { x: 120, y: 152 },  // the plan view's centre
      say: (pixel) => say(pixel), announce,
    });
    const say = (pixel) => (exercising ? page.say("probeAt", pixel.x, pixel.y) : core.probeReadout(pixel.x, pixel.y));
    page.startPointer({ picture: canvas, readout, say, announce, probe });
    const faces = page.makeFaces({ buttons: $("face-buttons"), indicators: $("indicators"), core, announce });
    solids = page.startSolids({
      toggle: $("solids-toggle"), panel: $("solids"), drawing: $("solid-drawing"), canvas: $("solid"), marks: $("solid-marks"),
      labelsLayer: $("solid-labels"),
      second: { drawing: $("solid-second-drawing"), canvas: $("solid-second"), marks: $("solid-second-marks"),
                labels: $("solid-second-labels"), box: $("solid-second-readout") },
      words: $("solid-words"), keys: $("solid-keys"), box: $("solid-readout"), status, core, announce,
      onPointed: (pixels) => readout.setPointed(drawn ? pixels : []),
      controls: {
        model: [...document.querySelectorAll("input[name=solid-model]")], azimuth: $("solid-azimuth"),
        elevation: $("solid-elevation"), cut: $("solid-cut"), cutBelow: $("solid-cut-below"), section: $("solid-section"), sectionHue: $("solid-section-hue"),
        side: $("solid-side"), above: $("solid-above"), diagonal: $("solid-diagonal"), showIt: $("solid-show"),
        save: $("solid-save"), saveSize: $("solid-save-size"), copy: $("solid-copy"),
        box: document.querySelector(".solid-controls"), labels: $("solid-labels-on"), compare: $("solid-compare"),
        hsvBesideHls: $("solid-hsv-hls"), cubeBesideHexcone: $("solid-cube-hexcone"),
        play: $("solid-play"), pause: $("solid-pause"), replay: $("solid-replay"), stage: $("solid-stage"),
      },
    });
    // The solids full screen, with their controls beside them, as the picture's is.
    const solidsFullScreen = page.startFullScreen({
      button: $("solid-full-screen"), target: document.querySelector(".solids"), status, onChange: () => solids.refit(),
    });
    // What the solids show: a disclosure under the solid, its paragraphs the core's.
    const solidsExplanation = page.startExplanation({ button: $("solids-explain"), panel: $("solids-explanation") });
    solidsExplanation.fill(core.solidsExplanation());
    const find = page.startFind({
      form: $("find"), field: $("colour"), chooser: $("colour-chooser"), found: $("found"), legend: $("found-legend"), problem: $("colour-problem"),
      readout, core, announce,
      onFound: (text) => {
        solids.setFound(text);
        steps.showColour(text);
      },
    });
    const takeAway = page.startTakeAway({ save: $("save"), size: $("save-size"), copy: $("copy"), status, picture, core });
    rezoom = (k, ratio) => {
      readout.rezoom(k, ratio);
      solids.rezoom(k, ratio);
      if (probe.out()) probe.replace();
      else readout.hide();
    };
    rezoom(layout.zoom(), window.devicePixelRatio || 1);

    // Everything the core has said, said again in the new language; the
    // picture stays as it is.
    const describe = () => {
      $("diagrams-description").textContent = core.diagramsDescription();
      if (drawn) $("printed-face").textContent = core.printedFaceLine();
      explanation.fill(core.explanation());
      solidsExplanation?.fill(core.solidsExplanation());
    };
    changeLanguage = (tag) => {
      core.setLanguage(tag);
      describe();
      faces.describe();
      find.redraw();
      exercises?.relabel();
      maker?.relabel();
      solids.relabel();
      steps.refresh();
      fullScreen.relabel();
      solidsFullScreen.relabel();
      if (probe.out()) probe.replace();
      else readout.hide();
      status.textContent = "";
    };

    // The Draw command: both diagrams afresh, in the canvas when the handler returns.
    const draw = () => {
      picture.draw(core.draw(faces.chosen()));
      drawn = true;
      $("printed-face").textContent = core.printedFaceLine();
      find.redraw();
      steps.refresh();
      takeAway.enable();
      announce(core.drawnAnnouncement());
    };
    $("draw").addEventListener("click", draw);

    // Start: the description, the face and the colour from the address,
    // Draw enabled. A link that names a face or a colour, or says ?draw,
    // opens drawn, as if Draw had been pressed, so that what it names is
    // there to see.
    describe();
    let initial = 0;
    const asked = exercising ? null : address.get("face");
    if (asked !== null) {
      const found = core.faceByCaption(asked);
      if (found >= 0) initial = found;
      else status.textContent = page.say("noFace", core.saidBack(asked), core.faces.join(", "), core.faces[0]);
    }
    faces.choose(initial, false);
    // ?colour=FFA500 (or %23FFA500, or a name) opens with that colour found.
    const colour = exercising ? null : address.get("colour");
    if (colour !== null && !find.fromAddress(colour)) {
      status.textContent = `${page.say("noColour", core.saidBack(colour))} ${status.textContent}`.trim();
    }
    $("draw").disabled = false;
    if (!exercising && ["face", "colour", "draw"].some((key) => address.has(key))) draw();
    // An exercise or a set in the address: the exercise panel instead of Find a colour.
    let exercises = null;
    if (exercising) {
      exercises = page.startExercises({
        address, core, picture: canvas, readout, probe, faces, draw, announce, status, solids,
        elements: {
          section: $("exercise"), progress: $("exercise-progress"), task: $("exercise-task"), swatch: $("exercise-swatch"),
          colourForm: $("exercise-colour-form"), colour: $("exercise-colour"), numbersForm: $("exercise-numbers-form"),
          numbers: [$("exercise-first"), $("exercise-second"), $("exercise-third")],
          numberNames: [$("exercise-first-name"), $("exercise-second-name"), $("exercise-third-name")],
          checks: [...document.querySelectorAll("#exercise button[type=submit]")],
          feedback: $("exercise-feedback"), steps: $("exercise-steps"), summary: $("exercise-summary"),
          next: $("exercise-next"), again: $("exercise-again"), newSet: $("exercise-new"),
        },
      });
      exercising = exercises.active();
    }
    // Make a link for students, for whoever is not doing an exercise.
    const maker = exercising ? null : page.startLinkMaker({
      toggle: $("maker-toggle"), panel: $("maker"), form: $("maker-form"), said: $("maker-said"), core,
      link: $("maker-link"), snippet: $("maker-snippet"), copyLink: $("maker-copy-link"), copySnippet: $("maker-copy-snippet"),
      fields: {
        kind: $("maker-kind"), colour: $("maker-colour"), at: $("maker-at"), in: $("maker-in"), to: $("maker-to"),
        count: $("maker-count"), seed: $("maker-seed"), lang: $("maker-lang"), embed: $("maker-embed"), newSeed: $("maker-new-seed"),
      },
    });
    page.startOffline({ line: $("update"), reload: $("reload") });
    performance.mark("hsv-ready");  // when the page took input, for anyone timing it
    document.documentElement.dataset.ready = "true";

    // While the page is idle, the arithmetic runs once into a scratch
    // picture that nobody sees, so that the engine has optimised it before
    // the first Draw; the Draw itself still computes everything afresh.
    // (Safari has no requestIdleCallback: a short timeout stands in.)
    (window.requestIdleCallback || ((run) => setTimeout(run, 50)))(() => core.warmUp());
  }
})((self.hsvPage ??= {}));
