#!/usr/bin/env node
// Fault soak: the real app, driven as a user would drive it, against the demo backend while the
// backend fails in every way it can.
//
//   node tests/soak/soak.mjs [--minutes N | --seconds N] [--seed S] [--checkpoint-seconds N]
//                            [--hostile http,app | all | none] [--verbose]
//
// For the given time (default 1 minute) the driver picks steps at random (seeded; the seed is
// printed, --seed repeats a run's choices): home, log-in, tip unlocks with payment, today's tips in
// both orderings, super tips, the live feed, the chat room (sending, liking), and the account area
// (profile, coin and payment history, FAQ, feedback, support contacts, language settings).
// Meanwhile, on their own timers:
//   - REST faults of every kind (drop, 500, 204, notjson, code, slow, 401, status) on random
//     endpoints (POST /__admin/fault);
//   - the socket server is restarted every few seconds, sometimes staying down for a while
//     (POST /__admin/socket);
//   - the server changes things under the app: live entries, staff chat messages, top-ups,
//     forgotten purchases.
// Every --checkpoint-seconds (default 150), and once at the end, the storm stops (faults reset,
// socket server up) and every screen must work again on the first try. What must hold:
//   - the app process stays up and answers; it quits cleanly at the end;
//   - with the faults gone, each screen opened again shows its data, and no failure notice appears;
//   - chat: every message the user typed is accounted for. A message the app did not take (the
//     text stays in the input: the send button was disabled) was never sent. A message the app took
//     (the input emptied) must reach the server, stored exactly once, with two exceptions, both
//     visible to the user: it was written into a room a connection error had reset (no messages, no
//     connection until the room is opened again; the send button then stays disabled), or a
//     connection error reset the room, or the connection dropped and came back with a list that
//     does not show it, and the app put its text back into the input. Any other message that did
//     not arrive is lost, and fails the soak;
//   - the balance the app holds and shows equals the server's coins after a refresh.
// With the hostile peers (--hostile, default all; see hostileGroups below) the storm also sends
// answers too big to read, objects with many keys, redirects to another origin, payments whose answer
// is lost, socket floods and huge socket texts, and more must hold: no step leaves the user without a
// main screen or a dialog to act on; each payment confirmation sends one request and charges at most
// once; no credential reaches another origin; the chat and live rows stay bounded and the app keeps
// answering after a flood; memory comes back near its level at every calm phase. Each calm phase
// also meets every hostile peer once on a known screen (probes()).
// It prints what it tried and what held, and exits 1 when anything did not hold.
import { execFileSync } from 'node:child_process';
import { randomInt } from 'node:crypto';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { scope, startApp, startBackend } from '../e2e/lib/harness.mjs';
import { readTexts } from '../e2e/lib/texts.mjs';

const sourceDir = process.env.MATCHDAY_SOURCE_DIR ?? new URL('../..', import.meta.url).pathname;
const TEXTS = readTexts(sourceDir);

// ---- options ------------------------------------------------------------------------------------

function parseArgs(argv) {
  const o = { seconds: 60, seed: null, checkpointSeconds: 150, verbose: false, hostile: null };
  for (let i = 0; i < argv.length; i++) {
    const [flag, inline] = argv[i].split(/=(.*)/s, 2);
    const value = () => (inline !== undefined ? inline : argv[++i]);
    const number = () => {
      const n = Number(value());
      if (!Number.isFinite(n) || n < 0) usage(`${flag} needs a number`);
      return n;
    };
    switch (flag) {
      case '--minutes': o.seconds = number() * 60; break;
      case '--seconds': o.seconds = number(); break;
      case '--seed': o.seed = Math.trunc(number()) >>> 0; break;
      case '--checkpoint-seconds': o.checkpointSeconds = number(); break;
      case '--verbose': o.verbose = true; break;
      case '--hostile': o.hostile = value(); break;
      case '-h': case '--help': usage(); break;
      default: usage(`unknown option ${argv[i]}`);
    }
  }
  if (o.seed === null) o.seed = process.env.MATCHDAY_SOAK_SEED ? Number(process.env.MATCHDAY_SOAK_SEED) >>> 0 : randomInt(2 ** 32);
  o.hostile = hostileGroups(o.hostile ?? process.env.MATCHDAY_SOAK_HOSTILE ?? DEFAULT_HOSTILE);
  return o;
}

// The hostile peers, in two groups that can be left out (--hostile http,app | all | none):
//   http: answers too big to read (with and without Content-Length), objects with many keys,
//         redirects to the same origin and to another one (which must never see a credential),
//         and payments carried out whose answer is lost (one request per confirmation, one charge);
//   app:  floods of chat messages and live inserts, huge socket texts, and the checks that no step
//         leaves the user without a main screen or a dialog to act on, that the chat and live rows
//         stay bounded and that memory comes back after a flood.
const HOSTILE = ['http', 'app'];
const DEFAULT_HOSTILE = 'all';
function hostileGroups(text) {
  const t = String(text).trim();
  if (t === 'all') return new Set(HOSTILE);
  if (t === 'none' || t === '') return new Set();
  const groups = t.split(',').map((g) => g.trim());
  for (const g of groups) if (!HOSTILE.includes(g)) usage(`--hostile: unknown group ${g} (use ${HOSTILE.join(', ')}, all or none)`);
  return new Set(groups);
}

function usage(msg) {
  if (msg) process.stderr.write(`${msg}\n`);
  process.stderr.write('usage: node tests/soak/soak.mjs [--minutes N | --seconds N] [--seed S] [--checkpoint-seconds N] [--hostile http,app|all|none] [--verbose]\n');
  process.exit(2);
}

const opts = parseArgs(process.argv.slice(2));
const HOSTILE_HTTP = opts.hostile.has('http');
const HOSTILE_APP = opts.hostile.has('app');

// ---- seeded randomness: one stream per actor, so the driver's choices do not depend on how often
// the fault timers ran before them.

function mulberry32(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

class Rng {
  constructor(seed) { this.next = mulberry32(seed); }
  float() { return this.next(); }
  int(lo, hi) { return lo + Math.floor(this.next() * (hi - lo + 1)); }
  pick(list) { return list[Math.floor(this.next() * list.length)]; }
  chance(p) { return this.next() < p; }
  weighted(pairs) {
    const total = pairs.reduce((s, [w]) => s + w, 0);
    let r = this.next() * total;
    for (const [w, v] of pairs) { if ((r -= w) < 0) return v; }
    return pairs[pairs.length - 1][1];
  }
}

const rngDriver = new Rng(opts.seed);
const rngFaults = new Rng(opts.seed ^ 0x9e3779b9);
const rngSocket = new Rng(opts.seed ^ 0x85ebca6b);
const rngServer = new Rng(opts.seed ^ 0xc2b2ae35);
// The hostile peers draw from their own streams: without them, a seed repeats the same run.
const rngHostile = new Rng(opts.seed ^ 0x27d4eb2f);
const rngHostileDriver = new Rng(opts.seed ^ 0x165667b1);

// ---- what was tried, what held -----------------------------------------------------------------

const t0 = Date.now();
const since = () => ((Date.now() - t0) / 1000).toFixed(1).padStart(6);
const log = (...a) => console.log(`[${since()}s]`, ...a);
const debug = (...a) => { if (opts.verbose) log(...a); };

const bump = (obj, key, n = 1) => { obj[key] = (obj[key] ?? 0) + n; };
const stats = {
  faultsPosted: {}, faultResets: 0, socket: { restarts: 0, downMs: 0, closed: 0, byDelay: {}, byCause: {} },
  server: {}, steps: {}, reached: {}, notices: {}, unlock: {}, today: {}, history: {}, chat: {},
  taps: 0, tapsRefused: 0, logins: 0, loginFailures: 0, forcedLogouts: 0, backKeys: 0, stuckOverlay: 0,
  hostile: {}, deadEndChecks: 0, deadEnds: 0, pay: { confirmations: 0, requests: 0, charges: 0, 'answer lost': 0 },
  floods: { chat: 0, live: 0, 'chat rows after a flood (max)': 0, 'live rows after a flood (max)': 0, 'slowest answer after a flood (ms)': 0 },
  probes: [], rowsAfter: {},
};
const checks = [];
function check(name, ok, detail = '') {
  checks.push({ name, ok: Boolean(ok), detail });
  if (!ok) log(`CHECK FAILED: ${name}${detail ? ` (${detail})` : ''}`);
  else debug(`ok: ${name}`);
  return Boolean(ok);
}

// ---- texts the app shows, to tell its notices apart ----------------------------------------------

const noticeKey = new Map();
for (const [key, langs] of Object.entries(TEXTS)) for (const text of Object.values(langs)) noticeKey.set(text, key);
const escapeRe = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const confirmRe = new RegExp(`^(${Object.values(TEXTS.ConfirmText).map((t) => escapeRe(t).replace('\\{0\\}', '[\\d.,]+')).join('|')})$`);
const coins = (n) => (n === 0 ? '' : n.toLocaleString('en-US'));
const coinsOrZero = (n) => (n === 0 ? '0' : n.toLocaleString('en-US'));

// ---- the widget tree -------------------------------------------------------------------------------

// The nodes from the root to the widget a driver path names: each step is the first widget of that
// name below the previous one, depth first; a number is a child index.
function chainOf(root, path) {
  const below = (node, name) => {
    for (const c of node.children ?? []) {
      if (c.name === name) return [c];
      const sub = below(c, name);
      if (sub) return [c, ...sub];
    }
    return null;
  };
  const chain = [root];
  for (const step of path.split('/').filter(Boolean)) {
    const cur = chain[chain.length - 1];
    if (/^\d+$/.test(step)) {
      const c = (cur.children ?? [])[Number(step)];
      if (!c) return null;
      chain.push(c);
    } else {
      const sub = below(cur, step);
      if (!sub) return null;
      chain.push(...sub);
    }
  }
  return chain;
}

class View {
  constructor(tree) { this.tree = tree; }
  node(path) { const c = chainOf(this.tree, path); return c ? c[c.length - 1] : null; }
  // On screen: the widget and every widget above it are visible.
  shown(path) { const c = chainOf(this.tree, path); return Boolean(c) && c.every((n) => n.visible !== false); }
  text(path) { return this.node(path)?.text ?? null; }
  count(path) { return this.node(path)?.children?.length ?? 0; }
}

const findIn = (node, name) => {
  if (!node) return null;
  if (node.name === name) return node;
  for (const c of node.children ?? []) { const f = findIn(c, name); if (f) return f; }
  return null;
};

// The chat rows as a reader sees them.
function chatRows(view) {
  const table = view.node('PanelChat/Table');
  return (table?.children ?? []).map((row, index) => {
    const own = findIn(row, 'MainUser')?.visible === true;
    return {
      index, own,
      content: findIn(row, own ? 'lblContentMain' : 'lblContentKhac')?.text ?? '',
      likes: findIn(row, own ? 'lblSoLikeMain' : 'lblSoLike'),
    };
  });
}

// ---- the app, driven -------------------------------------------------------------------------------

class AppGone extends Error {}
class AppHung extends Error {}

function driver(app) {
  let exit = null;
  app.child.once('exit', (code, signal) => { exit = { code, signal, at: since() }; });
  const send = async (cmd, timeoutMs = 30000) => {
    if (exit) throw new AppGone(`the app exited (code ${exit.code}, signal ${exit.signal}) at ${exit.at}s`);
    let timer;
    const hung = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new AppHung(`the app did not answer ${JSON.stringify(cmd).slice(0, 100)} within ${timeoutMs} ms`)),
        timeoutMs + (cmd.run ?? 0));
    });
    try {
      return await Promise.race([app.send(cmd), hung]);
    } catch (e) {
      if (exit) throw new AppGone(`the app exited (code ${exit.code}, signal ${exit.signal}) at ${exit.at}s`);
      throw e;
    } finally {
      clearTimeout(timer);
    }
  };
  const d = {
    app,
    exit: () => exit,
    send,
    async tap(path) {
      stats.taps++;
      const a = await send({ tap: path });
      if (!a.ok) { stats.tapsRefused++; debug(`tap ${path} refused: ${a.error}`); }
      return a.ok;
    },
    async type(path, text) { return (await send({ type: path, text })).ok; },
    async key(k) { return (await send({ key: k })).ok; },
    async view() {
      const a = await send({ dump: '' });
      if (!a.ok) throw new Error(`dump: ${a.error}`);
      return new View(a.tree);
    },
    async state() { return send({ state: true }); },
    async run(ms) { await send({ run: ms }); },
    async call(name, args) {
      const a = await send(args === undefined ? { call: name } : { call: name, args });
      return a.ok ? a.result : undefined;
    },
    // Runs the app's event loop until check() gives something, or the time is up (null).
    async waitFor(checkFn, ms, stepMs = 50) {
      const end = Date.now() + ms;
      for (;;) {
        const v = await checkFn();
        if (v) return v;
        if (Date.now() > end) return null;
        await send({ run: stepMs });
      }
    },
    async idle(ms = 8000) { return Boolean(await d.waitFor(async () => !(await d.state()).loading, ms)); },
  };
  return d;
}

