'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startServer } = require('../tools/testserver');

const ACCOUNT_KEYS = ['id', 'social_id', 'username', 'email', 'avatar', 'prefix_country', 'phone_number',
  'first_name', 'last_name', 'date_of_birth', 'coin', 'gender', 'customer_type', 'account_type', 'is_active',
  'is_lock', 'created_at', 'updated_at', 'token', 'time_expire_vip', 'time_expire_sub', 'customer_color'];
const LOCAL_TIME = /^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/;

const device = { device_id: 'test-device', opera_system: '1' };

describe('log-in, registration and social log-in', () => {
  let s;
  before(async () => { s = await startServer({ args: ['--token-ttl', '60'] }); });
  after(() => s.stop());

  it('answers the status code and the failing field of every refused log-in', async () => {
    const cases = [
      { form: { username: 'demo', password: 'wrong-password', ...device }, code: '01', field: 'username' },
      { form: { username: 'nobody', password: 'demo1234', ...device }, code: '01', field: 'username' },
      { form: { username: 'banned', password: 'banned123', ...device }, code: '21', field: 'username' },
      { form: { username: 'banned', password: 'not-his', ...device }, code: '01', field: 'username' },
      { form: { username: 'pending', password: 'pending123', ...device }, code: '20', field: 'username' },
      { form: { username: 'demo', ...device }, code: '07', field: 'password' },
      { form: { username: 'demo', password: 'demo1234', opera_system: '1' }, code: '07', field: 'device_id' },
      { form: { username: 'demo', password: 'demo1234', device_id: 'x', opera_system: '7' }, code: '07', field: 'opera_system' },
    ];
    for (const c of cases) {
      const r = await s.call('POST', 'api/user/postlogin', { form: c.form });
      assert.equal(r.http, 200, JSON.stringify(c.form));
      assert.equal(r.json.status_code, c.code, JSON.stringify(c.form));
      assert.equal(r.json.data, null);
      assert.equal(Object.keys(r.json.errors)[0], c.field, JSON.stringify(c.form));
      assert.ok(r.json.errors[c.field][0].length > 5);
    }
  });

  it('writes refusals in Vietnamese unless English is asked for', async () => {
    const form = { username: 'demo', password: 'wrong-password', ...device };
    const vi = await s.call('POST', 'api/user/postlogin', { form, lang: 'vi' });
    const en = await s.call('POST', 'api/user/postlogin', { form, lang: 'en' });
    assert.equal(vi.json.status_code, '01');
    assert.match(vi.json.errors.username[0], /không đúng/);
    assert.match(en.json.errors.username[0], /incorrect/);
  });

  it('answers a successful log-in with the account record, a working token and the gift keys', async () => {
    const r = await s.call('POST', 'api/user/postlogin', { form: { username: 'demo', password: 'demo1234', ...device } });
    assert.equal(r.json.status_code, '00');
    const d = r.json.data;
    assert.deepEqual(Object.keys(d), [...ACCOUNT_KEYS, 'donate_coin', 'donate_vip']);
    assert.equal(d.id, 42);
    assert.equal(d.username, 'demo');
    assert.equal(d.customer_type, 0);
    assert.match(d.created_at, LOCAL_TIME);
    assert.match(d.avatar, /^http:\/\/127\.0\.0\.1:\d+\/images\/avatar\/demo\.png$/);
    assert.ok(d.token.length >= 32);
    const p = await s.get('api/user/profile', { token: d.token });
    assert.equal(p.json.status_code, '00');
    assert.equal(p.json.data.id, 42);
    assert.equal(p.json.data.token, d.token);
    assert.equal(p.json.data.coin, d.coin);
    assert.equal('donate_coin' in p.json.data, false);
  });

  it('gives the VIP account a future VIP expiry in local time', async () => {
    const d = await s.login('vip', 'vip12345');
    assert.equal(d.customer_type, 1);
    assert.match(d.time_expire_vip, LOCAL_TIME);
    assert.ok(Date.parse(`${d.time_expire_vip.replace(' ', 'T')}+07:00`) > Date.now());
  });

  it('refuses registrations field by field', async () => {
    const good = { username: 'newbie1', password: 'secret12', re_password: 'secret12', email: 'newbie1@example.com',
      device_id: 'dev', is_global: '1', opera_system: '1' };
    const cases = [
      [{ username: 'ab' }, '03', 'username'],
      [{ username: 'demo' }, '03', 'username'],
      [{ username: 'DEMO' }, '03', 'username'],
      [{ username: 'bad name!' }, '03', 'username'],
      [{ username: '' }, '03', 'username'],
      [{ password: '123', re_password: '123' }, '04', 'password'],
      [{ re_password: 'secret13' }, '04', 're_password'],
      [{ email: 'not-an-email' }, '05', 'email'],
      [{ email: 'DEMO@matchday.example' }, '05', 'email'],
      [{ device_id: '' }, '07', 'device_id'],
      [{ is_global: '' }, '07', 'is_global'],
      [{ username: 'ab', password: '1', re_password: '1' }, '03', 'username'],
    ];
    for (const [change, code, field] of cases) {
      const r = await s.call('POST', 'api/user/postregister', { form: { ...good, ...change } });
      assert.equal(r.json.status_code, code, JSON.stringify(change));
      assert.equal(Object.keys(r.json.errors)[0], field, JSON.stringify(change));
    }
    // The refusals created nothing: the good form still registers.
    const ok = await s.call('POST', 'api/user/postregister', { form: good });
    assert.equal(ok.json.status_code, '00', ok.text);
    assert.equal(ok.json.data.username, 'newbie1');
    assert.equal(ok.json.data.donate_coin, 500);
    assert.equal(ok.json.data.coin, 500);
    assert.ok(ok.json.data.id >= 1000);
    const again = await s.call('POST', 'api/user/postregister', { form: good });
    assert.equal(again.json.status_code, '03');
    const relog = await s.login('newbie1', 'secret12');
    assert.equal(relog.id, ok.json.data.id);
    assert.equal(relog.donate_coin, 0);
  });

  it('stores passwords only as salted scrypt hashes', async () => {
    const text = fs.readFileSync(path.join(s.dataDir, 'accounts.json'), 'utf8');
    assert.equal(text.includes('demo1234'), false);
    const accounts = JSON.parse(text);
    const hashes = accounts.filter((a) => a.password_hash).map((a) => a.password_hash);
    assert.ok(hashes.every((h) => h.startsWith('scrypt$')));
    const salts = new Set(hashes.map((h) => h.split('$')[4]));
    assert.equal(salts.size, hashes.length);
  });

  it('answers "02" while registration is closed', async () => {
    await s.admin('POST', 'state', { settings: { registration_open: false } });
    const r = await s.call('POST', 'api/user/postregister', { form: { username: 'closed1', password: 'secret12',
      re_password: 'secret12', email: 'closed1@example.com', device_id: 'd', is_global: '1', opera_system: '1' } });
    await s.admin('POST', 'state', { settings: { registration_open: true } });
    assert.equal(r.json.status_code, '02');
  });

  it('logs social accounts in by their access token and refuses unknown tokens', async () => {
    const form = { device_id: 'dev', is_global: '1', opera_system: '1' };
    const known = await s.call('POST', 'api/user/loginfacebook', { form: { ...form, access_token: 'demo-social-token' } });
    assert.equal(known.json.status_code, '00');
    assert.equal(known.json.data.id, 45);
    assert.equal(known.json.data.account_type, 1);
    assert.equal(known.json.data.first_name, 'Văn');
    assert.equal(known.json.data.last_name, 'Nguyễn');
    const fresh1 = await s.call('POST', 'api/user/loginfacebook', { form: { ...form, access_token: 'demo-social-token-new' } });
    const fresh2 = await s.call('POST', 'api/user/loginfacebook', { form: { ...form, access_token: 'demo-social-token-new' } });
    assert.equal(fresh1.json.status_code, '00');
    assert.equal(fresh2.json.data.id, fresh1.json.data.id);
    assert.equal(fresh1.json.data.account_type, 1);
    const unknown = await s.call('POST', 'api/user/loginfacebook', { form: { ...form, access_token: 'EAAG-made-up' } });
    assert.equal(unknown.json.status_code, '06');
    assert.ok(unknown.json.errors.access_token[0]);
    const missing = await s.call('POST', 'api/user/loginfacebook', { form });
    assert.equal(missing.json.status_code, '07');
  });

  it('accepts log-in forms sent as multipart/form-data', async () => {
    const r = await s.call('POST', 'api/user/postlogin', { multipart: { username: 'vip', password: 'vip12345', ...device } });
    assert.equal(r.json.status_code, '00');
    assert.equal(r.json.data.username, 'vip');
  });
});

