// How the web page loads for a phone on a mobile network: headless Chromium at 390x844 and
// DPR 3, the site served by scripts/serve-web.py, which paces its answers like the network
// (browser-side throttling misses the service worker's own fetches). For each network: the
// page's splash, the first frame and the menu on a first visit and on a repeat visit, the
// bytes sent, the longest main-thread tasks, and the steps of the repeat visit's start as the
// page marks them. Then, on localhost: a start with the server stopped, the first entry into
// each screen in a page of its own, screens and pop-ups entered by taps as a player enters
// them, and the analysis of the heaviest levels in the page next to the native program. Run
// by hand, not a test: figures vary from machine to machine.
//
// node bench/web/page-bench.js SITE_DIR [--levels-tool PATH] [--networks localhost,fast3g,slow3g]
// (playwright-core on NODE_PATH; scripts/bench-web.sh sets everything up)
'use strict';
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const path = require('path');
const fs = require('fs');
const { serve } = require('../../tests/web/site-server');

const NETWORKS = {
  localhost: { latency: 0, rate: 0 },
  fast3g: { latency: 150, rate: 1600 },
  slow3g: { latency: 400, rate: 400 },
};
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true,
                isMobile: true };
const screens = [['menu', '?scene=menu'], ['map', '?scene=map'], ['levels', '?scene=levels'],
                 ['game', '?level=Classic8,145']];

function options() {
  const args = process.argv.slice(2);
  const result = { site: null, levelsTool: null, networks: Object.keys(NETWORKS) };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--levels-tool') result.levelsTool = args[++i];
    else if (args[i] === '--networks') result.networks = args[++i].split(',');
    else result.site = args[i];
  }
  if (!result.site || result.networks.some((n) => !NETWORKS[n])) {
    console.error('usage: node page-bench.js SITE_DIR [--levels-tool PATH] ' +
                  '[--networks localhost,fast3g,slow3g]');
    process.exit(2);
  }
  return result;
}

// Long tasks of the main thread, from the page's first moment on.
function watchTasks() {
  window.benchTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      window.benchTasks.push({ start: entry.startTime, duration: entry.duration });
    }
  }).observe({ type: 'longtask', buffered: true });
}

// Times since the page's navigation began, in ms: its first paint (the splash), the game's
// first frame, and the first frame that shows the menu's play button.
async function visit(page, url, timeout) {
  await page.goto(url, { waitUntil: 'commit', timeout });
  const firstFrame = await page.waitForFunction(() => {
    if (window.Module && Module.failure) return 'failed: ' + Module.failure;
    return window.Module && Module.startedAt ? Module.startedAt : false;
  }, null, { timeout, polling: 'raf' }).then((handle) => handle.jsonValue());
  if (typeof firstFrame === 'string') throw new Error(firstFrame);
  const menu = await page.waitForFunction(() => {
    Module.recordSprites = true;
    const drawn = Module.drawnSprites || [];
    return drawn.some((s) => s.sprite === 'btn_play') ? performance.now() : false;
  }, null, { timeout, polling: 'raf' }).then((handle) => handle.jsonValue());
  const { splash, steps } = await page.evaluate(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    const navigation = performance.getEntriesByType('navigation')[0];
    const marks = { 'page in': navigation ? navigation.responseEnd : null };
    for (const entry of performance.getEntriesByType('mark')) {
      if (entry.name.startsWith('corvela:')) marks[entry.name.slice(8)] = entry.startTime;
    }
    return { splash: paint ? paint.startTime : null, steps: marks };
  });
  steps.menu = menu;
  return { splash, firstFrame, menu, steps };
}

// The steps of a start, in the order they come, as the page marks them.
const STEPS = ['page in', 'wasm compiled', 'data in', 'script runs', 'wasm instantiated', 'main',
               'game made', 'first drawing', 'first whole frame', 'menu'];

