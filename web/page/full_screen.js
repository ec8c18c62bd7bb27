// In front of a class: the window's content full screen, where the layout
// gives the picture the largest whole zoom the screen holds, the controls in
// a slim bar beside it. The browser's Escape leaves.
"use strict";
(function (page) {
  page.startFullScreen = function startFullScreen({ button, target, status, onChange }) {
    // Safari before 16.4 knows full screen only under its webkit names.
    const enabled = document.fullscreenEnabled ?? document.webkitFullscreenEnabled;
    const current = () => document.fullscreenElement ?? document.webkitFullscreenElement ?? null;
    const relabel = () => { button.textContent = page.say(current() === target ? "leaveFullScreen" : "fullScreen"); };
    if (!enabled) {
      button.hidden = true;  // iPhones give pages no full screen
      return { relabel };
    }
    function update() {
      relabel();
      target.classList.toggle("full-screen", current() === target);
      onChange();
    }
    button.addEventListener("click", async () => {
      try {
        if (current()) await (document.exitFullscreen ?? document.webkitExitFullscreen).call(document);
        else await (target.requestFullscreen ?? target.webkitRequestFullscreen).call(target);
      } catch (error) {
        status.textContent = page.say("fullScreenRefused", error.message);
      }
    });
    document.addEventListener("fullscreenchange", update);
    document.addEventListener("webkitfullscreenchange", update);
    return { relabel };
  };
})((self.hsvPage ??= {}));
