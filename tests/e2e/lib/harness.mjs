// Starts the demo backend and the real app (driven through --drive) for end-to-end tests, and
// cleans up every process it started, also when a test fails.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const sourceDir = process.env.MATCHDAY_SOURCE_DIR ?? new URL('../../..', import.meta.url).pathname;
const appPath = process.env.MATCHDAY_APP ?? join(sourceDir, 'build/app/matchday');

function firstLine(child, what, timeoutMs = 15000) {
  return new Promise((resolve, reject) => {
    const rl = createInterface({ input: child.stdout });
    const timer = setTimeout(() => reject(new Error(`${what} printed nothing in ${timeoutMs} ms`)), timeoutMs);
    rl.once('line', (line) => { clearTimeout(timer); resolve({ line, rl }); });
    child.once('exit', (code) => { clearTimeout(timer); reject(new Error(`${what} exited with ${code}`)); });
  });
}

export async function startBackend(t, extraArgs = []) {
  const data = mkdtempSync(join(tmpdir(), 'matchday-backend-'));
  const child = spawn('node', [join(sourceDir, 'devserver/server.js'), '--port', '0', '--chat-port', '0', '--data', data, ...extraArgs],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  t.after(() => { child.kill('SIGTERM'); });
  const { line } = await firstLine(child, 'demo backend');
  const where = JSON.parse(line);
  const admin = async (path, body) => {
    const res = await fetch(new URL(`__admin/${path}`, where.rest), body === undefined ? {} : {
      method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify(body),
    });
    return res.json();
  };
  return { ...where, data, child, admin, stderr: () => stderr };
}

// One app process with its own HOME, so preferences, caches and logs are private to the test.
export async function startApp(t, { rest, chat, home, args = [], env = {} } = {}) {
  home ??= mkdtempSync(join(tmpdir(), 'matchday-home-'));
  const appArgs = ['--drive', ...(process.env.MATCHDAY_E2E_NO_WINDOW ? ['--no-window'] : []), ...(rest ? ['--url', rest] : []), ...(chat ? ['--chat-url', chat] : []), ...args];
  const child = spawn(appPath, appArgs, {
    stdio: ['pipe', 'pipe', 'pipe'],
    env: {
      ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'), XDG_DATA_HOME: join(home, '.local/share'),
      XDG_CACHE_HOME: join(home, '.cache'), QT_QPA_PLATFORM: 'offscreen', ...env,
    },
  });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const rl = createInterface({ input: child.stdout });
  const waiting = [];
  rl.on('line', (line) => {
    const next = waiting.shift();
    if (next) next.resolve(JSON.parse(line));
  });
  child.once('exit', () => { for (const w of waiting.splice(0)) w.reject(new Error(`app exited; stderr:\n${stderr}`)); });
  let exited = false;
  child.once('exit', () => { exited = true; });
  t.after(async () => {
    if (!exited) {
      child.kill('SIGTERM');
      await new Promise((r) => child.once('exit', r));
    }
  });
  const send = (cmd) => new Promise((resolve, reject) => {
    waiting.push({ resolve, reject });
    child.stdin.write(JSON.stringify(cmd) + '\n');
  });
  const dump = async (path = '') => {
    const a = await send({ dump: path });
    if (!a.ok) throw new Error(`dump ${path}: ${a.error}`);
    return a.tree;
  };
  // Runs the event loop in small steps until `check` holds or the time is up.
  const until = async (check, timeoutMs = 10000, what = 'condition') => {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const v = await check();
      if (v) return v;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await send({ run: 50 });
    }
  };
  const visible = async (path) => (await dump(path)).visible;
  // Until the loading overlay is gone.
  const idle = () => until(async () => !(await visible('PanelLoading')), 15000, 'the overlay to go');
  // Logs in through the log-in form as a user would, and waits for the home screen's answer.
  const logIn = async (username = 'demo', password = 'demo1234') => {
    await idle();
    if (await visible('PanelMain/BtnLogin')) {
      const a = await send({ tap: 'PanelMain/BtnLogin' });
      if (!a.ok) throw new Error(`tap PanelMain/BtnLogin: ${a.error}`);
    }
    await send({ type: 'PanelLogin/LoginTenDangNhap', text: username });
    await send({ type: 'PanelLogin/LoginMatKhau', text: password });
    const a = await send({ tap: 'PanelLogin/BtnDangNhap' });
    if (!a.ok) throw new Error(`tap PanelLogin/BtnDangNhap: ${a.error}`);
    await until(async () => (await send({ state: true })).IsLogin, 15000, 'the log-in');
    await idle();
  };
  const text = async (path) => (await dump(path)).text;
  const debugLog = () => {
    const f = join(home, '.local/share/Matchday/matchday/logs/debug.log');
    return existsSync(f) ? readFileSync(f, 'utf8') : '';
  };
  const quit = async () => {
    if (exited) return;
    await send({ quit: true });
    await new Promise((r) => (exited ? r() : child.once('exit', r)));
  };
  return { child, home, send, dump, until, visible, idle, logIn, text, debugLog, quit, stderr: () => stderr };
}

// For scripts that run outside node:test (the fault soak): a stand-in for the test context whose
// after() hooks run, newest first, when close() is called.
export function scope() {
  const hooks = [];
  return {
    after: (fn) => { hooks.push(fn); },
    close: async () => {
      while (hooks.length) {
        try { await hooks.pop()(); } catch { /* cleaning up what is left */ }
      }
    },
  };
}
