// The page's language: ?lang= in the address, else the one chosen on this
// device before, else the first of the browser's languages the page
// speaks, else English. It is settled before the page is first shown,
// and a change never redraws the picture: only words change.
"use strict";
(function (page) {
  const kept = "hsv-language";  // on this device only

  function known(tag) {
    const primary = String(tag ?? "").toLowerCase().split(/[-_]/)[0];
    return Object.hasOwn(page.words, primary) ? primary : null;
  }

  function chosen() {
    const asked = known(new URLSearchParams(location.search).get("lang"));
    if (asked) return asked;
    try {
      const before = known(localStorage.getItem(kept));
      if (before) return before;
    } catch {
      // no storage (a private window, or storage turned off): the browser's choice
    }
    for (const tag of navigator.languages?.length ? navigator.languages : [navigator.language]) {
      const spoken = known(tag);
      if (spoken) return spoken;
    }
    return "en";
  }

  let current = "en";

  // The sentence in the page's language, {0}, {1}, ... filled in.
  page.say = function say(key, ...given) {
    const text = page.words[current][key] ?? page.words.en[key];
    return text.replace(/\{(\d)\}/g, (_, k) => String(given[Number(k)]));
  };

  // A number with this many decimals as the page's language writes it:
  // a decimal point in English, a decimal comma in Slovene.
  page.sayDecimals = function sayDecimals(value, decimals) {
    return new Intl.NumberFormat(current, { minimumFractionDigits: decimals, maximumFractionDigits: decimals }).format(value);
  };

  // A count in words, in the form the language gives that number ({0} the number).
  page.sayCount = function sayCount(key, count) {
    const forms = page.words[current][key] ?? page.words.en[key];
    const form = forms[new Intl.PluralRules(current).select(count)] ?? forms.other;
    return form.replace("{0}", String(count));
  };

  // Every element's words: data-word its text, data-word-label its
  // accessible name, data-word-placeholder its example, data-word-content
  // a meta element's content, data-word-href a link's file.
  function apply() {
    document.documentElement.lang = current;
    for (const element of document.querySelectorAll("[data-word]")) element.textContent = page.say(element.dataset.word);
    for (const element of document.querySelectorAll("[data-word-label]")) {
      element.setAttribute("aria-label", page.say(element.dataset.wordLabel));
    }
    for (const element of document.querySelectorAll("[data-word-placeholder]")) {
      element.placeholder = page.say(element.dataset.wordPlaceholder);
    }
    // The page's description and its web app manifest, in the language too.
    for (const element of document.querySelectorAll("[data-word-content]")) element.content = page.say(element.dataset.wordContent);
    for (const element of document.querySelectorAll("[data-word-href]")) element.setAttribute("href", page.say(element.dataset.wordHref));
  }

  // The switch names each language in itself; onChange(tag) follows a choice.
  page.startLanguage = function startLanguage({ switcher, onChange }) {
    current = chosen();
    for (const [tag, words] of Object.entries(page.words)) {
      const option = document.createElement("option");
      option.value = tag;
      option.lang = tag;
      option.textContent = words.name;
      switcher.append(option);
    }
    switcher.value = current;
    apply();
    switcher.addEventListener("change", () => {
      current = known(switcher.value) ?? "en";
      try {
        localStorage.setItem(kept, current);
      } catch {
        // kept for this visit only
      }
      apply();
      onChange(current);
    });
    return { current: () => current };
  };
})((self.hsvPage ??= {}));
