// The browser test: serves the browser build, plays it in headless chromium over the
// DevTools protocol, and checks what a player on a phone would see and do.
//   node web/tools/browser-test.mjs --dir build/web --out build/web-test
// Screenshots, the logs and the measured budgets are kept in the --out folder.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { Browser } from './cdp.mjs';
import { serve } from './serve.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
};
const dir = arg('--dir', 'build/web');
const out = arg('--out', 'build/web-test');
fs.mkdirSync(out, { recursive: true });

// A phone held upright: 390 x 844 CSS pixels at twice the pixel density, touch only.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, mobile: true };
// Seeded autoplay orders compared with the desktop build, and the game time that covers them.
const COMPARED_ORDERS = 20;
const REPLAY_SECONDS = 120;

const results = [];
const budgets = {};
async function check(name, body) {
  const started = Date.now();
  try {
    const note = await body();
    results.push({ name, ok: true });
    console.log(`PASS ${name}${note ? ' — ' + note : ''} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (err) {
    results.push({ name, ok: false });
    console.log(`FAIL ${name}: ${err.message}`);
  }
}
const expect = (cond, message) => { if (!cond) throw new Error(message); };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const orderLine = (l) => /\[info\] New Order .* Need /.test(l);

async function openGame(browser, query) {
  const page = await browser.newPage();
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  // Keeps the page's audio contexts where the test can see their state.
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: `
    window.audioContextsSeen = [];
    const Original = window.AudioContext;
    window.AudioContext = function (...args) { const c = new Original(...args); window.audioContextsSeen.push(c); return c; };
    window.AudioContext.prototype = Original.prototype;` });
  await page.send('Emulation.setDeviceMetricsOverride', PHONE);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  await page.send('Page.navigate', { url: `${base}/${query}` });
  await page.waitFor('window.brewmire && window.brewmire.firstFrameMs', 30000, 'the first frame');
  return page;
}

async function screenshot(page, name) {
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(path.join(out, name), Buffer.from(data, 'base64'));
  // The page's own image decoder reads it back: share of lit pixels and distinct colours.
  return page.eval(`(async () => {
    const img = new Image();
    img.src = 'data:image/png;base64,${data}';
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let lit = 0, seen = 0;
    const colours = new Set();
    for (let i = 0; i < d.length; i += 4 * 5, ++seen) {
      if (d[i] + d[i + 1] + d[i + 2] > 40) ++lit;
      colours.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | d[i + 2] >> 4);
    }
    return { lit: lit / seen, colours: colours.size };
  })()`);
}

// A real touch (press and release) at a point of the game's 1080 x 1920 screen (y up),
// placed the way the game letterboxes it into the canvas.
async function tap(page, x, y) {
  const s = Math.min(PHONE.width / 1080, PHONE.height / 1920);
  const cx = (PHONE.width - 1080 * s) / 2 + x * s;
  const cy = (PHONE.height - 1920 * s) / 2 + (1920 - y) * s;
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: cx, y: cy, id: 1 }] });
  await sleep(60);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const inspect = (page) => page.eval('window.brewmire.inspect()');

async function tapAndSee(page, area) {
  const before = await inspect(page);
  await tap(page, area.x, area.y);
  await page.waitFor(`window.brewmire.inspect().presses > ${before.presses}`, 3000, `the tap on ${area.path}`);
  await sleep(300);
  const after = await inspect(page);
  expect(after.presses === before.presses + 1,
    `one tap gave ${after.presses - before.presses} presses (the made-up click must be dropped)`);
  expect(after.lastPressed === area.path, `the tap hit "${after.lastPressed}", not "${area.path}"`);
}

// Closes the first order's popup with a tap on its close control, then waits for conveyor
// items well inside the screen; returns them, freshly placed.
async function tappableConveyor(page) {
  const end = Date.now() + 20000;
  for (;;) {
    expect(Date.now() < end, 'no item on the conveyor could be tapped within 20 s');
    const areas = (await inspect(page)).hitAreas.filter((a) => a.topmost);
    const close = areas.find((a) => /^Popups\/.*Close$/.test(a.path));
    if (close) await tapAndSee(page, close);
    const items = areas.filter((a) => /Ingredient/.test(a.path) && a.x > 200 && a.x < 880);
    if (!close && items.length) return items;
    await sleep(100);
  }
}

function desktopBinary() {
  const candidates = [process.env.BREWMIRE_DESKTOP, 'build/test/brewmire', 'build/release/brewmire'];
  return candidates.find((f) => f && fs.existsSync(f));
}

// The order and difficulty lines of a log, up to (not including) order number `count + 1`.
function orderLines(lines, count) {
  const kept = [];
  let orders = 0;
  for (const l of lines) {
    if (!/\[info\] (New Order|Total Roulette|Selected from|Calculate currentChance)/.test(l)) continue;
    if (orderLine(l) && ++orders > count) break;
    kept.push(l.trim());
  }
  return { kept, orders: Math.min(orders, count) };
}

function gzipSizes() {
  const files = fs.readdirSync(dir).filter((f) => fs.statSync(path.join(dir, f)).isFile());
  const sizes = {};
  for (const f of files) {
    const body = fs.readFileSync(path.join(dir, f));
    sizes[f] = { bytes: body.length, gzipped: zlib.gzipSync(body, { level: 9 }).length };
  }
  return sizes;
}

// ---------------------------------------------------------------------------------------

expect(fs.existsSync(path.join(dir, 'index.html')), `no browser build in ${dir}: run make web`);
const server = await serve({ dir, port: 0 });
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await Browser.launch({ binary: process.env.CHROMIUM || 'chromium' });
let firstTab = null;
let touchTab = null;

try {
  await check('the page reaches the game', async () => {
    // The whole loop a player walks: splash, menu, game.
    firstTab = await openGame(browser, '?seed=7&autoplay=1');
    budgets.firstFrameMs = Math.round(await firstTab.eval('window.brewmire.firstFrameMs'));
    await firstTab.waitForConsole((c) => c.some((l) => l.includes('started (seed 7)')), 10000, 'the scene to start');
    return `first frame ${budgets.firstFrameMs} ms after navigation`;
  });

  await check('a seeded autoplay plays orders', async () => {
    expect(firstTab, 'no page');
    await firstTab.waitForConsole((c) => c.filter(orderLine).length >= 3, 60000, 'three orders');
    const ticks = (await inspect(firstTab)).tickMs.slice().sort((a, b) => a - b);
    budgets.frameMs = {
      median: +ticks[Math.floor(ticks.length / 2)].toFixed(2),
      p95: +ticks[Math.floor(ticks.length * 0.95)].toFixed(2),
      max: +ticks[ticks.length - 1].toFixed(2),
      frames: ticks.length,
    };
    // The whole frame as the page sees it (the GPU's share included): animation frame gaps.
    const gaps = await firstTab.eval(`new Promise((done) => {
      const t = [];
      const step = (now) => { t.push(now); if (t.length < 121) requestAnimationFrame(step); else done(t); };
      requestAnimationFrame(step);
    })`);
    const d = gaps.slice(1).map((v, i) => v - gaps[i]).sort((a, b) => a - b);
    budgets.animationFrameMs = { median: +d[d.length >> 1].toFixed(2), p95: +d[Math.floor(d.length * 0.95)].toFixed(2) };
    return `${firstTab.console.filter(orderLine).length} orders; game ${budgets.frameMs.median} ms median, ` +
      `${budgets.frameMs.p95} ms p95 a frame; animation frames ${budgets.animationFrameMs.median} ms apart`;
  });

  await check('a screenshot of the game is not blank', async () => {
    expect(firstTab, 'no page');
    const seen = await screenshot(firstTab, 'autoplay.png');
    expect(seen.lit > 0.4 && seen.colours > 60, `only ${Math.round(seen.lit * 100)} % lit, ${seen.colours} colours`);
    return `${Math.round(seen.lit * 100)} % lit, ${seen.colours} colours (autoplay.png)`;
  });

  await check('the save survives closing the tab', async () => {
    expect(firstTab, 'no page');
    expect(firstTab.console.some((l) => l.includes('No Load file detected')), 'a fresh browser had a save already');
    await firstTab.waitForConsole((c) => c.some((l) => l.includes('stored in IndexedDB')), 10000, 'the save to be stored');
    fs.writeFileSync(path.join(out, 'autoplay.log'), firstTab.console.join('\n') + '\n');
    await firstTab.close();
    firstTab = null;
    touchTab = await openGame(browser, '?scene=Game&seed=7');
    await touchTab.waitForConsole((c) => c.some((l) => l.includes('_loadPlayerProgress()')), 10000, 'the save to load');
    expect(!touchTab.console.some((l) => l.includes('No Load file detected')), 'the new tab found no save');
    expect(!touchTab.console.some((l) => /\[(error|warning)\].*(progress|save)/i.test(l)), 'the save did not read back cleanly');
  });

  // Each tap gets a game of its own: one wrong ingredient (or a timer run out) ends a game,
  // and its game-over screen would take the next tap.
  await check('a touch on the take button registers', async () => {
    expect(touchTab, 'no page');
    await tappableConveyor(touchTab);
    const take = (await inspect(touchTab)).hitAreas.find((a) => a.topmost && /Take/.test(a.path));
    expect(take, 'no take button to tap');
    await tapAndSee(touchTab, take);
    fs.writeFileSync(path.join(out, 'take.log'), touchTab.console.join('\n') + '\n');
    return take.path;
  });

  await check('a touch on a conveyor item registers', async () => {
    const page = await openGame(browser, '?scene=Game&seed=7');
    const item = (await tappableConveyor(page))[0];
    await tapAndSee(page, item);
    await screenshot(page, 'touch.png');
    fs.writeFileSync(path.join(out, 'touch.log'), page.console.join('\n') + '\n');
    await page.close();
    return `${item.path} at x ${Math.round(item.x)} (touch.png)`;
  });

  await check('the sound starts with the first tap', async () => {
    // A browser that, like a player's, holds sound back until a gesture.
    const strict = await Browser.launch({ binary: process.env.CHROMIUM || 'chromium', soundWithoutGesture: false });
    try {
      const page = await openGame(strict, '?scene=Game&seed=7');
      const states = () => page.eval('window.audioContextsSeen.map((c) => c.state).join()');
      const before = await states();
      expect(before === 'suspended', `before any tap the sound is "${before}", not one suspended context`);
      await tap(page, 540, 1100);
      await page.waitFor(`window.audioContextsSeen.every((c) => c.state === 'running')`, 5000, 'the sound to start');
    } finally {
      await strict.close();
    }
  });

  await check(`seed 7 gives the desktop's first ${COMPARED_ORDERS} orders`, async () => {
    const desktop = desktopBinary();
    if (!desktop) return 'skipped: no desktop build to compare with (make build)';
    // Both start from no save at all: what a save holds changes how a seeded game goes.
    const fresh = await Browser.launch({ binary: process.env.CHROMIUM || 'chromium' });
    let web;
    try {
      const page = await openGame(fresh, `?headless=1&autoplay=1&seed=7&seconds=${REPLAY_SECONDS}`);
      await page.waitFor('window.brewmire.ended', 90000, 'the replay to end');
      web = orderLines(page.console, COMPARED_ORDERS);
    } finally {
      await fresh.close();
    }
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'brewmire-replay-'));
    // The game logs to stderr.
    const run = spawnSync(desktop, ['--headless', '--autoplay', '--seed', '7', '--seconds', String(REPLAY_SECONDS)],
      { encoding: 'utf8', env: { ...process.env, BREWMIRE_DATA_DIR: data, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
    fs.rmSync(data, { recursive: true, force: true });
    const log = (run.stderr || '') + (run.stdout || '');
    const desk = orderLines(log.split('\n'), COMPARED_ORDERS);
    fs.writeFileSync(path.join(out, 'orders-browser.log'), web.kept.join('\n') + '\n');
    fs.writeFileSync(path.join(out, 'orders-desktop.log'), desk.kept.join('\n') + '\n');
    expect(desk.orders === COMPARED_ORDERS, `the desktop run reached only ${desk.orders} orders`);
    const n = Math.max(web.kept.length, desk.kept.length);
    for (let i = 0; i < n; ++i)
      expect(web.kept[i] === desk.kept[i], `line ${i + 1} differs: browser "${web.kept[i]}", desktop "${desk.kept[i]}"`);
    return `${desk.kept.length} lines alike`;
  });
} finally {
  if (firstTab) fs.writeFileSync(path.join(out, 'autoplay.log'), firstTab.console.join('\n') + '\n');
  await browser.close();
  server.close();
}

budgets.transfer = gzipSizes();
budgets.transferGzippedTotal = Object.values(budgets.transfer).reduce((s, f) => s + f.gzipped, 0);
fs.writeFileSync(path.join(out, 'budgets.json'), JSON.stringify(budgets, null, 2) + '\n');
console.log(`Budgets (${path.join(out, 'budgets.json')}): transfer ${(budgets.transferGzippedTotal / 1e6).toFixed(2)} MB gzipped, ` +
  `first frame ${budgets.firstFrameMs ?? '?'} ms, frame ${budgets.frameMs ? budgets.frameMs.median + ' ms median' : '?'}`);
const failed = results.filter((r) => !r.ok).length;
console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
