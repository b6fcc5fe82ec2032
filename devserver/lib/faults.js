'use strict';
// Injected failures for client tests: the next N answers of a path prefix
// are replaced by a fault of the given kind.

const KINDS = new Set(['401', '500', '204', 'notjson', 'code', 'slow', 'drop', 'status']);

function normPath(p) {
  return String(p || '').split('?')[0].replace(/^\/+/, '').replace(/\/+$/, '');
}

class Faults {
  constructor() {
    this.list = [];
  }

  add(request) {
    const kind = String(request.kind ?? '');
    if (!KINDS.has(kind)) throw new Error(`unknown fault kind "${kind}" (use one of ${[...KINDS].join(', ')})`);
    if (typeof request.path !== 'string' || normPath(request.path) === '') throw new Error('fault needs a "path"');
    const count = request.count == null ? 1 : Number(request.count);
    if (!Number.isInteger(count) || count === 0 || count < -1) throw new Error('"count" must be a positive integer, or -1 for no limit');
    const fault = {
      path: normPath(request.path),
      kind,
      remaining: count,
      delay_ms: Math.max(0, Number(request.delay_ms ?? 3000)),
      status_code: request.status_code == null ? '99' : String(request.status_code),
      http: Number(request.http ?? 503),
    };
    if (kind === 'status' && !(fault.http >= 100 && fault.http <= 599)) throw new Error('"http" must be an HTTP status');
    this.list.push(fault);
    return fault;
  }

  // Takes the first fault whose path is a prefix of the request path.
  take(relPath) {
    const p = normPath(relPath);
    const i = this.list.findIndex((f) => p.startsWith(f.path));
    if (i < 0) return null;
    const f = this.list[i];
    if (f.remaining > 0 && --f.remaining === 0) this.list.splice(i, 1);
    return { ...f };
  }

  reset() {
    this.list = [];
  }
}

module.exports = { Faults, normPath };
