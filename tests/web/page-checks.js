// The game's page in headless Chromium with touch emulation, as a phone would show it: it
// loads, a finger draws a path whose saved game goes to the store in one transaction, a
// reload restores the saved game, a Russian browser shows Russian texts, the play screen
// looks like the desktop's screenshot of the same moment, and neither the page nor its
// service worker asks any host but its own (every other host leads to a sink that notes each
// attempt). The site folder is served as a web server would serve it; a first visit sends
// each file once, after it the page starts without the server, and a revisit fetches nothing
// unchanged.
//
// node page-checks.js WEB_BUILD_DIR NATIVE_SCREENSHOT_PNG   (playwright-core on NODE_PATH)
'use strict';
const { chromium } = require('playwright-core');
const http = require('http');
const path = require('path');
const fs = require('fs');
const zlib = require('zlib');
const { serve, stop, sink } = require('./site-server');

const [webDir, nativeShot] = process.argv.slice(2);
const siteDir = path.join(webDir, 'site');
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5, hasTouch: true,
                isMobile: true };
// A player who has finished the first level: the second is the one whose game is saved.
const level = 'level=Classic5,2';
const ownHost = '127.0.0.1';

// Writes a value into the page's store as the game would have left it.
async function storeInt(page, key, value) {
  await page.evaluate(([k, v]) => new Promise((resolve, reject) => {
    const open = indexedDB.open('corvela');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('preferences', 'readwrite');
      transaction.objectStore('preferences').put({ i: v }, k);
      transaction.oncomplete = () => { open.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), [key, value]);
}

// Requests of the pages and their service workers to any host but the site's own, over all
// checks: as the driver sees them (its events of a worker's requests are asked for below), and
// as the sink that stands in for every other host sees them.
process.env.PW_EXPERIMENTAL_SERVICE_WORKER_NETWORK_EVENTS = '1';
const outside = [];
let outsideHosts = null;
const outsideSeen = () => outside.concat(outsideHosts.attempts.filter((a) => !a.browser)
  .map((a) => `${a.host} (${a.first})`));

async function newContext(browser, options) {
  const context = await browser.newContext(options);
  context.on('request', (request) => {
    const url = new URL(request.url());
    if (/^(https?|wss?):$/.test(url.protocol) && url.hostname !== ownHost) {
      outside.push(request.url());
    }
  });
  return context;
}

// Plain HTTP to the server: status, headers, body, and whether the connection was reused.
function get(agent, url, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.get(url, { agent, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers,
                                         body: Buffer.concat(chunks),
                                         reused: request.reusedSocket }));
    });
    request.on('error', reject);
  });
}

async function activeWorker(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 10000 });
}

async function started(page) {
  // Started: the first whole frame is drawn (or the start failed).
  await page.waitForFunction(() => window.Module && (Module.startedAt || Module.failure),
                             null, { timeout: 20000 });
  const failure = await page.evaluate(() => Module.failure);
  if (failure) throw new Error('the game did not start: ' + failure);
}

const texts = (page) => page.evaluate(() => (Module.drawnTexts || []).slice());

async function untilText(page, wanted, what) {
  try {
    await page.waitForFunction((text) => (Module.drawnTexts || []).includes(text), wanted,
                               { timeout: 5000 });
  } catch (error) {
    throw new Error(what + ': no "' + wanted + '" among ' + JSON.stringify(await texts(page)));
  }
}

// The centres of a field's `side` × `side` cells in CSS pixels, row by row, from what the
// page drew.
async function cellCentres(page, side) {
  await page.evaluate(() => { Module.recordSprites = true; Module.redraw(); });
  // The cells come in one by one when the level opens.
  await page.waitForFunction((count) => (Module.drawnSprites || []).filter(
    (s) => s.sprite === 'cell').length === count, side * side, { timeout: 5000 });
  const cells = await page.evaluate(() => Module.drawnSprites.filter((s) => s.sprite === 'cell'));
  const ratio = phone.deviceScaleFactor;
  cells.sort((a, b) => (Math.abs(a.y - b.y) > 1 ? a.y - b.y : a.x - b.x));
  const rows = [];
  for (let r = 0; r < side; ++r) {
    rows.push(cells.slice(r * side, (r + 1) * side).map((c) => ({
      x: (c.x + c.width / 2) / ratio, y: (c.y + c.height / 2) / ratio })));
  }
  return rows;
}