// The longest task before the first whole frame (making the game, loading its scene), the one
// that drew it, and the longest of those after it, with how many of them were over 50 ms.
async function tasks(page, firstFrame) {
  const all = await page.evaluate(() => window.benchTasks.slice());
  const holding = all.filter((t) => t.start <= firstFrame && t.start + t.duration >= firstFrame);
  const after = all.filter((t) => t.start > firstFrame);
  const longest = (list) => list.reduce((most, t) => Math.max(most, t.duration), 0);
  return { start: longest(all.filter((t) => t.start <= firstFrame)),
           firstFrameTask: longest(holding), afterFirstFrame: longest(after),
           overLimit: after.filter((t) => t.duration > 50).length };
}

const sum = (requests) => requests.reduce((total, r) => total + r.bytes, 0);

async function quiet(site, milliseconds, limit) {
  const end = Date.now() + limit;
  for (;;) {
    const last = site.requests.length ? site.requests[site.requests.length - 1].at : 0;
    if (Date.now() - last >= milliseconds || Date.now() > end) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

async function network(browser, siteDir, name) {
  const settings = NETWORKS[name];
  // A page of no site first, so that the browser's own start-up is not counted.
  const blank = await browser.newPage();
  await blank.close();
  const site = await serve(siteDir, { network: settings });
  const timeout = 120000;
  const context = await browser.newContext(phone);
  await context.addInitScript(watchTasks);
  const rows = [];
  let page = await context.newPage();
  const first = await visit(page, site.url, timeout);
  const toMenu = sum(site.requests);
  const firstTasks = await tasks(page, first.firstFrame);
  // The worker sets up after the first frame and fills its cache; then the network goes quiet.
  await page.evaluate(() => ('serviceWorker' in navigator ? navigator.serviceWorker.ready : null))
    .catch(() => {});
  await quiet(site, 2000, timeout);
  rows.push({ network: name, visit: 'first', ...first, ...firstTasks,
              bytesToMenu: toMenu, bytesInAll: sum(site.requests) });
  await page.close();
  const from = site.requests.length;
  page = await context.newPage();
  const repeat = await visit(page, site.url, timeout);
  const repeatTasks = await tasks(page, repeat.firstFrame);
  await quiet(site, 1000, timeout);
  rows.push({ network: name, visit: 'repeat', ...repeat, ...repeatTasks,
              bytesToMenu: sum(site.requests.slice(from)), bytesInAll: sum(site.requests.slice(from)) });
  await page.close();
  if (name === 'localhost') {
    site.server.kill();
    await site.stopped;
    page = await context.newPage();
    const offline = await visit(page, site.url, 20000).catch((error) => ({ error: error.message }));
    if (!offline.error) Object.assign(offline, await tasks(page, offline.firstFrame));
    rows.push({ network: 'server stopped', visit: 'repeat', ...offline, bytesToMenu: 0,
                bytesInAll: 0 });
    await page.close();
  } else {
    site.server.kill();
  }
  await context.close();
  return rows;
}

// A local site whose files one visit has already put in the browser's cache, and a phone
// context that watches main-thread tasks.
async function cachedSite(browser, siteDir) {
  const site = await serve(siteDir, { network: NETWORKS.localhost });
  const context = await browser.newContext(phone);
  await context.addInitScript(watchTasks);
  const warm = await context.newPage();
  await visit(warm, site.url, 30000);
  await warm.close();
  return { site, context };
}

// The first entry into each screen, each in a page of its own on a cached site.
async function screenEntries(browser, siteDir) {
  const { site, context } = await cachedSite(browser, siteDir);
  const rows = [];
  for (const [name, address] of screens) {
    const page = await context.newPage();
    await page.goto(site.url + address);
    const firstFrame = await page.waitForFunction(() => (window.Module && Module.startedAt),
                                                  null, { polling: 'raf', timeout: 30000 })
      .then((handle) => handle.jsonValue());
    await page.waitForTimeout(3000);
    rows.push({ screen: name, ...(await tasks(page, firstFrame)) });
    await page.close();
  }
  await context.close();
  site.server.kill();
  return rows;
}

// Taps the centre of the largest sprite of that name in the frame shown.
async function tapSprite(page, cdp, name) {
  await page.evaluate(() => { Module.recordSprites = true; Module.redraw(); });
  await page.waitForTimeout(100);
  const box = await page.evaluate((wanted) => (Module.drawnSprites || [])
    .filter((s) => s.sprite === wanted)
    .sort((a, b) => b.width * b.height - a.width * a.height)[0], name);
  if (!box) return false;
  const ratio = phone.deviceScaleFactor;
  const point = { x: (box.x + box.width / 2) / ratio, y: (box.y + box.height / 2) / ratio, id: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  return true;
}

// Screens and pop-ups entered as a player enters them, each walk in a page of its own on a
// cached site: the longest main-thread task from the tap (or the first frame) to 2.5 s after.
const WALKS = [
  ['', [[null, 'menu, from the splash'], ['btn_play', 'the menu\'s play button']]],
  ['?scene=menu', [['btn_settings', 'settings pop-up']]],
  ['?scene=map', [['btn_hint', 'hint panel'], ['button', 'video stand-in']]],
  ['?scene=map', [['pack_classic', 'a pack on the map']]],
];

async function popUps(browser, siteDir) {
  const { site, context } = await cachedSite(browser, siteDir);
  const rows = [];
  for (const [address, taps] of WALKS) {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await page.goto(site.url + address);
    await page.waitForFunction(() => window.Module && Module.startedAt, null, { timeout: 30000 });
    for (const [sprite, what] of taps) {
      const from = sprite ? await page.evaluate(() => performance.now())
                          : await page.evaluate(() => Module.startedAt);
      if (sprite) await page.waitForTimeout(1500);  // the screen settles first
      if (sprite && !(await tapSprite(page, cdp, sprite))) {
        rows.push({ what, longest: undefined });
        continue;
      }
      const tapped = await page.evaluate(() => performance.now());
      await page.waitForTimeout(2500);
      const all = await page.evaluate(() => window.benchTasks.slice());
      const within = all.filter((t) => t.start >= (sprite ? tapped : from));
      rows.push({ what, longest: within.reduce((most, t) => Math.max(most, t.duration), 0),
                  over: within.filter((t) => t.duration > 50).length });
    }
    await page.close();
  }
  await context.close();
  site.server.kill();
  return rows;
}

// The heaviest levels by the native tool's own check, then each in the page and natively.
async function analysis(browser, siteDir, tool, levelsDir) {
  if (!tool || !fs.existsSync(tool)) return { skipped: 'no native levels tool (--levels-tool)' };
  const listing = execFileSync(tool, ['check', levelsDir], { encoding: 'utf8', maxBuffer: 1 << 24 });
  const timed = [];
  for (const line of listing.split('\n')) {
    const match = /([A-Za-z]+\d)\/(\d+)-(\d+): .* ([\d.]+) ms/.exec(line);
    if (match) timed.push({ pack: match[1], diff: Number(match[2]), level: Number(match[3]),
                            ms: Number(match[4]) });
  }
  // The check runs levels side by side, so its times only shortlist: each candidate is timed
  // again alone. Classic8 level 145 is always among them, as the one named for the target.
  timed.sort((a, b) => b.ms - a.ms);
  const shortlist = timed.slice(0, 6);
  const named = timed.find((t) => t.pack === 'Classic8' && t.level === 145);
  if (named && !shortlist.includes(named)) shortlist.push(named);
  // The fastest of a few runs: on a shared machine the others measure its other work.
  const fastest = (values) => Math.min(...values);
  for (const level of shortlist) {
    const native = [];
    for (let i = 0; i < 5; ++i) {
      const file = path.join(levelsDir, level.pack, `${level.diff}-${level.level}`);
      const out = JSON.parse(execFileSync(tool, ['solve', file, '--json'], { encoding: 'utf8' }));
      native.push(out.candidatesMs + out.searchMs);
    }
    level.nativeMs = fastest(native);
  }
  shortlist.sort((a, b) => b.nativeMs - a.nativeMs);
  const heaviest = shortlist.slice(0, 3);
  if (named && !heaviest.includes(named)) heaviest.push(named);
  const site = await serve(siteDir, { network: NETWORKS.localhost });
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(site.url + '?scene=menu');
  await page.waitForFunction(() => window.Module && Module.started, null, { timeout: 30000 });
  const rows = [];
  for (const level of heaviest) {
    const inPage = await page.evaluate(([diff, number]) => {
      if (!Module._corvela_web_time_analysis) return null;
      const runs = [];
      for (let i = 0; i < 6; ++i) runs.push(Module._corvela_web_time_analysis(diff, number));
      return runs;
    }, [level.diff, level.level]);
    rows.push({ level: `${level.pack} ${level.level}`, pageFirstMs: inPage ? inPage[0] : null,
                pageMs: inPage ? fastest(inPage.slice(1)) : null, nativeMs: level.nativeMs });
  }
  await context.close();
  site.server.kill();
  return rows;
}

const ms = (value) => (value === null || value === undefined ? '–' : `${(value / 1000).toFixed(2)} s`);
const task = (value) => (value === undefined ? '–' : `${Math.round(value)} ms`);
const fine = (value) => (value === null || value === undefined ? '–' : `${value.toFixed(1)} ms`);
const kb = (bytes) => `${Math.round(bytes / 1024)} KB`;

(async () => {
  const settings = options();
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
  console.log('| network | visit | splash | first frame | menu | longest task to first frame | '
              + 'first-frame task | longest after | bytes to menu | bytes in all |');
  console.log('|---|---|---|---|---|---|---|---|---|---|');
  const starts = [];
  for (const name of settings.networks) {
    for (const row of await network(browser, settings.site, name)) {
      if (row.visit === 'repeat' && row.steps) starts.push(row);
      if (row.error) {
        console.log(`| ${row.network} | ${row.visit} | failed: ${row.error} |`);
        continue;
      }
      console.log(`| ${row.network} | ${row.visit} | ${ms(row.splash)} | ${ms(row.firstFrame)} | ` +
                  `${ms(row.menu)} | ${task(row.start)} | ${task(row.firstFrameTask)} | ` +
                  `${task(row.afterFirstFrame)} | ${kb(row.bytesToMenu)} | ${kb(row.bytesInAll)} |`);
    }
  }
  console.log('\n| start of a repeat visit, ms from the navigation | ' + STEPS.join(' | ') + ' |');
  console.log('|---|' + STEPS.map(() => '---|').join(''));
  for (const row of starts) {
    console.log(`| ${row.network} | ` +
                STEPS.map((step) => (row.steps[step] == null ? '–' : Math.round(row.steps[step])))
                  .join(' | ') + ' |');
  }
  console.log('\n| first entry (own page, cached) | longest task before its first frame | ' +
              'first-frame task | longest in the 3 s after | tasks over 50 ms after |');
  console.log('|---|---|---|---|---|');
  for (const row of await screenEntries(browser, settings.site)) {
    console.log(`| ${row.screen} | ${task(row.start)} | ${task(row.firstFrameTask)} | ` +
                `${task(row.afterFirstFrame)} | ${row.overLimit} |`);
  }
  console.log('\n| first entry in play (cached) | longest task, 2.5 s | tasks over 50 ms |');
  console.log('|---|---|---|');
  for (const row of await popUps(browser, settings.site)) {
    console.log(`| ${row.what} | ${task(row.longest)} | ${row.over === undefined ? '–' : row.over} |`);
  }
  const levelsDir = path.join(__dirname, '../../assets/Levels');
  const rows = await analysis(browser, settings.site, settings.levelsTool, levelsDir);
  if (rows.skipped) {
    console.log('\nanalysis: ' + rows.skipped);
  } else {
    console.log('\n| analysis | page, first call | page, fastest of 5 | native, fastest of 5 | page / native |');
    console.log('|---|---|---|---|---|');
    for (const row of rows) {
      const ratio = row.pageMs ? (row.pageMs / row.nativeMs).toFixed(2) + '×' : '–';
      console.log(`| ${row.level} | ${fine(row.pageFirstMs)} | ${fine(row.pageMs)} | ` +
                  `${fine(row.nativeMs)} | ${ratio} |`);
    }
  }
  await browser.close();
})().catch((error) => {
  console.error(error.stack);
  process.exit(1);
});
