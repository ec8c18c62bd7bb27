// A solid's labels, the core's lines and words, painted on a canvas over
// its picture (never into it) as the desktop paints them: black edges a
// picture pixel wide, the grey axis white with black dashes, each word
// bold and black on a white outline, 13 picture pixels tall, its box 4
// pixels off its point on the outwards side and kept within the picture.
"use strict";
(function (page) {
  const height = 13;
  const gap = 4;

  // Where a word's box of this size is centred (as the core's LabelCentre).
  function centre(word, width, tall, side) {
    const reach = gap + (Math.abs(word.outX) * width) / 2 + (Math.abs(word.outY) * tall) / 2;
    const within = (at, extent) => (extent >= side ? side / 2 : Math.min(Math.max(at, extent / 2), side - extent / 2));
    return { x: within(word.x + word.outX * reach, width), y: within(word.y + word.outY * reach, tall) };
  }

  // Paints labels (or clears the canvas, for none) for a picture side
  // pixels square shown at zoom device pixels a picture pixel.
  page.paintSolidLabels = function paintSolidLabels(canvas, labels, side, zoom) {
    canvas.width = side * zoom;
    canvas.height = side * zoom;
    canvas.hidden = !labels;
    if (!labels) return;
    const context = canvas.getContext("2d");
    context.setTransform(zoom, 0, 0, zoom, 0, 0);
    context.lineCap = "butt";
    for (const [x1, y1, x2, y2] of labels.axis) {
      context.lineWidth = 1.6;
      context.setLineDash([]);
      context.strokeStyle = "#fff";
      context.beginPath();
      context.moveTo(x1, y1);
      context.lineTo(x2, y2);
      context.stroke();
      context.setLineDash([3, 3]);
      context.strokeStyle = "#000";
      context.stroke();
    }
    context.setLineDash([]);
    context.lineWidth = 1;
    context.lineCap = "round";
    context.strokeStyle = "#000";
    context.beginPath();
    for (const [x1, y1, x2, y2] of labels.edges) {
      context.moveTo(x1, y1);
      context.lineTo(x2, y2);
    }
    context.stroke();
    context.font = `bold ${height}px sans-serif`;
    context.textBaseline = "alphabetic";
    context.lineJoin = "round";
    context.lineWidth = 3;
    context.strokeStyle = "#fff";
    context.fillStyle = "#000";
    for (const word of labels.words) {
      const measured = context.measureText(word.text);
      const ascent = measured.actualBoundingBoxAscent, descent = measured.actualBoundingBoxDescent;
      const left = measured.actualBoundingBoxLeft, right = measured.actualBoundingBoxRight;
      const at = centre(word, left + right, ascent + descent, side);
      const x = at.x - (right - left) / 2, y = at.y + (ascent - descent) / 2;
      context.strokeText(word.text, x, y);
      context.fillText(word.text, x, y);
    }
  };
})((self.hsvPage ??= {}));
