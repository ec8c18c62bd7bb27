// What the page says to a screen reader: one polite live region, where the
// newest text replaces the last.
"use strict";
(function (page) {
  page.makeAnnouncer = function makeAnnouncer(region) {
    let pending = null;
    return function announce(message) {
      // Emptied first, so that the same words again are announced again.
      region.textContent = "";
      if (pending) cancelAnimationFrame(pending);
      pending = requestAnimationFrame(() => {
        pending = null;
        region.textContent = message;
      });
    };
  };
})((self.hsvPage ??= {}));
