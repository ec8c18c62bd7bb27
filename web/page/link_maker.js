// Make a link for students: a small form (what kind of exercise, its
// colour or pixel or a random one, the diagram, how many, the seed, the
// language, embedded or not) that shows the exercise's link and an
// <iframe> snippet for a course page, each with Copy. The core checks the
// link as the page will read it; the form's own state stays in the
// address (link-* keys), so that a reload or a shared address keeps it.
"use strict";
(function (page) {
  const state = ["kind", "colour", "at", "in", "to", "count", "seed", "lang", "embed"];

  page.startLinkMaker = function startLinkMaker({ toggle, panel, form, fields: $, link, snippet, copyLink, copySnippet, said, core }) {
    const address = new URLSearchParams(location.search);
    const randomSeed = () => String(page.randomSeed());

    // The form's values, from the address where it has them.
    for (const key of state) {
      const value = address.get(`link-${key}`);
      if (value === null) continue;
      if ($[key].type === "checkbox") $[key].checked = value === "1";
      else $[key].value = value;
    }
    if ($.seed.value === "") $.seed.value = randomSeed();

    // The exercise's query: a set, one exercise, or (with no colour or pixel given) a set of one of that kind.
    function query() {
      const kind = $.kind.value;
      const pairs = [];
      const random = (kind === "identify" ? $.at.value : $.colour.value).trim() === "";
      if (kind === "set" || random) {
        pairs.push(["exercises", kind === "set" ? $.count.value : "1"], ["seed", $.seed.value]);
        if (kind !== "set") pairs.push(["kinds", kind]);
        if ($.in.value !== "plan,side" && kind !== "convert") pairs.push(["in", $.in.value]);
      } else {
        pairs.push(["exercise", kind]);
        if (kind === "identify") pairs.push(["at", $.at.value.trim()]);
        else pairs.push(["colour", $.colour.value.trim()]);
        if (kind === "locate") pairs.push(["in", $.in.value === "plan,side" ? "plan" : $.in.value]);
        if (kind === "convert") pairs.push(["to", $.to.value]);
      }
      return pairs;
    }

    function update() {
      const kind = $.kind.value;
      $.colour.closest("label").hidden = kind === "set" || kind === "identify";
      $.at.closest("label").hidden = kind !== "identify";
      $.in.closest("label").hidden = kind === "convert" || kind === "identify";
      $.to.closest("label").hidden = kind !== "convert";
      $.count.closest("label").hidden = kind !== "set";
      // The seed counts for a set, and for an exercise whose colour or pixel is left to chance.
      const seeded = kind === "set" || (kind === "identify" ? $.at.value : $.colour.value).trim() === "";
      $.seed.closest("label").hidden = $.newSeed.hidden = !seeded;
      const pairs = query();
      const checked = core.exercises(pairs, Number($.seed.value) >>> 0);
      // The form in the address, as it stands.
      const here = new URL(location.href);
      for (const key of state) here.searchParams.delete(`link-${key}`);
      for (const key of state) {
        const value = $[key].type === "checkbox" ? ($[key].checked ? "1" : "") : $[key].value;
        if (value !== "") here.searchParams.set(`link-${key}`, value);
      }
      history.replaceState(history.state, "", here);
      if (checked.problem !== undefined) {
        said.textContent = checked.problem;
        link.value = "";
        snippet.value = "";
        copyLink.disabled = copySnippet.disabled = true;
        return;
      }
      said.textContent = "";
      const target = new URL(location.href);
      target.search = "";
      target.hash = "";
      for (const [key, value] of pairs) target.searchParams.append(key, value);
      target.searchParams.set("lang", $.lang.value);
      if ($.embed.checked) target.searchParams.set("embed", "");
      link.value = target.href;
      const title = checked.exercises[0]?.task ?? "";
      const escaped = (text) => text.replaceAll("&", "&amp;").replaceAll("\"", "&quot;").replaceAll("<", "&lt;");
      snippet.value = `<iframe src="${escaped(target.href)}" title="${escaped(checked.exercises.length > 1 ? page.say("exercisesTitle") : title)}" `
        + `width="100%" height="760" style="border: 0" allow="clipboard-write"></iframe>`;
      copyLink.disabled = copySnippet.disabled = false;
    }

    async function copy(from) {
      try {
        await navigator.clipboard.writeText(from.value);
        said.textContent = page.say("linkCopied");
      } catch {
        // Where the browser refuses, the text is selected for the keys to copy.
        from.focus();
        from.select();
        said.textContent = page.say("linkSelected");
      }
    }

    toggle.addEventListener("click", () => {
      const open = toggle.getAttribute("aria-expanded") !== "true";
      toggle.setAttribute("aria-expanded", String(open));
      panel.hidden = !open;
      if (open) update();
    });
    form.addEventListener("input", update);
    form.addEventListener("submit", (event) => event.preventDefault());
    $.newSeed.addEventListener("click", () => {
      $.seed.value = randomSeed();
      update();
    });
    copyLink.addEventListener("click", () => copy(link));
    copySnippet.addEventListener("click", () => copy(snippet));
    // An address with the form's state opens it.
    if (state.some((key) => address.has(`link-${key}`))) toggle.click();
    return { relabel: () => { if (!panel.hidden) update(); } };
  };
})((self.hsvPage ??= {}));
