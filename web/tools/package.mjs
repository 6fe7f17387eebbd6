// Lays out the served folder of the browser build from what emcc linked:
//   node web/tools/package.mjs --link DIR --late LATE.json --assets assets --page web --out build/web
// Every file but the page, its service worker and the manifest's icons... is named by a
// hash of its content (served with a year-long cache); the page carries the table of those
// names and sizes; the service worker precaches the whole build under one build hash; the
// home-screen icons are drawn from the game's own icon; and each text file is stored
// brotli- and gzip-compressed beside itself, for the server to send as it is.
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const arg = (name) => {
  const i = process.argv.indexOf(name);
  if (i < 0 || i + 1 >= process.argv.length) throw new Error(`package: ${name} is missing`);
  return process.argv[i + 1];
};
const link = arg('--link'), assets = arg('--assets'), pageDir = arg('--page'), out = arg('--out');
const { late: lateFiles, firstScenes } = JSON.parse(fs.readFileSync(arg('--late'), 'utf8'));

// The splash's colours: the page's background and the manifest's.
const BACKGROUND = '#1c1530', THEME = '#1c1530';

const hashOf = (body) => crypto.createHash('sha256').update(body).digest('hex').slice(0, 12);
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });
const written = [];  // served names, for the service worker's list

// Writes a body under a hashed name made from `name` ("brewmire.wasm" → "brewmire.<h>.wasm").
function putHashed(name, body) {
  const ext = path.extname(name);
  const hashed = `${name.slice(0, -ext.length)}.${hashOf(body)}${ext}`;
  fs.mkdirSync(path.dirname(path.join(out, hashed)), { recursive: true });
  fs.writeFileSync(path.join(out, hashed), body);
  written.push(hashed);
  return hashed;
}
function put(name, body) {
  fs.writeFileSync(path.join(out, name), body);
  written.push(name);
}

// The program, its loader and its preloaded files, and the page's picture worker.
const runtime = {};
for (const [key, name] of [['js', 'brewmire.js'], ['wasm', 'brewmire.wasm'], ['data', 'brewmire.data'],
                           ['rasterJs', 'brewmire-raster.js'], ['rasterWasm', 'brewmire-raster.wasm']]) {
  const body = fs.readFileSync(path.join(link, name));
  runtime[key] = { url: putHashed(name, body), size: body.length };
}

// The sounds and pictures that come after the first frame, under the path the game opens
// them by (served as late/<path>, spaces made dashes).
const late = lateFiles.map((file) => {
  const rel = path.relative('assets', file);
  const body = fs.readFileSync(path.join(assets, rel));
  return { file: '/' + file, url: putHashed('late/' + rel.replace(/[^\w./-]/g, '-'), body), size: body.length };
});

// Home-screen icons from the game's icon: plain ones, a maskable one whose picture keeps to
// the middle 80 % the platform may cut a circle or a squircle from, and Apple's, which has
// no transparency.
const iconSvg = fs.readFileSync(path.join(assets, 'Sprites/App/Icon.svg'), 'utf8');
const viewBox = /viewBox="([^"]+)"/.exec(iconSvg)?.[1] ?? '0 0 128 128';
const inner = iconSvg.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
const onBackground = (share) => {
  const s = 512 * share, o = (512 - s) / 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">` +
    `<rect width="512" height="512" fill="${BACKGROUND}"/>` +
    `<svg x="${o}" y="${o}" width="${s}" height="${s}" viewBox="${viewBox}">${inner}</svg></svg>`;
};
function png(svg, size) {
  const run = spawnSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-f', 'png'], { input: svg });
  if (run.status !== 0) {
    console.error(`package: cannot draw the ${size} px icon (apt-get install librsvg2-bin): ${run.stderr || run.error}`);
    process.exit(1);
  }
  return run.stdout;
}
const icons = {
  svg: putHashed('icon.svg', iconSvg),
  i192: putHashed('icon-192.png', png(iconSvg, 192)),
  i512: putHashed('icon-512.png', png(iconSvg, 512)),
  maskable: putHashed('icon-maskable-512.png', png(onBackground(0.8), 512)),
  apple: putHashed('apple-touch-icon.png', png(onBackground(0.9), 180)),
};

