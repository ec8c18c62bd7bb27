// The picture: white with the two captions until the first Draw, then what
// each Draw paints. It is always 537 x 300 canvas pixels; how large it
// shows is the layout's business.
"use strict";
(function (page) {
  page.makePicture = function makePicture(canvas, core) {
    const context = canvas.getContext("2d", { alpha: false });
    const image = context.createImageData(core.width, core.height);

    function paintCaptions() {
      // Black on opaque white, as on the desktop, under any colour scheme.
      context.font = "11px sans-serif";
      context.textBaseline = "top";
      for (const [x, y, caption] of [[100, 20, "Tloris"], [375, 20, "Stranski ris"]]) {
        const metrics = context.measureText(caption);
        context.fillStyle = "#fff";
        context.fillRect(x, y, Math.ceil(metrics.width), 13);
        context.fillStyle = "#000";
        context.fillText(caption, x, y);
      }
    }

    context.fillStyle = "#fff";
    context.fillRect(0, 0, core.width, core.height);
    paintCaptions();

    return {
      // Both diagrams computed afresh, into the canvas once, before this
      // returns. No diagram pixel lies under the captions, which are
      // painted again over the copied pixels.
      draw(face) {
        image.data.set(core.draw(face));
        context.putImageData(image, 0, 0);
        paintCaptions();
      },
      png: () => new Promise((resolve) => canvas.toBlob(resolve, "image/png")),
    };
  };
})((self.hsvPage ??= {}));
