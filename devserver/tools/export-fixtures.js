#!/usr/bin/env node
'use strict';
// Rewrites tests/data/*.json from the answers of a freshly seeded server.

const fs = require('node:fs');
const path = require('node:path');
const { collectFixtures, DIR } = require('./fixtures');

collectFixtures().then((fixtures) => {
  fs.mkdirSync(DIR, { recursive: true });
  for (const [name, value] of Object.entries(fixtures)) {
    fs.writeFileSync(path.join(DIR, `${name}.json`), `${JSON.stringify(value, null, 2)}\n`);
  }
  process.stderr.write(`wrote ${Object.keys(fixtures).length} files to ${DIR}\n`);
}, (e) => {
  process.stderr.write(`${e.stack || e}\n`);
  process.exit(1);
});
