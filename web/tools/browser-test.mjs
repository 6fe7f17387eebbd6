// The browser test: serves the browser build, plays it in headless chromium over the
// DevTools protocol, and checks what a player on a phone would see and do.
//   node web/tools/browser-test.mjs --dir build/web --out build/web-test --desktop build/test/brewmire
// Screenshots, the logs and the measured budgets are kept in the --out folder. Each check is
// one function of the test context below; CHECKS lists them in the order they run.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { Browser } from './cdp.mjs';
import { serve } from './serve.mjs';
import {
  MEASURED_PHONE, PHONE, audioStates, expect, inspect, openGame, orderLine, screenshot, sleep, tap, tapAndSee, tappableConveyor,
  waitForArea, waitForFirstFrame, measureTicks, tickFigures,
} from './phone.mjs';

const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
};

// Seeded autoplay orders compared with the desktop build, and the game time that covers them.
const COMPARED_ORDERS = 20;
const REPLAY_SECONDS = 120;
const chromium = () => process.env.CHROMIUM || 'chromium';

// ---------------------------------------------------------------------------------------
// The checks. Each gets the context: { browser, base, out, budgets, desktop, tabs } and
// returns a short note (or nothing); a thrown error fails it. `tabs` carries pages that a
// later check goes on with.

// The whole loop a player walks: splash, menu, game.
async function pageReachesGame(t) {
  t.tabs.autoplay = await openGame(t.browser, `${t.base}/?seed=7&autoplay=1`);
  t.budgets.firstFrameMs = Math.round(await t.tabs.autoplay.eval('window.brewmire.firstFrameMs'));
  await t.tabs.autoplay.waitForConsole((c) => c.some((l) => l.includes('started (seed 7)')), 10000, 'the scene to start');
  return `first frame ${t.budgets.firstFrameMs} ms after navigation`;
}

async function autoplayPlaysOrders(t) {
  const page = t.tabs.autoplay;
  expect(page, 'no page');
  await page.waitForConsole((c) => c.filter(orderLine).length >= 3, 60000, 'three orders');
  const ticks = (await inspect(page)).tickMs;
  t.budgets.frameMs = { ...tickFigures(ticks), frames: ticks.length };
  // The whole frame as the page sees it (the GPU's share included): animation frame gaps.
  const gaps = await page.eval(`new Promise((done) => {
    const t = [];
    const step = (now) => { t.push(now); if (t.length < 121) requestAnimationFrame(step); else done(t); };
    requestAnimationFrame(step);
  })`);
  const d = gaps.slice(1).map((v, i) => v - gaps[i]).sort((a, b) => a - b);
  t.budgets.animationFrameMs = { median: +d[d.length >> 1].toFixed(2), p95: +d[Math.floor(d.length * 0.95)].toFixed(2) };
  // The game's new pictures came from the page's picture worker, which never failed.
  const worker = await page.eval('({ answered: raster.answered, broken: raster.broken })');
  expect(worker.answered > 0 && !worker.broken, `the picture worker answered ${worker.answered} pictures${worker.broken ? ' and failed' : ''}`);
  expect(!page.console.some((l) => l.includes('picture worker failed')), 'the picture worker failed');
  return `${worker.answered} pictures from the worker; ${page.console.filter(orderLine).length} orders; game ${t.budgets.frameMs.median} ms median, ` +
    `${t.budgets.frameMs.p99} ms p99, ${t.budgets.frameMs.worst} ms worst a tick; animation frames ${t.budgets.animationFrameMs.median} ms apart`;
}

// The game's tick over a seeded autoplay's game at CPU 1x and on a phone four times slower
// than this machine (chromium's throttling): measured figures for the budgets, no assert.
async function tickFiguresAtCpu1xAnd4x(t) {
  t.budgets.tickMsCpu1x = await measureTicks(t.browser, t.base, { rate: 1 });
  t.budgets.tickMsCpu4x = await measureTicks(t.browser, t.base, { rate: 4 });
  const [a, b] = [t.budgets.tickMsCpu1x, t.budgets.tickMsCpu4x];
  return `CPU 1x: p99 ${a.p99} ms, worst ${a.worst} ms over ${a.frames} frames (goal 16 / 50); ` +
    `CPU 4x: p99 ${b.p99} ms, worst ${b.worst} ms over ${b.frames} frames (goal 33 / 100)`;
}

async function screenshotNotBlank(t) {
  expect(t.tabs.autoplay, 'no page');
  const seen = await screenshot(t.tabs.autoplay, t.out, 'autoplay.png');
  expect(seen.lit > 0.4 && seen.colours > 60, `only ${Math.round(seen.lit * 100)} % lit, ${seen.colours} colours`);
  return `${Math.round(seen.lit * 100)} % lit, ${seen.colours} colours (autoplay.png)`;
}

