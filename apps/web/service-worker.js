// Plays offline after the first visit: every file the page fetched is kept, and used when
// the network does not answer. Online, the network comes first, so a new build shows at once.
var CACHE = 'corvela';

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return cache.addAll(['./', 'index.html', 'corvela.js', 'corvela.wasm', 'corvela.data',
                         'DejaVuSans.woff2', 'manifest.webmanifest', 'icon.svg']);
  }).then(function() { return self.skipWaiting(); }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function(response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(CACHE).then(function(cache) { cache.put(request, copy); });
    }
    return response;
  }).catch(function() {
    return caches.match(request, {ignoreSearch: true});
  }));
});
