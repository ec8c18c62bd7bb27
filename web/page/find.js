// Where is this colour? A colour typed (#RRGGBB, RRGGBB, #RGB, R G B, a
// name) or chosen with the browser's own chooser is marked where each
// diagram's geometry puts it, and said in words on the page and in the
// live region. What is no colour gets the sentence of what is accepted,
// and nothing else changes. Escape, or an empty field, takes it away.
"use strict";
(function (page) {
  // onFound hears the text of each colour found, and null when it goes.
  page.startFind = function startFind({ form, field, chooser, found, status, readout, core, announce, onFound = () => {} }) {
    let shown = null;  // the text of the colour found

    function show(text, { speak = true } = {}) {
      const answer = core.findColour(text);
      if (answer.problem !== undefined) {
        status.textContent = answer.problem;
        return false;
      }
      shown = text;
      found.textContent = answer.words;
      found.hidden = false;
      readout.setFound(answer.marks);
      onFound(text);
      if (speak) announce(answer.words.replace("\n", " "));
      return true;
    }

    function clear() {
      shown = null;
      found.hidden = true;
      found.textContent = "";
      readout.setFound([]);
      onFound(null);
    }

    form.addEventListener("submit", (event) => {
      event.preventDefault();
      if (field.value.trim() === "") clear();
      else if (show(field.value)) status.textContent = "";
    });
    field.addEventListener("input", () => { if (field.value.trim() === "") clear(); });
    field.addEventListener("keydown", (event) => {
      if (event.key !== "Escape") return;
      field.value = "";
      clear();
    });
    // The chooser's colour while it moves, said when it is set.
    chooser.addEventListener("input", () => {
      field.value = chooser.value.toUpperCase();
      show(chooser.value, { speak: false });
    });
    chooser.addEventListener("change", () => show(chooser.value));

    return {
      // After a Draw the side view's mark follows the face drawn.
      redraw() { if (shown !== null) show(shown, { speak: false }); },
      // A colour from the page's address; false when it is none.
      fromAddress(text) {
        field.value = text;
        return show(text, { speak: false });
      },
    };
  };
})((self.hsvPage ??= {}));
