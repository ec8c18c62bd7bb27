// The page's own words in every language it speaks; the words about the
// picture come from the core, in the same languages. A new language is a
// new entry with every key of "en" (the tests check that none is missing),
// its name in itself for the language switch, and the same in the core.
// {0}, {1}, ... stand for what a sentence is given.
"use strict";
(function (page) {
  page.words = {
    en: {
      name: "English",
      language: "Language",
      diagrams: "Diagrams",
      frontFace: "Front face",
      findColour: "Find a colour",
      colourExample: "#FFA500 or orange",
      chooseColour: "Choose a colour",
      savePng: "Save PNG",
      size: "Size",
      copy: "Copy",
      fullScreen: "Full screen",
      leaveFullScreen: "Leave full screen",
      newVersion: "A new version is ready.",
      reload: "Reload",
      drawDescription: "Paints both diagrams, the side view with the chosen face in front.",
      explainHeading: "What the diagrams show",
      noWebAssembly: "This browser runs without WebAssembly, which the drawing needs. Open the page in another browser, " +
        "or allow WebAssembly (JavaScript's optimiser) for this site in this browser's settings.",
      coreFailed: "The drawing code could not start: {0}.",
      noFace: "There is no face \"{0}\" (the faces are {1}); showing {2}.",
      noColour: "There is no colour \"{0}\".",
      savedAs: "Saved as {0}.",
      savedAsSized: "Saved as {0} ({1} x {2}).",
      copied: "The picture is on the clipboard.",
      noClipboard: "This browser does not let the page put a picture on the clipboard here; use Save PNG instead.",
      fullScreenRefused: "This browser did not show the page full screen ({0}).",
    },
    sl: {
      name: "Sloven\u0161\u010dina",
      language: "Jezik",
      diagrams: "Diagrama",
      frontFace: "Sprednja ploskev",
      findColour: "Poi\u0161\u010di barvo",
      colourExample: "#FFA500 ali orange",
      chooseColour: "Izberite barvo",
      savePng: "Shrani PNG",
      size: "Velikost",
      copy: "Kopiraj",
      fullScreen: "Celozaslonsko",
      leaveFullScreen: "Zapusti celozaslonski na\u010din",
      newVersion: "Na voljo je nova razli\u010dica.",
      reload: "Znova nalo\u017ei",
      drawDescription: "Nari\u0161e oba diagrama, stranski ris z izbrano ploskvijo spredaj.",
      explainHeading: "Kaj ka\u017eeta diagrama",
      noWebAssembly: "Ta brskalnik te\u010de brez WebAssembly, ki ga risanje potrebuje. Odprite stran v drugem brskalniku " +
        "ali v nastavitvah tega brskalnika dovolite WebAssembly (optimizator JavaScripta) za to stran.",
      coreFailed: "Koda za risanje se ni mogla zagnati: {0}.",
      noFace: "Ploskve \"{0}\" ni (ploskve so {1}); prikazana je {2}.",
      noColour: "Barve \"{0}\" ni.",
      savedAs: "Shranjeno kot {0}.",
      savedAsSized: "Shranjeno kot {0} ({1} x {2}).",
      copied: "Slika je v odlo\u017ei\u0161\u010du.",
      noClipboard: "Ta brskalnik strani tu ne dovoli postaviti slike v odlo\u017ei\u0161\u010de; uporabite Shrani PNG.",
      fullScreenRefused: "Ta brskalnik strani ni prikazal celozaslonsko ({0}).",
    },
  };
})((self.hsvPage ??= {}));
