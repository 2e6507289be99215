// Canvas 2D drawing for the browser renderer. Sprites are the packaged SVG files: each is
// rasterised once per size step (a master), and every size drawn is cut from the next larger
// master and tinted once per colour; text is fillText in the page's own font.
//
// Rasterising an SVG is what makes a frame long, so a frame spends at most a few milliseconds
// on new rasters: a sprite left over is drawn from a raster of another size, or waits for the
// next frame, which comes at once. New screens fade in, so the wait does not show; the first
// frame waits behind the page's splash until it is whole.
mergeInto(LibraryManager.library, {
  // Library objects are written out as source: maps are made when the page runs.
  $CorvelaCanvas__postset:
      'CorvelaCanvas.images = new Map(); CorvelaCanvas.rasters = new Map(); ' +
      'CorvelaCanvas.metrics = new Map(); CorvelaCanvas.masters = new Map(); ' +
      'CorvelaCanvas.latest = new Map();',
  $CorvelaCanvas__deps: ['$FS'],
  $CorvelaCanvas: {
    canvas: null,
    context: null,
    font: 'CorvelaSans, sans-serif',
    images: null,   // sprite name -> {image, ready, failed}
    rasters: null,  // name|w|h|rgb -> {canvas, lastUsed}
    masters: null,  // name|w|h (size steps) -> {canvas, lastUsed}
    latest: null,   // name|rgb -> the raster made last, drawn while another size waits
    metrics: null,  // pixel size -> {ascent, descent}
    waiting: 0,     // sprite files whose loading has not begun
    preloadRest: null,  // begins loading them
    frame: 0,
    frameStart: 0,
    budget: undefined,  // ms of new rasters in one frame
    deferred: 0,    // sprites of this frame drawn from another size, or left out
    whole: false,   // a frame with every sprite in its own raster has been drawn
    // The page's address asks for the fixed clock (?frames=N).
    fixedClock: function() { return (Module['arguments'] || []).indexOf('--frames') >= 0; },
    // Size steps of 2^(1/2): a master is at most 1.42 times the size cut from it.
    step: function(pixels) {
      var size = 16;
      while (size < pixels && size < CorvelaCanvas.largest) size = Math.ceil(size * Math.SQRT2);
      return size;
    },
    // No raster is larger: beyond it (full-screen glows and shades, soft at any scale) the
    // drawing scales one up, as a phone's screen is several times this size.
    largest: 1089,
    master: function(name, entry, width, height) {
      var w = CorvelaCanvas.step(width);
      var h = CorvelaCanvas.step(height);
      var key = name + '|' + w + '|' + h;
      var known = CorvelaCanvas.masters.get(key);
      if (!known) {
        var canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        canvas.getContext('2d').drawImage(entry.image, 0, 0, w, h);
        known = {canvas: canvas, lastUsed: 0};
        CorvelaCanvas.masters.set(key, known);
      }
      known.lastUsed = CorvelaCanvas.frame;
      return known.canvas;
    },
    // What the last frame drew, for checks of the page: its text runs, and when
    // Module.recordSprites is set, each sprite's name and pixel box.
    drawingTexts: [],
    drawingSprites: [],
    context2d: function() {
      if (!CorvelaCanvas.context) {
        CorvelaCanvas.canvas = document.getElementById('canvas');
        CorvelaCanvas.context = CorvelaCanvas.canvas.getContext('2d', {alpha: false});
      }
      return CorvelaCanvas.context;
    },
    // Keeps the canvas at the pixel size it is shown, so that nothing is scaled afterwards.
    fit: function() {
      var canvas = CorvelaCanvas.canvas;
      var ratio = window.devicePixelRatio || 1;
      var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
    },
    // A sprite's image, begun when first asked for. The browser reads an SVG (some 1 ms each)
    // in the task that made its image, so a task begins a few: the rest wait for later tasks.
    image: function(name) {
      var entry = CorvelaCanvas.images.get(name);
      if (!entry) {
        entry = {image: null, ready: false, failed: false};
        CorvelaCanvas.images.set(name, entry);
      }
      if (entry.image || entry.failed || CorvelaCanvas.begun >= CorvelaCanvas.perTask) {
        return entry;
      }
      if (CorvelaCanvas.begun++ === 0) {
        Promise.resolve().then(function() { CorvelaCanvas.begun = 0; });
      }
      entry.image = new Image();
      try {
        // A data address, which the page reads itself: a blob's address is a round trip to
        // the browser's other processes, and each took the main thread 1 ms.
        var text = FS.readFile('/assets/sprites/' + name + '.svg', {encoding: 'utf8'});
        entry.image.onload = function() { entry.ready = true; };
        entry.image.onerror = function() { entry.failed = true; };
        entry.image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
      } catch (error) {
        entry.failed = true;
      }
      return entry;
    },
    begun: 0,     // images begun in this task
    perTask: 6,
    key: function(name, width, height, r, g, b) {
      return name + '|' + width + '|' + height + '|' + r + ',' + g + ',' + b;
    },
    raster: function(name, width, height, r, g, b) {
      width = Math.min(width, CorvelaCanvas.largest);
      height = Math.min(height, CorvelaCanvas.largest);
      var cached = CorvelaCanvas.rasters.get(CorvelaCanvas.key(name, width, height, r, g, b));
      if (cached) {
        cached.lastUsed = CorvelaCanvas.frame;
        return cached.canvas;
      }
      var entry = CorvelaCanvas.image(name);
      if (entry.failed) return null;
      // On the fixed clock (?frames=N) every frame is whole: it is what the picture shows.
      if (CorvelaCanvas.budget === undefined) {
        CorvelaCanvas.budget = CorvelaCanvas.fixedClock() ? Infinity : 8;
      }
      if (!entry.ready || performance.now() - CorvelaCanvas.frameStart > CorvelaCanvas.budget) {
        CorvelaCanvas.deferred++;
        return CorvelaCanvas.latest.get(name + '|' + r + ',' + g + ',' + b) || null;
      }
      return CorvelaCanvas.make(name, entry, width, height, r, g, b);
    },
    make: function(name, entry, width, height, r, g, b) {
      var source = CorvelaCanvas.master(name, entry, width, height);
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      var context = canvas.getContext('2d');
      context.imageSmoothingQuality = 'high';
      context.drawImage(source, 0, 0, width, height);
      if (r !== 255 || g !== 255 || b !== 255) {
        // Multiplied like a texture's colour, then cut back to the image's own alpha.
        context.globalCompositeOperation = 'multiply';
        context.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
        context.fillRect(0, 0, width, height);
        context.globalCompositeOperation = 'destination-in';
        context.drawImage(source, 0, 0, width, height);
      }
      CorvelaCanvas.rasters.set(CorvelaCanvas.key(name, width, height, r, g, b),
                                {canvas: canvas, lastUsed: CorvelaCanvas.frame});
      CorvelaCanvas.latest.set(name + '|' + r + ',' + g + ',' + b, canvas);
      return canvas;
    },
    metricsOf: function(pixelSize) {
      var known = CorvelaCanvas.metrics.get(pixelSize);
      if (known) return known;
      var context = CorvelaCanvas.context2d();
      context.font = pixelSize + 'px ' + CorvelaCanvas.font;
      var measured = context.measureText('Hg');
      known = {ascent: measured.fontBoundingBoxAscent, descent: measured.fontBoundingBoxDescent};
      CorvelaCanvas.metrics.set(pixelSize, known);
      return known;
    },
  },

  corvela_canvas_width__deps: ['$CorvelaCanvas'],
  corvela_canvas_width: function() {
    CorvelaCanvas.context2d();
    CorvelaCanvas.fit();
    return CorvelaCanvas.canvas.width;
  },
  corvela_canvas_height__deps: ['$CorvelaCanvas'],
  corvela_canvas_height: function() {
    CorvelaCanvas.context2d();
    CorvelaCanvas.fit();
    return CorvelaCanvas.canvas.height;
  },

  // Every sprite file loads, a few at a time in idle time (all of them at once held the page
  // for some 80 ms). They wait for the first whole frame, whose own sprites load first, as
  // each sprite drawn before its turn does; a frame is unsettled until its sprites are in. On
  // the fixed clock they load at once.
  corvela_canvas_preload__deps: ['$CorvelaCanvas'],
  corvela_canvas_preload: function() {
    performance.mark('corvela:main');
    var waiting = FS.readdir('/assets/sprites').filter(function(file) {
      return file.endsWith('.svg');
    });
    CorvelaCanvas.waiting = waiting.length;
    var later = window.requestIdleCallback || function(call) { setTimeout(call, 0); };
    var some = function() {
      while (waiting.length && CorvelaCanvas.begun < CorvelaCanvas.perTask) {
        CorvelaCanvas.image(waiting.shift().slice(0, -4));
      }
      CorvelaCanvas.waiting = waiting.length;
      if (waiting.length) later(some, {timeout: 50});
    };
    CorvelaCanvas.preloadRest = function() {
      CorvelaCanvas.preloadRest = null;
      if (waiting.length) later(some, {timeout: 50});
    };
    if (CorvelaCanvas.fixedClock()) CorvelaCanvas.preloadRest();
  },
  // The game may start once the font is in. On the fixed clock every sprite is loaded first,
  // so that each frame is what the same frame of the desktop shows.
  corvela_canvas_ready__deps: ['$CorvelaCanvas'],
  corvela_canvas_ready: function() {
    var sprites = !CorvelaCanvas.waiting;
    CorvelaCanvas.images.forEach(function(entry) {
      sprites = sprites && (entry.ready || entry.failed);
    });
    var font = !document.fonts || document.fonts.status === 'loaded';
    return font && (sprites || !CorvelaCanvas.fixedClock()) ? 1 : 0;
  },

  corvela_canvas_begin__deps: ['$CorvelaCanvas'],
  corvela_canvas_begin: function(r, g, b) {
    var context = CorvelaCanvas.context2d();
    CorvelaCanvas.fit();
    if (++CorvelaCanvas.frame === 1) performance.mark('corvela:first drawing');
    CorvelaCanvas.frameStart = performance.now();
    CorvelaCanvas.deferred = 0;
    CorvelaCanvas.drawingTexts = [];
    CorvelaCanvas.drawingSprites = [];
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    context.fillRect(0, 0, CorvelaCanvas.canvas.width, CorvelaCanvas.canvas.height);
  },

  corvela_canvas_sprite__deps: ['$CorvelaCanvas'],
  corvela_canvas_sprite: function(namePtr, x, y, width, height, rasterWidth, rasterHeight,
                                  rotation, mirrored, r, g, b, alpha) {
    var name = UTF8ToString(namePtr);
    if (Module.recordSprites) {
      CorvelaCanvas.drawingSprites.push({sprite: name, x: x, y: y, width: width, height: height});
    }
    var raster = CorvelaCanvas.raster(name, rasterWidth, rasterHeight, r, g, b);
    if (!raster) return;
    var context = CorvelaCanvas.context;
    context.globalAlpha = alpha;
    if (rotation === 0 && !mirrored) {
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.drawImage(raster, x, y, width, height);
      return;
    }
    // The engine turns counter-clockwise on a y-up screen; the canvas clockwise on a y-down one.
    context.setTransform(1, 0, 0, 1, x + width / 2, y + height / 2);
    context.rotate(-rotation * Math.PI / 180);
    if (mirrored) context.scale(-1, 1);
    context.drawImage(raster, -width / 2, -height / 2, width, height);
  },

  corvela_canvas_text_width__deps: ['$CorvelaCanvas'],
  corvela_canvas_text_width: function(textPtr, pixelSize) {
    var context = CorvelaCanvas.context2d();
    context.font = pixelSize + 'px ' + CorvelaCanvas.font;
    return context.measureText(UTF8ToString(textPtr)).width;
  },
  corvela_canvas_line_box__deps: ['$CorvelaCanvas'],
  corvela_canvas_line_box: function(pixelSize) {
    var metrics = CorvelaCanvas.metricsOf(pixelSize);
    return Math.ceil(metrics.ascent + metrics.descent);
  },

  corvela_canvas_text__deps: ['$CorvelaCanvas'],
  corvela_canvas_text: function(textPtr, x, y, pixelSize, r, g, b, alpha, rotation, anchorX,
                                anchorY) {
    var text = UTF8ToString(textPtr);
    CorvelaCanvas.drawingTexts.push(text);
    var context = CorvelaCanvas.context;
    context.globalAlpha = alpha;
    context.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    context.font = pixelSize + 'px ' + CorvelaCanvas.font;
    context.textBaseline = 'alphabetic';
    // Every run turns about the block's anchor, so the block turns as one.
    context.setTransform(1, 0, 0, 1, anchorX, anchorY);
    context.rotate(-rotation * Math.PI / 180);
    context.fillText(text, x - anchorX, y - anchorY + CorvelaCanvas.metricsOf(pixelSize).ascent);
  },

  corvela_canvas_unsettled__deps: ['$CorvelaCanvas'],
  corvela_canvas_unsettled: function() { return CorvelaCanvas.deferred > 0 ? 1 : 0; },

  corvela_canvas_prepare__deps: ['$CorvelaCanvas'],
  corvela_canvas_prepare: function(namePtr, width, height, r, g, b) {
    var name = UTF8ToString(namePtr);
    width = Math.min(width, CorvelaCanvas.largest);
    height = Math.min(height, CorvelaCanvas.largest);
    var kept = CorvelaCanvas.rasters.get(CorvelaCanvas.key(name, width, height, r, g, b));
    if (kept) {
      kept.lastUsed = CorvelaCanvas.frame;  // still wanted, off screen
      return 0;
    }
    var entry = CorvelaCanvas.image(name);
    if (!entry.ready) return 0;
    CorvelaCanvas.make(name, entry, width, height, r, g, b);
    return 1;
  },

  corvela_canvas_end__deps: ['$CorvelaCanvas'],
  corvela_canvas_end: function() {
    Module.drawnTexts = CorvelaCanvas.drawingTexts;
    Module.drawnSprites = CorvelaCanvas.drawingSprites;
    Module.frames = CorvelaCanvas.frame;
    if (CorvelaCanvas.deferred === 0 && !CorvelaCanvas.whole) {
      CorvelaCanvas.whole = true;
      Module.startedAt = performance.now();
      performance.mark('corvela:first whole frame');
      if (CorvelaCanvas.preloadRest) CorvelaCanvas.preloadRest();
      if (Module.pageStarted) Module.pageStarted();
    }
    // Rasters of sizes a tween passed through go after a few seconds unused.
    if (CorvelaCanvas.frame % 60 === 0) {
      [CorvelaCanvas.rasters, CorvelaCanvas.masters].forEach(function(map) {
        map.forEach(function(entry, key) {
          if (CorvelaCanvas.frame - entry.lastUsed > 180) map.delete(key);
        });
      });
    }
  },
});
