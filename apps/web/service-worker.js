// Starts the page from its own cache, with or without a network. Each version of the site has
// a cache of its own: a new version fills its cache while the old one plays on, and takes over
// at the next start, never in the middle of a game.
var VERSION = '{{version}}';
var CACHE = 'corvela-' + VERSION;
var FILES = {{files}};
// Asked of the site itself each time: the online check.
var NEVER_KEPT = ['online.txt'];

// A name with the content's hash in it always means the same bytes.
var HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

// The page that registered this worker is in the browser's own cache, under the address it
// was opened at: it is kept unless it is another version's (a page and a worker fetched on
// either side of an update).
function thePage() {
  var mine = function(response) {
    if (!response.ok) return Promise.resolve(false);
    return response.clone().text().then(function(text) {
      return text.indexOf('"version":"' + VERSION + '"') >= 0;
    });
  };
  var fresh = function() { return fetch('./', {cache: 'no-cache'}); };
  return self.clients.matchAll({type: 'window', includeUncontrolled: true}).then(function(pages) {
    var opened = pages.filter(function(page) {
      return new URL(page.url).origin === self.location.origin;
    })[0];
    if (!opened) return fresh();
    return fetch(opened.url, {cache: 'force-cache'}).then(function(response) {
      return mine(response).then(function(ok) { return ok ? response : fresh(); });
    }, fresh);
  }).then(function(response) {
    if (!response.ok) throw new Error('the page: HTTP ' + response.status);
    return response;
  });
}

self.addEventListener('install', function(event) {
  // The first visit's page has already put what it fetched into this cache, and an earlier
  // version's cache holds the hashed files that did not change: only the rest is fetched.
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return Promise.all(FILES.map(function(file) {
      return cache.match(file, {ignoreVary: true}).then(function(found) {
        if (found) return null;
        var earlier = HASHED.test(file) ? caches.match(file, {ignoreVary: true})
                                        : Promise.resolve(null);
        return earlier.then(function(kept) {
          if (kept) return cache.put(file, kept);
          return file === './' ? thePage().then(function(page) { return cache.put(file, page); })
                               : cache.add(file);
        });
      });
    }));
  }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) {
      return name !== CACHE && name.indexOf('corvela') === 0;
    }).map(function(name) { return caches.delete(name); }));
  }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  var file = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (NEVER_KEPT.indexOf(file) >= 0) return;
  // The page's address carries the game's options (and may name index.html): the one page
  // answers them all.
  var kept = request.mode === 'navigate' ? './' : request;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(kept, {ignoreVary: true}).then(function(found) {
      if (found) return found;
      return fetch(request).then(function(response) {
        if (response.ok && response.type === 'basic') cache.put(request, response.clone());
        return response;
      });
    });
  }));
});
