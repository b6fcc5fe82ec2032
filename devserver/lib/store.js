'use strict';
// JSON-file persistence. Each collection lives in its own file inside the
// data directory; every save writes a temporary file, flushes it and renames
// it over the old one, so a crash never leaves a half-written file behind.

const fs = require('node:fs');
const path = require('node:path');

let tmpCounter = 0;

function writeFileAtomic(file, text) {
  const tmp = `${file}.${process.pid}.${++tmpCounter}.tmp`;
  const fd = fs.openSync(tmp, 'w');
  try {
    fs.writeSync(fd, text);
    fs.fsyncSync(fd);
  } finally {
    fs.closeSync(fd);
  }
  fs.renameSync(tmp, file);
}

class Store {
  constructor(dir) {
    this.dir = dir;
    fs.mkdirSync(dir, { recursive: true });
    // Leftovers of an interrupted write are never valid data.
    for (const name of fs.readdirSync(dir)) {
      if (name.endsWith('.tmp')) fs.rmSync(path.join(dir, name), { force: true });
    }
    this.data = {};
  }

  file(name) {
    return path.join(this.dir, `${name}.json`);
  }

  exists(name) {
    return fs.existsSync(this.file(name));
  }

  load(name, fallback) {
    const f = this.file(name);
    if (fs.existsSync(f)) {
      this.data[name] = JSON.parse(fs.readFileSync(f, 'utf8'));
    } else {
      this.data[name] = typeof fallback === 'function' ? fallback() : fallback;
    }
    return this.data[name];
  }

  get(name) {
    return this.data[name];
  }

  set(name, value) {
    this.data[name] = value;
  }

  // Writes the named collections now (synchronously), before the caller
  // answers the request that changed them.
  save(...names) {
    for (const name of names) {
      writeFileAtomic(this.file(name), JSON.stringify(this.data[name], null, 1) + '\n');
    }
  }

  saveAll() {
    this.save(...Object.keys(this.data));
  }
}

module.exports = { Store, writeFileAtomic };
