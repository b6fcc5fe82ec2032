'use strict';
// Injected failures for client tests: the next N answers of a path prefix
// are replaced by a fault of the given kind. Socket faults (floods, huge
// texts) act at once on the socket server's rooms instead (see socket.js).

const KINDS = new Set(['401', '500', '204', 'notjson', 'code', 'slow', 'drop', 'status', 'big', 'keys', 'redirect', 'lost']);
const SOCKET_KINDS = new Set(['flood', 'huge']);
const REDIRECT_TARGETS = new Set(['same', 'port', 'host']);
const REDIRECT_CODES = new Set([301, 302, 303, 307, 308]);
const MiB = 1024 * 1024;

function normPath(p) {
  return String(p || '').split('?')[0].replace(/^\/+/, '').replace(/\/+$/, '');
}

function wholeNumber(value, fallback, name, max) {
  const n = value == null ? fallback : Number(value);
  if (!Number.isInteger(n) || n < 1 || n > max) throw new Error(`"${name}" must be a whole number from 1 to ${max}`);
  return n;
}

class Faults {
  constructor() {
    this.list = [];
  }

  add(request) {
    const kind = String(request.kind ?? '');
    if (!KINDS.has(kind)) throw new Error(`unknown fault kind "${kind}" (use one of ${[...KINDS, ...SOCKET_KINDS].join(', ')})`);
    if (typeof request.path !== 'string' || normPath(request.path) === '') throw new Error('fault needs a "path"');
    const count = request.count == null ? 1 : Number(request.count);
    if (!Number.isInteger(count) || count === 0 || count < -1) throw new Error('"count" must be a positive integer, or -1 for no limit');
    const fault = {
      path: normPath(request.path),
      kind,
      remaining: count,
      delay_ms: Math.max(0, Number(request.delay_ms ?? 3000)),
      status_code: request.status_code == null ? '99' : String(request.status_code),
      http: Number(request.http ?? (kind === 'redirect' ? 302 : 503)),
    };
    if (kind === 'status' && !(fault.http >= 100 && fault.http <= 599)) throw new Error('"http" must be an HTTP status');
    if (kind === 'big') {
      fault.bytes = wholeNumber(request.bytes, 100 * MiB, 'bytes', 2048 * MiB);
      fault.chunked = Boolean(request.chunked);
    }
    if (kind === 'keys') {
      fault.keys = wholeNumber(request.keys, 200000, 'keys', 5000000);
      fault.where = String(request.where ?? 'envelope');
      if (!['envelope', 'data'].includes(fault.where)) throw new Error('"where" must be "envelope" or "data"');
    }
    if (kind === 'redirect') {
      fault.to = String(request.to ?? 'port');
      if (!REDIRECT_TARGETS.has(fault.to)) throw new Error(`"to" must be one of ${[...REDIRECT_TARGETS].join(', ')}`);
      if (!REDIRECT_CODES.has(fault.http)) throw new Error(`"http" of a redirect must be one of ${[...REDIRECT_CODES].join(', ')}`);
    }
    this.list.push(fault);
    return fault;
  }

  // Takes the first fault whose path is a prefix of the request path. A request that a same-origin
  // redirect fault sent back here is not redirected again.
  take(relPath, { redirected = false } = {}) {
    const p = normPath(relPath);
    const i = this.list.findIndex((f) => p.startsWith(f.path) && !(redirected && f.kind === 'redirect'));
    if (i < 0) return null;
    const f = this.list[i];
    if (f.remaining > 0 && --f.remaining === 0) this.list.splice(i, 1);
    return { ...f };
  }

  reset() {
    this.list = [];
  }
}

// A socket fault request, checked: { kind, event, count | bytes, interval_ms }.
function socketFault(request) {
  const kind = String(request.kind ?? '');
  const event = String(request.event ?? '');
  if (!['chat', 'live'].includes(event)) throw new Error(`a "${kind}" fault needs "event": "chat" or "live"`);
  const fault = { kind, event };
  if (kind === 'flood') {
    fault.count = wholeNumber(request.count, 5000, 'count', 1000000);
    fault.interval_ms = Math.max(0, Math.min(10000, Number(request.interval_ms ?? 0) || 0));
  } else {
    fault.bytes = wholeNumber(request.bytes, 40 * 1000 * 1000, 'bytes', 1024 * MiB);
  }
  return fault;
}

module.exports = { Faults, normPath, socketFault, SOCKET_KINDS };