describe('bearer tokens', () => {
  let s;
  before(async () => { s = await startServer({ args: ['--token-ttl', '60'] }); });
  after(() => s.stop());

  const needUser = [
    ['GET', 'api/user/profile'],
    ['GET', 'api/user/refreshtoken'],
    ['GET', 'api/match/gettiphot?store=1&is_global=1'],
    ['GET', 'api/match/gettip/1001'],
    ['GET', 'api/user/payformatch/1001'],
    ['GET', 'api/user/gethistory'],
    ['GET', 'api/user/gethistoryiap'],
    ['GET', 'api/user/getlogout'],
    ['PUT', 'api/user/42'],
    ['POST', 'api/user/feedback/postfeedback'],
  ];
  const guestOk = ['api/match/tiplimit', 'api/app/getversion/?opera_system=1', 'api/app/getmmailcontact',
    'api/match/gettiptoday?ordering=1', 'api/app/gettextwarning', 'api/qa/getlistquestionanswer', 'api/contact/getcontact'];

  it('answers HTTP 401 without a token or with an unknown one', async () => {
    for (const [method, rel] of needUser) {
      for (const token of [undefined, 'not-a-token']) {
        const r = await s.call(method, rel, { token });
        assert.equal(r.http, 401, `${method} ${rel} token=${token}`);
      }
    }
  });

  it('serves guest endpoints with or without a valid token', async () => {
    for (const rel of guestOk) {
      for (const token of [undefined, 'not-a-token']) {
        const r = await s.get(rel, { token });
        assert.equal(r.http, 200, rel);
        assert.equal(r.json.status_code, '00', rel);
      }
    }
  });

  it('retires the old token on refresh and the current one on log-out', async () => {
    const { token } = await s.login('demo', 'demo1234');
    const r = await s.get('api/user/refreshtoken', { token });
    assert.equal(r.json.status_code, '00');
    const fresh = r.json.data.token;
    assert.notEqual(fresh, token);
    assert.equal(r.json.data.id, 42);
    assert.equal((await s.get('api/user/profile', { token })).http, 401);
    assert.equal((await s.get('api/user/profile', { token: fresh })).http, 200);
    const out = await s.get('api/user/getlogout', { token: fresh });
    assert.equal(out.json.status_code, '00');
    assert.equal((await s.get('api/user/profile', { token: fresh })).http, 401);
  });

  it('keeps tokens of other devices valid', async () => {
    const a = await s.login('demo', 'demo1234');
    const b = await s.login('demo', 'demo1234');
    assert.notEqual(a.token, b.token);
    assert.equal((await s.get('api/user/profile', { token: a.token })).http, 200);
    assert.equal((await s.get('api/user/profile', { token: b.token })).http, 200);
  });

  it('expires tokens after the configured life', async () => {
    const { token } = await s.login('vip', 'vip12345');
    await s.admin('POST', 'state', { advance_ms: 59000 });
    assert.equal((await s.get('api/user/profile', { token })).http, 200);
    await s.admin('POST', 'state', { advance_ms: 2000 });
    assert.equal((await s.get('api/user/profile', { token })).http, 401);
    // An expired token on a guest endpoint makes the caller a guest.
    const home = await s.get('api/match/tiplimit', { token });
    assert.equal(home.http, 200);
    assert.ok(home.json.data.every((x) => x.customer_matche_id === null));
    await s.admin('POST', 'state', { clock_offset_ms: 0 });
  });

  it('stops accepting the token of an account that gets banned', async () => {
    const { token } = await s.login('thanhbinh', 'binh1234');
    await s.admin('POST', 'state', { accounts: { thanhbinh: { is_lock: 1 } } });
    assert.equal((await s.get('api/user/profile', { token })).http, 401);
    const again = await s.call('POST', 'api/user/postlogin', { form: { username: 'thanhbinh', password: 'binh1234', ...device } });
    assert.equal(again.json.status_code, '21');
  });
});