// ---- the backend ---------------------------------------------------------------------------------

async function adminCall(backend, method, path, body) {
  const res = await fetch(new URL(`__admin/${path}`, backend.rest), method === 'GET' ? {} : {
    method, headers: { 'content-type': 'application/json' }, body: JSON.stringify(body ?? {}),
  });
  const json = await res.json().catch(() => ({}));
  if (!res.ok) throw new Error(`admin ${method} ${path}: HTTP ${res.status} ${JSON.stringify(json)}`);
  return json;
}

// The faults the backend applied, from its log lines "fault KIND on METHOD URL".
function appliedFaults(backend) {
  const out = {};
  for (const m of backend.stderr().matchAll(/^fault (\S+) on (\S+) (\S+)$/gm)) bump(out, m[1]);
  return out;
}

function storedChat(backend) {
  const f = join(backend.data, 'chat.json');
  return existsSync(f) ? JSON.parse(readFileSync(f, 'utf8')).messages : [];
}

// ---- the storm: faults, socket restarts and server-side changes on their own timers -------------------

const ENDPOINTS = [
  'api/match/tiplimit', 'api/match/gettiptoday', 'api/match/gettiphot', 'api/match/gettip', 'api/user/payformatch',
  'api/user/profile', 'api/user/postlogin', 'api/user/gethistory', 'api/user/gethistoryiap',
  'api/user/feedback/postfeedback', 'api/user/getlogout', 'api/user/42', 'api/app/getversion',
  'api/app/getmmailcontact', 'api/app/gettextwarning', 'api/qa/getlistquestionanswer', 'api/contact/getcontact',
  'api/user', 'api/match', 'api/app', 'api',
];
const FAULT_KINDS = [[3, 'drop'], [3, '500'], [2, '204'], [3, 'notjson'], [3, 'code'], [3, 'slow'], [1, '401'], [2, 'status']];
const CODES = ['99', '12', '11', '10', '08', '21', '01', '77'];
const HTTP_CODES = [404, 418, 429, 502, 503];
const RESTART_DELAYS = [0, 0, 0, 150, 600, 1500, 3000, 6000];

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const socketStops = [];  // [stoppedAt, startedAt] in ms since t0

const safe = async (what, fn) => {
  try { await fn(); } catch (e) { bump(stats.server, `${what} failed`); debug(`${what}: ${e.message}`); }
};

async function restartSocket(backend, delay, why = 'timer') {
  const entry = [Date.now() - t0, null];
  socketStops.push(entry);
  await safe('socket restart', async () => {
    const a = await adminCall(backend, 'POST', 'socket', { action: 'restart', delay_ms: delay });
    stats.socket.restarts++;
    stats.socket.closed += a.closed ?? 0;
    bump(stats.socket.byDelay, `${delay} ms`);
    bump(stats.socket.byCause, why);
  });
  entry[1] = Date.now() - t0;
  stats.socket.downMs += entry[1] - entry[0];
}

let stormOn = false;
const pending = new Set();  // restarts started by the driver, awaited before a calm phase

const MiB = 1024 * 1024;

// A REST fault of a hostile peer: an answer too big to read, an object with many keys, a redirect
// (to this server, or to another port or host that must never get a credential), or a request
// carried out whose answer is lost (mostly payments).
function hostileRestFault(r) {
  const kind = r.weighted([[2, 'big'], [2, 'keys'], [3, 'redirect'], [3, 'lost']]);
  const path = kind === 'lost' && r.chance(0.6) ? 'api/user/payformatch' : r.pick(ENDPOINTS);
  const fault = { path, kind, count: r.int(1, 2) };
  if (kind === 'big') { fault.bytes = r.pick([17 * MiB, 100 * MiB]); fault.chunked = r.chance(0.4); }
  if (kind === 'keys') { fault.keys = 200000; fault.where = r.pick(['envelope', 'data']); }
  if (kind === 'redirect') { fault.to = r.pick(['same', 'port', 'host']); fault.http = r.pick([301, 302, 302, 307]); }
  return fault;
}

// The memory level at the end of the last calm phase (every screen opened, every hostile peer met
// once): the calm after the next storm, floods and big answers included, must come back near it.
let calmLevel = null;

function storm(backend, userName) {
  let running = true;
  stormOn = true;
  const faults = (async () => {
    let lastReset = Date.now();
    while (running) {
      await pause(rngFaults.int(250, 1200));
      if (!running) break;
      if (rngFaults.chance(0.03)) {
        // A REST outage: every request fails the same way for a few seconds.
        const kind = rngFaults.pick(['drop', '500', 'status', 'notjson']);
        await safe('outage', async () => {
          await adminCall(backend, 'POST', 'fault', { path: 'api', kind, count: -1, http: 503 });
          bump(stats.faultsPosted, `${kind} (outage, until reset)`);
          await pause(rngFaults.int(2000, 6000));
          await adminCall(backend, 'POST', 'reset-faults');
          stats.faultResets++;
          lastReset = Date.now();
        });
        continue;
      }
      if (HOSTILE_HTTP && rngHostile.chance(0.3)) {
        const fault = hostileRestFault(rngHostile);
        const name = fault.kind === 'redirect' ? `redirect ${fault.to} ${fault.http}` : fault.kind === 'big' ? `big ${fault.bytes >> 20} MiB${fault.chunked ? ' chunked' : ''}` : fault.kind;
        await safe('fault', async () => { await adminCall(backend, 'POST', 'fault', fault); bump(stats.faultsPosted, name); });
        continue;
      }
      const kind = rngFaults.weighted(FAULT_KINDS);
      const fault = { path: rngFaults.pick(ENDPOINTS), kind, count: rngFaults.int(1, 3) };
      if (kind === 'slow') fault.delay_ms = rngFaults.int(300, 4000);
      if (kind === 'code') fault.status_code = rngFaults.pick(CODES);
      if (kind === 'status') fault.http = rngFaults.pick(HTTP_CODES);
      await safe('fault', async () => { await adminCall(backend, 'POST', 'fault', fault); bump(stats.faultsPosted, kind); });
      // Faults on paths the app seldom asks for would pile up: start over now and then.
      if (Date.now() - lastReset > 20000) {
        await safe('reset-faults', async () => { await adminCall(backend, 'POST', 'reset-faults'); stats.faultResets++; });
        lastReset = Date.now();
      }
    }
  })();
  const sockets = (async () => {
    while (running) {
      await pause(rngSocket.int(2500, 7000));
      if (!running) break;
      await restartSocket(backend, rngSocket.pick(RESTART_DELAYS));
    }
  })();
  const server = (async () => {
    while (running) {
      await pause(rngServer.int(3000, 9000));
      if (!running) break;
      const what = rngServer.weighted([[3, 'live'], [2, 'staff'], [1, 'delete'], [2, 'topup'], [1, 'forget']]);
      await safe(what, async () => {
        if (what === 'live') {
          const action = rngServer.pick(['insert', 'update', 'delete']);
          const { entries } = await adminCall(backend, 'GET', 'live');
          if (action === 'insert' || entries.length < 4) {
            await adminCall(backend, 'POST', 'live', { action: 'insert', entry: { home_team: `Soak ${rngServer.int(1, 99)}`, guest_team: 'Storm FC', status: 1, content: 'Soak pick', team_prediction: 'Soak +0.5', name: 'Soak League' } });
          } else if (action === 'update') {
            await adminCall(backend, 'POST', 'live', { action: 'update', entry: { id: rngServer.pick(entries).id, score: rngServer.int(0, 3) } });
          } else {
            await adminCall(backend, 'POST', 'live', { action: 'delete', id: rngServer.pick(entries).id });
          }
        } else if (what === 'staff') {
          await adminCall(backend, 'POST', 'chat', { action: 'staff', name: 'Admin Matchday', content: `Soak notice ${rngServer.int(1, 9999)}` });
        } else if (what === 'delete') {
          const recent = storedChat(backend).filter((m) => !m.deleted).slice(-20);
          if (recent.length) await adminCall(backend, 'POST', 'chat', { action: 'delete', id: rngServer.pick(recent).id });
        } else if (what === 'topup') {
          const { coin } = await adminCall(backend, 'GET', `accounts/${userName}`);
          if (coin > 150000) return;
          await adminCall(backend, 'POST', 'topup', { username: userName, coin: 100000, price: 49000, currency: 'VND', description: 'Soak top-up' });
        } else {
          await adminCall(backend, 'POST', 'state', { accounts: { [userName]: { purchases: [] } } });
        }
        bump(stats.server, what);
      });
    }
  })();
  return {
    async stop() {
      running = false;
      stormOn = false;
      await Promise.all([faults, sockets, server, ...pending]);
    },
  };
}

