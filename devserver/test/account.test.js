'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('../tools/testserver');

describe('coin and payment history', () => {
  let s;
  let token;
  before(async () => {
    s = await startServer();
    ({ token } = await s.login('demo', 'demo1234'));
  });
  after(() => s.stop());

  it('pages the real movements newest first, following the links it hands out', async () => {
    await s.get('api/user/payformatch/1002', { token });
    const all = (await s.admin('GET', 'accounts/demo')).history;
    const first = await s.get('api/user/gethistory?perpage=7', { token });
    assert.equal(first.json.status_code, '00');
    assert.equal(first.json.data.length, 7);
    assert.deepEqual(Object.keys(first.json.data[0]), ['id', 'last_coin', 'coin', 'description', 'created_at', 'updated_at']);
    const newest = first.json.data[0];
    assert.equal(newest.coin, -5000);
    assert.equal(newest.last_coin, await s.coinOf('demo'));
    assert.match(newest.description, /Liverpool/);
    assert.equal(first.json.meta.current_page, 1);
    assert.equal(first.json.meta.total, all.length);
    assert.equal(first.json.meta.last_page, Math.ceil(all.length / 7));
    assert.equal(first.json.links.prev, null);
    assert.match(first.json.links.first, /^http:\/\/127\.0\.0\.1:\d+\/api\/user\/gethistory\?perpage=7&page=1$/);

    const seen = [...first.json.data];
    let page = first.json;
    while (page.links.next) {
      const res = await fetch(page.links.next, { headers: { Authorization: `Bearer ${token}`, 'X-localization': 'en' } });
      page = await res.json();
      assert.equal(page.status_code, '00');
      assert.ok(page.data.length <= 7);
      assert.ok(page.links.prev);
      seen.push(...page.data);
    }
    assert.equal(page.meta.current_page, first.json.meta.last_page);
    assert.equal(page.links.last, page.links.first.replace('page=1', `page=${page.meta.last_page}`));
    assert.deepEqual(seen.map((m) => m.id).sort((a, b) => a - b), all.map((m) => m.id).sort((a, b) => a - b));
    const times = seen.map((m) => m.created_at);
    assert.deepEqual(times, [...times].sort().reverse());
    // Each balance figure follows from the one before it.
    const chrono = [...seen].reverse();
    for (let i = 1; i < chrono.length; i++) assert.equal(chrono[i].last_coin, chrono[i - 1].last_coin + chrono[i].coin);
  });

  it('uses the default page size without perpage and answers pages past the end with no rows', async () => {
    const r = await s.get('api/user/gethistory', { token });
    assert.equal(r.json.meta.per_page, 10);
    assert.equal(r.json.data.length, 10);
    assert.doesNotMatch(r.json.links.next, /perpage/);
    const far = await s.get('api/user/gethistory?perpage=7&page=99', { token });
    assert.deepEqual(far.json.data, []);
    assert.equal(far.json.meta.current_page, 99);
    assert.equal(far.json.links.next, null);
  });

  it('lists app-store payments and records new ones with their coins', async () => {
    const r = await s.get('api/user/gethistoryiap', { token });
    assert.deepEqual(r.json.data.map((p) => `${p.price}${p.currency}`), ['49000VND', '2.99USD', '0.99USD']);
    assert.deepEqual(Object.keys(r.json.data[0]), ['id', 'price', 'currency', 'description', 'created_at', 'updated_at']);
    const before = await s.coinOf('demo');
    await s.admin('POST', 'topup', { username: 'demo', coin: 100000, price: '4.99', currency: 'USD' });
    assert.equal(await s.coinOf('demo'), before + 100000);
    const after = await s.get('api/user/gethistoryiap?perpage=2', { token });
    assert.equal(after.json.data[0].price, '4.99');
    assert.equal(after.json.data[0].description, '100,000 coin pack');
    assert.equal(after.json.meta.total, 4);
    assert.ok(after.json.links.next);
    const coins = await s.get('api/user/gethistory?perpage=1', { token, lang: 'vi' });
    assert.equal(coins.json.data[0].coin, 100000);
    assert.equal(coins.json.data[0].description, 'Nạp xu qua cửa hàng ứng dụng');
  });
});

