'use strict';
// Server clock. All texts the REST API returns are local times of the
// service (UTC+7) written without an offset.

const LOCAL_OFFSET_MS = 7 * 3600 * 1000;

class Clock {
  // fixedStart: optional epoch milliseconds the clock starts from (it still
  // advances in real time); offsetMs: extra shift, changeable at run time.
  // frozen: the clock stands still at fixedStart (plus offsetMs), which
  // makes answers reproducible.
  constructor(fixedStart = null, { frozen = false } = {}) {
    this.realStart = Date.now();
    this.base = fixedStart;
    this.frozen = frozen && fixedStart != null;
    this.offsetMs = 0;
    this.startedAt = this.now();
  }

  now() {
    if (this.frozen) return this.base + this.offsetMs;
    const real = Date.now();
    const t = this.base == null ? real : this.base + (real - this.realStart);
    return t + this.offsetMs;
  }
}

function pad(n, w = 2) {
  return String(n).padStart(w, '0');
}

// "YYYY-MM-DD HH:mm:ss" in UTC+7.
function formatLocal(ms) {
  if (ms == null) return null;
  const d = new Date(ms + LOCAL_OFFSET_MS);
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} ` +
    `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
}

// Calendar day in UTC+7, "YYYY-MM-DD".
function localDay(ms) {
  return formatLocal(ms).slice(0, 10);
}

// Epoch ms of local midnight of the day containing ms.
function localMidnight(ms) {
  const shifted = ms + LOCAL_OFFSET_MS;
  return shifted - (((shifted % 86400000) + 86400000) % 86400000) - LOCAL_OFFSET_MS;
}

// ISO 8601 in UTC with a zone designator, used by the socket feeds.
function formatUtc(ms) {
  return new Date(ms).toISOString().slice(0, 19) + 'Z';
}

// Reads "YYYY-MM-DD HH:mm:ss" (UTC+7) back to epoch ms; NaN when unreadable.
function parseLocal(text) {
  if (typeof text !== 'string') return NaN;
  const m = /^(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2}))?$/.exec(text.trim());
  if (!m) return NaN;
  return Date.UTC(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +(m[6] || 0)) - LOCAL_OFFSET_MS;
}

module.exports = { Clock, formatLocal, localDay, localMidnight, formatUtc, parseLocal, LOCAL_OFFSET_MS };
