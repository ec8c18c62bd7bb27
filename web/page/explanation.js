// What the diagrams show: a heading whose button opens and closes the
// explanation below everything else, so that opening it never moves the
// picture, Draw or the faces. The core gives its paragraphs.
"use strict";
(function (page) {
  page.startExplanation = function startExplanation({ button, panel }) {
    button.addEventListener("click", () => {
      const open = button.getAttribute("aria-expanded") !== "true";
      button.setAttribute("aria-expanded", String(open));
      panel.hidden = !open;
    });
    return {
      fill(paragraphs) {
        panel.replaceChildren(...paragraphs.map((text) => Object.assign(document.createElement("p"), { textContent: text })));
      },
    };
  };
})((self.hsvPage ??= {}));