async function saveSurvivesClosingTheTab(t) {
  const first = t.tabs.autoplay;
  expect(first, 'no page');
  expect(first.console.some((l) => l.includes('No Load file detected')), 'a fresh browser had a save already');
  await first.waitForConsole((c) => c.some((l) => l.includes('stored in IndexedDB')), 10000, 'the save to be stored');
  fs.writeFileSync(path.join(t.out, 'autoplay.log'), first.console.join('\n') + '\n');
  await first.close();
  t.tabs.autoplay = null;
  const page = t.tabs.touch = await openGame(t.browser, `${t.base}/?scene=Game&seed=7`);
  await page.waitForConsole((c) => c.some((l) => l.includes('_loadPlayerProgress()')), 10000, 'the save to load');
  expect(!page.console.some((l) => l.includes('No Load file detected')), 'the new tab found no save');
  expect(await page.eval(`document.getElementById('kept').classList.contains('hidden')`), 'the not-kept notice is up though the save was kept');
  expect(!page.console.some((l) => /\[(error|warning)\].*(progress|save)/i.test(l)), 'the save did not read back cleanly');
}

// Each tap gets a game of its own: one wrong ingredient (or a timer run out) ends a game,
// and its game-over screen would take the next tap.
async function touchOnTakeButton(t) {
  const page = t.tabs.touch;
  expect(page, 'no page');
  await tappableConveyor(page);
  const take = (await inspect(page)).hitAreas.find((a) => a.topmost && /Take/.test(a.path));
  expect(take, 'no take button to tap');
  await tapAndSee(page, take);
  fs.writeFileSync(path.join(t.out, 'take.log'), page.console.join('\n') + '\n');
  await page.close();
  t.tabs.touch = null;
  return take.path;
}

// The items ride on while the tap is on its way: a tap that met nothing (the item moved
// off under a slow frame, or a late touch ended the game on a wrong one) is tried again in
// a fresh game, up to three times. A tap that met something else fails at once.
async function touchOnConveyorItem(t) {
  for (let attempt = 1; ; ++attempt) {
    const page = await runningGame(t);
    try {
      let item, before = Infinity;
      try {
        item = (await tappableConveyor(page))[0];
        before = (await inspect(page)).presses;
        await tapAndSee(page, item);
      } catch (err) {
        const met = (await inspect(page)).presses > before;
        if (met || attempt === 3) throw err;
        continue;
      }
      await screenshot(page, t.out, 'touch.png');
      fs.writeFileSync(path.join(t.out, 'touch.log'), page.console.join('\n') + '\n');
      return `${item.path} at x ${Math.round(item.x)}, attempt ${attempt} (touch.png)`;
    } finally {
      await page.close();
    }
  }
}

async function soundStartsWithFirstTap(t) {
  // A browser that, like a player's, holds sound back until a gesture.
  const strict = await Browser.launch({ binary: chromium(), soundWithoutGesture: false });
  try {
    const page = await openGame(strict, `${t.base}/?scene=Game&seed=7`);
    const before = await audioStates(page);
    expect(before === 'suspended', `before any tap the sound is "${before}", not one suspended context`);
    await tap(page, 540, 1100);
    await page.waitFor(`window.audioContextsSeen.every((c) => c.state === 'running')`, 5000, 'the sound to start');
  } finally {
    await strict.close();
  }
}

const RESUME = /^Canvas UI\/Pause Panel\/Resume$/;
const resumeShown = async (page) => (await inspect(page)).hitAreas.some((a) => a.topmost && RESUME.test(a.path));
async function waitUntil(test, timeoutMs, what) {
  const end = Date.now() + timeoutMs;
  while (!(await test())) {
    expect(Date.now() < end, `timed out after ${timeoutMs / 1000} s waiting for ${what}`);
    await sleep(100);
  }
}
const storedCount = (page) => page.console.filter((l) => l.includes('stored in IndexedDB')).length;

