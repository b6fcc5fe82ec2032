'use strict';
// Test and demo controls under /__admin/ (plain JSON in and out). The
// servers bind the loopback interface only.

const { hashPassword } = require('./passwords');
const { both, pick } = require('./texts');
const { formatLocal, parseLocal } = require('./clock');
const { socketFault, SOCKET_KINDS } = require('./faults');

const DAY = 86400000;

class AdminError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

function mergeSettings(target, patch) {
  for (const [k, v] of Object.entries(patch)) {
    if (v && typeof v === 'object' && !Array.isArray(v) && target[k] && typeof target[k] === 'object') {
      mergeSettings(target[k], v);
    } else {
      target[k] = v;
    }
  }
}

function accountSummary(be, acc) {
  return {
    id: acc.id, username: acc.username, coin: acc.coin, customer_type: acc.customer_type,
    account_type: acc.account_type, is_lock: acc.is_lock, is_active: acc.is_active,
    time_expire_vip: formatLocal(acc.time_expire_vip), chat_blocked: acc.chat_blocked,
    last_gift_day: acc.last_gift_day,
    tokens: Object.values(be.tokens).filter((x) => x.account_id === acc.id && x.expires_at > be.clock.now()).length,
  };
}

function buildAdmin(app) {
  const be = app.backend;

  function needAccount(name) {
    const acc = be.accountByName(name) || (/^\d+$/.test(String(name)) ? be.accountById(name) : null);
    if (!acc) throw new AdminError(404, `no account "${name}"`);
    return acc;
  }

  function stateView() {
    return {
      now: formatLocal(be.clock.now()),
      clock_offset_ms: be.clock.offsetMs,
      settings: be.settings,
      accounts: be.accounts.map((a) => accountSummary(be, a)),
      faults: app.faults.list,
    };
  }

  function applyAccount(acc, patch) {
    const now = be.clock.now();
    if ('coin' in patch) {
      const coin = Math.trunc(Number(patch.coin));
      if (!Number.isFinite(coin)) throw new AdminError(400, '"coin" must be a number');
      if (coin !== acc.coin) be.addCoinMove(acc, coin - acc.coin, both('admin_adjust'));
    }
    for (const k of ['customer_type', 'account_type', 'is_lock', 'is_active', 'gender']) {
      if (k in patch) acc[k] = Number(patch[k]);
    }
    for (const k of ['email', 'phone_number', 'first_name', 'last_name', 'date_of_birth', 'customer_color', 'avatar', 'last_gift_day']) {
      if (k in patch) acc[k] = patch[k];
    }
    if ('chat_blocked' in patch) acc.chat_blocked = Boolean(patch.chat_blocked);
    if ('vip_days' in patch) {
      const days = Number(patch.vip_days);
      acc.time_expire_vip = days > 0 ? now + days * DAY : null;
      acc.customer_type = days > 0 ? Math.max(1, acc.customer_type) : 0;
    }
    if ('time_expire_vip' in patch) {
      acc.time_expire_vip = patch.time_expire_vip == null ? null : parseLocal(patch.time_expire_vip);
      if (Number.isNaN(acc.time_expire_vip)) throw new AdminError(400, '"time_expire_vip" must be "YYYY-MM-DD HH:mm:ss"');
    }
    if ('password' in patch) acc.password_hash = hashPassword(String(patch.password));
    if (patch.expire_tokens) {
      for (const v of Object.values(be.tokens)) if (v.account_id === acc.id) v.expires_at = now;
    }
    if ('purchases' in patch && Array.isArray(patch.purchases) && patch.purchases.length === 0) {
      be.store.set('purchases', be.purchases.filter((p) => p.account_id !== acc.id));
    }
    acc.updated_at = now;
  }

  async function postState(body) {
    if (body.reseed) {
      be.reseed();
      app.faults.reset();
    }
    if ('clock_offset_ms' in body) be.clock.offsetMs = Number(body.clock_offset_ms) || 0;
    if ('advance_ms' in body) be.clock.offsetMs += Number(body.advance_ms) || 0;
    if ('advance_days' in body) be.clock.offsetMs += (Number(body.advance_days) || 0) * DAY;
    if (body.settings) {
      if (typeof body.settings !== 'object') throw new AdminError(400, '"settings" must be an object');
      mergeSettings(be.settings, body.settings);
    }
    if (body.accounts) {
      for (const [name, patch] of Object.entries(body.accounts)) applyAccount(needAccount(name), patch || {});
    }
    if (body.live_reset) be.resetLive();
    be.save('settings', 'accounts', 'coin_history', 'tokens', 'purchases');
    return stateView();
  }

  function accountView(name) {
    const acc = needAccount(name);
    const lang = 'en';
    return {
      account: { ...be.accountRecord(acc, null, app.restUrl), ...accountSummary(be, acc) },
      coin: acc.coin,
      history: be.coinHistory.filter((m) => m.account_id === acc.id).map((m) => ({
        id: m.id, coin: m.coin, last_coin: m.last_coin, description: pick(lang, m.description),
        created_at: formatLocal(m.created_at),
      })),
      purchases: be.purchases.filter((p) => p.account_id === acc.id).map((p) => ({
        id: p.id, tip_id: p.tip_id, price: p.price, created_at: formatLocal(p.created_at),
      })),
      iap: be.iap.filter((p) => p.account_id === acc.id).map((p) => ({
        id: p.id, price: p.price, currency: p.currency, description: pick(lang, p.description), created_at: formatLocal(p.created_at),
      })),
      // Every bearer token issued to the account, revoked and expired ones too (leak checks in tests).
      issued_tokens: be.issuedTokensOf(acc).map((x) => ({
        token: x.token, state: x.state, created_at: formatLocal(x.created_at), expires_at: formatLocal(x.expires_at),
        revoked_at: formatLocal(x.revoked_at),
      })),
    };
  }

  function live(body) {
    const hub = app.hub;
    switch (body.action) {
      case 'insert': return { entry: hub.liveInsert(body.entry || {}) };
      case 'update': {
        const entry = hub.liveUpdate(body.entry || {});
        if (!entry) throw new AdminError(404, 'no live entry with that id');
        return { entry };
      }
      case 'delete': return { removed: hub.liveDelete(body.id) };
      case 'reset': be.resetLive(); return { entries: be.live };
      default: throw new AdminError(400, 'action must be insert, update, delete or reset');
    }
  }

  async function chat(body) {
    const hub = app.hub;
    switch (body.action) {
      case 'staff': return { message: hub.chatStaff(body) };
      case 'customer': return { message: hub.chatCustomer(needAccount(body.username), body.content) };
      case 'delete': return { message: hub.chatDelete(body.id) };
      case 'block': await hub.chatBlock(needAccount(body.username), true); return { ok: true };
      case 'unblock': await hub.chatBlock(needAccount(body.username), false); return { ok: true };
      default: throw new AdminError(400, 'action must be staff, customer, delete, block or unblock');
    }
  }

  // [method, path regex, handler(body, match, url)]
  const routes = [
    ['POST', /^__admin\/fault$/, async (b) => {
      let fault;
      try {
        fault = SOCKET_KINDS.has(String(b.kind)) ? socketFault(b) : app.faults.add(b);
      } catch (e) {
        throw new AdminError(400, e.message);
      }
      if (!SOCKET_KINDS.has(fault.kind)) return { ok: true, fault };
      return { ok: true, fault, ...(await app.hub.fault(fault)) };
    }],
    ['POST', /^__admin\/reset-faults$/, () => { app.faults.reset(); app.hub.stopFaults(); return { ok: true }; }],
    ['GET', /^__admin\/faults$/, () => ({ faults: app.faults.list })],
    ['GET', /^__admin\/state$/, () => stateView()],
    ['POST', /^__admin\/state$/, (b) => postState(b)],
    ['GET', /^__admin\/accounts\/([^/]+)$/, (b, m) => accountView(decodeURIComponent(m[1]))],
    ['POST', /^__admin\/topup$/, (b) => {
      const acc = needAccount(b.username);
      return { payment: app.backend.topUp(acc, b), coin: acc.coin };
    }],
    ['GET', /^__admin\/live$/, () => ({ entries: be.live })],
    ['POST', /^__admin\/live$/, (b) => live(b)],
    ['POST', /^__admin\/chat$/, (b) => chat(b)],
    ['GET', /^__admin\/requests$/, (b, m, url) => {
      const prefix = (url.searchParams.get('path') || '').replace(/^\/+/, '');
      const list = app.requestLog.filter((r) => r.path.startsWith(prefix));
      const limit = Number(url.searchParams.get('limit') || list.length);
      return { requests: list.slice(Math.max(0, list.length - limit)) };
    }],
    ['POST', /^__admin\/requests\/clear$/, () => { app.requestLog.length = 0; return { ok: true }; }],
    ['GET', /^__admin\/socket-events$/, () => ({ events: app.hub.events })],
    ['POST', /^__admin\/socket-events\/clear$/, () => { app.hub.events.length = 0; return { ok: true }; }],
    ['GET', /^__admin\/socket$/, () => app.hub.status()],
    ['POST', /^__admin\/socket$/, async (b) => {
      const delay = Number(b.delay_ms ?? 0);
      if (!Number.isFinite(delay) || delay < 0 || delay > 600000) throw new AdminError(400, '"delay_ms" must be 0 to 600000');
      let done;
      try {
        switch (b.action) {
          case 'stop': done = await app.hub.stop(); break;
          case 'start': done = await app.hub.start(); break;
          case 'restart': done = await app.hub.restart(delay); break;
          default: throw new AdminError(400, 'action must be stop, start or restart');
        }
      } catch (e) {
        if (e instanceof AdminError) throw e;
        throw new AdminError(500, `socket server: ${e.message}`);
      }
      return { ok: true, ...done, ...app.hub.status() };
    }],
    ['GET', /^__admin\/foreign$/, () => ({ port_url: app.foreign.portUrl, host_url: app.foreign.hostUrl, requests: app.foreign.requests })],
    ['POST', /^__admin\/foreign\/clear$/, () => { app.foreign.requests.length = 0; return { ok: true }; }],
    ['GET', /^__admin\/feedback$/, () => ({
      feedback: be.feedback.map((f) => ({ ...f, created_at: formatLocal(f.created_at) })),
    })],
  ];

  return async function handleAdmin(req, rel, url, bodyBuf) {
    let body = {};
    if (bodyBuf.length) {
      try {
        body = JSON.parse(bodyBuf.toString('utf8'));
      } catch (e) {
        throw new AdminError(400, `body must be JSON: ${e.message}`);
      }
    }
    for (const [method, re, fn] of routes) {
      const m = re.exec(rel);
      if (!m) continue;
      if (req.method !== method) continue;
      return fn(body || {}, m, url);
    }
    throw new AdminError(404, `no admin endpoint ${req.method} /${rel}`);
  };
}

module.exports = { buildAdmin, AdminError };
