// GET through the browser's fetch, for the online check (which the page points at its own
// site). What the page may not read (another origin without CORS, mixed content, no network)
// fails like any other error: offline.
mergeInto(LibraryManager.library, {
  corvela_http_get__deps: ['malloc', 'free', '$stringToNewUTF8'],
  corvela_http_get: function(id, urlPtr, timeoutMs, bodyLimit) {
    var url = UTF8ToString(urlPtr);
    // kind: 0 arrived, 1 invalid address, 3 refused or unreadable, 4 timed out
    var deliver = function(kind, status, bytes, cut, text) {
      var length = bytes ? bytes.length : 0;
      var body = _malloc(Math.max(1, length));
      if (length) HEAPU8.set(bytes, body);
      var message = stringToNewUTF8(text || '');
      Module['_corvela_http_done'](id, kind, status, body, length, cut ? 1 : 0, message);
      _free(body);
      _free(message);
    };
    if (typeof fetch !== 'function' || typeof AbortController !== 'function') {
      setTimeout(function() { deliver(3, 0, null, false, 'this browser cannot fetch'); }, 0);
      return;
    }
    // A browser that knows it has no network is not asked to try.
    if (navigator.onLine === false) {
      setTimeout(function() { deliver(3, 0, null, false, 'the browser is offline'); }, 0);
      return;
    }
    var controller = new AbortController();
    var timedOut = false;
    var timer = setTimeout(function() { timedOut = true; controller.abort(); }, timeoutMs);
    fetch(url, {signal: controller.signal, cache: 'no-store', credentials: 'omit'})
      .then(function(response) {
        // Only the first bodyLimit bytes are read; the rest is not even fetched.
        var reader = response.body ? response.body.getReader() : null;
        var chunks = [];
        var size = 0;
        var pump = function() {
          if (!reader) return Promise.resolve(false);
          return reader.read().then(function(part) {
            if (part.done) return false;
            chunks.push(part.value);
            size += part.value.length;
            if (size > bodyLimit) {
              reader.cancel().catch(function() {});
              return true;
            }
            return pump();
          });
        };
        return pump().then(function(cut) {
          var bytes = new Uint8Array(Math.min(size, bodyLimit));
          var at = 0;
          chunks.forEach(function(chunk) {
            var take = Math.min(chunk.length, bytes.length - at);
            bytes.set(chunk.subarray(0, take), at);
            at += take;
          });
          clearTimeout(timer);
          deliver(0, response.status, bytes, cut, '');
        });
      })
      .catch(function(error) {
        clearTimeout(timer);
        deliver(timedOut ? 4 : 3, 0, null, false, String(error));
      });
  },
});
