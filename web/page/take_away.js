// Taking the picture away: Save PNG downloads it at the size chosen (1:1,
// or enlarged in exact blocks for slides), Copy puts it on the clipboard
// where the browser allows, 1:1; both the canvas as it is, whatever the
// zoom, the probe's ring excluded.
"use strict";
(function (page) {
  // fileName and side name the file and give the picture's size in
  // pixels; by default the diagrams' picture's.
  page.startTakeAway = function startTakeAway({ save, size, copy, status, picture, core, fileName, side }) {
    fileName ??= (scale) => `hsv-${core.faces[core.drawnFace()]}${scale === 1 ? "" : `-${scale}x`}.png`;
    side ??= { width: core.width, height: core.height };

    save.addEventListener("click", async () => {
      const scale = Number(size.value) || 1;
      const name = fileName(scale);
      const url = URL.createObjectURL(await picture.png(scale));
      const link = document.createElement("a");
      link.href = url;
      link.download = name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 10000);
      status.textContent = scale === 1 ? page.say("savedAs", name) : page.say("savedAsSized", name, side.width * scale, side.height * scale);
    });

    copy.addEventListener("click", async () => {
      try {
        if (!navigator.clipboard || typeof ClipboardItem === "undefined") throw new Error("no clipboard");
        await navigator.clipboard.write([new ClipboardItem({ "image/png": picture.png() })]);
        status.textContent = page.say("copied");
      } catch {
        status.textContent = page.say("noClipboard");
      }
    });

    return { enable: () => { save.disabled = false; copy.disabled = false; } };
  };
})((self.hsvPage ??= {}));
