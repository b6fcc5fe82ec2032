'use strict';
const { it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { collectFixtures, DIR } = require('../tools/fixtures');

// The shared client fixtures are real answers of this server; when an answer
// changes, `node devserver/tools/export-fixtures.js` must be run again.
it('shared fixtures in tests/data match what the server answers', async () => {
  const live = await collectFixtures();
  const files = fs.readdirSync(DIR).filter((n) => n.endsWith('.json')).map((n) => n.slice(0, -5));
  for (const name of Object.keys(live)) assert.ok(files.includes(name), `tests/data/${name}.json is missing`);
  for (const [name, value] of Object.entries(live)) {
    const onDisk = JSON.parse(fs.readFileSync(path.join(DIR, `${name}.json`), 'utf8'));
    assert.deepEqual(onDisk, value, `tests/data/${name}.json differs from the server's answer`);
    // Key order matters to readers of ordered maps.
    assert.equal(JSON.stringify(onDisk), JSON.stringify(value), `key order of tests/data/${name}.json`);
  }
});