// One finger from cell to cell, in small steps, through the browser's touch input.
async function drag(page, cdp, points) {
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
  await touch('touchStart', points[0]);
  for (let i = 1; i < points.length; ++i) {
    for (let step = 1; step <= 8; ++step) {
      const a = points[i - 1];
      const b = points[i];
      await touch('touchMove', { x: a.x + (b.x - a.x) * step / 8, y: a.y + (b.y - a.y) * step / 8 });
      await page.waitForTimeout(16);
    }
  }
  await touch('touchEnd');
}

// The share of pixels that differ noticeably between two PNG images of the same size.
async function differingShare(page, first, second) {
  return page.evaluate(async ([a, b]) => {
    const load = async (data) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [x, y] = [await load(a), await load(b)];
    if (x.width !== y.width || x.height !== y.height) {
      return { error: `sizes ${x.width}x${x.height} and ${y.width}x${y.height}` };
    }
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      const most = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
                            Math.abs(x.data[i + 2] - y.data[i + 2]));
      if (most > 40) ++differing;
    }
    return { share: differing / (x.width * x.height) };
  }, [first.toString('base64'), second.toString('base64')]);
}

// Opens the second level as a player who finished the first.
async function openSecondLevel(page, url) {
  await page.goto(url + '?' + level);
  await started(page);
  await storeInt(page, 'Classic5Done', 1);
  await page.reload();
  await started(page);
  await untilText(page, '0/5', 'before the drag');
}

// Opens the second level as a player who finished the first, draws the 3's path with a
// finger and reloads: the saved game must bring the path back. `setUp` runs in the page
// before it loads, with `failPuts` store writes after the drag failing.
async function drawAndReload(browser, url, setUp, failPuts = 0) {
  const context = await newContext(browser, phone);
  if (setUp) await context.addInitScript(setUp);
  const page = await context.newPage();
  await openSecondLevel(page, url);
  const cells = await cellCentres(page, 5);
  await page.evaluate((count) => { window.failPuts = count; }, failPuts);
  // The 3 on the bottom row, up one cell and left to its endpoint.
  await drag(page, await context.newCDPSession(page), [cells[4][3], cells[3][3], cells[3][2]]);
  await untilText(page, '1/5', 'after the drag');
  // Every failing write has been tried (and retried, if the store keeps its word).
  await page.waitForFunction(() => !(window.failPuts > 0), null, { timeout: 3000 })
    .catch(() => {});
  await page.waitForTimeout(300);  // the store's transactions commit
  await page.reload();
  await started(page);
  await untilText(page, '1/5', 'after the reload');
  await context.close();
}