// A game with an order running and no card open (a new player's first game shows how to
// play first), in a new tab.
async function runningGame(t, browser = t.browser) {
  const page = await openGame(browser, `${t.base}/?scene=Game&seed=7`);
  const cardOpen = async () => (await inspect(page)).hitAreas.some((a) => a.topmost && /^Popups\//.test(a.path));
  do {
    await tappableConveyor(page);
    await sleep(700);
  } while (await cardOpen());
  return page;
}

// Another tab in front hides the page, as another app or the home screen would.
async function hideBehindAnotherTab(t, page) {
  const other = await t.browser.newPage();
  await t.browser.send('Target.activateTarget', { targetId: other.targetId });
  await page.waitFor(`document.visibilityState === 'hidden'`, 5000, 'the page to be hidden');
  return async () => {
    await other.close();
    await t.browser.send('Target.activateTarget', { targetId: page.targetId });
    await page.waitFor(`document.visibilityState === 'visible'`, 5000, 'the page to be shown again');
  };
}

async function leavingPausesAndSilences(t) {
  const page = await runningGame(t);
  expect(!(await resumeShown(page)), 'the pause card is up before the page was left');
  expect(/^(running,?)+$/.test(await audioStates(page)), `the sound is "${await audioStates(page)}" before leaving`);
  const stored = storedCount(page);
  const comeBack = await hideBehindAnotherTab(t, page);
  await page.waitFor(`window.audioContextsSeen.every((c) => c.state === 'suspended')`, 3000, 'the sound to stop');
  await page.waitForConsole(() => storedCount(page) > stored, 3000, 'the save to be stored on leaving');
  const hiddenFrame = (await inspect(page)).frame;
  await sleep(1000);
  expect((await inspect(page)).frame === hiddenFrame, 'the game ran on while the page was hidden');
  await comeBack();
  await waitForArea(page, RESUME, 3000, 'pause card after coming back');
  await page.waitFor(`window.audioContextsSeen.every((c) => c.state === 'running')`, 3000, 'the sound to come back');
  await screenshot(page, t.out, 'back-on-page.png');
  await page.close();
  return 'paused, silent and stored while hidden (back-on-page.png)';
}

// One step back in the tab's history, as the browser's back button or gesture does.
async function goBack(page) {
  const { currentIndex, entries } = await page.send('Page.getNavigationHistory');
  expect(currentIndex > 0, 'no history entry to go back to');
  await page.send('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
  await sleep(500);
}

async function backGesturePausesAndLeavesOnlyFromTheMenu(t) {
  const game = await runningGame(t);
  const started = await game.eval('window.brewmire.firstFrameMs');
  await goBack(game);
  await waitForArea(game, RESUME, 10000, 'pause card after going back');
  await goBack(game);
  await waitUntil(async () => !(await resumeShown(game)), 10000, 'a second back to close the pause card');
  expect(await game.eval('window.brewmire.firstFrameMs') === started, 'going back in a game left or reloaded the page');
  await game.close();

  const menu = await openGame(t.browser, `${t.base}/?scene=${encodeURIComponent('Main Menu')}&seed=7`);
  await sleep(3000);  // the menu's fade from black (slower on a loaded machine)
  // The page's first gesture: a key that does nothing in the game (a tap could press a button).
  for (const type of ['keyDown', 'keyUp']) await menu.send('Input.dispatchKeyEvent', { type, key: 'Shift', code: 'ShiftLeft', windowsVirtualKeyCode: 16 });
  await goBack(menu);
  expect(await menu.eval('!!window.brewmire && !window.brewmire.ended'), 'one back in the menu left the page');
  await goBack(menu);
  await menu.waitFor(`location.href === 'about:blank'`, 5000, 'the second back in the menu to leave the page');
  await menu.close();
  return 'game: pause, then resume; menu: the second back leaves';
}

async function sidewaysShowsTheUprightCard(t) {
  const page = await runningGame(t);
  const shown = `!document.getElementById('upright').classList.contains('hidden')`;
  expect(!(await page.eval(shown)), 'the upright card is up on a phone held upright');
  await page.send('Emulation.setDeviceMetricsOverride', {
    ...PHONE, width: PHONE.height, height: PHONE.width, screenOrientation: { type: 'landscapePrimary', angle: 90 },
  });
  await page.waitFor(shown, 10000, 'the card asking for the phone upright');
  expect(/turn your phone upright/.test(await page.eval(`document.getElementById('upright').textContent`)), 'the card says nothing of turning');
  await screenshot(page, t.out, 'sideways.png');
  await page.send('Emulation.setDeviceMetricsOverride', { ...PHONE, screenOrientation: { type: 'portraitPrimary', angle: 0 } });
  await page.waitFor(`!(${shown})`, 10000, 'the card to go once upright');
  await waitForArea(page, RESUME, 10000, 'pause card once upright');
  await page.close();
  return 'sideways.png';
}

// A copy of the build on a server of its own, which a check may stop (offline) or change
// (a new build deployed) without touching the others'.
async function ownServer(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'brewmire-served-'));
  fs.cpSync(t.dir, dir, { recursive: true });
  const server = await serve({ dir, port: 0 });
  return { dir, server, base: `http://127.0.0.1:${server.address().port}`,
    close: () => { server.close(); server.closeAllConnections?.(); fs.rmSync(dir, { recursive: true, force: true }); } };
}

const workerControls = (page) =>
  page.waitFor('navigator.serviceWorker && navigator.serviceWorker.controller !== null', 30000, 'the service worker to take the page');
const soundsArrived = (page) =>
  page.waitForConsole((c) => c.some((l) => l.includes('every sound and picture has arrived')), 30000, 'the sounds and pictures to arrive');

// What arrived before the game's first frame, by the page's own clock: the server's count is
// taken when the test notices the frame, by when the picture worker (asked for right after
// it) may be on its way too. The server's count stands in where the page keeps no timings.
async function bytesBeforeFirstFrame(page, serverCount) {
  const bytes = await page.eval(`(() => {
    const at = window.brewmire.firstFrameMs;
    const nav = performance.getEntriesByType('navigation')[0];
    if (at == null || !nav || !nav.transferSize) return null;
    let sum = nav.transferSize;
    for (const r of performance.getEntriesByType('resource')) if (r.responseEnd <= at) sum += r.transferSize;
    return sum;
  })()`);
  return bytes ?? serverCount;
}

