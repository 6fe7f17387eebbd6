// The browser build's game tick for make bench: serves the build, plays a seeded autoplay
// in headless chromium with a phone's screen at CPU 1x and 4x, and prints the figures as
// one JSON line ({"cpu1x": {median, p95, p99, worst, frames, rate}, "cpu4x": {...}}).
//   node web/tools/tick-bench.mjs --dir build/web
import fs from 'node:fs';
import path from 'node:path';
import { Browser } from './cdp.mjs';
import { serve } from './serve.mjs';
import { measureTicks } from './phone.mjs';

const i = process.argv.indexOf('--dir');
const dir = i >= 0 ? process.argv[i + 1] : 'build/web';
if (!fs.existsSync(path.join(dir, 'index.html'))) {
  console.error(`tick-bench: no browser build in ${dir} (make web)`);
  process.exit(1);
}
const server = await serve({ dir, port: 0, quiet: true });
const browser = await Browser.launch({ binary: process.env.CHROMIUM || 'chromium' });
try {
  const base = `http://127.0.0.1:${server.address().port}`;
  const cpu1x = await measureTicks(browser, base, { rate: 1 });
  const cpu4x = await measureTicks(browser, base, { rate: 4 });
  console.log(JSON.stringify({ cpu1x, cpu4x }));
} finally {
  await browser.close();
  server.close();
}
