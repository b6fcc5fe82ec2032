'use strict';
// The other origin that redirect faults send clients to: a plain HTTP listener that answers every
// request with HTTP 404 and notes what arrived, above all whether it carried a credential (the
// Authorization header, a cookie, or a password, access token or token field in the query or the
// body). The admin API shows what it noted (GET /__admin/foreign).
//
// It listens on a free port of 127.0.0.1 (another port, same host), and when it can, on the REST
// server's own port of 127.0.0.2 (another host, same port); where 127.0.0.2 cannot be bound it
// stands in with the name "localhost" and the free port.

const http = require('node:http');
const { readBody, parseForm, sendJson, listen } = require('./http');

const LOG_SIZE = 500;
const CREDENTIAL_FIELDS = ['password', 're_password', 'access_token', 'token'];

async function startForeign({ restPort, log = () => {} }) {
  const requests = [];
  const handler = (req, res) => {
    (async () => {
      const url = new URL(req.url, 'http://foreign.invalid');
      let fields = {};
      try {
        fields = parseForm(req, await readBody(req));
      } catch { /* unreadable body: no fields */ }
      const credentials = CREDENTIAL_FIELDS.filter((k) => url.searchParams.has(k) || (fields && k in fields));
      if (req.headers.authorization != null) credentials.unshift('authorization');
      if (req.headers.cookie != null) credentials.push('cookie');
      requests.push({
        at: new Date().toISOString(),
        host: req.headers.host ?? null,
        local: `${req.socket.localAddress}:${req.socket.localPort}`,
        method: req.method,
        path: url.pathname.replace(/^\/+/, '') + url.search,
        authorization: req.headers.authorization != null,
        credentials,
      });
      if (requests.length > LOG_SIZE) requests.splice(0, requests.length - LOG_SIZE);
      if (credentials.length) log(`foreign origin got ${credentials.join(', ')} on ${req.method} ${req.url}`);
      sendJson(res, 404, { message: 'another origin: nothing here' });
    })().catch(() => { if (!res.headersSent) sendJson(res, 400, { message: 'bad request' }); });
  };

  const byPort = http.createServer(handler);
  const port = await listen(byPort, 0, '127.0.0.1');
  const servers = [byPort];
  let hostUrl = `http://localhost:${port}/`;
  const byHost = http.createServer(handler);
  try {
    await listen(byHost, restPort, '127.0.0.2');
    servers.push(byHost);
    hostUrl = `http://127.0.0.2:${restPort}/`;
  } catch { /* no 127.0.0.2 here: "localhost" names the host differently */ }

  return {
    portUrl: `http://127.0.0.1:${port}/`,
    hostUrl,
    requests,
    close: () => Promise.all(servers.map((s) => new Promise((resolve) => {
      s.close(() => resolve());
      s.closeAllConnections();
    }))),
  };
}

module.exports = { startForeign };
