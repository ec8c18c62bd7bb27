// The page over the core: the DOM, the events and the canvas are the
// page's; every pixel and every word about the picture comes from the core
// (hsv-core.js). The other scripts each hold one concern; this one starts
// them and wires Draw.
"use strict";
(async function start(page) {
  const $ = (id) => document.getElementById(id);
  const status = $("status");  // a polite live region of its own: what it says is announced

  // Browsers with the JIT turned off (by policy, or Safari's Lockdown Mode)
  // have no WebAssembly at all: say so in words a user can act on.
  if (typeof WebAssembly !== "object") {
    status.textContent = "This browser runs without WebAssembly, which the drawing needs. " +
      "Open the page in another browser, or allow WebAssembly (JavaScript's optimiser) for this site in this browser's settings.";
    return;
  }
  let core;
  try {
    core = await page.openCore();
  } catch (error) {
    status.textContent = `The drawing code could not start: ${error}.`;
    return;
  }
  const announce = page.makeAnnouncer($("announcer"));
  const picture = page.makePicture($("picture"), core);
  let drawn = false;  // whether a Draw has painted the picture

  const readout = page.makeReadout({
    box: $("readout"), drawing: $("drawing"), marks: $("marks"), core, isDrawn: () => drawn,
  });
  const probe = page.startProbe({ picture: $("picture"), readout, core, announce });
  page.startPointer({ picture: $("picture"), readout, core, announce, probe });
  const faces = page.makeFaces({ buttons: $("face-buttons"), indicators: $("indicators"), core, announce });
  const find = page.startFind({
    form: $("find"), field: $("colour"), chooser: $("colour-chooser"), found: $("found"), status, readout, core, announce,
  });
  const takeAway = page.startTakeAway({ save: $("save"), size: $("save-size"), copy: $("copy"), status, picture, core });

  const layout = page.startLayout({
    window: $("window"), drawing: $("drawing"), picture: $("picture"), controls: $("controls"),
    width: core.width, height: core.height,
    onZoom: (k, ratio) => {
      readout.rezoom(k, ratio);
      if (probe.out()) probe.replace();
      else readout.hide();
    },
  });
  page.startFullScreen({ button: $("full-screen"), target: $("window"), status, onChange: layout.fit });

  // The Draw command: both diagrams afresh, in the canvas when the handler returns.
  $("draw").addEventListener("click", () => {
    picture.draw(faces.chosen());
    $("printed-face").textContent = core.printedFaceLine();
    find.redraw();
    drawn = true;
    takeAway.enable();
    announce(core.drawnAnnouncement());
  });

  // Start: the description, the face from the address, Draw enabled.
  $("diagrams-description").textContent = core.diagramsDescription();
  let initial = 0;
  const asked = new URLSearchParams(location.search).get("face");
  if (asked !== null) {
    const found = core.faceByCaption(asked);
    if (found >= 0) {
      initial = found;
    } else {
      status.textContent = `There is no face "${asked}" (the faces are ${core.faces.join(", ")}); showing ${core.faces[0]}.`;
    }
  }
  faces.choose(initial, false);
  // ?colour=FFA500 (or %23FFA500, or a name) opens with that colour found.
  const colour = new URLSearchParams(location.search).get("colour");
  if (colour !== null && !find.fromAddress(colour)) status.textContent = `There is no colour "${colour}". ${status.textContent}`;
  $("draw").disabled = false;
  page.startOffline({ line: $("update"), reload: $("reload") });
  performance.mark("hsv-ready");  // when the page took input, for anyone timing it
  document.documentElement.dataset.ready = "true";

  // While the page is idle, the arithmetic runs once into a scratch picture
  // that nobody sees, so that the engine has optimised it before the first
  // Draw; the Draw itself still computes everything afresh. (Safari has no
  // requestIdleCallback: a short timeout stands in.)
  (window.requestIdleCallback || ((run) => setTimeout(run, 50)))(() => core.warmUp());
})((self.hsvPage ??= {}));
