// Where is this colour? A colour typed (#RRGGBB, RRGGBB, #RGB, R G B, a
// name) or chosen with the browser's own chooser is marked where each
// diagram's geometry puts it, and said in words on the page and in the
// live region; the chooser then shows it. What is no colour gets the
// sentence of what is accepted, next to the field (which is marked
// invalid), and the last result goes. Escape, or an empty field, takes it
// away.
"use strict";
(function (page) {
  // onFound hears the text of each colour found, and null when it goes.
  page.startFind = function startFind({ form, field, chooser, found, legend, problem, readout, core, announce, onFound = () => {} }) {
    let shown = null;  // the text of the colour found
    let refused = null;  // the text refused

    // The colour found stays in the address, in place, so that a copied
    // link opens with it found; it goes when the colour goes.
    function remember(text) {
      const url = new URL(location.href);
      if (text === null) url.searchParams.delete("colour");
      else url.searchParams.set("colour", text);
      if (url.href !== location.href) history.replaceState(history.state, "", url);
    }

    function refuse(text, why) {
      clear();
      refused = text;
      problem.textContent = why;
      problem.hidden = false;
      field.setAttribute("aria-invalid", "true");
      field.setAttribute("aria-describedby", problem.id);
    }
    function accept() {
      refused = null;
      problem.hidden = true;
      problem.textContent = "";
      field.removeAttribute("aria-invalid");
      field.setAttribute("aria-describedby", found.id);
    }

    function show(text, { speak = true } = {}) {
      const answer = core.findColour(text);
      if (answer.problem !== undefined) {
        refuse(text, answer.problem);
        return false;
      }
      accept();
      shown = text;
      found.textContent = answer.words;
      found.hidden = false;
      legend.hidden = false;
      if (chooser.value !== answer.hex) chooser.value = answer.hex;
      readout.setFound(answer.marks);
      remember(text);
      onFound(text);
      if (speak) announce(answer.words.replace("\n", " "));
      return true;
    }

    function clear() {
      accept();
      shown = null;
      found.hidden = true;
      legend.hidden = true;
      found.textContent = "";
      readout.setFound([]);
      remember(null);
      onFound(null);
    }

    form.addEventListener("submit", (event) => {
      event.preventDefault();
      if (field.value.trim() === "") clear();
      else show(field.value);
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
      // A refusal is said again in the language now chosen.
      redraw() {
        if (shown !== null) show(shown, { speak: false });
        else if (refused !== null) show(refused, { speak: false });
      },
      // A colour from the page's address; false when it is none.
      fromAddress(text) {
        field.value = text;
        return show(text, { speak: false });
      },
    };
  };
})((self.hsvPage ??= {}));
