// The picture: white with the two captions until the first Draw, then what
// each Draw paints. It is always 537 x 300 canvas pixels; how large it
// shows is the layout's business.
"use strict";
(function (page) {
  // A canvas as PNG, scale times larger: each pixel an exact scale x scale
  // block, copied pixel by pixel, so that no engine's smoothing enters.
  page.pngOf = function pngOf(canvas, scale = 1) {
    if (scale === 1) return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
    const { width, height } = canvas;
    const source = canvas.getContext("2d").getImageData(0, 0, width, height).data;
    const large = document.createElement("canvas");
    large.width = width * scale;
    large.height = height * scale;
    const largeContext = large.getContext("2d", { alpha: false });
    const blocks = largeContext.createImageData(large.width, large.height);
    const row = new Uint32Array(large.width);
    const target = new Uint32Array(blocks.data.buffer);
    const pixels = new Uint32Array(source.buffer, source.byteOffset, width * height);
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) row.fill(pixels[y * width + x], x * scale, (x + 1) * scale);
      for (let k = 0; k < scale; ++k) target.set(row, (y * scale + k) * large.width);
    }
    largeContext.putImageData(blocks, 0, 0);
    return new Promise((resolve) => large.toBlob(resolve, "image/png"));
  };

  page.makePicture = function makePicture(canvas) {
    const { width, height } = canvas;
    const context = canvas.getContext("2d", { alpha: false });
    const image = context.createImageData(width, height);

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
    context.fillRect(0, 0, width, height);
    paintCaptions();

    return {
      // A Draw's pixels (the core's R, G, B, A bytes), into the canvas
      // once, before this returns. No diagram pixel lies under the
      // captions, which are painted again over the copied pixels.
      draw(pixels) {
        image.data.set(pixels);
        context.putImageData(image, 0, 0);
        paintCaptions();
      },
      // As PNG, scale times larger, each pixel an exact block.
      png: (scale = 1) => page.pngOf(canvas, scale),
    };
  };
})((self.hsvPage ??= {}));