// The letterbox bars' picture: the game scene's background, blurred and dimmed inside the
// picture itself. The browser rasterises that once; a CSS filter on the page is redone
// over the whole screen on every frame the game draws (headless chromium's software
// compositor drew about a quarter fewer frames a second with it).
function blurredAndDimmed(svg, blur, brightness) {
  const open = svg.indexOf('>', svg.indexOf('<svg')) + 1, close = svg.lastIndexOf('</svg>');
  const dim = ['R', 'G', 'B'].map((c) => `<feFunc${c} type="linear" slope="${brightness}"/>`).join('');
  return svg.slice(0, open) +
    `<filter id="bars" x="-5%" y="-5%" width="110%" height="110%"><feGaussianBlur stdDeviation="${blur}"/>` +
    `<feComponentTransfer>${dim}</feComponentTransfer></filter><g filter="url(#bars)">` +
    svg.slice(open, close) + '</g></svg>\n';
}
// 30 units: 16 CSS pixels on a phone, where the picture covers the screen at about half size.
const bars = putHashed('bars.svg',
  blurredAndDimmed(fs.readFileSync(path.join(assets, 'Sprites/Scene/Background.svg'), 'utf8'), 30, 0.55));

const manifest = putHashed('manifest.webmanifest', JSON.stringify({
  name: 'Brewmire',
  short_name: 'Brewmire',
  description: 'Brew candy in a cauldron, one tap at a time.',
  id: './',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  display_override: ['fullscreen', 'standalone'],
  orientation: 'portrait',
  background_color: BACKGROUND,
  theme_color: THEME,
  icons: [
    { src: icons.i192, sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: icons.i512, sizes: '512x512', type: 'image/png', purpose: 'any' },
    { src: icons.maskable, sizes: '512x512', type: 'image/png', purpose: 'maskable' },
    { src: icons.svg, sizes: 'any', type: 'image/svg+xml', purpose: 'any' },
  ],
}, null, 1));

// The build hash names this build as a whole: the service worker's cache is named by it.
const build = hashOf(written.slice().sort().join('\n'));
const table = { build, runtime, late, firstScenes, icon: icons.svg };
const fill = (text) => text
  .replaceAll('%BUILD_TABLE%', JSON.stringify(table))
  .replaceAll('%BUILD%', build)
  .replaceAll('%MANIFEST%', manifest)
  .replaceAll('%ICON%', icons.svg)
  .replaceAll('%BARS%', bars)
  .replaceAll('%APPLE_ICON%', icons.apple)
  .replaceAll('%JS%', runtime.js.url)
  .replaceAll('%BACKGROUND%', BACKGROUND)
  .replaceAll('%THEME%', THEME);
put('index.html', fill(fs.readFileSync(path.join(pageDir, 'index.html'), 'utf8')));
// The worker precaches the page and everything it loads, the sounds included.
const precache = ['./', ...written.filter((f) => f !== 'index.html')];
put('sw.js', fill(fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8'))
  .replace('%FILES%', JSON.stringify(precache)));

// Precompressed copies of whatever compresses (not the pictures and sounds).
let raw = 0, gz = 0, br = 0;
for (const name of written) {
  if (/\.(png|ogg)$/.test(name)) continue;
  const file = path.join(out, name), body = fs.readFileSync(file);
  const g = zlib.gzipSync(body, { level: 9 });
  const b = zlib.brotliCompressSync(body, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length } });
  fs.writeFileSync(file + '.gz', g);
  fs.writeFileSync(file + '.br', b);
  raw += body.length; gz += g.length; br += b.length;
}
console.log(`package: build ${build} in ${out}: ${written.length} files; text ${raw} B, gzip ${gz} B, brotli ${br} B`);
