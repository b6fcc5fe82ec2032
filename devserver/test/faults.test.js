'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('../tools/testserver');

describe('fault injection', () => {
  let s;
  before(async () => { s = await startServer(); });
  after(() => s.stop());

  const normal = (r) => r.http === 200 && r.json?.status_code === '00' && Array.isArray(r.json.data);

  it('replaces the next answer of the path by each kind of fault, then answers normally again', async () => {
    const cases = [
      [{ kind: '401' }, (r) => r.http === 401],
      [{ kind: '500' }, (r) => r.http === 500],
      [{ kind: '204' }, (r) => r.http === 204 && r.text === ''],
      [{ kind: 'notjson' }, (r) => r.http === 200 && r.json === null && r.text.length > 0],
      [{ kind: 'code', status_code: '77' }, (r) => r.http === 200 && r.json.status_code === '77' && r.json.data === null],
      [{ kind: 'code' }, (r) => r.http === 200 && r.json.status_code === '99'],
      [{ kind: 'status', http: 418 }, (r) => r.http === 418],
      [{ kind: 'status', http: 302 }, (r) => r.http === 302],
    ];
    for (const [fault, check] of cases) {
      await s.admin('POST', 'fault', { path: 'api/match/tiplimit', ...fault });
      const hit = await s.call('GET', 'api/match/tiplimit', { headers: {} });
      assert.ok(check(hit), `${JSON.stringify(fault)} gave ${hit.http} ${hit.text.slice(0, 80)}`);
      assert.ok(normal(await s.get('api/match/tiplimit')), `${JSON.stringify(fault)} outlived its count`);
    }
  });

  it('drops the connection without an answer', async () => {
    await s.admin('POST', 'fault', { path: '/api/match/tiplimit', kind: 'drop' });
    await assert.rejects(fetch(`${s.rest}api/match/tiplimit`));
    assert.ok(normal(await s.get('api/match/tiplimit')));
  });

  it('delays a slow answer and still answers it', async () => {
    await s.admin('POST', 'fault', { path: 'api/match/tiplimit', kind: 'slow', delay_ms: 400 });
    const t0 = Date.now();
    const r = await s.get('api/match/tiplimit');
    assert.ok(Date.now() - t0 >= 390);
    assert.ok(normal(r));
  });

  it('honours the count, matches path prefixes, ignores queries and leaves other paths alone', async () => {
    await s.admin('POST', 'fault', { path: 'api/match/gettiptoday?ordering=1', kind: '500', count: 2 });
    assert.equal((await s.get('api/match/tiplimit')).http, 200);
    assert.equal((await s.get('api/match/gettiptoday?ordering=2')).http, 500);
    assert.equal((await s.get('api/match/gettiptoday?ordering=1')).http, 500);
    assert.equal((await s.get('api/match/gettiptoday?ordering=1')).http, 200);
    await s.admin('POST', 'fault', { path: 'api/match', kind: '204' });
    assert.equal((await s.get('api/match/gettiptoday?ordering=1')).http, 204);
    assert.equal((await s.get('api/match/gettiptoday?ordering=1')).http, 200);
  });

  it('applies faults before the token check and keeps the token valid', async () => {
    const { token } = await s.login('demo', 'demo1234');
    await s.admin('POST', 'fault', { path: 'api/user/profile', kind: '401' });
    assert.equal((await s.get('api/user/profile', { token })).http, 401);
    assert.equal((await s.get('api/user/profile', { token })).http, 200);
    await s.admin('POST', 'fault', { path: 'api/user/payformatch', kind: 'code', status_code: '11' });
    const before = await s.coinOf('demo');
    assert.equal((await s.get('api/user/payformatch/1002', { token })).json.status_code, '11');
    assert.equal(await s.coinOf('demo'), before, 'a faulted payment charges nothing');
  });

  it('keeps unlimited faults until reset and refuses unknown kinds', async () => {
    await s.admin('POST', 'fault', { path: 'api/app/getversion', kind: '500', count: -1 });
    for (let i = 0; i < 3; i++) assert.equal((await s.get('api/app/getversion/?opera_system=1')).http, 500);
    assert.equal((await s.admin('GET', 'faults')).faults.length, 1);
    await s.admin('POST', 'reset-faults');
    assert.equal((await s.get('api/app/getversion/?opera_system=1')).http, 200);
    await assert.rejects(s.admin('POST', 'fault', { path: 'api/app/getversion', kind: 'explode' }), /400/);
    await assert.rejects(s.admin('POST', 'fault', { kind: '500' }), /400/);
  });
});