// ---- the user -------------------------------------------------------------------------------------

const USER = 'demo';
const PASSWORD = 'demo1234';
const PRICED = '#7A0303FF';
const WORDS = ['Arsenal thắng!', 'Hòa 1-1', 'over 2.5', 'kèo "ngon"', 'back\\slash', 'Chelsea +0.5', 'tối nay', '⚽ goal'];

let d;                // the driver
let backend;
let msgNo = 0;
const messages = [];  // every message the user typed into the chat
let wasLoggedIn = false;

async function noteNotice(view) {
  const text = view.text('PanelPopup/lblThongBao') ?? '';
  bump(stats.notices, noticeKey.get(text) ?? 'server text');
}

// Closes what stands in the way, as a user would: notices, prompts (never agreeing to quit), the
// policy and bonus panels, a tip detail.
async function clearDialogs() {
  for (let i = 0; i < 6; i++) {
    const v = await d.view();
    if (v.shown('PanelPopup')) { await noteNotice(v); await d.tap('PanelPopup/BtnMain'); continue; }
    if (v.shown('PanelThongBaoLogin')) { await d.tap('PanelThongBaoLogin/BtnCancel'); continue; }
    if (v.shown('PrivacyPolicy')) { await d.tap('PrivacyPolicy/BtnClose'); continue; }
    if (v.shown('PanelQuaTang')) { await d.tap('PanelQuaTang/BtnClose'); continue; }
    if (v.shown('PanelTip')) { await d.tap('PanelTip/BtnClose'); continue; }
    return v;
  }
  return d.view();
}

// Waits for the loading overlay; one that stays is left with the back key, as a user would. With the
// app's hostile checks an overlay that stays longer than OVERLAY_LIMIT_MS is a dead end: the app
// must end every wait by itself (a time-out, a notice).
const OVERLAY_LIMIT_MS = 15000;
async function settle() {
  if (await d.idle(8000)) return true;
  if (HOSTILE_APP) {
    if (await d.idle(OVERLAY_LIMIT_MS - 8000)) return true;
    check(`the loading overlay goes within ${OVERLAY_LIMIT_MS / 1000} s`, false, `over ${panelsOnScreen(await d.view())}`);
  }
  stats.stuckOverlay++;
  debug('the overlay stays: back key');
  stats.backKeys++;
  await d.key('back');
  return d.idle(8000);
}

// ---- no dead end: a main screen, or a dialog with something to tap, is always on screen ----------------

const TABS = ['PanelHome', 'PanelToday', 'PanelSuperTip', 'PanelLive', 'PanelChat'];
const panelsOnScreen = (v) => (v.tree.children ?? []).filter((p) => p.visible !== false && p.name !== 'PoolManager').map((p) => p.name).join(', ') || 'no panel';

// Something the user can act on inside `node`: an enabled button, toggle or input on screen.
function hasAction(node) {
  if (node.visible === false) return false;
  if (['button', 'toggle', 'input'].includes(node.kind) && node.enabled !== false) return true;
  return (node.children ?? []).some(hasAction);
}

// Why the screen is a dead end, or null. The driver's own judgement ("deadEnd") when it gives one;
// otherwise: the bar with one of its screens, or another panel with something to act on.
function deadEndOf(state, v) {
  if (state.loading) return `the loading overlay stays over ${panelsOnScreen(v)}`;
  if (typeof state.deadEnd === 'boolean') return state.deadEnd ? `nothing to act on (${panelsOnScreen(v)})` : null;
  if (v.shown('PanelMain/BtnHome') && TABS.some((t) => v.shown(t))) return null;
  const others = (v.tree.children ?? []).filter((p) => !TABS.includes(p.name) && !['PanelMain', 'PanelLoading', 'PoolManager'].includes(p.name));
  return others.some(hasAction) ? null : `nothing to act on (${panelsOnScreen(v)})`;
}

async function checkNoDeadEnd(after) {
  if (!HOSTILE_APP) return true;
  stats.deadEndChecks++;
  let state = await d.state();
  if (state.loading) {
    await d.idle(OVERLAY_LIMIT_MS);
    state = await d.state();
  }
  const problem = deadEndOf(state, await d.view());
  if (problem) stats.deadEnds++;
  return check(`no dead end after ${after}`, !problem, problem ?? '');
}

async function logIn() {
  let v = await clearDialogs();
  if (!v.shown('PanelLogin/LoginTenDangNhap')) {
    if (v.shown('PanelMain/BtnLogin')) await d.tap('PanelMain/BtnLogin');
    else if (v.shown('PanelMain/BtnOption')) {
      await d.tap('PanelMain/BtnOption');
      await settle();
      v = await clearDialogs();
      if (v.shown('PanelOption/BtnLoginGuest')) await d.tap('PanelOption/BtnLoginGuest');
    } else {
      stats.backKeys++;
      await d.key('back');
      await settle();
      await clearDialogs();
    }
    v = await d.view();
  }
  if (!v.shown('PanelLogin/DangNhapObject')) { await d.call('PanelLogin.ClickQuayLaiDangNhap'); }
  await d.type('PanelLogin/LoginTenDangNhap', USER);
  await d.type('PanelLogin/LoginMatKhau', PASSWORD);
  await d.tap('PanelLogin/BtnDangNhap');
  const ok = await d.waitFor(async () => (await d.state()).IsLogin, 10000);
  await settle();
  if (ok && HOSTILE_APP) {
    const after = await d.view();
    // The detail tells a form left up from one brought back by a session that ended again at once.
    const loggedIn = (await d.state()).IsLogin;
    const notice = after.shown('PanelPopup') ? noticeKey.get(after.text('PanelPopup/lblThongBao') ?? '') ?? after.text('PanelPopup/lblThongBao') : '';
    check('an accepted log-in leaves the log-in form', !after.shown('PanelLogin'),
      `${panelsOnScreen(after)}${notice ? `, notice ${notice}` : ''}, ${loggedIn ? 'logged in' : 'logged out again'}`);
  }
  await clearDialogs();
  if (ok) { stats.logins++; wasLoggedIn = true; } else stats.loginFailures++;
  return Boolean(ok);
}

async function ensureLoggedIn() {
  const s = await d.state();
  if (s.IsLogin) return true;
  if (wasLoggedIn) { stats.forcedLogouts++; wasLoggedIn = false; }
  bump(stats.steps, 'login');
  return logIn();
}

// The bottom bar, or the way back to it.
async function bar() {
  let v = await clearDialogs();
  if (v.shown('PanelMain/BtnHome')) return v;
  stats.backKeys++;
  await d.key('back');
  await settle();
  v = await clearDialogs();
  return v.shown('PanelMain/BtnHome') ? v : null;
}

const reached = (screen, ok) => { if (ok) bump(stats.reached, screen); return ok; };

async function openHome() {
  if (!(await bar())) return null;
  await d.tap('PanelMain/BtnHome');
  await settle();
  const v = await clearDialogs();
  return reached('home', v.shown('PanelHome') && v.count('PanelHome/GridTip') > 0) ? v : null;
}

// The unlock flow after a row's button was tapped: a confirmation is agreed to (mostly), the detail
// is looked at and closed.
async function unlockFlow(kind) {
  bump(stats.unlock, `${kind} views`);
  await settle();
  let v = await d.view();
  for (let round = 0; round < 2 && v.shown('PanelThongBaoLogin'); round++) {
    if (!confirmRe.test(v.text('PanelThongBaoLogin/lblThongBao') ?? '')) break;
    bump(stats.unlock, 'confirmations');
    if (!rngDriver.chance(0.85)) { bump(stats.unlock, 'declined'); await d.tap('PanelThongBaoLogin/BtnCancel'); break; }
    bump(stats.unlock, 'payments');
    const mark = HOSTILE_HTTP ? await payMark() : null;
    await d.tap('PanelThongBaoLogin/BtnMain');
    await settle();
    if (mark) await payCheck(mark, `${kind} unlock`);
    v = await d.view();
    if (v.shown('PanelPopup')) { await noteNotice(v); await d.tap('PanelPopup/BtnMain'); v = await d.view(); }
  }
  if (v.shown('PanelTip')) {
    bump(stats.unlock, 'details shown');
    reached('tip detail', true);
    await d.run(rngDriver.int(100, 600));
    await d.tap('PanelTip/BtnClose');
  }
}

