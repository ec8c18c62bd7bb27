// The readout: the core's words about one picture pixel in a box of page
// text, a ring on that pixel and marks where its colour is elsewhere (the
// other diagram, the solid), drawn on a canvas over the picture (never
// into it). Both keep the page's own size at every zoom: the ring's canvas
// has one backing pixel per device pixel.
"use strict";
(function (page) {
  const margin = 4;  // CSS px kept between the box and the window's edges

  // A square ring distance device pixels out from a picture pixel's
  // zoom x zoom block, on a canvas of device pixels.
  page.squareRing = function squareRing(context, pixel, zoom, distance, colour, thickness) {
    const x = pixel.x * zoom - distance - thickness;
    const y = pixel.y * zoom - distance - thickness;
    const size = zoom + 2 * (distance + thickness);
    context.fillStyle = colour;
    context.fillRect(x, y, size, thickness);
    context.fillRect(x, y + size - thickness, size, thickness);
    context.fillRect(x, y, thickness, size);
    context.fillRect(x + size - thickness, y, thickness, size);
  };

  // A found colour's mark: round rings of white, black and white about 6 to
  // 8 CSS px from the pixel's centre, a shape of their own beside the
  // square marks of the colour under the pointer.
  page.paintFoundMark = function paintFoundMark(context, pixel, zoom, ratio) {
    const thickness = Math.max(1, Math.round(ratio));
    const radius = zoom / 2 + Math.max(5, Math.round(6 * ratio));
    context.lineWidth = thickness;
    for (const [r, colour] of [[radius + thickness, "#fff"], [radius, "#000"], [radius - thickness, "#fff"]]) {
      context.beginPath();
      context.arc((pixel.x + 0.5) * zoom, (pixel.y + 0.5) * zoom, r, 0, 2 * Math.PI);
      context.strokeStyle = colour;
      context.stroke();
    }
  };

  // The mark of the colour under the pointer elsewhere: white, black and
  // white square rings about 5 to 7 CSS px out, larger than the probe's.
  page.paintMark = function paintMark(context, pixel, zoom, ratio) {
    const thickness = Math.max(1, Math.round(ratio));
    const inner = Math.max(4, Math.round(5 * ratio));
    page.squareRing(context, pixel, zoom, inner + 2 * thickness, "#fff", thickness);
    page.squareRing(context, pixel, zoom, inner + thickness, "#000", thickness);
    page.squareRing(context, pixel, zoom, inner, "#fff", thickness);
  };

  // A readout over one picture: words(pixel) gives its words ("" for none),
  // linked(pixel) the pixels of this picture to mark with them, and
  // onShow(pixel) hears which pixel's words show (null when none do).
  page.makeReadout = function makeReadout({ box, drawing, marks, width, height, words, linked = () => [], onShow = () => {} }) {
    const context = marks.getContext("2d");
    let ringed = null;  // the picture pixel the ring is on
    let found = [];  // the pixels a found colour's marks stand on
    let pointed = [];  // where the colour under the pointer in another picture is
    let shownLinked = [];  // where the shown pixel's colour is marked
    let shown = null;  // what the box shows: { pixel, point, how, ring }
    let zoom = 1;
    let ratio = 1;

    // A found colour's marks and the probe's ring, over the picture.
    function paintRing() {
      context.clearRect(0, 0, marks.width, marks.height);
      for (const pixel of found) page.paintFoundMark(context, pixel, zoom, ratio);
      for (const pixel of [...pointed, ...shownLinked]) page.paintMark(context, pixel, zoom, ratio);
      if (!ringed) return;
      // Rings around the pixel's k x k block, about 3 and 4 CSS px out.
      const thickness = Math.max(1, Math.round(ratio));
      const inner = Math.max(2, Math.round(2.5 * ratio));
      page.squareRing(context, ringed, zoom, inner + thickness, "#fff", thickness);
      page.squareRing(context, ringed, zoom, inner, "#000", thickness);
    }

    // Places the box by a point in the drawing area (CSS px), in one of
    // three ways: "pointer" below and to the right of a mouse pointer,
    // "beside" just off a pixel the keyboard probe is on, "finger" above a
    // touch, so that the finger does not hide it, flipped below near the
    // top edge, within the drawing area.
    function place(point, how) {
      const area = drawing.getBoundingClientRect();
      const width = box.offsetWidth;
      const height = box.offsetHeight;
      const viewWidth = document.documentElement.clientWidth;
      const viewHeight = window.innerHeight;
      const x = area.left + point.x;
      const y = area.top + point.y;
      let left;
      let top;
      let clear = true;
      if (how === "finger") {
        // Above the touch; near the top edge, below it; always within the
        // drawing area, so that Draw and the faces below (or beside) stay
        // in view and under the thumb. Clear when the finger does not hide it.
        const clearance = 36;  // about a fingertip's height above the touch
        left = Math.max(area.left, Math.min(x - width / 2, area.right - width));
        top = y - clearance - height;
        if (top < Math.max(margin, area.top - clearance)) {
          top = Math.max(margin, Math.min(y + clearance, area.bottom - height));
          clear = top >= y + 16;
        }
      } else {
        const [right, down] = how === "beside" ? [6, 6] : [12, 18];
        left = x + right;
        top = y + down;
        if (top + height > Math.min(area.bottom, viewHeight - margin)) top = y - (how === "beside" ? 6 : 8) - height;
      }
      left = Math.max(margin, Math.min(left, viewWidth - margin - width));
      top = Math.max(margin, Math.min(top, viewHeight - margin - height));
      box.style.left = `${left - area.left}px`;
      box.style.top = `${top - area.top}px`;
      return clear;
    }

    return {
      // Shows the words for pixel (or hides the box where there are none),
      // placed by point, and the ring on the pixel if asked.
      show(pixel, point, how, { ring = false } = {}) {
        const said = words(pixel);
        shownLinked = said ? linked(pixel) : [];
        shown = said ? { pixel, point, how, ring } : null;
        this.ring(ring ? pixel : null);
        onShow(said ? pixel : null);
        if (!said) {
          box.hidden = true;
          return false;
        }
        box.textContent = said;
        box.hidden = false;
        // A finger's box is as wide as the drawing area at most; where it
        // cannot then stand clear of the finger, it keeps the pixel's own
        // two lines (the live region and the mark keep the rest).
        const room = Math.min(drawing.getBoundingClientRect().width, document.documentElement.clientWidth - 2 * margin);
        box.style.maxWidth = how === "finger" ? `${room}px` : "";
        if (!place(point, how)) {
          box.textContent = said.split("\n").slice(0, 2).join("\n");
          place(point, how);
        }
        return true;
      },
      hide() {
        box.hidden = true;
        shownLinked = [];
        if (shown) onShow(null);
        shown = null;
        this.ring(null);
      },
      // The picture changed under the box: its words again, where it stands.
      refresh() {
        if (shown) this.show(shown.pixel, shown.point, shown.how, { ring: shown.ring });
      },
      ring(pixel) {
        ringed = pixel;
        paintRing();
      },
      // The marks of a found colour, none to take them away.
      setFound(pixels) {
        found = pixels;
        paintRing();
      },
      // The marks of the colour under the pointer in another picture.
      setPointed(pixels) {
        pointed = pixels;
        paintRing();
      },
      // A new zoom: the ring's canvas takes the new device size; a box
      // that was showing no longer stands by its pixel.
      rezoom(k, deviceRatio) {
        zoom = k;
        ratio = deviceRatio;
        marks.width = width * k;
        marks.height = height * k;
        paintRing();
      },
      // Where a picture pixel's centre is in the drawing area, in CSS px.
      pointOf(pixel) {
        const area = drawing.getBoundingClientRect();
        return { x: ((pixel.x + 0.5) * area.width) / width, y: ((pixel.y + 0.5) * area.height) / height };
      },
      // The picture pixel under a point of the window, or null off the picture.
      pixelAt(clientX, clientY) {
        const area = drawing.getBoundingClientRect();
        const x = Math.floor(((clientX - area.left) * width) / area.width);
        const y = Math.floor(((clientY - area.top) * height) / area.height);
        return x >= 0 && y >= 0 && x < width && y < height ? { x, y } : null;
      },
      width,
      height,
    };
  };
})((self.hsvPage ??= {}));
