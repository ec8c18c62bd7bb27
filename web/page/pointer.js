// The mouse, the finger and the pen on the picture. A mouse shows the
// readout while it rests over a pixel; a finger or a pen pressed and moved
// shows it above the touch with the ring on the pixel, says it in the live
// region, and leaves both when lifted, until the next touch, a tap
// elsewhere or the focus leaving. On the picture a touch neither scrolls,
// zooms, selects nor opens a menu (touch-action and the style sheet).
"use strict";
(function (page) {
  page.startPointer = function startPointer({ picture, readout, say, announce, probe }) {
    let finger = null;       // the touch or pen pointer being followed
    let touched = null;      // the pixel its readout is for
    let lastType = "mouse";

    // Where the event is in the drawing area, in CSS px.
    function pointOf(event) {
      const area = picture.getBoundingClientRect();
      return { x: event.clientX - area.left, y: event.clientY - area.top };
    }

    function follow(event) {
      const pixel = readout.pixelAt(event.clientX, event.clientY);
      if (!pixel) return;
      if (touched && pixel.x === touched.x && pixel.y === touched.y) return;
      touched = pixel;
      if (readout.show(pixel, pointOf(event), "finger", { ring: true })) announce(say(pixel));
    }

    function release() {
      touched = null;
      readout.hide();
    }

    picture.addEventListener("pointerdown", (event) => {
      lastType = event.pointerType;
      if (event.pointerType === "mouse") return;
      probe.stop();
      finger = event.pointerId;
      touched = null;
      picture.setPointerCapture(event.pointerId);
      follow(event);
    });
    picture.addEventListener("pointermove", (event) => {
      if (event.pointerType === "mouse") {
        if (probe.out() || touched) return;
        const pixel = readout.pixelAt(event.clientX, event.clientY);
        if (pixel) readout.show(pixel, pointOf(event), "pointer");
      } else if (event.pointerId === finger) {
        follow(event);
      }
    });
    const lift = (event) => { if (event.pointerId === finger) finger = null; };
    picture.addEventListener("pointerup", lift);
    picture.addEventListener("lostpointercapture", lift);
    // The browser took the touch over (which touch-action should prevent).
    picture.addEventListener("pointercancel", (event) => {
      if (event.pointerId !== finger) return;
      finger = null;
      release();
    });
    picture.addEventListener("pointerleave", (event) => {
      if (event.pointerType === "mouse" && !probe.out() && !touched) readout.hide();
    });
    picture.addEventListener("contextmenu", (event) => {
      if (lastType !== "mouse") event.preventDefault();  // a long press is a touch that stays
    });
    // A tap elsewhere puts the touch readout away.
    document.addEventListener("pointerdown", (event) => {
      if (touched && event.target !== picture) release();
    });
    picture.addEventListener("blur", () => { if (touched) release(); });
  };
})((self.hsvPage ??= {}));