// One confirmation must send one pay request and charge at most once, whatever happens to its answer
// (a payment carried out whose answer was lost must not be sent again behind the user's back).
// Before the tap the request log is emptied; the coins' purchase movements are counted.
const purchasesOf = (account) => account.history.filter((m) => m.coin < 0).length;
async function payMark() {
  try {
    await adminCall(backend, 'POST', 'requests/clear');
    return { charges: purchasesOf(await adminCall(backend, 'GET', `accounts/${USER}`)) };
  } catch (e) {
    debug(`pay mark: ${e.message}`);
    return null;
  }
}

async function payCheck(mark, what) {
  await d.run(300);  // a resend would come at once
  const logged = (await adminCall(backend, 'GET', 'requests?path=api/user/payformatch')).requests;
  // A redirect answer and the request that follows it to the same server are one request.
  const reqs = logged.filter((r) => r.fault !== 'redirect');
  const charges = purchasesOf(await adminCall(backend, 'GET', `accounts/${USER}`)) - mark.charges;
  const lost = reqs.filter((r) => r.fault === 'lost').length;
  stats.pay.confirmations++;
  stats.pay.requests += reqs.length;
  stats.pay.charges += charges;
  stats.pay['answer lost'] += lost;
  check(`one pay request per confirmation (${what})`, reqs.length <= 1, logged.map((r) => `${r.fault ?? 'answered'} ${r.http}`).join(', '));
  check(`at most one charge per confirmation (${what})`, charges <= 1, `${charges} charges`);
}

// A flood or a huge text from the socket server, into the room the user is in. Afterwards the app
// must answer at once (no freeze) and keep its rows bounded.
const CHAT_ROWS_MAX = 1000;
const LIVE_ROWS_MAX = 2000;
const FREEZE_MAX_MS = 10000;
// The longest the app takes beyond the asked time to answer while its event loop runs in 100 ms
// steps for `totalMs`: how long a flood or a huge text froze it.
async function slowestAnswer(totalMs = 2000) {
  let worst = 0;
  const end = Date.now() + totalMs;
  while (Date.now() < end) {
    const t = Date.now();
    await d.run(100);
    worst = Math.max(worst, Date.now() - t - 100);
  }
  const key = 'slowest answer after a flood (ms)';
  stats.floods[key] = Math.max(stats.floods[key], worst);
  return worst;
}

async function hostileSocket(event, r = rngHostileDriver) {
  const huge = r.chance(0.12);
  const fault = huge ? { kind: 'huge', event } : { kind: 'flood', event, count: event === 'chat' ? r.int(2000, 20000) : r.int(1000, 5000) };
  let answer = null;
  await safe(`${fault.kind} ${event}`, async () => { answer = await adminCall(backend, 'POST', 'fault', fault); });
  if (!answer) return;
  bump(stats.hostile, `${fault.kind} ${event}`);
  if (!answer.reached) { bump(stats.hostile, `${fault.kind} ${event}: nobody connected`); return; }
  if (fault.kind === 'flood') stats.floods[event]++;
  const ms = await slowestAnswer();
  check(`the app answers within ${FREEZE_MAX_MS / 1000} s after a ${fault.kind} ${event} event`, ms < FREEZE_MAX_MS, `${ms} ms`);
  if (event === 'chat') {
    const rows = (await d.view()).count('PanelChat/Table');
    const key = 'chat rows after a flood (max)';
    stats.floods[key] = Math.max(stats.floods[key], rows);
    check(`the chat room keeps at most ${CHAT_ROWS_MAX} rows`, rows <= CHAT_ROWS_MAX, `${rows} rows after ${answer.pushed} messages`);
  } else {
    const rows = (await d.call('PanelLive.State'))?.rows ?? 0;
    const key = 'live rows after a flood (max)';
    stats.floods[key] = Math.max(stats.floods[key], rows);
    check(`the live feed keeps at most ${LIVE_ROWS_MAX} rows`, rows <= LIVE_ROWS_MAX, `${rows} rows after ${answer.pushed} inserts`);
  }
}

async function stepHome() { await openHome(); }

async function stepUnlock() {
  const v = (await clearDialogs()).shown('PanelHome') ? await d.view() : await openHome();
  if (!v || !v.shown('PanelHome')) return;
  const n = v.count('PanelHome/GridTip');
  if (!n) return;
  const i = rngDriver.int(0, n - 1);
  if (!(await d.tap(`PanelHome/GridTip/${i}/BtnMuaTip`))) return;
  await unlockFlow('home');
}

async function stepToday() {
  let v = await bar();
  if (!v) return;
  if (!v.shown('PanelToday')) {
    await d.tap('PanelMain/BtnToday');
    await settle();
    v = await clearDialogs();
    if (!v.shown('PanelToday')) return;
  }
  const ordering = rngDriver.int(1, 2);
  bump(stats.today, `ordering ${ordering}`);
  await d.tap(ordering === 1 ? 'PanelToday/GiaiDauToggle' : 'PanelToday/ThoiGianToggle');
  await settle();
  v = await clearDialogs();
  if (!reached(`today ${ordering}`, v.shown('PanelToday') && v.count('PanelToday/tableToday') > 0)) return;
  const groups = v.count('PanelToday/tableToday');
  const g = rngDriver.int(0, groups - 1);
  if (rngDriver.chance(0.2)) { bump(stats.today, 'group folds'); await d.tap(`PanelToday/tableToday/${g}/BtnGroup`); return; }
  const rows = v.count(`PanelToday/tableToday/${g}/gridToday`);
  if (rows && rngDriver.chance(0.6)) {
    if (await d.tap(`PanelToday/tableToday/${g}/gridToday/${rngDriver.int(0, rows - 1)}/BtnMuaTip`)) await unlockFlow('today');
  }
}

async function stepSuper() {
  if (!(await bar())) return;
  await d.tap('PanelMain/BtnTips');
  await settle();
  const v = await clearDialogs();
  if (!reached('super tips', v.shown('PanelSuperTip') && v.count('PanelSuperTip/GridTip') > 0)) return;
  if (rngDriver.chance(0.5)) {
    const n = v.count('PanelSuperTip/GridTip');
    if (await d.tap(`PanelSuperTip/GridTip/${rngDriver.int(0, n - 1)}/BtnBuy`)) await unlockFlow('super');
  }
}

async function stepLive() {
  if (!(await bar())) return;
  await d.tap('PanelMain/BtnLive');
  const ok = await d.waitFor(async () => (await d.call('PanelLive.State'))?.tableShown, 6000, 100);
  reached('live', ok);
  if (HOSTILE_APP && ok && stormOn && rngHostileDriver.chance(0.3)) await hostileSocket('live');
  await d.run(rngDriver.int(300, 2500));
  await clearDialogs();
}

async function sendChat(how) {
  const v0 = await d.view();
  if (!v0.shown('PanelChat/bottom')) { bump(stats.chat, 'no input bar'); return; }
  const text = `soak ${opts.seed}-${++msgNo} ${rngDriver.pick(WORDS)}`;
  await d.type('PanelChat/input', text);
  const v1 = await d.view();
  const m = {
    no: msgNo, text, how, at: Date.now() - t0,
    rowsBefore: v1.count('PanelChat/Table'), enabledBefore: v1.node('PanelChat/btnSend')?.enabled !== false,
  };
  messages.push(m);
  m.pressed = how === 'return' ? await d.key('return') : await d.tap('PanelChat/btnSend');
  const v2 = await d.view();
  m.inputAfter = v2.text('PanelChat/input');
  m.enabledAfter = v2.node('PanelChat/btnSend')?.enabled !== false;
  m.rowsAfter = v2.count('PanelChat/Table');
  // The app took the message when the press emptied the input.
  m.taken = m.pressed && m.inputAfter !== text;
  if (!m.taken) return;
  // A user watches for the message to appear. What the room shows meanwhile is noted as R (its
  // messages) or E (no messages, the overlay gone): a room that goes empty was reset by a connection
  // error and has no connection; a reset room stays empty until it is opened again. A room whose link
  // is down keeps its messages for the app's grace (10 s) while the client retries, and the text
  // comes back into the input with the next list: the watch lasts past both.
  const seq = [m.rowsBefore > 0 ? 'R' : 'E'];
  const start = Date.now();
  m.watch = (await d.waitFor(async () => {
    const v = await d.view();
    if (!v.shown('PanelChat')) {
      // Something closed the room: a forced log-out (a refused token on another request) shows the
      // log-in screen.
      m.leftLoggedOut = !(await d.state()).IsLogin;
      return 'left';
    }
    const rows = chatRows(v);
    if (rows.some((r) => r.own && r.content === text)) return 'echo';
    // A list that came after a reconnection without the message: the app put the text back.
    if (v.text('PanelChat/input') === text) return 'back in the input';
    const seen = rows.length > 0 ? 'R' : (await d.state()).loading ? null : 'E';
    if (seen && seen !== seq.at(-1)) seq.push(seen);
    if (seq.at(-1) === 'E' && (seq.length > 1 || Date.now() - start > 3000)) {
      m.inputAtReset = v.text('PanelChat/input');
      return 'empty room';
    }
    return null;
  }, 18000, 150)) ?? 'nothing';
  m.seq = seq.join('');
}

async function likeChat() {
  const v = await d.view();
  const rows = chatRows(v);
  if (!rows.length) return;
  const r = rngDriver.pick(rows);
  if (await d.tap(`PanelChat/Table/${r.index}/${r.own ? 'BtnLikeMain' : 'BtnLike'}`)) bump(stats.chat, 'likes tapped');
}

async function openChat() {
  if (!(await bar())) return null;
  await d.tap('PanelMain/BtnChat');
  await settle();
  const v = await clearDialogs();
  reached('chat', v.shown('PanelChat/bottom') && v.count('PanelChat/Table') > 0);
  return v.shown('PanelChat') ? v : null;
}

