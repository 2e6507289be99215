// The game's page in headless Chromium with touch emulation, as a phone would show it: it
// loads, a finger draws a path, a reload restores the saved game, a Russian browser shows
// Russian texts, and the play screen looks like the desktop's screenshot of the same moment.
//
// node page-checks.js WEB_BUILD_DIR NATIVE_SCREENSHOT_PNG   (playwright-core on NODE_PATH)
'use strict';
const { chromium } = require('playwright-core');
const { spawn } = require('child_process');
const path = require('path');
const fs = require('fs');

const [webDir, nativeShot] = process.argv.slice(2);
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 1.5, hasTouch: true,
                isMobile: true };
// A player who has finished the first level: the second is the one whose game is saved.
const level = 'level=Classic5,2';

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

function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(__dirname, '../../scripts/serve-web.py'), folder,
                                     '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (data) => {
      const match = /http:\/\/[^ ]+\//.exec(String(data));
      if (match) resolve({ server, url: match[0] });
    });
    server.on('exit', (code) => reject(new Error('the server ended with ' + code)));
  });
}

async function started(page) {
  await page.waitForFunction(() => window.Module && (Module.started || Module.failure),
                             null, { timeout: 20000 });
  const failure = await page.evaluate(() => Module.failure);
  if (failure) throw new Error('the game did not start: ' + failure);
}

const texts = (page) => page.evaluate(() => Module.drawnTexts.slice());

async function untilText(page, wanted, what) {
  try {
    await page.waitForFunction((text) => Module.drawnTexts.includes(text), wanted,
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

// Opens the second level as a player who finished the first, draws the 3's path with a
// finger and reloads: the saved game must bring the path back. `setUp` runs in the page
// before it loads, with `failPuts` store writes after the drag failing.
async function drawAndReload(browser, url, setUp, failPuts = 0) {
  const context = await browser.newContext(phone);
  if (setUp) await context.addInitScript(setUp);
  const page = await context.newPage();
  await page.goto(url + '?' + level);
  await started(page);
  await storeInt(page, 'Classic5Done', 1);
  await page.reload();
  await started(page);
  await untilText(page, '0/5', 'before the drag');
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

const checks = {
  async 'the page loads and shows the play screen'(browser, url) {
    const context = await browser.newContext(phone);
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

  async 'a browser that refuses storage is told to the player, and the game plays'(browser, url) {
    const context = await browser.newContext(phone);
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

  async 'after its first load the page plays offline'(browser, url) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(500);  // the worker's copies are stored
    await context.setOffline(true);
    await page.reload();
    await started(page);
    await untilText(page, 'Paths:', 'offline');
    await context.close();
  },

  async 'a Russian browser shows Russian texts'(browser, url) {
    const context = await browser.newContext({ ...phone, locale: 'ru-RU' });
    const page = await context.newPage();
    await page.goto(url + '?level=Classic5,3');
    await started(page);
    await page.waitForFunction(() => Module.drawnTexts.some((t) => /[А-Яа-яЁё]/.test(t)), null,
                               { timeout: 5000 })
      .catch(async () => { throw new Error('no Cyrillic among ' + JSON.stringify(await texts(page))); });
    const shown = await texts(page);
    if (shown.includes('Moves:')) throw new Error('English texts shown too: ' + JSON.stringify(shown));
    await context.close();
  },

  async 'the play screen looks like the desktop screenshot of the same moment'(browser, url) {
    if (!nativeShot || !fs.existsSync(nativeShot)) throw new Error('no native screenshot ' + nativeShot);
    const context = await browser.newContext(phone);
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
  const { server, url } = await serve(webDir);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium',
                                          args: ['--no-sandbox', '--disable-gpu'] });
  let failed = 0;
  for (const [name, check] of Object.entries(checks)) {
    const started = Date.now();
    try {
      await check(browser, url);
      console.log(`ok   ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${name}: ${error.message}`);
    }
  }
  await browser.close();
  server.kill();
  const total = Object.keys(checks).length;
  console.log(`checks: ${total - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((error) => {
  console.log('FAIL ' + error.stack);
  process.exit(1);
});