// What the first visit downloads before its first frame, that the sounds follow and the
// menu's music plays once there, and what a second visit downloads; the figures go into
// the budgets.
async function smallFirstDownloadAndRepeatVisit(t) {
  const own = await ownServer(t);
  const fresh = await Browser.launch({ binary: chromium() });
  try {
    const page = await openGame(fresh, `${own.base}/`, { screen: MEASURED_PHONE });
    t.budgets.firstVisitBytesBeforeFirstFrame = await bytesBeforeFirstFrame(page, own.server.bytesSent);
    t.budgets.firstFrameMsFirstVisit = Math.round(await page.eval('window.brewmire.firstFrameMs'));
    await soundsArrived(page);
    await workerControls(page);
    t.budgets.firstVisitBytes = own.server.bytesSent;
    await sleep(3000);  // the splash and the menu, with their sounds asked for
    const missing = page.console.filter((l) => /Could not find audio file|no audio file/.test(l));
    expect(missing.length === 0, `sounds reported missing while on their way: ${missing[0]}`);
    await page.close();
    const before = own.server.bytesSent;
    const again = await openGame(fresh, `${own.base}/`);
    await sleep(1500);
    t.budgets.repeatVisitBytes = own.server.bytesSent - before;
    await again.close();
  } finally {
    await fresh.close();
    own.close();
  }
  return `first visit: ${t.budgets.firstVisitBytesBeforeFirstFrame} B before the first frame, ` +
    `${t.budgets.firstVisitBytes} B in all; repeat visit: ${t.budgets.repeatVisitBytes} B`;
}

// A first visit over a phone's network, with the CPU four times slower: how long from the
// navigation until the menu's Play button takes a tap (the splash played out, no tap to
// skip it). Measured figures for the budgets, no assert.
const NETWORKS = {
  '9 Mbps, 40 ms': { latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 },
  'slow 4G (1.6 Mbps, 150 ms)': { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 },
};
async function menuTappableOnAPhonesNetwork(t) {
  t.budgets.menuTappableMs = {};
  for (const [name, network] of Object.entries(NETWORKS)) {
    const fresh = await Browser.launch({ binary: chromium() });
    try {
      const page = await openGame(fresh, `${t.base}/`, {
        screen: MEASURED_PHONE,
        console: false,
        waitForFrame: false,
        beforeNavigate: async (p) => {
          await p.send('Network.enable');
          await p.send('Network.emulateNetworkConditions', { offline: false, ...network });
          await p.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        },
      });
      await waitForFirstFrame(page);
      await waitForArea(page, /^View Main\/.*Play$/, 60000, 'the menu\'s Play button');
      t.budgets.menuTappableMs[name] = {
        firstFrame: Math.round(await page.eval('window.brewmire.firstFrameMs')),
        menu: Math.round(await page.eval('performance.now()')),
      };
    } finally {
      await fresh.close();
    }
  }
  return Object.entries(t.budgets.menuTappableMs).map(([n, ms]) => `${n}: first frame ${ms.firstFrame} ms, menu ${ms.menu} ms`)
    .join('; ') + ' (goals for the menu 5000 / 12000 ms)';
}

// Installed and then offline (its server gone): a reload plays from the worker's cache.
async function offlineReloadPlays(t) {
  const own = await ownServer(t);
  try {
    const page = await openGame(t.browser, `${own.base}/?scene=Game&seed=7`);
    await soundsArrived(page);
    await workerControls(page);
    own.server.close();
    own.server.closeAllConnections?.();
    await page.send('Page.reload');
    await page.waitFor(`window.brewmire && window.brewmire.firstFrameMs`, 30000, 'the first frame offline');
    await page.waitForConsole((c) => c.filter((l) => l.includes('Scene "Game" started')).length >= 2, 10000, 'the game offline');
    await waitForArea(page, /Ingredient/, 15000, 'conveyor item offline');
    await page.close();
  } finally {
    own.close();
  }
  return 'a game runs after a reload with no server';
}

// Chromium's own report on whether the page can be installed, and the manifest it read.
async function installable(t) {
  const page = await openGame(t.browser, `${t.base}/`);
  await workerControls(page);
  const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
  const errors = installabilityErrors.map((e) => e.errorId);
  expect(errors.length === 0, `installability errors: ${errors.join(', ')}`);
  const manifest = JSON.parse((await page.send('Page.getAppManifest')).data);
  expect(manifest.orientation === 'portrait' && manifest.icons.some((i) => i.purpose === 'maskable'),
    'the manifest lacks the portrait orientation or a maskable icon');
  await page.close();
  return `no installability errors; ${manifest.icons.length} icons`;
}

// The phone's share sheet, standing in for the system's: what the page hands it is kept.
const SHARE_SHEET = `
  window.sharedWith = [];
  navigator.canShare = (data) => !data.files || data.files.every((f) => f.type === 'image/png');
  navigator.share = (data) => { window.sharedWith.push(data); return Promise.resolve(); };`;
const NO_SHARE_SHEET = `Object.defineProperty(Navigator.prototype, 'share', { value: undefined });`;