// Waits for the sink to note a request for `wanted` host and path since attempt `from`, then
// forgets it (it was asked for).
async function caught(from, wanted, pathname) {
  const deadline = Date.now() + 5000;
  const matches = (a) => a.host === wanted && a.first.includes(' ' + pathname + ' ');
  while (!outsideHosts.attempts.slice(from).some(matches)) {
    if (Date.now() > deadline) {
      throw new Error(`no attempt on ${wanted}${pathname} noticed: ` +
                      JSON.stringify(outsideHosts.attempts.slice(from)));
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  outsideHosts.attempts.splice(from, outsideHosts.attempts.length - from,
                               ...outsideHosts.attempts.slice(from).filter((a) => !matches(a)));
}

const checks = {
  async 'the page loads and shows the play screen'(browser, url) {
    const context = await newContext(browser, phone);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await untilText(page, 'Paths:', 'the play screen');
    if (errors.length) throw new Error('page errors: ' + errors.join('; '));
    await context.close();
  },

  async 'a touch drag draws a path, and a reload restores it'(browser, url) {
    await drawAndReload(browser, url, null);
  },

  async 'writes that fail (a full disk) are kept and retried, so a reload still restores'(
      browser, url) {
    // The first few writes after the path fail as with a full disk.
    await drawAndReload(browser, url, () => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function(...args) {
        if (window.failPuts > 0) {
          window.failPuts--;
          throw new DOMException('the disk is full', 'QuotaExceededError');
        }
        return put.apply(this, args);
      };
    }, 4);
  },

  async 'the paths and the moves of a saved game go to the store in one transaction'(browser,
      url) {
    const context = await newContext(browser, phone);
    // Each transaction's keys, as the page writes them.
    await context.addInitScript(() => {
      window.committedKeys = [];
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function(value, key) {
        const transaction = this.transaction;
        if (!transaction.keys) {
          transaction.keys = [];
          transaction.addEventListener('complete', () => window.committedKeys.push(transaction.keys));
        }
        transaction.keys.push(key);
        return put.call(this, value, key);
      };
    });
    const page = await context.newPage();
    await openSecondLevel(page, url);
    const cells = await cellCentres(page, 5);
    await drag(page, await context.newCDPSession(page), [cells[4][3], cells[3][3], cells[3][2]]);
    await untilText(page, '1/5', 'after the drag');
    await page.waitForFunction(() => window.committedKeys.some(
      (keys) => keys.includes('Classic5Save')), null, { timeout: 3000 })
      .catch(() => {});
    const together = await page.evaluate(() => window.committedKeys.filter(
      (keys) => keys.includes('Classic5Save')));
    if (together.length !== 1 || !together[0].includes('Classic5MoveCount')) {
      throw new Error('the saved game was committed as ' + JSON.stringify(together));
    }
    await context.close();
  },

  async 'a disk that refuses writes is told on screen until the store takes them again'(
      browser, url) {
    const context = await newContext(browser, phone);
    await context.addInitScript(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function(...args) {
        if (window.diskFull) throw new DOMException('the disk is full', 'QuotaExceededError');
        return put.apply(this, args);
      };
    });
    const page = await context.newPage();
    await openSecondLevel(page, url);
    const notice = 'Progress is not saved: free some disk space';
    // Whether the notice is drawn as `want` says; a line of text may be drawn in runs.
    const until = (want, what) => page.waitForFunction(
      ([text, w]) => (Module.drawnTexts || []).join(' ').includes(text) === w, [notice, want],
      { timeout: 5000 })
      .catch(async () => { throw new Error(what + ': ' + JSON.stringify(await texts(page))); });
    await until(false, 'the notice with a disk that has room');
    const cells = await cellCentres(page, 5);
    await page.evaluate(() => { window.diskFull = true; });
    await drag(page, await context.newCDPSession(page), [cells[4][3], cells[3][3], cells[3][2]]);
    await untilText(page, '1/5', 'after the drag');
    await until(true, 'no notice while the disk is full');
    // Space is freed: the kept writes commit at the next frame's retry, and the notice goes.
    await page.evaluate(() => { window.diskFull = false; });
    await until(false, 'the notice stays once the disk has room');
    await context.close();
  },

  async 'a browser that refuses storage is told to the player, and the game plays'(browser, url) {
    const context = await newContext(browser, phone);
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('no', 'SecurityError'); } });
    });
    const page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await untilText(page, 'Paths:', 'the play screen without storage');
    if (!(await page.isVisible('#storage-notice'))) throw new Error('no notice of the refused storage');
    await context.close();
  },

  async 'a request to another host is blocked, and noticed'(browser, url) {
    const context = await newContext(browser, phone);
    const page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    const [before, tried] = [outside.length, outsideHosts.attempts.length];
    const answer = await page.evaluate(() => fetch('http://www.example.org/from-the-page',
                                                   { mode: 'no-cors' })
      .then(() => 'answered', (error) => 'failed: ' + error.message));
    if (answer === 'answered') throw new Error('another host answered the page');
    if (outside.length !== before + 1) throw new Error('the request to another host went unnoticed');
    await caught(tried, 'www.example.org', '/from-the-page');
    outside.splice(before);
    await context.close();
  },

  async 'a service worker\'s request to another host is noticed'(browser) {
    // A page of its own whose worker asks another host while it installs: the driver's
    // request events miss it, the sink does not.
    const folder = fs.mkdtempSync(path.join(require('os').tmpdir(), 'corvela-outside-'));
    fs.writeFileSync(path.join(folder, 'index.html'),
                     '<!doctype html><script>navigator.serviceWorker.register("worker.js")</script>');
    fs.writeFileSync(path.join(folder, 'worker.js'), `self.addEventListener('install', (event) => {
      event.waitUntil(fetch('http://www.example.org/from-the-worker', { mode: 'no-cors' })
        .catch(() => {}));
    });`);
    const site = await serve(folder);
    try {
      const context = await newContext(browser, phone);
      const page = await context.newPage();
      const [before, tried] = [outside.length, outsideHosts.attempts.length];
      await page.goto(site.url);
      await caught(tried, 'www.example.org', '/from-the-worker');
      if (!site.requests.some((r) => r.path === '/worker.js')) throw new Error('no worker was fetched');
      // The driver's own events see it too.
      const deadline = Date.now() + 3000;
      while (!outside.slice(before).some((u) => u.endsWith('/from-the-worker'))) {
        if (Date.now() > deadline) throw new Error('the driver missed the worker\'s request');
        await page.waitForTimeout(50);
      }
      outside.splice(before);
      await context.close();
    } finally {
      await stop(site);
      fs.rmSync(folder, { recursive: true, force: true });
    }
  },

  async 'a first visit fetches each file once, and the worker\'s fetches are seen'(
      browser, url, site) {
    const context = await newContext(browser, phone);
    const byWorker = [];
    context.on('request', (request) => {
      if (request.serviceWorker()) byWorker.push(new URL(request.url()).pathname);
    });
    const from = site.requests.length;
    const page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await activeWorker(page);
    const worker = fs.readFileSync(path.join(siteDir, 'service-worker.js'), 'utf8');
    const kept = JSON.parse(/var FILES = (\[[^\]]*\]);/.exec(worker)[1])
      .map((file) => '/' + file.replace(/^\.\//, ''));
    const served = site.requests.slice(from).filter((r) => r.status === 200).map((r) => r.path);
    const wrong = kept.map((file) => [file, served.filter((p) => p === file).length])
      .filter(([, times]) => times !== 1);
    if (wrong.length) throw new Error('files sent other than once: ' + JSON.stringify(wrong));
    // The sounds are not played on this screen: only the worker asks for them.
    const sounds = kept.filter((file) => file.startsWith('/assets/sounds/'));
    const unseen = sounds.filter((file) => !byWorker.includes(file));
    if (!sounds.length || unseen.length) {
      throw new Error('the worker\'s fetches of ' + JSON.stringify(unseen) + ' went unseen; it asked ' +
                      JSON.stringify(byWorker));
    }
    await context.close();
  },

  async 'the online check asks the page\'s own site'(browser, url, site) {
    const context = await newContext(browser, phone);
    const page = await context.newPage();
    const from = site.requests.length;
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await page.waitForFunction(() => (Module.drawnTexts || []).length > 0, null, { timeout: 5000 });
    const deadline = Date.now() + 5000;
    while (!site.requests.slice(from).some((r) => r.path === '/online.txt' && r.status === 200)) {
      if (Date.now() > deadline) {
        throw new Error('no online check reached the site: ' +
                        JSON.stringify(site.requests.slice(from).map((r) => r.path)));
      }
      await page.waitForTimeout(100);
    }
    await context.close();
  },

  async 'the server serves the site folder, compressed, cached and kept alive'(browser, url) {
    const names = [];
    const walk = (folder, prefix) => fs.readdirSync(folder, { withFileTypes: true }).forEach((e) => {
      if (e.isDirectory()) walk(path.join(folder, e.name), prefix + e.name + '/');
      else names.push(prefix + e.name);
    });
    walk(siteDir, '');
    const kinds = ['index\\.html', 'service-worker\\.js', 'manifest\\.webmanifest', 'icon\\.svg',
                   'online\\.txt', 'corvela\\.[0-9a-f]{10}\\.(js|wasm|data)',
                   'DejaVuSans\\.[0-9a-f]{10}\\.woff2', 'assets/sounds/[A-Za-z]+\\.ogg'];
    const allowed = new RegExp(`^(${kinds.join('|')})(\\.gz|\\.br)?$`);
    const strays = names.filter((name) => !allowed.test(name));
    if (strays.length) throw new Error('files the page does not need in the site: ' + strays);
    const wasm = names.find((name) => /^corvela\.[0-9a-f]{10}\.wasm$/.test(name));
    if (!wasm || !names.includes(wasm + '.br') || !names.includes(wasm + '.gz')) {
      throw new Error('no hashed wasm with .br and .gz copies among ' + names);
    }
    const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
    try {
      const full = await get(agent, url + wasm, { 'Accept-Encoding': 'gzip, deflate, br' });
      const h = full.headers;
      if (full.status !== 200 || h['content-encoding'] !== 'br' ||
          Number(h['content-length']) !== fs.statSync(path.join(siteDir, wasm + '.br')).size ||
          h['content-type'] !== 'application/wasm' || !/immutable/.test(h['cache-control'] || '') ||
          !h.etag) {
        throw new Error('the wasm came as ' + full.status + ' ' + JSON.stringify(h));
      }
      const again = await get(agent, url + wasm, { 'Accept-Encoding': 'gzip, deflate, br',
                                                   'If-None-Match': h.etag });
      if (again.status !== 304 || again.body.length) throw new Error('a known ETag got ' + again.status);
      if (!again.reused) throw new Error('the connection was not kept alive');
      const gzip = await get(agent, url + wasm, { 'Accept-Encoding': 'gzip' });
      if (gzip.headers['content-encoding'] !== 'gzip') throw new Error('no gzip for a gzip-only browser');
      const plain = await get(agent, url + wasm);
      if (plain.headers['content-encoding'] || plain.body.length !== fs.statSync(path.join(siteDir, wasm)).size) {
        throw new Error('a browser without compression got ' + JSON.stringify(plain.headers));
      }
      const page = await get(agent, url);
      if (page.status !== 200 || page.headers['cache-control'] !== 'no-cache') {
        throw new Error('the page came as ' + page.status + ' ' + JSON.stringify(page.headers));
      }
      const check = await get(agent, url + 'online.txt');
      if (check.headers['cache-control'] !== 'no-store') throw new Error('the online check may be cached');
      for (const outsider of ['../CMakeCache.txt', '%2e%2e/CMakeCache.txt', 'CMakeCache.txt',
                              'corvela.wasm', '.ninja_log', 'assets/../../CMakeCache.txt']) {
        const answer = await get(agent, url + outsider);
        if (answer.status !== 404) throw new Error(outsider + ' was served: ' + answer.status);
      }
    } finally {
      agent.destroy();
    }
  },

  async 'after one visit the page starts with the server stopped'(browser, url, site) {
    const context = await newContext(browser, phone);
    const page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await activeWorker(page);
    await stop(site);
    try {
      await page.reload();
      await started(page);
      await untilText(page, 'Paths:', 'with the server stopped');
      // Another address of the same page, which no visit asked for yet.
      await page.goto(url + '?level=Classic5,4');
      await started(page);
      await untilText(page, 'Paths:', 'another level with the server stopped');
    } finally {
      Object.assign(site, await serve(siteDir, { port: site.port }));
    }
    await context.close();
  },

  async 'a revisit asks the site for nothing but a new worker and the online check'(
      browser, url, site) {
    const context = await newContext(browser, phone);
    let page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await activeWorker(page);
    await page.close();
    const from = site.requests.length;
    page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await untilText(page, 'Paths:', 'the revisit');
    await page.waitForTimeout(1000);
    // Asked every time: whether the worker changed, and the online check. Anything else, even
    // a question answered "not modified", means the page did not start from its cache.
    const fetched = site.requests.slice(from).filter(
      (r) => !['/service-worker.js', '/online.txt'].includes(r.path));
    if (fetched.length) throw new Error('the revisit fetched ' + JSON.stringify(fetched));
    await context.close();
  },

  async 'a new version fetches only what changed, and takes over at the next start'(browser) {
    // A copy of the site, served on its own port, whose next version changes one sound.
    const copy = fs.mkdtempSync(path.join(require('os').tmpdir(), 'corvela-site-'));
    fs.cpSync(siteDir, copy, { recursive: true });
    const site = await serve(copy);
    try {
      const context = await newContext(browser, phone);
      let page = await context.newPage();
      await page.goto(site.url + '?level=Classic5,3');
      await started(page);
      await activeWorker(page);
      const before = await page.evaluate(() => caches.keys());
      await page.close();

      const sound = fs.readdirSync(path.join(copy, 'assets/sounds'))[0];
      fs.appendFileSync(path.join(copy, 'assets/sounds', sound), Buffer.from([0]));
      // The version is in the worker and in the page.
      const rewrite = (name, from, to) => {
        const file = path.join(copy, name);
        const text = fs.readFileSync(file, 'utf8').replace(from, to);
        fs.writeFileSync(file, text);
        fs.writeFileSync(file + '.br', zlib.brotliCompressSync(text));
        fs.writeFileSync(file + '.gz', zlib.gzipSync(text));
      };
      rewrite('service-worker.js', /var VERSION = '([^']*)'/, "var VERSION = '$1-next'");
      rewrite('index.html', /"version":"([^"]*)"/, '"version":"$1-next"');

      const from = site.requests.length;
      page = await context.newPage();
      await page.goto(site.url + '?level=Classic5,3');
      await started(page);
      // The new worker fills its cache while the old one still serves this page.
      const waiting = await page.evaluate(() => new Promise((resolve) => {
        const until = Date.now() + 10000;
        const look = async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          if ((registration && registration.waiting) || Date.now() > until) {
            resolve(!!(registration && registration.waiting));
          } else {
            setTimeout(look, 100);
          }
        };
        look();
      }));
      if (!waiting) throw new Error('no new version was installed');
      const fetched = site.requests.slice(from).filter((r) => r.status === 200 &&
        !['/service-worker.js', '/', '/online.txt', '/assets/sounds/' + sound].includes(r.path));
      if (fetched.length) throw new Error('the update fetched ' + JSON.stringify(fetched));
      if (!site.requests.slice(from).some((r) => r.path === '/assets/sounds/' + sound)) {
        throw new Error('the changed sound was not fetched: ' + JSON.stringify(site.requests.slice(from)));
      }
      await page.close();
      await new Promise((resolve) => setTimeout(resolve, 300));  // the old version's last page goes

      page = await context.newPage();
      await page.goto(site.url + '?level=Classic5,3');
      await started(page);
      await untilText(page, 'Paths:', 'the new version');
      const after = await page.evaluate(() => caches.keys());
      if (after.length !== 1 || before.includes(after[0])) {
        throw new Error('caches ' + JSON.stringify(before) + ' then ' + JSON.stringify(after));
      }
      await context.close();
    } finally {
      await stop(site);
      fs.rmSync(copy, { recursive: true, force: true });
    }
  },

  async 'a Russian browser shows Russian texts'(browser, url) {
    const context = await newContext(browser, { ...phone, locale: 'ru-RU' });
    const page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await page.waitForFunction(() => (Module.drawnTexts || []).some((t) => /[А-Яа-яЁё]/.test(t)), null,
                               { timeout: 5000 })
      .catch(async () => { throw new Error('no Cyrillic among ' + JSON.stringify(await texts(page))); });
    const shown = await texts(page);
    if (shown.includes('Moves:')) throw new Error('English texts shown too: ' + JSON.stringify(shown));
    await context.close();
  },

  async 'the play screen looks like the desktop screenshot of the same moment'(browser, url) {
    if (!nativeShot || !fs.existsSync(nativeShot)) throw new Error('no native screenshot ' + nativeShot);
    const context = await newContext(browser, phone);
    const page = await context.newPage();
    await page.goto(url + '?level=Bridges7,60&frames=90');
    await started(page);
    await page.waitForFunction(() => Module.still, null, { timeout: 20000 });
    await page.waitForTimeout(200);
    const shot = await page.locator('#canvas').screenshot();
    if (process.env.CORVELA_WEB_SHOT) fs.writeFileSync(process.env.CORVELA_WEB_SHOT, shot);
    const result = await differingShare(page, shot, fs.readFileSync(nativeShot));
    if (result.error) throw new Error(result.error);
    console.log(`    ${(result.share * 100).toFixed(2)} % of pixels differ`);
    if (result.share >= 0.02) throw new Error('more than 2 % of pixels differ');
    await context.close();
  },
};

(async () => {
  const site = await serve(siteDir);
  // Every host but the site's own leads to the sink, which answers nothing; a page or worker
  // that asks one anyway fails its check.
  outsideHosts = await sink();
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu',
           `--host-resolver-rules=MAP * ${ownHost}:${outsideHosts.port}, EXCLUDE ${ownHost}`],
  });
  let failed = 0;
  let total = 0;
  // CORVELA_CHECK=TEXT runs only the checks whose names contain it.
  for (const [name, check] of Object.entries(checks)) {
    if (process.env.CORVELA_CHECK && !name.includes(process.env.CORVELA_CHECK)) continue;
    ++total;
    const started = Date.now();
    const before = outsideSeen().length;
    try {
      await check(browser, site.url, site);
      if (outsideSeen().length > before) {
        throw new Error('the page asked other hosts: ' + outsideSeen().slice(before).join(', '));
      }
      console.log(`ok   ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${name}: ${error.message}`);
    }
  }
  await browser.close();
  site.server.kill();
  outsideHosts.server.close();
  console.log(`checks: ${total - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((error) => {
  console.log('FAIL ' + error.stack);
  process.exit(1);
});
