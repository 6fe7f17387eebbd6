// Lays out what the browser build preloads, apart from what arrives after the first frame:
//   node web/tools/stage.mjs --assets assets --fonts DIR --out STAGED --late LATE.json
// STAGED/assets holds what the splash and the menu need (no notes, no sounds, none of the
// larger pictures only other scenes show); STAGED/fonts the game's fonts cut down to the
// characters its texts use. LATE.json lists the rest ("late"), in the order the page fetches
// it after the first frame, and the scenes that need none of it ("firstScenes").
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

const arg = (name) => {
  const i = process.argv.indexOf(name);
  if (i < 0 || i + 1 >= process.argv.length) throw new Error(`stage: ${name} is missing`);
  return process.argv[i + 1];
};
const assets = path.resolve(arg('--assets')), fonts = arg('--fonts'), out = path.resolve(arg('--out'));
const sources = arg('--sources').split(',');

const walk = (dir) => fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
  e.isDirectory() ? walk(path.join(dir, e.name)) : [path.join(dir, e.name)]);

// Notes for the people who draw (Markdown) are never read by the game.
const unread = (f) => f.endsWith('.md');

// Every string of a scene and of the prefabs it places, prefabs followed.
const strings = (v) => (typeof v === 'string' ? [v] : v && typeof v === 'object' ? Object.values(v).flatMap(strings) : []);
function namedBy(scenes, data) {
  const named = new Set(), read = new Set();
  const visit = (file) => {
    if (read.has(file) || !fs.existsSync(file)) return;
    read.add(file);
    for (const s of strings(JSON.parse(fs.readFileSync(file, 'utf8')))) {
      if (s.startsWith('Prefabs/')) visit(path.join(assets, s + '.json'));
      else named.add(s);
    }
  };
  scenes.forEach((scene) => visit(path.join(assets, 'scenes', scene + '.json')));
  data.forEach((file) => visit(path.join(assets, file)));
  return named;
}
// The splash and the menu draw their own pictures and those of the data their pages show
// (the recipe book's candies, the shop's looks, the achievements); a larger picture none of
// these names arrives after the first frame (a scene that shows it waits for it).
const FIRST_SCENES = ['Splash', 'Main Menu'];
const firstScreens = namedBy(FIRST_SCENES,
  ['catalogue/candies.json', ...fs.readdirSync(path.join(assets, 'goals')).map((f) => 'goals/' + f)]);
const latePicture = (f) => /^Sprites\/.*\.(svg|png)$/.test(f) && !firstScreens.has(f.replace(/\.(svg|png)$/, '')) &&
  fs.statSync(path.join(assets, f)).size > 4096;
const late = (f) => /\.(ogg|wav)$/.test(f) || latePicture(f);
// In the order they are needed: the splash's sting and the menu's music, the pictures of a
// game, the taps and cues of a game, its music, and the game over's.
const rank = (f) => [/splash/i, /BGM-MainMenu/, /^Sprites\//, /\/SFX\//, /BGM-Gameplay/, /./].findIndex((re) => re.test(f));

fs.rmSync(out, { recursive: true, force: true });
const lateFiles = [];
for (const file of walk(assets)) {
  const rel = path.relative(assets, file);
  if (unread(rel)) continue;
  if (late(rel)) { lateFiles.push(rel); continue; }
  const to = path.join(out, 'assets', rel);
  fs.mkdirSync(path.dirname(to), { recursive: true });
  fs.copyFileSync(file, to);
}
lateFiles.sort((a, b) => rank(a) - rank(b) || a.localeCompare(b));
fs.writeFileSync(arg('--late'), JSON.stringify({ firstScenes: FIRST_SCENES, late: lateFiles.map((f) => 'assets/' + f) }, null, 1) + '\n');

// Every character any text of the game can show: the printable ASCII range (numbers, names
// made at run time) and whatever else its content and code spell.
const chars = new Set();
for (let c = 0x20; c < 0x7f; ++c) chars.add(String.fromCharCode(c));
const addText = (text) => { for (const ch of text) if (ch.codePointAt(0) > 0x7f) chars.add(ch); };
for (const f of walk(assets).filter((f) => f.endsWith('.json'))) strings(JSON.parse(fs.readFileSync(f, 'utf8'))).forEach(addText);
// The code's own texts, escapes (\u00b7) included.
for (const f of sources.flatMap((d) => walk(d)).filter((f) => /\.(cpp|hpp)$/.test(f))) {
  const code = fs.readFileSync(f, 'utf8');
  addText(code);
  for (const m of code.matchAll(/\\u([0-9a-fA-F]{4})/g)) addText(String.fromCodePoint(parseInt(m[1], 16)));
}
const textFile = path.join(out, 'glyphs.txt');
fs.writeFileSync(textFile, [...chars].join(''));

fs.mkdirSync(path.join(out, 'fonts'), { recursive: true });
for (const name of ['Comfortaa-Regular.ttf', 'Comfortaa-Bold.ttf']) {
  const run = spawnSync('/usr/bin/python3', ['-m', 'fontTools.subset', path.join(fonts, name),
    `--text-file=${textFile}`, `--output-file=${path.join(out, 'fonts', name)}`,
    '--layout-features=kern,liga', '--no-hinting', '--desubroutinize'], { encoding: 'utf8' });
  if (run.status !== 0) {
    console.error(`stage: cannot subset ${name} (apt-get install python3-fonttools): ${run.stderr || run.error}`);
    process.exit(1);
  }
}
fs.rmSync(textFile);
const pictures = lateFiles.filter((f) => f.startsWith('Sprites/')).length;
console.log(`stage: ${lateFiles.length - pictures} sounds and ${pictures} pictures after the first frame, fonts cut to ${chars.size} characters`);
