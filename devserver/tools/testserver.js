'use strict';
// Starts the real server process on free ports with its own data directory
// and offers small request helpers.

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');

const SERVER = path.join(__dirname, '..', 'server.js');

function tempDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'matchday-devserver-'));
}

// A data directory made here is removed again by stop(); one passed in is
// left to the caller.
async function startServer({ dataDir, args = [] } = {}) {
  const ownDir = !dataDir;
  if (ownDir) dataDir = tempDir();
  const proc = spawn(process.execPath, [SERVER, '--port', '0', '--chat-port', '0', '--data', dataDir, ...args], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let stderr = '';
  let stdout = '';
  proc.stderr.on('data', (d) => { stderr += d; });
  proc.stdout.on('data', (d) => { stdout += d; });
  const exited = new Promise((resolve) => proc.once('exit', (code, signal) => resolve({ code, signal })));
  const firstLine = await new Promise((resolve, reject) => {
    const rl = readline.createInterface({ input: proc.stdout });
    rl.once('line', (line) => { rl.close(); resolve(line); });
    exited.then(({ code }) => reject(new Error(`server exited with ${code} before starting:\n${stderr}`)));
  });
  const addr = JSON.parse(firstLine);
  const server = {
    proc, dataDir, firstLine, exited,
    rest: addr.rest,
    chat: addr.chat,
    chatOrigin: addr.chat.replace(/\/socket\.io\/$/, ''),
    get stderr() { return stderr; },
    get stdout() { return stdout; },

    async stop(signal = 'SIGTERM') {
      if (proc.exitCode === null && proc.signalCode === null) proc.kill(signal);
      const result = await exited;
      if (ownDir) fs.rmSync(dataDir, { recursive: true, force: true });
      return result;
    },

    // REST call; form: object sent URL-encoded, multipart: object sent as
    // multipart/form-data. Returns { http, headers, text, json }.
    async call(method, rel, { token, lang = 'en', form, multipart, headers = {} } = {}) {
      const h = { ...headers };
      if (token) h.Authorization = `Bearer ${token}`;
      if (lang === 'en') h['X-localization'] = 'en';
      let body;
      if (form) body = new URLSearchParams(form);
      if (multipart) {
        body = new FormData();
        for (const [k, v] of Object.entries(multipart)) body.append(k, v);
      }
      const res = await fetch(server.rest + rel, { method, headers: h, body });
      const text = await res.text();
      let json = null;
      try { json = JSON.parse(text); } catch { /* not JSON */ }
      return { http: res.status, headers: res.headers, text, json };
    },

    get(rel, opts) { return server.call('GET', rel, opts); },

    async admin(method, rel, body) {
      const res = await fetch(`${server.rest}__admin/${rel}`, {
        method,
        headers: body ? { 'Content-Type': 'application/json' } : {},
        body: body ? JSON.stringify(body) : undefined,
      });
      const json = await res.json();
      if (!res.ok) throw new Error(`admin ${method} ${rel}: ${res.status} ${JSON.stringify(json)}`);
      return json;
    },

    async login(username, password, lang = 'en') {
      const r = await server.call('POST', 'api/user/postlogin', {
        lang, form: { username, password, device_id: 'test-device', opera_system: '1' },
      });
      if (r.json?.status_code !== '00') throw new Error(`log-in of ${username} failed: ${r.text}`);
      return r.json.data;
    },

    async coinOf(username) {
      return (await server.admin('GET', `accounts/${username}`)).coin;
    },
  };
  return server;
}

module.exports = { startServer, tempDir };
