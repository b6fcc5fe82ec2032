'use strict';
// Request body parsing and answer writing for the REST server.

const MAX_BODY = 2 * 1024 * 1024;

class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (c) => {
      size += c.length;
      if (size > MAX_BODY) {
        reject(new HttpError(413, 'request body too large'));
        req.destroy();
        return;
      }
      chunks.push(c);
    });
    req.on('end', () => resolve(Buffer.concat(chunks)));
    req.on('error', reject);
  });
}

function headerParam(header, name) {
  const re = new RegExp(`(?:^|;)\\s*${name}\\s*=\\s*(?:"([^"]*)"|([^;]*))`, 'i');
  const m = re.exec(header || '');
  return m ? (m[1] ?? m[2]).trim() : null;
}

// multipart/form-data: every part with a name becomes a text field (file
// parts included, decoded as UTF-8; the API has no file uploads).
function parseMultipart(buf, boundary) {
  const fields = {};
  const delim = Buffer.from(`--${boundary}`);
  let pos = buf.indexOf(delim);
  if (pos < 0) throw new HttpError(400, 'multipart boundary not found');
  for (;;) {
    pos += delim.length;
    if (buf.slice(pos, pos + 2).toString() === '--') break; // closing delimiter
    if (buf.slice(pos, pos + 2).toString() === '\r\n') pos += 2;
    const headEnd = buf.indexOf('\r\n\r\n', pos);
    if (headEnd < 0) throw new HttpError(400, 'malformed multipart part');
    const head = buf.slice(pos, headEnd).toString('utf8');
    const next = buf.indexOf(Buffer.concat([Buffer.from('\r\n'), delim]), headEnd + 4);
    if (next < 0) throw new HttpError(400, 'unterminated multipart body');
    const value = buf.slice(headEnd + 4, next).toString('utf8');
    const disp = /^content-disposition:(.*)$/im.exec(head);
    const name = disp ? headerParam(disp[1], 'name') : null;
    if (name != null) fields[name] = value;
    pos = next + 2;
  }
  return fields;
}

function parseForm(req, buf) {
  const type = String(req.headers['content-type'] || '').toLowerCase();
  if (buf.length === 0) return {};
  if (type.startsWith('multipart/form-data')) {
    const boundary = headerParam(req.headers['content-type'], 'boundary');
    if (!boundary) throw new HttpError(400, 'multipart boundary missing');
    return parseMultipart(buf, boundary);
  }
  if (type.startsWith('application/json')) {
    const v = JSON.parse(buf.toString('utf8'));
    return v && typeof v === 'object' ? v : {};
  }
  // application/x-www-form-urlencoded, and anything unlabelled.
  const out = {};
  for (const [k, v] of new URLSearchParams(buf.toString('utf8'))) out[k] = v;
  return out;
}

// JSON text of a value in which Map instances keep their insertion order
// (plain objects reorder integer-like keys).
function stringify(value) {
  if (value instanceof Map) {
    const parts = [];
    for (const [k, v] of value) parts.push(`${JSON.stringify(String(k))}:${stringify(v)}`);
    return `{${parts.join(',')}}`;
  }
  if (Array.isArray(value)) return `[${value.map((v) => (v === undefined ? 'null' : stringify(v))).join(',')}]`;
  if (value && typeof value === 'object' && !(value instanceof Date)) {
    const parts = [];
    for (const [k, v] of Object.entries(value)) {
      if (v === undefined) continue;
      parts.push(`${JSON.stringify(k)}:${stringify(v)}`);
    }
    return `{${parts.join(',')}}`;
  }
  return JSON.stringify(value ?? null);
}

function send(res, status, body, type = 'application/json; charset=utf-8', extra = {}) {
  if (res.headersSent || res.destroyed) return;
  const buf = Buffer.isBuffer(body) ? body : Buffer.from(body ?? '', 'utf8');
  res.writeHead(status, { 'Content-Type': type, 'Content-Length': buf.length, ...extra });
  res.end(buf);
}

// An HTTP 200 JSON envelope of `bytes` bytes (its data null, the rest a long "padding" text),
// streamed as the client takes it; with `chunked` it has no Content-Length, so only the bytes that
// arrive tell its size. A client that gives up ends it.
function sendBig(res, bytes, chunked = false) {
  const head = Buffer.from('{"status_code":"00","data":null,"padding":"');
  const tail = Buffer.from('"}');
  const total = Math.max(bytes, head.length + tail.length);
  const headers = { 'Content-Type': 'application/json; charset=utf-8' };
  if (!chunked) headers['Content-Length'] = total;
  res.writeHead(200, headers);
  const block = Buffer.alloc(64 * 1024, 'x');
  let left = total - head.length - tail.length;
  let gone = false;
  res.once('close', () => { gone = true; });
  const pump = () => {
    while (!gone && left > 0) {
      const n = Math.min(left, block.length);
      left -= n;
      if (!res.write(n === block.length ? block : block.subarray(0, n))) {
        res.once('drain', pump);
        return;
      }
    }
    if (!gone) res.end(tail);
  };
  if (res.write(head)) pump();
  else res.once('drain', pump);
}

// The envelope `env` with `count` extra members "k0": 0, "k1": 1, ...: in the envelope itself, or
// (where "data") in its data object, or in the first record of its data array. The values the
// answer had are kept (copies; nothing stored changes).
function withKeys(env, count, where = 'envelope') {
  const extra = new Map();
  for (let i = 0; i < count; i++) extra.set(`k${i}`, i);
  const grow = (value) => {
    if (value instanceof Map) return new Map([...value, ...extra]);
    return new Map([...Object.entries(value), ...extra]);
  };
  const data = env.data;
  if (where === 'data' && Array.isArray(data) && data.length > 0 && data[0] && typeof data[0] === 'object') {
    return { ...env, data: [grow(data[0]), ...data.slice(1)] };
  }
  if (where === 'data' && data && typeof data === 'object' && !Array.isArray(data)) return { ...env, data: grow(data) };
  return grow(env);
}

function sendJson(res, status, value) {
  send(res, status, stringify(value));
}

// The answer envelope: status_code first, then data, then the optional keys.
function envelope({ status_code = '00', data = null, message, errors, meta, links }) {
  const e = { status_code, data };
  if (message !== undefined) e.message = message;
  if (errors !== undefined) e.errors = errors;
  if (meta !== undefined) e.meta = meta;
  if (links !== undefined) e.links = links;
  return e;
}

// Listens on a port (0: any free one) and resolves with the port taken.
function listen(server, port, host) {
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      resolve(server.address().port);
    });
  });
}

module.exports = { readBody, parseForm, parseMultipart, stringify, send, sendJson, sendBig, withKeys, envelope, HttpError, listen };
