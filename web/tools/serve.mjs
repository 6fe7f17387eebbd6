// Serves the browser build as static files: the build's own brotli or gzip copy when the
// browser takes it, hashed names cached for a year, the page, its worker and anything
// unhashed revalidated every time (an ETag, answered 304 when unchanged).
//   node web/tools/serve.mjs --dir build/web [--host 127.0.0.1] [--port 8080]
// --host 0.0.0.0 serves every interface, for a phone on the same network.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.json': 'application/json', '.ogg': 'audio/ogg',
  '.webmanifest': 'application/manifest+json',
};
// A name with a content hash in it ("brewmire.0123abcd4567.wasm") never changes content.
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;

// Starts the server; resolves with it once it listens (port 0 picks a free one).
export function serve({ dir, host = '127.0.0.1', port = 8080 }) {
  const root = path.resolve(dir);
  const server = http.createServer((req, res) => {
    ++server.requests;
    const url = new URL(req.url, 'http://x');
    const rel = decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname);
    const file = path.resolve(root, '.' + rel);
    // Only files inside the served folder.
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const stat = fs.statSync(file);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      ETag: tag,
      Vary: 'Accept-Encoding',
    };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers).end();
      return;
    }
    const accepts = req.headers['accept-encoding'] || '';
    let body;
    for (const [name, ext] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!new RegExp(`\\b${name}\\b`).test(accepts) || !fs.existsSync(file + ext)) continue;
      body = fs.readFileSync(file + ext);
      headers['Content-Encoding'] = name;
      break;
    }
    // A file the build left uncompressed (a picture, a sound) goes as it is.
    if (!body) body = fs.readFileSync(file);
    headers['Content-Length'] = body.length;
    if (req.method !== 'HEAD') server.bytesSent += body.length;
    res.writeHead(200, headers).end(req.method === 'HEAD' ? undefined : body);
  });
  // What the server has sent (bodies only): the browser test's download figures.
  server.bytesSent = 0;
  server.requests = 0;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

function addresses(host, port) {
  if (host !== '0.0.0.0' && host !== '::') return [`http://${host}:${port}/`];
  const all = Object.values(os.networkInterfaces()).flat()
    .filter((a) => a && a.family === 'IPv4')
    .map((a) => `http://${a.address}:${port}/`);
  return all.length ? all : [`http://127.0.0.1:${port}/`];
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const arg = (name, fallback) => {
    const i = process.argv.indexOf(name);
    return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
  };
  const dir = arg('--dir', 'build/web'), host = arg('--host', '127.0.0.1');
  const port = Number(arg('--port', '8080'));
  if (!fs.existsSync(path.join(dir, 'index.html'))) {
    console.error(`serve: no index.html in ${dir}; run make web first`);
    process.exit(1);
  }
  serve({ dir, host, port }).then((server) => {
    const { port: bound } = server.address();
    console.log('Brewmire is served at:');
    for (const a of addresses(host, bound)) console.log('  ' + a);
    console.log('Add ?seed=7, ?autoplay=1 or ?scene=NAME to the address. Ctrl+C stops.');
  }, (err) => {
    console.error(`serve: cannot listen on ${host}:${port}: ${err.message}`);
    process.exit(1);
  });
}