// Taps conveyor items until a wrong one (or the timer) ends the game; resolves at its card.
async function playUntilGameOver(page) {
  const end = Date.now() + 60000;
  for (;;) {
    expect(Date.now() < end, 'the game did not end within 60 s');
    const areas = (await inspect(page)).hitAreas.filter((a) => a.topmost);
    if (areas.some((a) => /Game Over Panel/.test(a.path))) return;
    const close = areas.find((a) => /^Popups\/.*Close$/.test(a.path));
    const item = areas.find((a) => /Ingredient/.test(a.path) && a.x > 200 && a.x < 880);
    const target = close || item;
    if (target) await tap(page, target.x, target.y);
    await sleep(400);
  }
}

async function shareHandsThePictureOver(t) {
  const page = await openGame(t.browser, `${t.base}/?scene=Game&seed=7`, { init: SHARE_SHEET });
  await playUntilGameOver(page);
  const share = await waitForArea(page, /Game Over Panel\/Share$/, 10000, 'share button');
  await sleep(1500);  // the game over's own save is stored by now
  const stored = storedCount(page);
  await tap(page, share.x, share.y);
  await page.waitFor('window.sharedWith.length > 0', 10000, 'the share sheet');
  await sleep(1000);
  const handed = await page.eval(`(async () => {
    const d = window.sharedWith;
    const f = d[0].files && d[0].files[0];
    const head = f ? [...new Uint8Array(await f.slice(0, 4).arrayBuffer())] : [];
    return { calls: d.length, type: f && f.type, size: f ? f.size : 0, head, text: d[0].text,
             kept: FS.readdir('/data').filter((n) => n.endsWith('.png')) };
  })()`);
  expect(handed.calls === 1, `${handed.calls} share calls for one press`);
  expect(handed.type === 'image/png' && handed.head.join() === '137,80,78,71' && handed.size > 10000,
    `no PNG handed over (${handed.type}, ${handed.size} B)`);
  expect(/https?:\/\//.test(handed.text || ''), 'the message has no link');
  expect(handed.kept.length === 0 && storedCount(page) === stored, `the picture was kept: ${handed.kept.join()}`);
  await page.close();

  // A browser with no share dialog shows no share button.
  const bare = await openGame(t.browser, `${t.base}/?scene=Game&seed=7`, { init: NO_SHARE_SHEET });
  await playUntilGameOver(bare);
  await sleep(2500);
  const buttons = (await inspect(bare)).hitAreas.filter((a) => /Share$/.test(a.path));
  expect(buttons.length === 0, 'a share button without a share dialog');
  await bare.close();
  return `one call with a ${handed.size} B PNG, nothing stored; no button without the API`;
}

// The phone's motor, standing in for the system's: the patterns the page asks for are kept.
const MOTOR = `
  window.buzzed = [];
  navigator.vibrate = (pattern) => { window.buzzed.push([].concat(pattern)); return true; };`;

// A game that ends on a wrong ingredient buzzes the phone; the last buzz is the end's.
async function mistakesBuzzThePhone(t) {
  const page = await openGame(t.browser, `${t.base}/?scene=Game&seed=7`, { init: MOTOR });
  await playUntilGameOver(page);
  await sleep(1000);
  const buzzed = await page.eval('window.buzzed');
  await page.close();
  expect(buzzed.length >= 1, 'the game ended without a buzz');
  expect(buzzed[buzzed.length - 1].join() === '70,60,140', `the last buzz was ${JSON.stringify(buzzed.at(-1))}, not the end's`);
  return `${buzzed.length} buzz(es): ${JSON.stringify(buzzed)}`;
}

// A phone with a notch and a home bar: the game's screen keeps inside the safe area, and
// the bars around it show the background art (many colours, not black).
const NOTCHED = { top: 59, bottom: 34, left: 0, right: 0 };
async function barsShowTheArtAndTheGameKeepsToTheSafeArea(t) {
  const page = await openGame(t.browser, `${t.base}/?scene=Game&seed=7`, {
    beforeNavigate: (p) => p.send('Emulation.setSafeAreaInsetsOverride', { insets: NOTCHED }),
  });
  await sleep(2500);  // the scene's fade from black
  const box = await page.eval(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height }; })()`);
  const { width, height } = page.screen;
  expect(box.y >= NOTCHED.top - 0.5 && box.y + box.height <= height - NOTCHED.bottom + 0.5,
    `the game's screen runs from ${box.y} to ${box.y + box.height} of ${height}, into the notch or the home bar`);
  expect(Math.abs(box.width / box.height - 9 / 16) < 0.01, `the game's screen is ${box.width} x ${box.height}, not 9:16`);
  const bar = { x: 0, y: 0, width, height: box.y };
  const seen = await screenshot(page, t.out, 'bars.png', bar);
  await page.close();
  expect(seen.lit > 0.5 && seen.colours >= 6, `the bar above the game is ${Math.round(seen.lit * 100)} % lit with ${seen.colours} colours`);
  return `game ${Math.round(box.width)} x ${Math.round(box.height)} at y ${Math.round(box.y)}; top bar ${seen.colours} colours (bars.png)`;
}

