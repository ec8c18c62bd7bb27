// The keyboard probe on a picture: Home puts it on home, the arrow keys
// move it one pixel, ten with Shift; it says where it is. A picture whose
// plain arrows turn it (the solid) takes the probe's with Ctrl.
"use strict";
(function (page) {
  page.startProbe = function startProbe({ picture, readout, home, say, announce, withCtrl = false }) {
    let probe = null;

    function moveTo(to) {
      probe = to;
      if (!probe) {
        readout.hide();
        return;
      }
      // The ring shows before the first Draw too, when there are no words.
      readout.show(probe, readout.pointOf(probe), "beside", { ring: true });
      announce(say(probe));
    }

    picture.addEventListener("keydown", (event) => {
      const step = event.shiftKey ? 10 : 1;
      const moves = { ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, -step], ArrowDown: [0, step] };
      const arrow = moves[event.key] && event.ctrlKey === withCtrl ? moves[event.key] : null;
      if (event.key === "Home" || (arrow && !probe)) {
        moveTo({ ...home });  // the first arrow puts the probe at home, as Home does
      } else if (arrow) {
        const [dx, dy] = arrow;
        moveTo({
          x: Math.min(Math.max(probe.x + dx, 0), readout.width - 1),
          y: Math.min(Math.max(probe.y + dy, 0), readout.height - 1),
        });
      } else {
        return;
      }
      event.preventDefault();
    });
    picture.addEventListener("blur", () => { if (probe) moveTo(null); });

    return {
      // Out while the picture has the focus: a browser whose window has no
      // focus (Firefox without one) moves the focus on a click without a
      // blur event, and the probe must not hold the readout from the mouse.
      out: () => probe !== null && document.activeElement === picture,
      stop: () => { probe = null; },
      // Where the probe is while it is out, else null.
      at: () => (probe !== null && document.activeElement === picture ? probe : null),
      // After a new zoom: the box and ring stand by the probe's pixel again.
      replace: () => { if (probe) readout.show(probe, readout.pointOf(probe), "beside", { ring: true }); },
    };
  };
})((self.hsvPage ??= {}));
