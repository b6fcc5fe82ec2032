'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { startServer } = require('../tools/testserver');

// A raw GET that reads the answer's head and at most `limit` body bytes, then hangs up (a client
// that gives up on a big answer). { http, headers, received, ended }
function rawGet(url, { limit = Infinity, headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.get(url, { headers, agent: false }, (res) => {
      let received = 0;
      res.on('data', (c) => {
        received += c.length;
        if (received >= limit) {
          req.destroy();
          resolve({ http: res.statusCode, headers: res.headers, received, ended: false });
        }
      });
      res.on('end', () => resolve({ http: res.statusCode, headers: res.headers, received, ended: true }));
    });
    req.on('error', reject);
  });
}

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

  it('sends a big answer with or without its Content-Length, and survives a client that gives up', async () => {
    const MiB = 1024 * 1024;
    await s.admin('POST', 'fault', { path: 'api/match/tiplimit', kind: 'big', bytes: 17 * MiB });
    const whole = await rawGet(`${s.rest}api/match/tiplimit`);
    assert.equal(whole.http, 200);
    assert.equal(Number(whole.headers['content-length']), 17 * MiB);
    assert.equal(whole.received, 17 * MiB);
    assert.ok(whole.ended);

    await s.admin('POST', 'fault', { path: 'api/match/tiplimit', kind: 'big', bytes: 3 * MiB, chunked: true });
    const r = await s.call('GET', 'api/match/tiplimit');
    assert.equal(r.headers.get('content-length'), null);
    assert.equal(r.headers.get('transfer-encoding'), 'chunked');
    assert.equal(Buffer.byteLength(r.text), 3 * MiB);
    assert.equal(r.json.status_code, '00', 'a readable envelope, only big');

    // The default is 100 MiB; a client that stops after 1 MiB ends it.
    await s.admin('POST', 'fault', { path: 'api/match/tiplimit', kind: 'big' });
    const cut = await rawGet(`${s.rest}api/match/tiplimit`, { limit: MiB });
    assert.equal(Number(cut.headers['content-length']), 100 * MiB);
    assert.equal(cut.ended, false);
    assert.ok(normal(await s.get('api/match/tiplimit')));
    await assert.rejects(s.admin('POST', 'fault', { path: 'api', kind: 'big', bytes: 0 }), /400/);
  });

  it('adds many keys to the normal answer, in the envelope or in its data', async () => {
    const plain = await s.get('api/match/tiplimit');
    await s.admin('POST', 'fault', { path: 'api/match/tiplimit', kind: 'keys' });
    const env = await s.get('api/match/tiplimit');
    assert.equal(Object.keys(env.json).length, 2 + 200000);
    assert.deepEqual(Object.keys(env.json).slice(0, 4), ['status_code', 'data', 'k0', 'k1']);
    assert.equal(env.json.k199999, 199999);
    assert.deepEqual(env.json.data, plain.json.data);

    await s.admin('POST', 'fault', { path: 'api/match/tiplimit', kind: 'keys', keys: 1000, where: 'data' });
    const inData = await s.get('api/match/tiplimit');
    const first = inData.json.data[0];
    assert.equal(Object.keys(first).length, Object.keys(plain.json.data[0]).length + 1000);
    for (const [k, v] of Object.entries(plain.json.data[0])) assert.deepEqual(first[k], v, k);
    assert.deepEqual(inData.json.data.slice(1), plain.json.data.slice(1));

    // An object's data (ordered map): the keys go after its own.
    const { token } = await s.login('demo', 'demo1234');
    await s.admin('POST', 'fault', { path: 'api/user/profile', kind: 'keys', keys: 10, where: 'data' });
    const profile = await s.get('api/user/profile', { token });
    assert.equal(profile.json.data.username, 'demo');
    assert.equal(profile.json.data.k9, 9);
    assert.deepEqual(await s.get('api/match/tiplimit').then((x) => x.json), plain.json, 'the stored tips did not change');
  });

  it('redirects to the same origin, which answers normally, or to another origin, which notes credentials', async () => {
    const manual = (rel, init = {}) => fetch(`${s.rest}${rel}`, { redirect: 'manual', ...init });
    await s.admin('POST', 'fault', { path: 'api/match/gettiptoday', kind: 'redirect', to: 'same', count: 2 });
    const same = await manual('api/match/gettiptoday?ordering=2');
    assert.equal(same.status, 302);
    const back = new URL(same.headers.get('location'));
    assert.equal(back.origin, new URL(s.rest).origin);
    assert.equal(back.searchParams.get('ordering'), '2');
    // Followed, the redirect gets the normal answer (and is not redirected again by the same fault).
    const followed = await s.get('api/match/gettiptoday?ordering=1');
    assert.equal(followed.http, 200);
    assert.equal(followed.json.status_code, '00');
    assert.equal((await s.admin('GET', 'faults')).faults.length, 0);

    const foreign = await s.admin('GET', 'foreign');
    const rest = new URL(s.rest);
    const byPort = new URL(foreign.port_url);
    const byHost = new URL(foreign.host_url);
    assert.equal(byPort.hostname, rest.hostname);
    assert.notEqual(byPort.port, rest.port);
    assert.notEqual(byHost.hostname, rest.hostname);
    for (const [to, code, base] of [['port', 302, byPort], ['host', 307, byHost]]) {
      await s.admin('POST', 'foreign/clear');
      await s.admin('POST', 'fault', { path: 'api/user/postlogin', kind: 'redirect', to, http: code });
      const r = await manual('api/user/postlogin?x=1', { method: 'POST', body: new URLSearchParams({ username: 'demo', password: 'demo1234' }) });
      assert.equal(r.status, code);
      const where = new URL(r.headers.get('location'));
      assert.equal(where.origin, base.origin, to);
      assert.equal(where.pathname + where.search, '/api/user/postlogin?x=1');
      // A client that follows it as a careless one would: the credentials arrive at the other origin.
      const there = await fetch(where, { method: 'POST', headers: { Authorization: 'Bearer leaked', Cookie: 'a=b' }, body: new URLSearchParams({ password: 'demo1234' }) });
      assert.equal(there.status, 404);
      const clean = await fetch(new URL('api/match/tiplimit', base));
      assert.equal(clean.status, 404);
      const seen = (await s.admin('GET', 'foreign')).requests;
      assert.deepEqual(seen.map((x) => [x.method, x.path, x.authorization, x.credentials]), [
        ['POST', 'api/user/postlogin?x=1', true, ['authorization', 'password', 'cookie']],
        ['GET', 'api/match/tiplimit', false, []],
      ], to);
    }
    const logged = (await s.admin('GET', 'requests?path=api/user/postlogin')).requests.filter((x) => x.fault === 'redirect');
    assert.deepEqual(logged.map((x) => x.http), [302, 307]);
    await assert.rejects(s.admin('POST', 'fault', { path: 'api', kind: 'redirect', to: 'mars' }), /400/);
    await assert.rejects(s.admin('POST', 'fault', { path: 'api', kind: 'redirect', http: 200 }), /400/);
  });

  it('carries out a request and then drops the connection without the answer (lost)', async () => {
    const { token } = await s.login('demo', 'demo1234');
    await s.admin('POST', 'state', { accounts: { demo: { purchases: [], coin: 100000 } } });
    await s.admin('POST', 'requests/clear');
    const before = await s.coinOf('demo');
    await s.admin('POST', 'fault', { path: 'api/user/payformatch', kind: 'lost' });
    await assert.rejects(fetch(`${s.rest}api/user/payformatch/1002`, { headers: { Authorization: `Bearer ${token}` } }));
    const charged = await s.coinOf('demo');
    assert.ok(charged < before, 'the lost answer\'s payment was charged');
    // The next try finds the tip bought: nothing charged a second time.
    const again = await s.get('api/user/payformatch/1002', { token });
    assert.equal(again.json.status_code, '10');
    assert.equal(await s.coinOf('demo'), charged);
    const logged = (await s.admin('GET', 'requests?path=api/user/payformatch')).requests;
    assert.deepEqual(logged.map((x) => [x.fault, x.http, x.status_code]), [['lost', null, '00'], [null, 200, '10']]);
  });

  it('notes faulted requests in the request log with their fault', async () => {
    await s.admin('POST', 'requests/clear');
    await s.admin('POST', 'fault', { path: 'api/app/getversion', kind: 'drop' });
    await s.admin('POST', 'fault', { path: 'api/app/getversion', kind: 'status', http: 429 });
    await assert.rejects(fetch(`${s.rest}api/app/getversion/?opera_system=1`));
    await s.get('api/app/getversion/?opera_system=1');
    await s.get('api/app/getversion/?opera_system=1');
    const logged = (await s.admin('GET', 'requests?path=api/app/getversion')).requests;
    assert.deepEqual(logged.map((x) => [x.fault, x.http]), [['drop', null], ['status', 429], [null, 200]]);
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