// Storage that refuses the save (a full quota): one line and a notice for the player, once.
// This chromium ignores the DevTools quota override, so the page's IndexedDB raises the
// error a full quota raises on every write, before anything of the page runs.
const FULL_QUOTA = `
  IDBObjectStore.prototype.put = function () {
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  };`;
async function tinyQuotaShowsTheNotice(t) {
  const tight = await Browser.launch({ binary: chromium() });
  try {
    const page = await openGame(tight, `${t.base}/?scene=Game&seed=7`, { init: FULL_QUOTA });
    const shown = `!document.getElementById('kept').classList.contains('hidden')`;
    await page.waitFor(shown, 15000, 'the notice that progress cannot be kept');
    const lines = page.console.filter((l) => l.includes('progress cannot be kept'));
    expect(lines.length >= 1, 'no log line says the progress is not kept');
    await screenshot(page, t.out, 'not-kept.png');
    await page.close();
    return `${lines[0].slice(0, 120)} (not-kept.png)`;
  } finally {
    await tight.close();
  }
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

// The desktop program, headless, on an empty data folder of its own (what a save holds
// changes how a seeded game goes): its exit code and its output's lines (it logs to stderr).
function runDesktop(t, args) {
  expect(t.desktop && fs.existsSync(t.desktop), `no desktop program at ${t.desktop} (make web-desktop)`);
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'brewmire-desktop-'));
  try {
    const run = spawnSync(t.desktop, ['--headless', ...args],
      { encoding: 'utf8', env: { ...process.env, BREWMIRE_DATA_DIR: data, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
    return { status: run.status, lines: ((run.stderr || '') + (run.stdout || '')).split('\n') };
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

async function seededOrdersMatchDesktop(t) {
  // Both start from no save at all: what a save holds changes how a seeded game goes.
  const fresh = await Browser.launch({ binary: chromium() });
  let web;
  try {
    const page = await openGame(fresh, `${t.base}/?headless=1&autoplay=1&seed=7&seconds=${REPLAY_SECONDS}`);
    await page.waitFor('window.brewmire.ended', 90000, 'the replay to end');
    web = orderLines(page.console, COMPARED_ORDERS);
  } finally {
    await fresh.close();
  }
  const desk = orderLines(runDesktop(t, ['--autoplay', '--seed', '7', '--seconds', String(REPLAY_SECONDS)]).lines, COMPARED_ORDERS);
  fs.writeFileSync(path.join(t.out, 'orders-browser.log'), web.kept.join('\n') + '\n');
  fs.writeFileSync(path.join(t.out, 'orders-desktop.log'), desk.kept.join('\n') + '\n');
  expect(desk.orders === COMPARED_ORDERS, `the desktop run reached only ${desk.orders} orders`);
  const n = Math.max(web.kept.length, desk.kept.length);
  for (let i = 0; i < n; ++i)
    expect(web.kept[i] === desk.kept[i], `line ${i + 1} differs: browser "${web.kept[i]}", desktop "${desk.kept[i]}"`);
  return `${desk.kept.length} lines alike`;
}

// A file of the page's data folder, base64 ('' while there is none).
const dataFile = (page, name) => page.eval(`(() => {
  try { let s = ''; for (const c of FS.readFile('/data/${name}')) s += String.fromCharCode(c); return btoa(s); }
  catch { return ''; }
})()`);
const resultOf = (lines) => lines.find((l) => l.startsWith('Result: '));

// The desktop program verifies a replay the browser made: exit 0, and the orders and
// stones the browser's game logged.
function desktopVerifies(t, replay, played, name) {
  const file = path.join(t.out, name);
  fs.writeFileSync(file, Buffer.from(replay, 'base64'));
  const run = runDesktop(t, ['--replay', file, '--verify']);
  const verdict = resultOf(run.lines);
  expect(run.status === 0 && verdict, `the desktop did not verify ${name}: ${run.lines.filter(Boolean).pop()}`);
  const orders = /orders completed (\d+), magic stones earned (\d+)/;
  expect(orders.exec(played)?.slice(1).join() === orders.exec(verdict)?.slice(1).join(),
    `the browser's game ended "${played}", the desktop's verification of ${name} "${verdict}"`);
  return `${name}: ${verdict.slice(8)}`;
}
const gameResult = (page) => page.waitForConsole((c) => c.some((l) => l.includes('Game result:')), 90000, 'the game result')
  .then(() => page.console.find((l) => l.includes('Game result:')));
async function keptReplay(page, name) {
  let replay = '';
  await waitUntil(async () => (replay = await dataFile(page, name)) !== '', 10000, `the replay ${name}`);
  return replay;
}

// The header of a replay file (its JSON: seed, progress read, result).
function replayHeader(base64) {
  const b = Buffer.from(base64, 'base64');
  return JSON.parse(b.subarray(14, 14 + b.readUInt32LE(10)).toString('utf8'));
}

// A computer player's game recorded with ?record= earns stones (and a best); after a
// reload the page's next game reads exactly those back: its replay holds the progress the
// game read. The replays are kept for the desktop to verify.
async function bestAndStonesComeBackAfterAReload(t) {
  const page = await openGame(t.browser, `${t.base}/?scene=Game&seed=7&autoplay=0.6&record=/data/recorded.replay`);
  const first = { result: await gameResult(page), name: 'browser-autoplay.replay' };
  first.replay = await keptReplay(page, 'recorded.replay');
  const best = +/best (\d+)/.exec(first.result)[1], stones = +/magic stones owned (\d+)/.exec(first.result)[1];
  expect(stones > 0, `the computer player earned nothing to keep: "${first.result}"`);
  const stored = storedCount(page);
  await page.waitForConsole(() => storedCount(page) > stored, 10000, 'the game\'s end to be stored');
  page.console.length = 0;
  await page.send('Page.reload');
  await waitForFirstFrame(page);
  const second = { result: await gameResult(page), name: 'browser-after-reload.replay' };
  await waitUntil(async () => (second.replay = await dataFile(page, 'recorded.replay')) !== first.replay, 10000,
    'the second game\'s replay');
  await page.close();
  t.browserReplays.push(first, second);
  const read = replayHeader(second.replay).progress;
  expect(read.magicStone === stones && read.best === best,
    `after the reload the game read ${read.magicStone} stones and best ${read.best}, not ${stones} and ${best}`);
  return `${stones} stones and best ${best} read back`;
}

// A game played by touch is kept as the last game's replay.
async function touchedGameIsKept(t) {
  const page = await runningGame(t);
  await playUntilGameOver(page);
  const touched = { result: await gameResult(page), name: 'browser-touch.replay' };
  touched.replay = await keptReplay(page, 'last-game.replay');
  await page.close();
  t.browserReplays.push(touched);
}

// Every game made in the browser verifies on the desktop.
async function browserReplaysVerifyOnTheDesktop(t) {
  await touchedGameIsKept(t);
  return t.browserReplays.map((g) => desktopVerifies(t, g.replay, g.result, g.name)).join('; ');
}

// A game recorded on the desktop, put into the browser's storage, verifies in the page
// (?replay=/data/FILE&headless=1&verify=1) to the result the desktop verifies it to.
async function desktopReplayVerifiesInTheBrowser(t) {
  const file = path.join(t.out, 'desktop-game.replay');
  const recorded = runDesktop(t, ['--autoplay=0.9', '--seed', '11', '--seconds', '900', '--record', file]);
  expect(recorded.status === 0 && fs.existsSync(file), `the desktop recorded no game: ${recorded.lines.filter(Boolean).pop()}`);
  const desk = resultOf(runDesktop(t, ['--replay', file, '--verify']).lines);
  expect(desk, 'the desktop does not verify its own replay');
  const bytes = fs.readFileSync(file).toString('base64');
  const holder = await openGame(t.browser, `${t.base}/?scene=${encodeURIComponent('Main Menu')}`);
  const stored = storedCount(holder);
  await holder.eval(`FS.writeFile('/data/desktop-game.replay', Uint8Array.from(atob('${bytes}'), (c) => c.charCodeAt(0)))`);
  await holder.waitForConsole(() => storedCount(holder) > stored, 10000, 'the replay to be stored');
  await holder.close();
  const page = await openGame(t.browser, `${t.base}/?headless=1&verify=1&replay=/data/desktop-game.replay`, { waitForFrame: false });
  await page.waitForConsole((c) => c.some((l) => l.startsWith('Result: ') || l.startsWith('brewmire: ')), 60000, 'the verdict');
  const web = resultOf(page.console);
  await page.close();
  expect(web === desk, `the browser says "${web || page.console.find((l) => l.startsWith('brewmire: '))}", the desktop "${desk}"`);
  return web;
}

const CHECKS = [
  ['the page reaches the game', pageReachesGame],
  ['a seeded autoplay plays orders', autoplayPlaysOrders],
  ['a screenshot of the game is not blank', screenshotNotBlank],
  ['the game tick at CPU 1x and on a phone four times slower (figures)', tickFiguresAtCpu1xAnd4x],
  ['the save survives closing the tab', saveSurvivesClosingTheTab],
  ['a touch on the take button registers', touchOnTakeButton],
  ['a touch on a conveyor item registers', touchOnConveyorItem],
  ['the sound starts with the first tap', soundStartsWithFirstTap],
  ['leaving the page pauses, silences and saves', leavingPausesAndSilences],
  ['back pauses in a game and leaves only from the menu', backGesturePausesAndLeavesOnlyFromTheMenu],
  ['a phone turned sideways gets the upright card and a pause', sidewaysShowsTheUprightCard],
  ['the first download is small and a repeat visit downloads next to nothing', smallFirstDownloadAndRepeatVisit],
  ['an installed game reloads and plays offline', offlineReloadPlays],
  ['the menu takes a tap this soon on a phone\'s network at CPU 4x (figures)', menuTappableOnAPhonesNetwork],
  ['chromium finds the page installable', installable],
  ['a tiny quota tells the player their progress cannot be kept', tinyQuotaShowsTheNotice],
  ['share hands the picture to the Web Share API and keeps nothing', shareHandsThePictureOver],
  ['a mistake and the game\'s end buzz the phone', mistakesBuzzThePhone],
  ['the bars show the background art and the game keeps to the safe area', barsShowTheArtAndTheGameKeepsToTheSafeArea],
  [`seed 7 gives the desktop's first ${COMPARED_ORDERS} orders`, seededOrdersMatchDesktop],
  ['best and stones come back by value after a reload', bestAndStonesComeBackAfterAReload],
  ['games played in the browser verify on the desktop', browserReplaysVerifyOnTheDesktop],
  ['a game recorded on the desktop verifies in the browser', desktopReplayVerifiesInTheBrowser],
];

// ---------------------------------------------------------------------------------------

function transferSizes(dir) {
  const files = fs.readdirSync(dir).filter((f) => fs.statSync(path.join(dir, f)).isFile() && !/\.(gz|br)$/.test(f));
  const sizes = {};
  for (const f of files) {
    const body = fs.readFileSync(path.join(dir, f));
    sizes[f] = { bytes: body.length, gzipped: zlib.gzipSync(body, { level: 9 }).length };
  }
  return sizes;
}

// The checks against the desktop program need it: one missing from a build folder of the
// usual layout (BUILD/test/brewmire) is built there (make web-desktop) before anything runs.
function buildDesktopWhenMissing(desktop) {
  if (fs.existsSync(desktop)) return;
  const folder = path.dirname(desktop);
  expect(path.basename(folder) === 'test' && path.basename(desktop) === 'brewmire',
    `no desktop program at ${desktop}, and it is not in a build folder this test can build (BUILD/test/brewmire)`);
  console.log(`Building the desktop program ${desktop} for the checks against it (make web-desktop)`);
  const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
  const made = spawnSync('make', ['--no-print-directory', '-C', root, 'web-desktop', `BUILD=${path.resolve(path.dirname(folder))}`],
    { stdio: 'inherit' });
  expect(made.status === 0 && fs.existsSync(desktop), `the desktop program ${desktop} could not be built`);
}

async function main() {
  const dir = arg('--dir', 'build/web');
  const out = arg('--out', 'build/web-test');
  const only = arg('--only', '');  // a part of a check's name: run just those
  fs.mkdirSync(out, { recursive: true });
  expect(fs.existsSync(path.join(dir, 'index.html')), `no browser build in ${dir}: run make web`);
  const desktop = arg('--desktop', process.env.BREWMIRE_DESKTOP || 'build/test/brewmire');
  buildDesktopWhenMissing(desktop);
  const server = await serve({ dir, port: 0, quiet: true });
  const t = {
    base: `http://127.0.0.1:${server.address().port}`, out, dir, server,
    desktop,
    budgets: {}, tabs: {}, browserReplays: [],
    browser: await Browser.launch({ binary: chromium() }),
  };
  const results = [];
  try {
    for (const [name, body] of CHECKS) {
      if (only && !name.includes(only)) continue;
      const started = Date.now();
      try {
        const note = await body(t);
        results.push(true);
        console.log(`PASS ${name}${note ? ' — ' + note : ''} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
      } catch (err) {
        results.push(false);
        console.log(`FAIL ${name}: ${err.message}`);
      }
    }
  } finally {
    if (t.tabs.autoplay) fs.writeFileSync(path.join(out, 'autoplay.log'), t.tabs.autoplay.console.join('\n') + '\n');
    await t.browser.close();
    server.close();
  }
  const b = t.budgets;
  b.transfer = transferSizes(dir);
  b.transferGzippedTotal = Object.values(b.transfer).reduce((s, f) => s + f.gzipped, 0);
  fs.writeFileSync(path.join(out, 'budgets.json'), JSON.stringify(b, null, 2) + '\n');
  const f1 = b.tickMsCpu1x || {}, f4 = b.tickMsCpu4x || {};
  console.log(`Budgets (${path.join(out, 'budgets.json')}): first visit ${b.firstVisitBytesBeforeFirstFrame ?? '?'} B before ` +
    `the first frame (goal <= 1000000), repeat visit ${b.repeatVisitBytes ?? '?'} B (goal <= 20000), first frame ` +
    `${b.firstFrameMs ?? '?'} ms; game tick p99 / worst ${f1.p99 ?? '?'} / ${f1.worst ?? '?'} ms at CPU 1x (goal 16 / 50), ` +
    `${f4.p99 ?? '?'} / ${f4.worst ?? '?'} ms at CPU 4x (goal 33 / 100); menu tappable at CPU 4x ` +
    `${JSON.stringify(b.menuTappableMs ?? {})} ms (goals 5000 at 9 Mbps, 12000 on slow 4G)`);
  const failed = results.filter((ok) => !ok).length;
  console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
  return failed ? 1 : 0;
}

process.exit(await main());
