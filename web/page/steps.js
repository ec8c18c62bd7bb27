// How is it computed: a disclosure beside the found colour's words whose
// list shows, step by step, the conversion the core works out: for the
// colour found, and, while it is open, for the pixel the probe, the
// pointer or a finger is on. The steps are the core's, in its language;
// the page only lists them.
"use strict";
(function (page) {
  page.startSteps = function startSteps({ button, panel, subject, list, core }) {
    let colour = null;  // the text of the colour found
    let pixel = null;   // the last pixel shown, { x, y }
    let showing = null; // "colour", "pixel" or null (the hint)

    const open = () => button.getAttribute("aria-expanded") === "true";

    function fill(heading, steps) {
      subject.textContent = heading;
      list.replaceChildren(...steps.map((text) => Object.assign(document.createElement("li"), { textContent: text })));
      list.hidden = steps.length === 0;
    }

    function render() {
      if (!open()) return;
      if (showing === "pixel" && pixel) {
        const answer = core.explain(`pixel ${pixel.x} ${pixel.y}`);
        fill(page.say("stepsOfPixel", pixel.x, pixel.y), answer.steps ?? []);
      } else if (showing === "colour" && colour !== null) {
        const answer = core.explain(colour);
        fill(page.say("stepsOfColour", colour), answer.steps ?? []);
      } else {
        fill(page.say("stepsHint"), []);
      }
    }

    button.addEventListener("click", () => {
      const opening = !open();
      button.setAttribute("aria-expanded", String(opening));
      panel.hidden = !opening;
      // Opened, it shows the colour found, else the last pixel pointed at.
      if (opening) showing = colour !== null ? "colour" : pixel ? "pixel" : null;
      render();
    });

    return {
      // A pixel whose readout shows (null when none does): its steps while open.
      showPixel(at) {
        if (!at) return;
        if (pixel && at.x === pixel.x && at.y === pixel.y && showing === "pixel") return;
        pixel = { x: at.x, y: at.y };
        showing = "pixel";
        render();
      },
      // The colour found (null when it goes): its steps.
      showColour(text) {
        if (text === colour) return render();  // found again after a Draw: the same colour, its steps afresh
        colour = text;
        showing = text !== null ? "colour" : pixel ? "pixel" : null;
        render();
      },
      // A Draw or a new language: the same steps afresh.
      refresh: render,
    };
  };
})((self.hsvPage ??= {}));