describe('profile update', () => {
  let s;
  let token;
  before(async () => {
    s = await startServer();
    ({ token } = await s.login('demo', 'demo1234'));
  });
  after(() => s.stop());

  const good = { email: 'demo@matchday.example', gender: '2', phone_number: '0912 345 678', date_of_birth: '20/05/1990' };

  it('refuses bad values with the code of the field and changes nothing', async () => {
    const before = (await s.get('api/user/profile', { token })).json.data;
    const cases = [
      [{ email: 'no-at-sign' }, '05', 'email'],
      [{ email: 'vip@matchday.example' }, '05', 'email'],
      [{ gender: '3' }, '14', 'gender'],
      [{ gender: 'male' }, '14', 'gender'],
      [{ phone_number: '12ab' }, '15', 'phone_number'],
      [{ date_of_birth: '31/02/1990' }, '16', 'date_of_birth'],
      [{ date_of_birth: '01/01/2999' }, '16', 'date_of_birth'],
      [{ date_of_birth: 'yesterday' }, '16', 'date_of_birth'],
    ];
    for (const [change, code, field] of cases) {
      const r = await s.call('PUT', 'api/user/42', { token, form: { ...good, ...change } });
      assert.equal(r.json.status_code, code, JSON.stringify(change));
      assert.deepEqual(Object.keys(r.json.errors), [field], JSON.stringify(change));
    }
    assert.deepEqual((await s.get('api/user/profile', { token })).json.data, before);
  });

  it("refuses to change another user's account", async () => {
    const r = await s.call('PUT', 'api/user/43', { token, form: good });
    assert.equal(r.json.status_code, '13');
    const vip = await s.admin('GET', 'accounts/vip');
    assert.equal(vip.account.phone_number, '0987654321');
  });

  it('saves the four fields and answers the updated record', async () => {
    const r = await s.call('PUT', 'api/user/42', { token, form: good });
    assert.equal(r.json.status_code, '00');
    assert.equal(r.json.data.gender, 2);
    assert.equal(r.json.data.phone_number, '0912 345 678');
    assert.equal(r.json.data.date_of_birth, '1990-05-20');
    assert.equal(r.json.data.token, token);
    const cleared = await s.call('PUT', 'api/user/42', { token, form: { email: 'new.demo@example.com', gender: '0', phone_number: '', date_of_birth: '' } });
    assert.equal(cleared.json.status_code, '00');
    const p = (await s.get('api/user/profile', { token })).json.data;
    assert.equal(p.email, 'new.demo@example.com');
    assert.equal(p.gender, 0);
    assert.equal(p.phone_number, null);
    assert.equal(p.date_of_birth, null);
  });
});