async function stepChat() {
  let v = await clearDialogs();
  // A room that shows nothing (reset by a connection error) is mostly opened again, sometimes
  // written into as it is.
  const empty = v.shown('PanelChat') && v.count('PanelChat/Table') === 0;
  if (!v.shown('PanelChat') || rngDriver.chance(empty ? 0.7 : 0.3)) v = await openChat();
  if (!v) return;
  // Now and then the socket server goes down while the user is in the room: right away, or a little
  // later, while messages are being written.
  if (stormOn && rngDriver.chance(0.35)) {
    const after = rngDriver.int(0, 1500);
    const delay = rngDriver.pick(RESTART_DELAYS);
    const p = pause(after).then(() => restartSocket(backend, delay, 'during a chat'));
    pending.add(p);
    p.finally(() => pending.delete(p));
  }
  // Now and then a flood or a huge text comes in; what follows shows whether the room still works.
  if (HOSTILE_APP && stormOn && rngHostileDriver.chance(0.3)) {
    await hostileSocket('chat');
    if (!(await d.view()).shown('PanelChat')) return;
  }
  for (let k = rngDriver.int(1, 4); k > 0; k--) {
    const what = rngDriver.weighted([[6, 'send'], [3, 'like'], [1, 'wait']]);
    if (what === 'send' && stormOn && rngDriver.chance(0.15)) {
      // The socket server goes down at the moment the user presses send.
      const p = restartSocket(backend, rngDriver.pick(RESTART_DELAYS), 'raced with a send');
      pending.add(p);
      p.finally(() => pending.delete(p));
      await sendChat('button');
    } else if (what === 'send') await sendChat(rngDriver.chance(0.2) ? 'return' : 'button');
    else if (what === 'like') await likeChat();
    else await d.run(rngDriver.int(200, 1500));
    if (!(await d.view()).shown('PanelChat')) break;
  }
}

async function openMenu() {
  if (!(await bar())) return null;
  await d.tap('PanelMain/BtnOption');
  await settle();
  const v = await clearDialogs();
  return v.shown('PanelOption') ? v : null;
}

async function fromMenu(button, panel) {
  if (!(await openMenu())) return null;
  if (!(await d.tap(`PanelOption/${button}`))) return null;
  await settle();
  const v = await d.view();
  if (v.shown('PanelPopup')) { await noteNotice(v); await d.tap('PanelPopup/BtnMain'); return null; }
  return v.shown(panel) ? v : null;
}

async function stepProfile() {
  const v = await fromMenu('BtnProfile', 'PanelProfile');
  if (!reached('profile', v && v.text('PanelProfile/lblUsername') === USER)) { await clearDialogs(); return; }
  if (rngDriver.chance(0.3)) {
    bump(stats.steps, 'profile edits');
    await d.tap('PanelProfile/BtnSdt');
    await d.type('PanelProfile/InputSdt', `09${rngDriver.int(10000000, 99999999)}`);
    await d.tap('PanelProfile/BtnSave');
    await settle();
    await clearDialogs();
  }
  await d.tap('PanelProfile/BtnBack');
  await settle();
}

async function stepHistory() {
  let v = await fromMenu('BtnLichSu', 'PanelLichSu');
  if (!reached('coin history', v && v.count('PanelLichSu/GridXu') > 0)) { await clearDialogs(); return; }
  for (let k = rngDriver.int(1, 3); k > 0; k--) {
    const what = rngDriver.pick(['IAPToggle', 'XuToggle', 'BtnNext', 'BtnBack', 'BtnFirst', 'BtnLast']);
    bump(stats.history, what);
    if (!(await d.tap(`PanelLichSu/${what}`))) continue;
    await settle();
    v = await clearDialogs();
    if (!v.shown('PanelLichSu')) return;
    if (what === 'IAPToggle') reached('payment history', v.shown('PanelLichSu/ContentAIP') && v.count('PanelLichSu/GridIAP') > 0);
  }
  await d.tap('PanelLichSu/BtnClose');
}

async function stepFaq() {
  const v = await fromMenu('BtnFAQ', 'PanelFAQ');
  if (!reached('faq', v && v.count('PanelFAQ/Table') > 0)) { await clearDialogs(); return; }
  await d.run(rngDriver.int(100, 800));
  await d.tap('PanelFAQ/BtnBack');
}

async function stepFeedback() {
  const v = await fromMenu('BtnFeedback', 'PanelFeedback');
  if (!reached('feedback', Boolean(v))) { await clearDialogs(); return; }
  await d.type('PanelFeedback/InputEmail', 'soak@example.test');
  await d.type('PanelFeedback/InputFeedback', `Soak feedback ${opts.seed}-${rngDriver.int(1, 1e6)}${rngDriver.chance(0.2) ? ` ${'dài '.repeat(80)}` : ''}`);
  await d.tap('PanelFeedback/BtnSend');
  bump(stats.steps, 'feedback sends');
  await settle();
  await clearDialogs();
  await d.tap('PanelFeedback/BtnBack');
}

async function stepSupport() {
  let v = await fromMenu('BtnFAQ', 'PanelFAQ');
  if (!v) { await clearDialogs(); return; }
  const email = rngDriver.chance(0.3);
  await d.tap(email ? 'PanelFAQ/BtnEmail' : 'PanelFAQ/BtnHoTro');
  await settle();
  v = await clearDialogs();
  if (!reached('support', v.shown('PanelHoTro'))) return;
  const buttons = email ? ['PanelHoTro/BtnEmail'] : ['PanelHoTro/btnSdt', 'PanelHoTro/btnZalo', 'PanelHoTro/btnMessenger'].filter((b) => v.shown(b));
  if (buttons.length) await d.tap(rngDriver.pick(buttons));
  await d.tap('PanelHoTro/BtnClose');
}

async function stepSettings() {
  const v = await fromMenu('BtnSetting', 'PanelSetting');
  if (!reached('settings', Boolean(v))) { await clearDialogs(); return; }
  const vietnamese = rngDriver.chance(0.4);
  await d.tap(vietnamese ? 'PanelSetting/VToggle' : 'PanelSetting/EToggle');
  bump(stats.steps, vietnamese ? 'language vi' : 'language en');
  await d.tap('PanelSetting/BtnBack');
  await settle();
}

async function stepBack() {
  const v = await clearDialogs();
  stats.backKeys++;
  await d.key('back');
  await settle();
  // On the home screen the back key asks whether to quit: no.
  if (v.shown('PanelHome')) await clearDialogs();
}

async function stepLogout() {
  if (!(await openMenu())) return;
  if (!(await d.tap('PanelOption/BtnLogOut'))) return;
  await settle();
  if (!(await d.state()).IsLogin) wasLoggedIn = false;
  await clearDialogs();
}

const STEPS = [
  [7, 'home', stepHome], [10, 'unlock', stepUnlock], [8, 'today', stepToday], [6, 'super tips', stepSuper],
  [6, 'live', stepLive], [14, 'chat', stepChat], [4, 'profile', stepProfile], [5, 'history', stepHistory],
  [3, 'faq', stepFaq], [3, 'feedback', stepFeedback], [3, 'support', stepSupport], [2, 'settings', stepSettings],
  [2, 'back key', stepBack], [1, 'log-out', stepLogout],
];

async function randomStep() {
  if (!(await ensureLoggedIn())) return;
  const [, name, fn] = rngDriver.weighted(STEPS.map((s) => [s[0], s]));
  bump(stats.steps, name);
  debug(`step ${name}`);
  await fn();
  appPeak();
  await checkNoDeadEnd(`the step ${name}`);
}

// ---- the calm: every screen must work again on the first try -----------------------------------------

// The app's resident memory in KiB (Linux), reported at every calm phase.
function appRss() {
  try {
    const m = /^VmRSS:\s+(\d+)/m.exec(readFileSync(`/proc/${d.app.child.pid}/status`, 'utf8'));
    return m ? Number(m[1]) : null;
  } catch {
    return null;
  }
}
const rss = [];

// The app's peak resident memory (KiB) since the last resetPeak(); the run's overall peak is kept.
let runPeak = 0;
function appPeak() {
  try {
    const m = /^VmHWM:\s+(\d+)/m.exec(readFileSync(`/proc/${d.app.child.pid}/status`, 'utf8'));
    const k = m ? Number(m[1]) : null;
    if (k) runPeak = Math.max(runPeak, k);
    return k;
  } catch {
    return null;
  }
}
function resetPeak() {
  appPeak();
  try { writeFileSync(`/proc/${d.app.child.pid}/clear_refs`, '5'); } catch { /* the peak then counts from the start */ }
}
const mib = (k) => (k == null ? '?' : (k / 1024).toFixed(0));
// How far memory may stay above its level once a flood or a big answer is over.
const RSS_MARGIN_KIB = 64 * 1024;

// ---- hostile peers, once each in the calm: the user is told, nothing is stranded, it costs little ----

