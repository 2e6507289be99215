// What the page knows of its browser: language, country, links, sharing, the log console.
mergeInto(LibraryManager.library, {
  corvela_host_language__deps: ['$stringToNewUTF8'],
  corvela_host_language: function() {
    var language = (navigator.language || 'en').slice(0, 2).toLowerCase();
    return stringToNewUTF8(language);
  },
  // The region of the browser's locale ("GB"), empty when it names none.
  corvela_host_country__deps: ['$stringToNewUTF8'],
  corvela_host_country: function() {
    var region = '';
    try {
      region = new Intl.Locale(navigator.language || '').region || '';
    } catch (error) {}
    return stringToNewUTF8(region);
  },
  // The address of a file of the page's own site, as the page's address resolves it.
  corvela_host_site_url__deps: ['$stringToNewUTF8'],
  corvela_host_site_url: function(namePtr) {
    return stringToNewUTF8(new URL(UTF8ToString(namePtr), location.href).href);
  },
  corvela_host_open_url: function(urlPtr) {
    window.open(UTF8ToString(urlPtr), '_blank', 'noopener');
  },
  corvela_host_shares_by_clipboard: function() { return navigator.share ? 0 : 1; },
  // A page cannot end its browser: a window the page opened (an installed app's) closes, a
  // tab stays where it is.
  corvela_host_quit: function() { window.close(); },
  // The system's share sheet where there is one, else the clipboard; 0 when neither is there.
  corvela_host_share: function(titlePtr, textPtr) {
    var title = UTF8ToString(titlePtr);
    var text = UTF8ToString(textPtr);
    if (navigator.share) {
      navigator.share({title: title, text: text}).catch(function() {});
      return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function() {});
      return 1;
    }
    return 0;
  },
  corvela_host_local_time: function(parts) {
    var now = new Date();
    [now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(),
     now.getSeconds()].forEach(function(value, i) { HEAP32[(parts >> 2) + i] = value; });
  },
  // Time since the page began, in seconds.
  corvela_host_now: function() {
    return performance.now() / 1000;
  },
  // The game runs; the page's splash goes once a whole frame is drawn (canvas.js).
  corvela_page_started: function() {
    performance.mark('corvela:game made');
    Module.started = true;
  },
  corvela_page_still: function() { Module.still = true; },
  corvela_page_failed: function(messagePtr) {
    var loading = document.getElementById('loading');
    if (loading) {
      loading.textContent = UTF8ToString(messagePtr);
      loading.hidden = false;
    }
    Module.failure = UTF8ToString(messagePtr);
  },
});
