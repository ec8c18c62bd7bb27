// The six face buttons and their indicators: a button chooses the face the
// next Draw shows; a group of disabled radio buttons shows the choice.
"use strict";
(function (page) {
  page.makeFaces = function makeFaces({ buttons: buttonRow, indicators: indicatorGroup, core, announce }) {
    let chosen = 0;
    const descriptions = [];
    const indicators = [];

    core.faces.forEach((caption, k) => {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = caption;
      button.id = `face-${caption}`;
      const description = document.createElement("span");
      description.id = `face-${caption}-description`;
      description.hidden = true;
      button.setAttribute("aria-describedby", description.id);
      button.addEventListener("click", () => choose(k, true));
      buttonRow.append(button);
      document.body.append(description);
      descriptions.push(description);

      const indicator = document.createElement("input");
      indicator.type = "radio";
      indicator.name = "front-face";
      indicator.disabled = true;  // shows the choice; only the face buttons change it
      indicator.setAttribute("aria-label", core.indicatorName(k));
      indicatorGroup.append(indicator);
      indicators.push(indicator);
    });

    function choose(face, spoken) {
      chosen = face;
      indicators.forEach((indicator, k) => { indicator.checked = k === face; });
      descriptions.forEach((description, k) => { description.textContent = core.faceButtonDescription(k, k === face); });
      if (spoken) announce(core.faceChosenAnnouncement(face));
    }

    return { choose, chosen: () => chosen };
  };
})((self.hsvPage ??= {}));
