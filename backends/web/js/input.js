// The page's events, queued for the frame loop: one finger as touches, the page hidden and
// shown as background and foreground, Escape and the browser's back as the back key.
mergeInto(LibraryManager.library, {
  $CorvelaInput: {
    queue: [],       // [kind, x, y]: 1 down, 2 move, 3 up, 4 background, 5 foreground, 6 back,
                     // 7 draw the picture anew
    pointer: null,   // the one pointer that plays; others are ignored, as on the desktop
    listening: false,
    position: function(event) {
      var canvas = document.getElementById('canvas');
      var box = canvas.getBoundingClientRect();
      var ratio = window.devicePixelRatio || 1;
      return [(event.clientX - box.left) * ratio, (event.clientY - box.top) * ratio];
    },
    push: function(kind, event) {
      var at = event ? CorvelaInput.position(event) : [0, 0];
      CorvelaInput.queue.push([kind, at[0], at[1]]);
    },
  },

  corvela_input_listen__deps: ['$CorvelaInput'],
  corvela_input_listen: function() {
    if (CorvelaInput.listening) return;
    CorvelaInput.listening = true;
    var canvas = document.getElementById('canvas');
    canvas.addEventListener('pointerdown', function(event) {
      event.preventDefault();
      if (CorvelaInput.pointer !== null) return;
      CorvelaInput.pointer = event.pointerId;
      try { canvas.setPointerCapture(event.pointerId); } catch (error) {}
      CorvelaInput.push(1, event);
    });
    canvas.addEventListener('pointermove', function(event) {
      if (event.pointerId !== CorvelaInput.pointer) return;
      event.preventDefault();
      // Every point the browser merged into this event, so that a fast drag visits each cell.
      var points = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
      if (points.length === 0) points = [event];
      points.forEach(function(point) { CorvelaInput.push(2, point); });
    });
    var release = function(event) {
      if (event.pointerId !== CorvelaInput.pointer) return;
      CorvelaInput.pointer = null;
      CorvelaInput.push(3, event);
    };
    canvas.addEventListener('pointerup', release);
    canvas.addEventListener('pointercancel', release);
    canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });

    document.addEventListener('visibilitychange', function() {
      CorvelaInput.queue.push([document.hidden ? 4 : 5, 0, 0]);
    });
    // A page being left may never show a frame again: tell the game now, not in the next frame.
    window.addEventListener('pagehide', function() {
      CorvelaInput.queue.push([4, 0, 0]);
      if (Module._corvela_web_drain) Module._corvela_web_drain();
    });
    // A page restored from the browser's cache, or a check that wants the frame's record.
    window.addEventListener('pageshow', function() { CorvelaInput.queue.push([7, 0, 0]); });
    Module.redraw = function() { CorvelaInput.queue.push([7, 0, 0]); };
    window.addEventListener('keydown', function(event) {
      if (event.key === 'Escape') {
        event.preventDefault();
        CorvelaInput.queue.push([6, 0, 0]);
      }
    });
    // The browser's back goes to the game, which keeps one history entry of its own for it.
    history.pushState({corvela: true}, '');
    window.addEventListener('popstate', function() {
      CorvelaInput.queue.push([6, 0, 0]);
      history.pushState({corvela: true}, '');
    });
  },

  // The next queued event into out[0..1] (pixels); its kind, 0 when none is left.
  corvela_input_next__deps: ['$CorvelaInput'],
  corvela_input_next: function(out) {
    var next = CorvelaInput.queue.shift();
    if (!next) return 0;
    HEAPF64[(out >> 3)] = next[1];
    HEAPF64[(out >> 3) + 1] = next[2];
    return next[0];
  },
});
