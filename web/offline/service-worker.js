// Keeps the site for use with no network: every file is fetched into a
// cache named by the digest of the build's files when this worker is
// installed, and answered from there ever after. A new build is a new
// digest, so a new worker with a new cache; the page offers to take it up,
// and the old cache goes once it has.
"use strict";
const CACHE = "hsv-@SITE_DIGEST@";
const FILES = [@SITE_FILES@];

self.addEventListener("install", (event) => {
  // cache: "reload" goes past the browser's HTTP cache, which could still
  // hold the previous build's files under the same names.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("hsv-") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page asks this (waiting) worker to take over when its user chooses
// to reload into the new version.
self.addEventListener("message", (event) => {
  if (event.data === "take over") self.skipWaiting();
});

// The site's files from the cache, whatever the query (?face=...); the
// site's folder itself is its index.html; anything else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  const scope = new URL(self.registration.scope);
  const key = url.pathname === scope.pathname ? new URL("index.html", scope).href : url.origin + url.pathname;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key))
    .then((cached) => cached ?? fetch(request)));
});
