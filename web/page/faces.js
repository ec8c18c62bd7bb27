// The six face buttons and their indicators: a button chooses the face the
// next Draw shows; a group of disabled radio buttons shows the choice.
"use strict";
(function (page) {
  page.makeFaces = function makeFaces({ buttons: buttonRow, indicators: indicatorGroup, core, announce }) {
    let chosen = 0;
    const buttons = [...buttonRow.querySelectorAll("button")];
    const indicators = [...indicatorGroup.querySelectorAll("input")];
    // The buttons and indicators are in the page from the start, where the
    // layout counts them; the core gives what they say.
    const descriptions = buttons.map((button, k) => {
      const description = document.createElement("span");
      description.id = `face-${core.faces[k]}-description`;
      description.hidden = true;
      button.setAttribute("aria-describedby", description.id);
      button.addEventListener("click", () => choose(k, true));
      document.body.append(description);
      return description;
    });

    // What each button and indicator says, in the core's language.
    function describe() {
      descriptions.forEach((description, k) => { description.textContent = core.faceButtonDescription(k, k === chosen); });
      indicators.forEach((indicator, k) => indicator.setAttribute("aria-label", core.indicatorName(k)));
    }

    function choose(face, spoken) {
      chosen = face;
      indicators.forEach((indicator, k) => { indicator.checked = k === face; });
      describe();
      if (spoken) announce(core.faceChosenAnnouncement(face));
    }

    return { choose, describe, chosen: () => chosen };
  };
})((self.hsvPage ??= {}));