async function probes(label) {
  const c = (name, ok, detail) => check(`${label}: ${name}`, ok, detail);
  // Runs one probe, noting its time, the memory before, at its peak and a moment after.
  const probe = async (name, fn) => {
    resetPeak();
    const before = appRss();
    const t = Date.now();
    await fn();
    const ms = Date.now() - t;
    await d.run(1500);
    const after = appRss();
    const peak = appPeak();
    stats.probes.push({ label, name, ms, before, peak, after });
    c(`${name}: memory comes back`, before != null && after != null && after - before <= RSS_MARGIN_KIB,
      `${mib(before)} -> peak ${mib(peak)} -> ${mib(after)} MiB`);
  };
  const told = async (what) => {
    const v = await d.view();
    const shown = v.shown('PanelPopup');
    c(`${what} is told`, shown, panelsOnScreen(v));
    if (shown) { await noteNotice(v); await d.tap('PanelPopup/BtnMain'); }
    return shown;
  };
  const quiet = async (what) => {
    const v = await d.view();
    const shown = v.shown('PanelPopup');
    c(`${what} without a failure notice`, !shown, shown ? v.text('PanelPopup/lblThongBao') : '');
    if (shown) await d.tap('PanelPopup/BtnMain');
  };
  const fault = (f) => adminCall(backend, 'POST', 'fault', f);
  const home = async () => {
    await bar();
    await d.tap('PanelMain/BtnHome');
    await settle();
  };
  const homeRows = async () => { const v = await d.view(); return v.shown('PanelHome') && v.shown('PanelMain/BtnHome') ? v.count('PanelHome/GridTip') : -1; };

  if (HOSTILE_HTTP) {
    log(`${label}: hostile HTTP peers, once each`);
    await home();
    for (const [desc, f] of [['a 100 MiB answer', { bytes: 100 * MiB }], ['a 17 MiB answer without Content-Length', { bytes: 17 * MiB, chunked: true }]]) {
      await probe(desc, async () => {
        await fault({ path: 'api/match/tiplimit', kind: 'big', ...f });
        await home();
        await told(`${desc} for the home list`);
      });
      const rows = await homeRows();
      c(`${desc} leaves the home screen with its rows`, rows === 20, `${rows} rows`);
      await home();
      c(`after ${desc} the home list comes again`, (await homeRows()) === 20);
      await quiet(`after ${desc}, the home list`);
    }
    await probe('an answer with 200,000 keys', async () => {
      await fault({ path: 'api/match/tiplimit', kind: 'keys', keys: 200000 });
      const t = Date.now();
      await home();
      const ms = Date.now() - t;
      c('an answer with 200,000 keys is read at once', ms < 5000, `${ms} ms`);
      c('an answer with 200,000 keys shows its tips', (await homeRows()) === 20);
      await quiet('an answer with 200,000 keys');
    });
    await fault({ path: 'api/match/tiplimit', kind: 'redirect', to: 'same' });
    await home();
    c('a redirect to the same server is followed', (await homeRows()) === 20);
    await quiet('a redirect to the same server');

    await adminCall(backend, 'POST', 'foreign/clear');
    for (const to of ['port', 'host']) {
      await fault({ path: 'api/user/gethistory', kind: 'redirect', to, http: to === 'port' ? 302 : 307 });
      if (await openMenu()) {
        await d.tap('PanelOption/BtnLichSu');
        await settle();
        await told(`a redirect of the coin history to another ${to}`);
        await clearDialogs();
        await checkNoDeadEnd(`a redirect to another ${to}`);
      }
      await bar();
    }
    const foreign = (await adminCall(backend, 'GET', 'foreign')).requests;
    c('a redirect to another origin carries no credential there', foreign.every((r) => r.credentials.length === 0),
      foreign.map((r) => `${r.method} ${r.path}: ${r.credentials.join('+') || 'none'}`).join('; '));

    // A payment carried out whose answer is lost: sent once, charged once, reconciled (the tip opens).
    await adminCall(backend, 'POST', 'state', { accounts: { [USER]: { purchases: [], coin: 200000 } } });
    await home();
    let v = await d.view();
    let row = -1;
    for (let i = 0; i < v.count('PanelHome/GridTip'); i++) if (v.node(`PanelHome/GridTip/${i}/BtnMuaTip/BgBtnNap`)?.color === PRICED) { row = i; break; }
    if (c('a priced tip to pay for', row >= 0)) {
      const before = purchasesOf(await adminCall(backend, 'GET', `accounts/${USER}`));
      await fault({ path: 'api/user/payformatch', kind: 'lost' });
      await d.tap(`PanelHome/GridTip/${row}/BtnMuaTip`);
      await settle();
      v = await d.view();
      if (c('the unlock asks for confirmation', v.shown('PanelThongBaoLogin') && confirmRe.test(v.text('PanelThongBaoLogin/lblThongBao') ?? ''))) {
        await adminCall(backend, 'POST', 'requests/clear');
        await d.tap('PanelThongBaoLogin/BtnMain');
        await settle();
        await d.run(500);
        const reqs = (await adminCall(backend, 'GET', 'requests?path=api/user/payformatch')).requests;
        c('a payment whose answer was lost was sent once', reqs.length === 1, reqs.map((r) => `${r.fault ?? 'answered'} ${r.http}`).join(', '));
        // The server charged: asked what is true (its balance, the tip's state), the app opens the tip.
        v = await d.view();
        c('a payment whose answer was lost opens the tip once the server is asked', v.shown('PanelTip'), panelsOnScreen(v));
        await clearDialogs();
        await checkNoDeadEnd('a lost payment answer');
        const charges = purchasesOf(await adminCall(backend, 'GET', `accounts/${USER}`)) - before;
        c('a payment whose answer was lost is charged once', charges === 1, `${charges} charges`);
        await clearDialogs();
      }
    }
  }

  if (HOSTILE_APP) {
    log(`${label}: floods and huge socket texts, once each`);
    const room = async () => {
      const v = await openChat();
      return Boolean(v && await d.waitFor(async () => (await d.view()).count('PanelChat/Table') > 0, 8000, 100));
    };
    const stillWorks = async (what) => {
      const content = `soak calm ${label} after ${what}`;
      await adminCall(backend, 'POST', 'chat', { action: 'staff', name: 'Admin Matchday', content });
      const seen = await d.waitFor(async () => chatRows(await d.view()).some((r) => r.content === content), 8000, 100);
      c(`after ${what} the chat room still gets messages`, seen);
    };
    if (c('the chat room opens for the floods', await room())) {
      for (const [what, f] of [['a flood of 20,000 chat messages', { kind: 'flood', event: 'chat', count: 20000 }],
        ['a 40 MB chat text', { kind: 'huge', event: 'chat' }]]) {
        await probe(what, async () => {
          const a = await fault(f);
          const ms = await slowestAnswer();
          c(`after ${what} the app answers at once`, ms < FREEZE_MAX_MS, `${ms} ms, ${a.reached} connections reached`);
          const rows = (await d.view()).count('PanelChat/Table');
          c(`after ${what} the chat room keeps at most ${CHAT_ROWS_MAX} rows`, rows <= CHAT_ROWS_MAX, `${rows} rows`);
          stats.rowsAfter[what] = rows;
          if (f.kind === 'huge') {
            // A text the room cannot read fails it with Try again instead of reconnecting into it.
            const failed = await d.waitFor(async () => (await d.view()).shown('PanelChat/ConnectionFailed'), 8000, 100);
            c(`after ${what} the chat room offers to try again`, failed);
            await clearDialogs();
            await d.tap('PanelChat/ConnectionFailed/BtnTryAgain');
            await settle();
          }
        });
        await stillWorks(what);
      }
    }
    await bar();
    await d.tap('PanelMain/BtnLive');
    const live = await d.waitFor(async () => { const s = await d.call('PanelLive.State'); return s?.tableShown && s.connected ? s : null; }, 10000, 100);
    if (c('the live feed opens for the floods', live)) {
      for (const [what, f] of [['a flood of 5,000 live inserts', { kind: 'flood', event: 'live', count: 5000 }],
        ['a 40 MB live entry', { kind: 'huge', event: 'live' }]]) {
        await probe(what, async () => {
          await fault(f);
          const ms = await slowestAnswer();
          c(`after ${what} the app answers at once`, ms < FREEZE_MAX_MS, `${ms} ms`);
          if (f.kind === 'huge') {
            // A huge entry is refused unread: the feed fails with Try again, which brings it back.
            const failed = await d.waitFor(async () => (await d.call('PanelLive.State'))?.connectionFailed, 10000, 100);
            c(`after ${what} the live feed offers to try again`, failed);
            await clearDialogs();
            await d.tap('PanelLive/ConnectionFailed/BtnTryAgain');
          }
          const s = await d.waitFor(async () => { const st = await d.call('PanelLive.State'); return st?.connected && st.tableShown ? st : null; }, 10000, 100)
            ?? await d.call('PanelLive.State');
          c(`after ${what} the live feed keeps at most ${LIVE_ROWS_MAX} rows and its connection`, s && s.rows <= LIVE_ROWS_MAX && s.connected, JSON.stringify(s));
          stats.rowsAfter[what] = s?.rows;
        });
      }
    }
    await checkNoDeadEnd('the floods');
  }
}

