// Taking the picture away: Save PNG downloads it, Copy puts it on the
// clipboard where the browser allows; both the 537 x 300 canvas as it is,
// whatever the zoom, the probe's ring excluded.
"use strict";
(function (page) {
  page.startTakeAway = function startTakeAway({ save, copy, status, picture, core }) {
    const fileName = () => `hsv-${core.faces[core.drawnFace()]}.png`;

    save.addEventListener("click", async () => {
      const url = URL.createObjectURL(await picture.png());
      const link = document.createElement("a");
      link.href = url;
      link.download = fileName();
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 10000);
      status.textContent = `Saved as ${fileName()}.`;
    });

    copy.addEventListener("click", async () => {
      try {
        if (!navigator.clipboard || typeof ClipboardItem === "undefined") throw new Error("no clipboard");
        await navigator.clipboard.write([new ClipboardItem({ "image/png": picture.png() })]);
        status.textContent = "The picture is on the clipboard.";
      } catch {
        status.textContent = "This browser does not let the page put a picture on the clipboard here; use Save PNG instead.";
      }
    });

    return { enable: () => { save.disabled = false; copy.disabled = false; } };
  };
})((self.hsvPage ??= {}));
