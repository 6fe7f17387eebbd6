// Headless chromium driven over the DevTools protocol (one WebSocket, flat sessions).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import WebSocket from 'ws';

export class Browser {
  // Starts chromium with a profile folder of its own (kept across tabs, so IndexedDB is too).
  // soundWithoutGesture: let pages play sound before the first tap (as a player's would not).
  static async launch({ binary = 'chromium', soundWithoutGesture = true } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brewmire-chromium-'));
    const proc = spawn(binary, [
      '--headless=new', '--no-sandbox', '--no-first-run', '--no-default-browser-check',
      '--enable-unsafe-swiftshader', '--mute-audio', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
      ...(soundWithoutGesture ? ['--autoplay-policy=no-user-gesture-required'] : []), 'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe'] });
    const endpoint = await new Promise((resolve, reject) => {
      let seen = '';
      const timer = setTimeout(() => reject(new Error('chromium did not start: ' + seen.slice(-500))), 20000);
      proc.stderr.on('data', (d) => {
        seen += d;
        const m = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
        if (m) { clearTimeout(timer); resolve(m[1]); }
      });
      proc.once('exit', (code) => { clearTimeout(timer); reject(new Error(`chromium exited (${code}): ${seen.slice(-500)}`)); });
    });
    const ws = new WebSocket(endpoint, { perMessageDeflate: false, maxPayload: 256 * 1024 * 1024 });
    await new Promise((resolve, reject) => { ws.once('open', resolve); ws.once('error', reject); });
    return new Browser(proc, ws, profile);
  }

  constructor(proc, ws, profile) {
    this.proc = proc;
    this.ws = ws;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    ws.on('message', (data) => {
      const msg = JSON.parse(data);
      if (msg.id && this.pending.has(msg.id)) {
        const { resolve, reject, method } = this.pending.get(msg.id);
        this.pending.delete(msg.id);
        if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
        else resolve(msg.result);
        return;
      }
      for (const listener of this.listeners) listener(msg);
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.ws.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject, method }));
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new Page(this, targetId, sessionId);
  }

  async close() {
    try { await this.send('Browser.close'); } catch { /* already gone */ }
    await new Promise((resolve) => {
      if (this.proc.exitCode !== null) return resolve();
      const timer = setTimeout(() => { this.proc.kill('SIGKILL'); resolve(); }, 5000);
      this.proc.once('exit', () => { clearTimeout(timer); resolve(); });
    });
    this.ws.terminate();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.console = [];  // every console message text, in order
    browser.listeners.add((msg) => {
      if (msg.sessionId !== sessionId || msg.method !== 'Runtime.consoleAPICalled') return;
      this.console.push(msg.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  // Runs an expression in the page (promises awaited) and returns its value.
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error('page: ' + (r.exceptionDetails.exception?.description || r.exceptionDetails.text));
    return r.result.value;
  }

  // Polls a page expression until it is truthy; returns its value, or throws after the timeout.
  async waitFor(expression, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const v = await this.eval(expression).catch(() => undefined);
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async waitForConsole(predicate, timeoutMs, what) {
    const end = Date.now() + timeoutMs;
    while (!predicate(this.console)) {
      if (Date.now() > end) throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async close() { await this.browser.send('Target.closeTarget', { targetId: this.targetId }); }
}