async function sweep(label) {
  const c = (name, ok, detail) => check(`${label}: ${name}`, ok, detail);
  rss.push([label, appRss()]);
  appPeak();
  const noNotice = async (what) => {
    const v = await d.view();
    const shown = v.shown('PanelPopup');
    c(`${what} without a failure notice`, !shown, shown ? v.text('PanelPopup/lblThongBao') : '');
    if (shown) await d.tap('PanelPopup/BtnMain');
    return v;
  };
  log(`${label}: faults off, socket server up; every screen once`);
  await adminCall(backend, 'POST', 'reset-faults');
  const sock = await adminCall(backend, 'POST', 'socket', { action: 'start' });
  c('the socket server listens', sock.listening);
  // Answers still under way (slow faults) and reconnections get their time; then the screen is cleared.
  await d.run(6000);
  await clearDialogs();
  const idle = await d.idle(15000);
  c('the loading overlay goes once faults stop', idle);
  if (!idle) { await d.key('back'); await d.idle(8000); }
  await clearDialogs();
  if (opts.hostile.size && calmLevel !== null) {
    const now = appRss();
    c('memory comes back to its level after a storm with floods and big answers', now != null && now - calmLevel <= RSS_MARGIN_KIB,
      `${mib(calmLevel)} MiB at the end of the last calm phase, ${mib(now)} MiB now`);
  }
  if (HOSTILE_HTTP) {
    const foreign = (await adminCall(backend, 'GET', 'foreign')).requests;
    stats.hostile['requests at the other origin'] = (stats.hostile['requests at the other origin'] ?? 0) + foreign.length;
    c('no credential ever reached another origin', foreign.every((r) => r.credentials.length === 0),
      foreign.filter((r) => r.credentials.length).map((r) => `${r.method} ${r.path} (${r.host}): ${r.credentials.join('+')}`).join('; '));
    await adminCall(backend, 'POST', 'foreign/clear');
  }

  if (!(await d.state()).IsLogin) {
    if (wasLoggedIn) { stats.forcedLogouts++; wasLoggedIn = false; }
    c('log-in', await logIn());
  }
  if (!(await d.state()).IsLogin) return;

  // Enough coins for an unlock, and tips to pay for again.
  await adminCall(backend, 'POST', 'state', { accounts: { [USER]: { purchases: [], coin: 200000 } } });

  let v = await openHome();
  c('home shows its tips', v && v.count('PanelHome/GridTip') === 20, v ? `${v.count('PanelHome/GridTip')} rows` : 'no home screen');
  await noNotice('home');

  // A priced tip: confirmation, payment, detail, the charge on the server.
  v = await d.view();
  let row = -1;
  for (let i = 0; i < v.count('PanelHome/GridTip'); i++) if (v.node(`PanelHome/GridTip/${i}/BtnMuaTip/BgBtnNap`)?.color === PRICED) { row = i; break; }
  if (c('a priced tip on the home list', row >= 0)) {
    const price = Number((v.text(`PanelHome/GridTip/${row}/BtnMuaTip/lblTien`) ?? '').replaceAll(',', ''));
    const before = (await adminCall(backend, 'GET', `accounts/${USER}`)).coin;
    await d.tap(`PanelHome/GridTip/${row}/BtnMuaTip`);
    await d.idle();
    v = await d.view();
    const asked = v.shown('PanelThongBaoLogin') && confirmRe.test(v.text('PanelThongBaoLogin/lblThongBao') ?? '');
    c('the unlock asks for confirmation', asked, v.text('PanelThongBaoLogin/lblThongBao') ?? '');
    if (asked) {
      await d.tap('PanelThongBaoLogin/BtnMain');
      await d.idle();
      v = await d.view();
      c('the paid unlock shows the detail', v.shown('PanelTip'));
      const after = (await adminCall(backend, 'GET', `accounts/${USER}`)).coin;
      c('the payment is charged once', after === before - price, `${before} - ${price} -> ${after}`);
    }
    await noNotice('the unlock');
    await clearDialogs();
  }

  for (const ordering of [1, 2]) {
    await bar();
    await d.tap('PanelMain/BtnToday');
    await d.idle();
    await d.tap(ordering === 1 ? 'PanelToday/GiaiDauToggle' : 'PanelToday/ThoiGianToggle');
    await d.idle();
    v = await d.view();
    // Headers name the first tip's league in both orderings; by league every league has one group,
    // by kick-off hour every group's tips start in the same hour and the groups follow the clock.
    const groups = (v.node('PanelToday/tableToday')?.children ?? []).map((g) => ({
      league: findIn(g, 'lbltengiai')?.text ?? '',
      starts: (findIn(g, 'gridToday')?.children ?? []).map((r) => `${findIn(r, 'lblDay')?.text} ${findIn(r, 'lblTime')?.text}`),
    }));
    const hour = (start) => start.replace(/^(\d\d)\/(\d\d) (\d\d):\d\d$/, '$2$1$3');
    const hours = groups.map((g) => new Set(g.starts.map(hour)));
    const byLeague = groups.length > 0 && new Set(groups.map((g) => g.league)).size === groups.length;
    const byHour = groups.length > 0 && hours.every((h) => h.size === 1) &&
      hours.every((h, i) => i === 0 || [...hours[i - 1]][0] < [...h][0]);
    const toggles = v.node('PanelToday/GiaiDauToggle')?.on === (ordering === 1) && v.node('PanelToday/ThoiGianToggle')?.on === (ordering === 2);
    c(`today's tips by ${ordering === 1 ? 'league' : 'kick-off hour'}`, v.shown('PanelToday') && toggles && (ordering === 1 ? byLeague : byHour),
      groups.map((g) => `${g.league} [${g.starts.join(', ')}]`).join(' | '));
    await noNotice(`today's tips ${ordering}`);
  }

  await bar();
  await d.tap('PanelMain/BtnTips');
  await d.idle();
  v = await d.view();
  c('super tips are listed', v.shown('PanelSuperTip') && v.count('PanelSuperTip/GridTip') === 6, `${v.count('PanelSuperTip/GridTip')} rows`);
  await noNotice('super tips');

  await bar();
  const { entries } = await adminCall(backend, 'GET', 'live');
  await d.tap('PanelMain/BtnLive');
  const live = await d.waitFor(async () => { const s = await d.call('PanelLive.State'); return s?.tableShown && !(await d.state()).loading ? s : null; }, 10000, 100);
  c('the live feed shows the server\'s entries', live && live.rows === entries.length && live.connected, JSON.stringify(live));
  await noNotice('the live feed');

  // The chat room: the list, a message that arrives, a like that comes back.
  await bar();
  await d.tap('PanelMain/BtnChat');
  await d.idle(10000);
  v = await d.view();
  c('the chat room shows its messages', v.shown('PanelChat/bottom') && v.count('PanelChat/Table') > 0 && v.node('PanelChat/btnSend')?.enabled,
    `${v.count('PanelChat/Table')} rows`);
  if (v.shown('PanelChat/bottom')) {
    await sendChat('button');
    const m = messages[messages.length - 1];
    m.calm = true;
    c('a message sent in the calm is taken and shown back', m.taken && m.watch === 'echo', `watch: ${m.watch}`);
    const rows = chatRows(await d.view()).filter((r) => !r.own);
    if (rows.length) {
      const r = rows[rows.length - 1];
      const before = r.likes?.visible ? r.likes.text : '';
      await d.tap(`PanelChat/Table/${r.index}/BtnLike`);
      const moved = await d.waitFor(async () => {
        const now = chatRows(await d.view())[r.index];
        const t = now?.likes?.visible ? now.likes.text : '';
        return t !== before;
      }, 5000, 100);
      c('a like comes back with its count', moved, `count was "${before}"`);
    }
  }
  await noNotice('the chat room');

  v = await fromMenu('BtnProfile', 'PanelProfile');
  c('the profile opens', v && v.text('PanelProfile/lblUsername') === USER, v ? v.text('PanelProfile/lblUsername') : 'no profile');
  await noNotice('the profile');
  if (v) await d.tap('PanelProfile/BtnBack');

  // The coin history refreshes the held balance: wait for that answer, then compare.
  // (The request log keeps the last 500 requests only: emptied first, so what comes is the refresh.)
  await adminCall(backend, 'POST', 'requests/clear');
  v = await fromMenu('BtnLichSu', 'PanelLichSu');
  const account = await adminCall(backend, 'GET', `accounts/${USER}`);
  c('the coin history shows the latest movement', v && v.count('PanelLichSu/GridXu') > 0 &&
    findIn(v.node('PanelLichSu/GridXu/0'), 'LblSoDu')?.text === coins(account.coin),
  v ? `first row balance "${findIn(v.node('PanelLichSu/GridXu/0'), 'LblSoDu')?.text}", server ${account.coin}` : 'no history');
  const refreshed = await d.waitFor(async () => {
    const reqs = (await adminCall(backend, 'GET', 'requests?path=api/user/profile')).requests;
    return reqs.some((r) => r.http === 200);
  }, 10000, 100);
  c('the balance refresh is answered', refreshed);
  await d.run(300);
  const held = (await d.state()).coin;
  v = await d.view();
  c('the held balance equals the server\'s coins', held === account.coin, `app ${held}, server ${account.coin}`);
  c('the history header shows the server\'s coins', v.text('PanelLichSu/lblGold') === coins(account.coin), `"${v.text('PanelLichSu/lblGold')}"`);
  if (v.shown('PanelLichSu')) {
    await d.tap('PanelLichSu/IAPToggle');
    await d.idle();
    v = await d.view();
    c('the payment history shows the payments', v.shown('PanelLichSu/ContentAIP') && v.count('PanelLichSu/GridIAP') > 0);
    await d.tap('PanelLichSu/BtnClose');
  }
  await noNotice('the history');
  v = await openMenu();
  c('the account menu shows the server\'s coins', v && v.text('PanelOption/lblTienGold') === coinsOrZero(account.coin), v ? `"${v.text('PanelOption/lblTienGold')}"` : 'no menu');
  if (v) await d.tap('PanelOption/MaskObject');

  v = await fromMenu('BtnFAQ', 'PanelFAQ');
  c('the FAQ lists its questions', v && v.count('PanelFAQ/Table') >= 3);
  if (v) {
    await d.tap('PanelFAQ/BtnHoTro');
    await d.idle();
    v = await d.view();
    c('the support contacts show their channels', v.shown('PanelHoTro') && ['btnSdt', 'btnZalo', 'btnMessenger'].every((b) => v.shown(`PanelHoTro/${b}`)));
    await d.tap('PanelHoTro/BtnClose');
  }
  await noNotice('the support screens');

  const fbBefore = (await adminCall(backend, 'GET', 'feedback')).feedback.length;
  v = await fromMenu('BtnFeedback', 'PanelFeedback');
  if (c('the feedback form opens', v)) {
    const text = `Soak calm feedback ${label}`;
    await d.type('PanelFeedback/InputEmail', 'soak@example.test');
    await d.type('PanelFeedback/InputFeedback', text);
    await d.tap('PanelFeedback/BtnSend');
    await d.idle();
    const fb = (await adminCall(backend, 'GET', 'feedback')).feedback;
    c('feedback reaches the server', fb.length === fbBefore + 1 && fb.at(-1).contents === text);
    await clearDialogs();
    await d.tap('PanelFeedback/BtnBack');
  }

  v = await fromMenu('BtnSetting', 'PanelSetting');
  if (c('the settings open', v)) {
    await d.tap('PanelSetting/VToggle');
    const vi = (await d.state()).IsVietNamese;
    await d.tap('PanelSetting/EToggle');
    const en = !(await d.state()).IsVietNamese;
    c('the language switches both ways', vi && en);
    await d.tap('PanelSetting/BtnBack');
  }
  await probes(label);
  v = await openHome();
  c('home again at the end', v);
  calmLevel = appRss();
  rss.push([`${label} end`, calmLevel]);
}

