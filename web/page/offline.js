// Offline: served over http or https, a service worker (service-worker.js)
// keeps the site's files from the first visit on. When a newer build's
// worker has its files, a short line offers to reload into it; until then
// this version goes on working. Opened from file:// there is no worker.
"use strict";
(function (page) {
  page.startOffline = function startOffline({ line, reload }) {
    if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) return;
    const workers = navigator.serviceWorker;
    let reloading = false;
    const offer = (registration) => {
      line.hidden = false;
      reload.onclick = () => {
        // Another tab may have taken the new version up already.
        if (!registration.waiting) return location.reload();
        reloading = true;
        registration.waiting.postMessage("take over");
      };
    };
    // The new worker has taken over: load the page it now answers with.
    workers.addEventListener("controllerchange", () => { if (reloading) location.reload(); });
    // A worker that cannot be registered (storage turned off, a private
    // window in some browsers) leaves the page as it is: online only.
    workers.register("service-worker.js").then((registration) => {
      if (registration.waiting && workers.controller) offer(registration);
      registration.addEventListener("updatefound", () => {
        const incoming = registration.installing;
        incoming?.addEventListener("statechange", () => {
          if (incoming.state === "installed" && workers.controller) offer(registration);
        });
      });
    }, () => {});
  };
})((self.hsvPage ??= {}));
