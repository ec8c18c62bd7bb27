// Layout and zoom: the picture shows at a whole zoom k, each of its pixels
// an exact k x k block of device pixels, k the largest at which the
// picture, Draw and the face buttons fit the window without scrolling.
// A resize, a turned phone or a browser zoom (which changes the device
// pixel ratio) re-lays out the picture on the spot; nothing is redrawn,
// and nothing over the picture (a readout box) sways the zoom chosen.
"use strict";
(function (page) {
  // Controls beside the picture in one column (as on the desktop), beside
  // it in two columns (a short, wide window), or below it in three.
  const arrangements = ["column", "columns", "below"];

  page.startLayout = function startLayout({ window: frame, drawing, picture, controls, width, height, onZoom }) {
    let zoom = 0;
    let ratio = 0;
    let cssWidth = 0;
    let cssHeight = 0;
    let corrections = 0;

    function apply(k, arrangement) {
      zoom = k;
      ratio = window.devicePixelRatio || 1;
      cssWidth = (width * k) / ratio;
      cssHeight = (height * k) / ratio;
      corrections = 0;
      frame.dataset.arrangement = arrangement;
      setSize();
    }

    function setSize() {
      frame.style.setProperty("--picture-width", `${cssWidth}px`);
      frame.style.setProperty("--picture-height", `${cssHeight}px`);
      // Below the picture, the side margins shrink to let it use the
      // window's whole width (rounded down to a layout unit, 1/64 px).
      const room = (document.documentElement.clientWidth - cssWidth) / 2;
      frame.style.setProperty("--side-margin", `${Math.max(0, Math.min(8, Math.floor(room * 64) / 64))}px`);
    }

    // Whether the picture, Draw and the face buttons are on the first
    // screen, and nothing is wider than the window.
    function fits(heightToo) {
      const root = document.documentElement;
      const viewWidth = root.clientWidth;
      const viewHeight = window.innerHeight;
      if (root.scrollWidth > viewWidth) return false;
      if (!heightToo) return true;
      return [drawing, controls].every((element) => {
        const box = element.getBoundingClientRect();
        return box.right <= viewWidth + 0.5 && box.bottom + window.scrollY <= viewHeight + 0.5;
      });
    }

    function fit() {
      const previous = [zoom, ratio];
      const deviceRatio = window.devicePixelRatio || 1;
      const root = document.documentElement;
      const most = Math.max(1, Math.floor((Math.max(root.clientWidth, window.innerWidth) * deviceRatio) / width));
      // What stands over the pictures (a readout box left at its place
      // before a turn) is no part of the layout: measured without it.
      const over = [...document.querySelectorAll(".readout")].filter((box) => !box.hidden);
      for (const box of over) box.hidden = true;
      // The first zoom and arrangement that fit stay applied.
      const fitsSomewhere = () => {
        for (let k = most; k >= 1; --k) {
          for (const arrangement of arrangements) {
            apply(k, arrangement);
            if (fits(true)) return true;
          }
        }
        return false;
      };
      // Where even zoom 1 leaves the controls below the first screen (a
      // small phone held upright, a short window), the picture fills the
      // width it has and the page scrolls down.
      if (!fitsSomewhere()) {
        let k = most;
        apply(k, "below");
        while (k > 1 && !fits(false)) apply(--k, "below");
      }
      for (const box of over) box.hidden = false;
      frame.dataset.zoom = String(zoom);
      if (zoom !== previous[0] || ratio !== previous[1]) onZoom(zoom, ratio);
    }

    // A CSS length cannot always hold 537 k / ratio device pixels exactly,
    // and a box's edges are snapped to device pixels: where the browser
    // reports the box in device pixels, a size off by a pixel or two is
    // corrected. (WebKit does not report it; there the CSS size stands,
    // which is exact at its whole-number ratios.) A larger difference means
    // an emulated ratio that is not the screen's, which nothing can fix.
    const observer = new ResizeObserver(([entry]) => {
      const box = entry.devicePixelContentBoxSize?.[0];
      if (!box || corrections >= 4) return;
      const across = width * zoom - box.inlineSize;
      const down = height * zoom - box.blockSize;
      if ((across || down) && Math.abs(across) <= 2 && Math.abs(down) <= 2) {
        ++corrections;
        cssWidth += across / ratio;
        cssHeight += down / ratio;
        setSize();
      }
    });
    try {
      observer.observe(picture, { box: "device-pixel-content-box" });
    } catch {
      observer.observe(picture);  // browsers that know no device-pixel box
    }

    // A browser zoom or a move to another screen changes the ratio; most
    // browsers also send resize then, but not all.
    let resolution = null;
    function watchResolution() {
      resolution?.removeEventListener("change", onResolution);
      resolution = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
      resolution.addEventListener("change", onResolution);
    }
    function onResolution() {
      watchResolution();
      fit();
    }
    watchResolution();
    window.addEventListener("resize", fit);
    fit();
    return { fit, zoom: () => zoom };
  };
})((self.hsvPage ??= {}));