// ---- the run ---------------------------------------------------------------------------------------

function summary(fatal) {
  const applied = appliedFaults(backend);
  const stored = storedChat(backend);
  const userId = 42;
  const mine = new Map();
  for (const m of stored) if (m.customer_id === userId) mine.set(m.content, (mine.get(m.content) ?? 0) + 1);

  // Every message accounted for.
  const chat = { typed: messages.length, 'not taken (text kept in the input)': 0, taken: 0, delivered: 0, 'delivered, echo seen': 0,
    'not delivered: the room had no messages and no connection (connection error)': 0,
    'not delivered: a connection error emptied the room before it arrived, text back in the input': 0,
    'not delivered: the connection dropped before it arrived, text back in the input': 0,
    'not delivered: no connection, then a forced log-out closed the room': 0,
    'not delivered: lost': 0, 'stored more than once': 0, 'taken although the button was disabled (Return key)': 0 };
  const lost = [];
  const stillEnabled = [];
  for (const m of messages) {
    if (!m.taken) { chat['not taken (text kept in the input)']++; continue; }
    chat.taken++;
    if (!m.enabledBefore) chat['taken although the button was disabled (Return key)']++;
    const n = mine.get(m.text) ?? 0;
    if (n > 1) chat['stored more than once']++;
    if (n >= 1) {
      chat.delivered++;
      if (m.watch === 'echo') chat['delivered, echo seen']++;
    } else if (m.watch === 'empty room' && m.seq === 'E') {
      // Sent into a room that showed nothing and got nothing: no connection to send on.
      chat['not delivered: the room had no messages and no connection (connection error)']++;
      if (m.enabledAfter) stillEnabled.push(m);
    } else if (m.watch === 'left' && m.leftLoggedOut && m.seq.endsWith('E')) {
      // The room had no connection when a forced log-out closed it.
      chat['not delivered: no connection, then a forced log-out closed the room']++;
    } else if (m.watch === 'back in the input') {
      // The connection dropped before the message got out; the room came back by itself with a
      // list that does not show it, and the app put the text back into the input.
      chat['not delivered: the connection dropped before it arrived, text back in the input']++;
    } else if (m.watch === 'empty room' && m.seq === 'RE' && m.inputAtReset === m.text) {
      // The room showed its messages when it was sent, then went empty: a connection error reset it
      // (connection closed) before the message got out, and the app put the unconfirmed text back
      // into the input. Once a list has come after the send, the connection it waited for was
      // there, so anything else is a loss.
      chat['not delivered: a connection error emptied the room before it arrived, text back in the input']++;
    } else {
      chat['not delivered: lost']++;
      lost.push(m);
    }
  }
  check('chat: after a send into a room without connection the send button stays disabled', stillEnabled.length === 0,
    stillEnabled.map((m) => `#${m.no}`).join(', '));
  // (A connection error in between empties the input and the room.)
  const notKept = messages.filter((m) => !m.taken && m.inputAfter !== m.text && m.rowsAfter > 0);
  check('chat: a message the app did not take stays in the input', notKept.length === 0, notKept.map((m) => `#${m.no}`).join(', '));
  check('chat: no message is stored twice', chat['stored more than once'] === 0);
  // The socket restarts around a message, in ms from its sending.
  const near = (m) => {
    const around = socketStops.filter(([a, b]) => a <= m.at + 8000 && (b ?? Infinity) >= m.at - 5000);
    return around.length ? `socket down ${around.map(([a, b]) => `${a - m.at}..${b === null ? '?' : b - m.at} ms`).join(', ')}` : 'no socket restart near it';
  };
  check('chat: no message the app took is lost', lost.length === 0,
    lost.map((m) => `#${m.no} at ${(m.at / 1000).toFixed(1)}s via ${m.how}, watch ${m.watch} (${m.seq}${m.watch === 'left' ? `, ${m.leftLoggedOut ? 'logged out' : 'still logged in'}` : ''}), ${m.rowsBefore} rows before, ${near(m)}`).join('; '));
  Object.assign(stats.chat, chat);

  const failed = checks.filter((x) => !x.ok);
  const line = (k, v) => console.log(`  ${k.padEnd(58)} ${v}`);
  const table = (title, obj) => {
    console.log(`${title}:`);
    for (const [k, v] of Object.entries(obj).sort()) line(k, typeof v === 'object' ? JSON.stringify(v) : v);
  };
  console.log('\n==================== soak summary ====================');
  line('seed', opts.seed);
  line('storm time (s)', opts.seconds);
  line('wall time (s)', ((Date.now() - t0) / 1000).toFixed(0));
  table('REST faults posted', stats.faultsPosted);
  table('REST faults applied by the backend', applied);
  line('fault lists reset', stats.faultResets);
  console.log('socket server:');
  line('restarts', stats.socket.restarts);
  line('connections cut', stats.socket.closed);
  line('time down or restarting (s)', (stats.socket.downMs / 1000).toFixed(1));
  line('restarts by delay', JSON.stringify(stats.socket.byDelay));
  line('restarts by cause', JSON.stringify(stats.socket.byCause));
  table('server-side changes', stats.server);
  table('steps', stats.steps);
  table('screens reached with data', stats.reached);
  table('unlocks', stats.unlock);
  table("today's tips", stats.today);
  table('history actions', stats.history);
  table('chat', stats.chat);
  table('notices the app showed', stats.notices);
  line('log-ins / failed log-ins / forced log-outs seen', `${stats.logins} / ${stats.loginFailures} / ${stats.forcedLogouts}`);
  line('taps / refused', `${stats.taps} / ${stats.tapsRefused}`);
  line('back keys / overlay left with back', `${stats.backKeys} / ${stats.stuckOverlay}`);
  line('app memory (RSS, MiB) at start and each calm phase', rss.map(([l, k]) => `${l} ${k === null ? '?' : (k / 1024).toFixed(0)}`).join(', '));
  line('app memory peak over the run (MiB)', mib(Math.max(runPeak, appPeak() ?? 0)));
  if (opts.hostile.size) {
    console.log(`hostile peers (${[...opts.hostile].join(', ')}):`);
    table('  socket faults from the driver, other origin', stats.hostile);
    line('no-dead-end checks / dead ends found', `${stats.deadEndChecks} / ${stats.deadEnds}`);
    table('  payments (requests and charges per confirmation)', stats.pay);
    table('  floods', stats.floods);
    console.log('  probes: time, memory before -> peak -> after (MiB):');
    for (const p of stats.probes) line(`  ${p.label}: ${p.name}`, `${p.ms} ms, ${mib(p.before)} -> ${mib(p.peak)} -> ${mib(p.after)}`);
    table('  rows after the probes', stats.rowsAfter);
  }
  console.log(`checks: ${checks.length - failed.length} passed, ${failed.length} failed`);
  for (const f of failed) console.log(`  FAILED ${f.name}${f.detail ? `: ${f.detail}` : ''}`);
  if (fatal) console.log(`  FATAL ${fatal}`);
  console.log(failed.length || fatal ? 'RESULT: something did not hold' : 'RESULT: everything held');
  return failed.length === 0 && !fatal;
}

// Every thread's stack of a running process, through gdb (where it is installed and may attach).
function stacksOf(pid) {
  try {
    return execFileSync('gdb', ['-p', String(pid), '-batch', '-nx', '-ex', 'set pagination off', '-ex', 'thread apply all bt 40'],
      { encoding: 'utf8', timeout: 60000, stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    return `(no stacks: ${e.message.split('\n')[0]})`;
  }
}

async function main() {
  console.log(`soak: seed ${opts.seed}, ${opts.seconds} s of faults (repeat with --seed ${opts.seed})`);
  const t = scope();
  let fatal = null;
  let app;
  try {
    backend = await startBackend(t);
    await adminCall(backend, 'POST', 'state', { settings: { live_permission: 'all' } });
    const noBus = process.env.DBUS_SESSION_BUS_ADDRESS ? {} : { DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent/matchday-soak-bus' };
    app = await startApp(t, { ...backend, env: noBus });
    d = driver(app);
    await d.idle(15000);
    rss.push(['start', appRss()]);
    check('first log-in', await logIn());

    const end = Date.now() + opts.seconds * 1000;
    let checkpoint = 0;
    while (Date.now() < end) {
      const stormEnd = Math.min(end, Date.now() + (opts.checkpointSeconds > 0 ? opts.checkpointSeconds * 1000 : Infinity));
      log(`storm until ${((stormEnd - t0) / 1000).toFixed(0)}s`);
      const s = storm(backend, USER);
      try {
        while (Date.now() < stormEnd) await randomStep();
      } finally {
        await s.stop();
      }
      if (Date.now() < end) await sweep(`checkpoint ${++checkpoint}`);
    }
    await sweep('final');
    const exited = new Promise((r) => (d.exit() ? r(d.exit()) : app.child.once('exit', (code, signal) => r({ code, signal }))));
    await d.send({ quit: true });
    const { code, signal } = await exited;
    check('the app quits cleanly at the end', code === 0 && !signal, `code ${code}, signal ${signal}`);
  } catch (e) {
    if (e instanceof AppGone || e instanceof AppHung) fatal = e.message;
    else fatal = `soak error: ${e.stack || e}`;
    if (e instanceof AppHung && app) console.log(`the hung app's threads:\n${stacksOf(app.child.pid)}`);
    if (app) {
      const tail = app.stderr().split('\n').slice(-30).join('\n');
      if (tail.trim()) console.log(`app stderr (last lines):\n${tail}`);
    }
  } finally {
    check('the app process stayed up', !(d?.exit() && fatal), d?.exit() ? JSON.stringify(d.exit()) : '');
  }
  let ok = false;
  try {
    ok = backend ? summary(fatal) : false;
  } finally {
    await t.close();
  }
  process.exit(ok ? 0 : 1);
}

main();
