// A phone held upright in headless chromium: opening the game, real touches at game-screen
// points, screenshots read back, and the game's own report (brewmire.inspect()).
import fs from 'node:fs';
import path from 'node:path';

// 390 x 844 CSS pixels at twice the pixel density, touch only.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, mobile: true };
// The phone the budgets are measured on: a larger, denser screen (412 x 915 at 2.6), whose
// canvas has half as many pixels again to draw.
export const MEASURED_PHONE = { width: 412, height: 915, deviceScaleFactor: 2.6, mobile: true };

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
export const expect = (cond, message) => { if (!cond) throw new Error(message); };
export const orderLine = (l) => /\[info\] New Order .* Need /.test(l);

// Keeps the page's audio contexts where a check can see their state.
const WATCH_AUDIO = `
  window.audioContextsSeen = [];
  const Original = window.AudioContext;
  window.AudioContext = function (...args) { const c = new Original(...args); window.audioContextsSeen.push(c); return c; };
  window.AudioContext.prototype = Original.prototype;`;

// A new tab with the phone's screen, at base + query; resolves once the first frame is up.
// screen: other metrics (a phone held sideways).
// init: a script of the check's own, run before the page's (standing in for what the page
// cannot reach here, such as the phone's share sheet).
// console: whether the page's console lines come to page.console. A page whose console is
// watched pays for each line (the game logs every order): timed runs go without.
export async function openGame(browser, url, { screen = PHONE, waitForFrame = true, init = '', beforeNavigate, console = true } = {}) {
  const page = await browser.newPage();
  if (console) await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: WATCH_AUDIO + init });
  await page.send('Emulation.setDeviceMetricsOverride', screen);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
  page.screen = screen;
  if (beforeNavigate) await beforeNavigate(page);
  await page.send('Page.navigate', { url });
  if (waitForFrame) await waitForFirstFrame(page);
  return page;
}

export const waitForFirstFrame = (page) =>
  page.waitFor('window.brewmire && window.brewmire.firstFrameMs', 30000, 'the first frame');

export const inspect = (page) => page.eval('window.brewmire.inspect()');

// Saves a screenshot into dir and reads it back with the page's own image decoder:
// the share of lit pixels and the number of distinct colours, of the whole picture or of
// a region of it ({ x, y, width, height } in CSS pixels).
export async function screenshot(page, dir, name, region = null) {
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(path.join(dir, name), Buffer.from(data, 'base64'));
  return page.eval(`(async () => {
    const img = new Image();
    img.src = 'data:image/png;base64,${data}';
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const k = img.width / innerWidth, r = ${JSON.stringify(region)} || { x: 0, y: 0, width: innerWidth, height: innerHeight };
    const d = g.getImageData(Math.round(r.x * k), Math.round(r.y * k), Math.max(1, Math.round(r.width * k)),
                             Math.max(1, Math.round(r.height * k))).data;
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
// placed the way the page places the canvas and the game letterboxes itself into it.
export async function tap(page, x, y) {
  const box = await page.eval(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
    return [r.x, r.y, r.width, r.height]; })()`);
  const [left, top, width, height] = box;
  const s = Math.min(width / 1080, height / 1920);
  const cx = left + (width - 1080 * s) / 2 + x * s;
  const cy = top + (height - 1920 * s) / 2 + (1920 - y) * s;
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: cx, y: cy, id: 1 }] });
  await sleep(60);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Taps a pressable area and checks that exactly that one press reached it.
export async function tapAndSee(page, area) {
  const before = await inspect(page);
  await tap(page, area.x, area.y);
  await page.waitFor(`window.brewmire.inspect().presses > ${before.presses}`, 3000, `the tap on ${area.path}`);
  await sleep(300);
  const after = await inspect(page);
  expect(after.presses === before.presses + 1,
    `one tap gave ${after.presses - before.presses} presses (the made-up click must be dropped)`);
  expect(after.lastPressed === area.path, `the tap hit "${after.lastPressed}", not "${area.path}"`);
}

// The topmost pressable area whose path matches, once there is one.
export async function waitForArea(page, pattern, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const area = (await inspect(page)).hitAreas.find((a) => a.topmost && pattern.test(a.path));
    if (area) return area;
    expect(Date.now() < end, `no ${what} to tap within ${timeoutMs / 1000} s`);
    await sleep(100);
  }
}

// Closes the first order's popup with a tap on its close control, then waits for conveyor
// items well inside the screen; returns them, freshly placed.
export async function tappableConveyor(page) {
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

// The state names of the page's audio contexts, joined ("running,running").
export const audioStates = (page) => page.eval('window.audioContextsSeen.map((c) => c.state).join()');

// Median, p95, p99 and worst of a set of game ticks (ms), sorted in place.
export function tickFigures(ticks) {
  ticks.sort((a, b) => a - b);
  const at = (q) => +ticks[Math.min(ticks.length - 1, Math.floor(ticks.length * q))].toFixed(2);
  return { median: at(0.5), p95: at(0.95), p99: at(0.99), worst: +ticks[ticks.length - 1].toFixed(2) };
}

// The game's tick (ms of the page's time inside the game per animation frame) over
// `seconds` (the page keeps the last 600 ticks) of a seeded autoplay's game, with the CPU
// slowed `rate` times (chromium's throttling); the scene's own start is left out (counted in
// the page's frames, not the game's fixed steps, of which a slow page runs several a frame).
// Nobody watches its console, as on a player's phone.
export async function measureTicks(browser, base, { rate = 1, seconds = 10 } = {}) {
  const page = await openGame(browser, `${base}/?scene=Game&seed=7&autoplay=1`, { screen: MEASURED_PHONE, console: false });
  try {
    await page.send('Emulation.setCPUThrottlingRate', { rate });
    await sleep(2000);
    const from = (await inspect(page)).ticks;
    await sleep(seconds * 1000);
    const seen = await inspect(page);
    const n = Math.min(seen.tickMs.length, seen.ticks - from);
    if (n <= 0) throw new Error(`the game did not move in ${seconds} s at CPU ${rate}x`);
    return { ...tickFigures(seen.tickMs.slice(-n)), frames: n, rate };
  } finally {
    await page.send('Emulation.setCPUThrottlingRate', { rate: 1 }).catch(() => {});
    await page.close();
  }
}