describe('support endpoints', () => {
  let s;
  let token;
  before(async () => {
    s = await startServer();
    ({ token } = await s.login('demo', 'demo1234'));
  });
  after(() => s.stop());

  it('stores feedback with its account, sent URL-encoded or as multipart', async () => {
    const short = 'x'.repeat(256);
    const long = 'Góp ý: '.padEnd(257, 'y');
    const a = await s.call('POST', 'api/user/feedback/postfeedback', { token, form: { email: 'demo@matchday.example', contents: short } });
    const b = await s.call('POST', 'api/user/feedback/postfeedback', { token, lang: 'vi', multipart: { email: 'demo@matchday.example', contents: long } });
    assert.equal(a.json.status_code, '00');
    assert.match(a.json.data, /Thank you/);
    assert.match(b.json.data, /Cảm ơn/);
    const stored = (await s.admin('GET', 'feedback')).feedback;
    assert.deepEqual(stored.map((f) => [f.account_id, f.contents, f.content_type]), [
      [42, short, 'application/x-www-form-urlencoded'],
      [42, long, 'multipart/form-data'],
    ]);
    assert.match(stored[0].created_at, /^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/);
    const logged = (await s.admin('GET', 'requests?path=api/user/feedback')).requests;
    assert.equal(logged.length, 2);
    assert.equal(logged[1].fields.contents, long);
    assert.equal(logged[1].headers['x-localization'], null);
    assert.equal(logged[0].headers['x-localization'], 'en');
  });

  it('refuses empty, malformed and oversized feedback', async () => {
    const cases = [
      [{ email: '', contents: 'hello' }, '07', 'email'],
      [{ email: 'demo@matchday.example', contents: '   ' }, '07', 'contents'],
      [{ email: 'not-an-address', contents: 'hello' }, '05', 'email'],
      [{ email: 'demo@matchday.example', contents: 'z'.repeat(5001) }, '08', 'contents'],
    ];
    const before = (await s.admin('GET', 'feedback')).feedback.length;
    for (const [form, code, field] of cases) {
      const r = await s.call('POST', 'api/user/feedback/postfeedback', { token, multipart: form });
      assert.equal(r.json.status_code, code, JSON.stringify(form).slice(0, 60));
      assert.ok(r.json.errors[field]);
    }
    assert.equal((await s.admin('GET', 'feedback')).feedback.length, before);
  });

  it('answers contacts per channel and follows the admin switches', async () => {
    const r = await s.get('api/contact/getcontact', { token });
    assert.deepEqual(Object.keys(r.json.data), ['phone', 'zalo', 'messenger']);
    assert.equal(r.json.data.phone.status, 1);
    assert.ok(r.json.data.zalo.zalo);
    assert.ok(r.json.data.messenger.messenger_page);
    await s.admin('POST', 'state', { settings: { contacts: { zalo: { status: 0 } }, contacts_status_code: '10' } });
    const changed = await s.get('api/contact/getcontact', { token });
    assert.equal(changed.json.status_code, '10');
    assert.equal(changed.json.data.zalo.status, 0);
    assert.equal(changed.json.data.zalo.zalo, r.json.data.zalo.zalo);
    assert.equal(changed.json.data.phone.status, 1);
  });

  it('answers the support e-mail and the chat warning, also empty when switched off', async () => {
    assert.equal((await s.get('api/app/getmmailcontact')).json.data, 'support@matchday.example');
    const vi = await s.get('api/app/gettextwarning', { lang: 'vi' });
    const en = await s.get('api/app/gettextwarning', { lang: 'en' });
    assert.notEqual(vi.json.data, en.json.data);
    assert.match(vi.json.data, /lịch sự/);
    await s.admin('POST', 'state', { settings: { support_email: '', warning_text: '' } });
    assert.equal((await s.get('api/app/getmmailcontact')).json.data, '');
    assert.equal((await s.get('api/app/gettextwarning')).json.data, '');
  });

  it('lists the FAQ in the language asked for', async () => {
    const en = (await s.get('api/qa/getlistquestionanswer', { lang: 'en' })).json.data;
    const vi = (await s.get('api/qa/getlistquestionanswer', { lang: 'vi' })).json.data;
    assert.ok(en.length >= 3);
    assert.deepEqual(en.map((q) => q.id), vi.map((q) => q.id));
    assert.deepEqual(Object.keys(en[0]), ['id', 'question', 'answer']);
    assert.notEqual(en[0].question, vi[0].question);
    assert.match(vi.map((q) => q.question).join(' '), /[àáạảãâầấậẩẫăằắặẳẵèéẹẻẽêềếệểễìíịỉĩòóọỏõôồốộổỗơờớợởỡùúụủũưừứựửữỳýỵỷỹđ]/);
  });

  it('answers unknown paths with 404 and wrong methods with 405', async () => {
    assert.equal((await s.get('api/match/nothing')).http, 404);
    assert.equal((await s.call('POST', 'api/match/tiplimit')).http, 405);
    assert.equal((await s.call('GET', 'api/user/postlogin')).http, 405);
  });
});
