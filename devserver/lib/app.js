'use strict';
// Wires the REST server and the socket server together.

const http = require('node:http');
const path = require('node:path');
const { Backend } = require('./backend');
const { Clock, formatLocal } = require('./clock');
const { buildRoutes } = require('./rest');
const { buildAdmin, AdminError } = require('./admin');
const { Faults } = require('./faults');
const { SocketHub } = require('./socket');
const { buildImages } = require('./png');
const { readBody, parseForm, send, sendJson, sendBig, stringify, envelope, withKeys, HttpError, listen } = require('./http');
const { startForeign } = require('./foreign');
const { langOf, t } = require('./texts');

const SECRET_FIELDS = new Set(['password', 're_password', 'access_token']);
const REQUEST_LOG_SIZE = 500;

function bearer(req) {
  const h = req.headers.authorization;
  if (typeof h !== 'string') return null;
  const m = /^Bearer\s+(.+)$/i.exec(h.trim());
  return m ? m[1].trim() : null;
}

async function createApp(options = {}) {
  const host = options.host || '127.0.0.1';
  const clock = new Clock(options.clock ? Date.parse(options.clock) : null, { frozen: options.freezeClock });
  const app = {
    log: options.log || ((line) => process.stderr.write(`${line}\n`)),
    backend: new Backend({
      dataDir: options.dataDir || path.join(__dirname, '..', 'data'),
      clock,
      tokenTtlSec: options.tokenTtlSec ?? 7 * 86400,
    }),
    faults: new Faults(),
    images: buildImages(),
    requestLog: [],
    restUrl: null,
    hub: null,
  };
  const routes = buildRoutes(app);
  const handleAdmin = buildAdmin(app);

  function note(entry) {
    app.requestLog.push(entry);
    if (app.requestLog.length > REQUEST_LOG_SIZE) app.requestLog.splice(0, app.requestLog.length - REQUEST_LOG_SIZE);
  }

  // Answers a request with a fault; true when the fault answered (or dropped) it, false when the
  // normal answer follows (slow, and keys and lost, which change the normal answer in finish()).
  async function applyFault(fault, req, res, lang, url, entry) {
    app.log(`fault ${fault.kind} on ${req.method} ${req.url}`);
    entry.fault = fault.kind;
    const answered = (http) => { entry.http = http; return true; };
    switch (fault.kind) {
      case 'drop': req.socket.destroy(); return answered(null);
      case '401': sendJson(res, 401, { message: 'Unauthenticated.' }); return answered(401);
      case '500': sendJson(res, 500, { message: 'Server Error' }); return answered(500);
      case '204': res.writeHead(204); res.end(); return answered(204);
      case 'notjson': send(res, 200, '<html><head><title>502 Bad Gateway</title></head><body><h1>502 Bad Gateway</h1></body></html>', 'text/html; charset=utf-8'); return answered(200);
      case 'code': sendJson(res, 200, envelope({ status_code: fault.status_code, data: null, message: t(lang, 'injected_code', { code: fault.status_code }) })); return answered(200);
      case 'status': sendJson(res, fault.http, { message: `Injected HTTP ${fault.http}` }); return answered(fault.http);
      case 'big': sendBig(res, fault.bytes, fault.chunked); return answered(200);
      case 'redirect': {
        const target = redirectTarget(fault.to, url);
        res.writeHead(fault.http, { Location: target, 'Content-Length': 0 });
        res.end();
        return answered(fault.http);
      }
      case 'slow': await new Promise((r) => setTimeout(r, fault.delay_ms)); return false;
      default: return false;
    }
  }

  // Where a redirect fault points: this server again ("same", marked so that it is not redirected a
  // second time), or the other origin: another port ("port") or another host ("host").
  function redirectTarget(to, url) {
    const rest = url.pathname.replace(/^\/+/, '') + url.search;
    if (to === 'same') {
      const q = new URLSearchParams(url.search);
      q.set('__redirected', '1');
      return `${app.restUrl}${url.pathname.replace(/^\/+/, '')}?${q}`;
    }
    return `${to === 'host' ? app.foreign.hostUrl : app.foreign.portUrl}${rest}`;
  }

  // The normal answer, or what a keys or lost fault makes of it.
  function finish(req, res, fault, env, entry) {
    if (fault?.kind === 'lost') {
      // Worked out (a payment is charged), then the connection closes without the answer.
      entry.http = null;
      req.socket.destroy();
      return;
    }
    entry.http = 200;
    if (fault?.kind === 'keys') {
      send(res, 200, stringify(withKeys(env, fault.keys, fault.where)));
      return;
    }
    send(res, 200, stringify(env));
  }

  async function handle(req, res) {
    const url = new URL(req.url, 'http://localhost');
    const rel = url.pathname.replace(/^\/+/, '').replace(/\/+$/, '');
    const lang = langOf(req);
    const baseUrl = req.headers.host ? `http://${req.headers.host}/` : app.restUrl;
    const body = await readBody(req);

    if (rel.startsWith('__admin')) {
      try {
        sendJson(res, 200, await handleAdmin(req, rel, url, body));
      } catch (e) {
        sendJson(res, e instanceof AdminError ? e.status : 500, { error: e.message });
      }
      return;
    }

    const token = bearer(req);
    const account = app.backend.accountOfToken(token);
    let fields = {};
    const entry = {
      at: formatLocal(clock.now()),
      method: req.method,
      path: rel + url.search,
      headers: {
        authorization: req.headers.authorization == null ? null : (token ? 'Bearer <token>' : '<malformed>'),
        'x-localization': req.headers['x-localization'] ?? null,
        'content-type': req.headers['content-type'] ?? null,
      },
      auth: token == null ? 'none' : account ? 'valid' : 'invalid',
      account: account ? account.username : null,
      fields: null,
      http: null,
      status_code: null,
      fault: null,
    };

    const fault = app.faults.take(rel, { redirected: url.searchParams.has('__redirected') });
    if (fault) {
      note(entry);
      if (await applyFault(fault, req, res, lang, url, entry)) return;
    }

    if (req.method === 'GET' && rel.startsWith('images/')) {
      const img = app.images.get(rel);
      if (img) send(res, 200, img, 'image/png', { 'Cache-Control': 'max-age=3600' });
      else sendJson(res, 404, { message: t(lang, 'not_found') });
      return;
    }

    let route = null;
    let match = null;
    let pathKnown = false;
    for (const r of routes) {
      const m = r.re.exec(rel);
      if (!m) continue;
      pathKnown = true;
      if (r.method === req.method) {
        route = r;
        match = m;
        break;
      }
    }

    if (!fault) note(entry);

    if (!route) {
      entry.http = pathKnown ? 405 : 404;
      sendJson(res, entry.http, { message: pathKnown ? 'Method Not Allowed' : t(lang, 'not_found') });
      return;
    }
    try {
      fields = parseForm(req, body);
    } catch (e) {
      entry.http = 400;
      sendJson(res, 400, { message: e.message });
      return;
    }
    entry.fields = Object.fromEntries(Object.entries(fields).map(([k, v]) => [k, SECRET_FIELDS.has(k) ? '***' : v]));

    if (route.auth === 'required' && !account) {
      entry.http = 401;
      sendJson(res, 401, { message: 'Unauthenticated.' });
      return;
    }
    const params = {};
    route.names.forEach((n, i) => { params[n] = decodeURIComponent(match[i + 1]); });
    const ctx = {
      req, lang, baseUrl, fields, params, query: url.searchParams,
      token: account ? token : null,
      account: route.auth === 'none' ? null : account,
      contentType: String(req.headers['content-type'] || '').split(';')[0].trim() || null,
    };
    const result = await route.handler(ctx);
    const env = envelope(result);
    entry.status_code = env.status_code;
    finish(req, res, fault, env, entry);
  }

  const rest = http.createServer((req, res) => {
    handle(req, res).catch((e) => {
      app.log(`error on ${req.method} ${req.url}: ${e.stack || e}`);
      if (e instanceof HttpError) sendJson(res, e.status, { message: e.message });
      else sendJson(res, 500, { message: 'Server Error' });
    });
  });
  rest.keepAliveTimeout = 5000;

  const makeChatHttp = () => http.createServer((req, res) => {
    sendJson(res, 404, { message: 'socket server: connect at /socket.io/' });
  });
  const chatHttp = makeChatHttp();
  // The admin API can stop the socket server and listen again on the same port.
  app.hub = new SocketHub(app, chatHttp, { makeHttp: makeChatHttp, listen: (server) => listen(server, app.chatPort, host) });

  app.restPort = await listen(rest, options.port ?? 8400, host);
  app.chatPort = await listen(chatHttp, options.chatPort ?? 3400, host);
  const urlHost = host.includes(':') ? `[${host}]` : host;
  app.restUrl = `http://${urlHost}:${app.restPort}/`;
  app.chatUrl = `http://${urlHost}:${app.chatPort}/socket.io/`;
  // The other origin that redirect faults point to.
  app.foreign = await startForeign({ restPort: app.restPort, log: app.log });

  app.close = async () => {
    await app.hub.close();
    await app.foreign.close();
    await new Promise((resolve) => {
      rest.close(() => resolve());
      rest.closeAllConnections();
    });
  };
  return app;
}

module.exports = { createApp };
