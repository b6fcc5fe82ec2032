'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('../tools/testserver');
const { readPngSize } = require('../lib/png');

const LOCAL_TIME = /^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/;
const localMs = (text) => Date.parse(`${text.replace(' ', 'T')}+07:00`);

// Keys of a JSON object in the order the text lists them (top level of "data").
function dataKeysInTextOrder(text) {
  const start = text.indexOf('"data":{') + '"data":'.length;
  const keys = [];
  let depth = 0;
  for (let i = start; i < text.length; i++) {
    const ch = text[i];
    if (ch === '"') {
      let j = i + 1;
      while (text[j] !== '"') j += text[j] === '\\' ? 2 : 1;
      if (depth === 1 && text[j + 1] === ':') keys.push(JSON.parse(text.slice(i, j + 1)));
      i = j;
    } else if (ch === '{' || ch === '[') depth++;
    else if (ch === '}' || ch === ']') { depth--; if (depth === 0) break; }
  }
  return keys;
}

describe('home list and tip detail', () => {
  let s;
  let demo;
  before(async () => {
    s = await startServer();
    demo = await s.login('demo', 'demo1234');
  });
  after(() => s.stop());

  it('lists upcoming tips with the record keys, free and priced ones, sorted by kick-off', async () => {
    const r = await s.get('api/match/tiplimit');
    assert.equal(r.json.status_code, '00');
    const list = r.json.data;
    assert.ok(list.length >= 15);
    for (const tip of list) {
      assert.deepEqual(Object.keys(tip), ['id', 'home_team', 'guest_team', 'price', 'end_time', 'currency',
        'match_type', 'name', 'customer_matche_id', 'is_fee']);
      assert.match(tip.end_time, LOCAL_TIME);
      assert.ok(localMs(tip.end_time) > Date.now(), `${tip.id} kicks off in the past`);
      assert.equal(tip.is_fee, tip.price > 0 ? 1 : 0);
    }
    const times = list.map((x) => localMs(x.end_time));
    assert.deepEqual(times, [...times].sort((a, b) => a - b));
    const prices = new Set(list.map((x) => x.price));
    for (const p of [0, 5000, 15000, 1234567]) assert.ok(prices.has(p), `price ${p}`);
    assert.ok(list.some((x) => x.id > 2 ** 32), 'an id beyond 32 bits');
  });

  it('names leagues in the language of the request', async () => {
    const en = (await s.get('api/match/tiplimit', { lang: 'en' })).json.data;
    const vi = (await s.get('api/match/tiplimit', { lang: 'vi' })).json.data;
    assert.equal(en[0].id, vi[0].id);
    assert.ok(en.some((x) => x.name === 'English Premier League'));
    assert.ok(vi.some((x) => x.name === 'Ngoại hạng Anh'));
  });

  it('marks the tips the token owner bought and nothing for guests', async () => {
    const mine = (await s.get('api/match/tiplimit', { token: demo.token })).json.data;
    const bought = mine.filter((x) => x.customer_matche_id !== null);
    assert.deepEqual(bought.map((x) => x.id), [1003]);
    assert.ok(bought[0].customer_matche_id > 0);
    const guest = (await s.get('api/match/tiplimit')).json.data;
    assert.ok(guest.every((x) => x.customer_matche_id === null));
  });

  it('opens free, bought and VIP tips at once and asks "12" for the rest', async () => {
    const vip = await s.login('vip', 'vip12345');
    const cases = [
      [demo.token, 1001, '00'], // free
      [demo.token, 1003, '00'], // bought
      [demo.token, 1002, '12'], // priced
      [demo.token, 3001, '12'], // priced super tip
      [demo.token, 2002, '12'], // priced today tip
      [vip.token, 1002, '00'], // VIP opens every tip
      [demo.token, 999999, '08'], // no such tip
    ];
    for (const [token, id, code] of cases) {
      const r = await s.get(`api/match/gettip/${id}`, { token });
      assert.equal(r.json.status_code, code, `tip ${id}`);
      if (code === '00') {
        assert.deepEqual(Object.keys(r.json.data), ['id', 'home_team', 'guest_team', 'price', 'end_time',
          'match_type', 'is_fee', 'content', 'team_prediction', 'correct_score', 'name', 'customer_matche_id']);
        assert.match(r.json.data.content, /\n/);
        assert.equal(r.json.data.id, id);
      } else {
        assert.equal(r.json.data, null);
        assert.equal(r.text.includes('Verdict'), false);
      }
    }
    assert.equal(await s.coinOf('vip'), vip.coin, 'viewing charges nothing');
  });
});

describe('paying for tips', () => {
  let s;
  before(async () => { s = await startServer(); });
  after(() => s.stop());

  it('charges the price once, records the debit and then returns the content for free', async () => {
    const { token, coin } = await s.login('demo', 'demo1234');
    const first = await s.get('api/user/payformatch/1002', { token });
    assert.equal(first.json.status_code, '00');
    assert.equal(first.json.data.id, 1002);
    assert.ok(first.json.data.customer_matche_id > 0);
    assert.ok(first.json.data.content.length > 20);
    assert.equal(await s.coinOf('demo'), coin - 5000);
    const second = await s.get('api/user/payformatch/1002', { token });
    assert.equal(second.json.status_code, '10');
    assert.equal(second.json.data.content, first.json.data.content);
    assert.equal(await s.coinOf('demo'), coin - 5000);
    const view = await s.get('api/match/gettip/1002', { token });
    assert.equal(view.json.status_code, '00');
    const acct = await s.admin('GET', 'accounts/demo');
    const debits = acct.history.filter((m) => m.coin === -5000 && /Liverpool/.test(m.description));
    assert.equal(debits.length, 1);
    assert.equal(debits[0].last_coin, coin - 5000);
    const home = (await s.get('api/match/tiplimit', { token })).json.data;
    assert.equal(home.find((x) => x.id === 1002).customer_matche_id, first.json.data.customer_matche_id);
  });

  it('charges once when the same tip is paid many times at once', async () => {
    const { token } = await s.login('vip', 'vip12345');
    await s.admin('POST', 'state', { accounts: { lananh: { coin: 40000 } } });
    const lan = await s.login('lananh', 'lananh123');
    const before = await s.coinOf('lananh');
    const answers = await Promise.all(Array.from({ length: 8 }, () => s.get('api/user/payformatch/1012', { token: lan.token })));
    const codes = answers.map((a) => a.json.status_code).sort();
    assert.deepEqual(codes, ['00', '10', '10', '10', '10', '10', '10', '10']);
    assert.equal(await s.coinOf('lananh'), before - 15000);
    const acct = await s.admin('GET', 'accounts/lananh');
    assert.equal(acct.purchases.filter((p) => p.tip_id === 1012).length, 1);
    assert.ok(token);
  });

  it('never lets concurrent purchases spend more than the balance', async () => {
    await s.admin('POST', 'state', { accounts: { thanhbinh: { coin: 20000 } } });
    const { token } = await s.login('thanhbinh', 'binh1234'); // +500 gift: 20500
    const ids = [1007, 1010, 1012, 1016]; // 15000, 10000, 15000, 15000
    const answers = await Promise.all(ids.map((id) => s.get(`api/user/payformatch/${id}`, { token })));
    const paid = ids.filter((id, i) => answers[i].json.status_code === '00');
    const prices = { 1007: 15000, 1010: 10000, 1012: 15000, 1016: 15000 };
    const spent = paid.reduce((sum, id) => sum + prices[id], 0);
    assert.ok(paid.length >= 1);
    assert.ok(spent <= 20500);
    assert.ok(answers.every((a) => ['00', '11'].includes(a.json.status_code)));
    assert.equal(await s.coinOf('thanhbinh'), 20500 - spent);
  });

  it('answers "11" and charges nothing when the balance is short', async () => {
    const { token } = await s.login('demo', 'demo1234');
    const before = await s.admin('GET', 'accounts/demo');
    const r = await s.get('api/user/payformatch/1005', { token });
    assert.equal(r.json.status_code, '11');
    assert.equal(r.json.data, null);
    const after = await s.admin('GET', 'accounts/demo');
    assert.equal(after.coin, before.coin);
    assert.equal(after.history.length, before.history.length);
    assert.equal(after.purchases.length, before.purchases.length);
    assert.equal((await s.get('api/match/gettip/1005', { token })).json.status_code, '12');
  });

  it('gives free tips and VIP users the content without charging', async () => {
    const vip = await s.login('vip', 'vip12345');
    const demo = await s.login('demo', 'demo1234');
    const cases = [[demo, 1001], [vip, 1019], [vip, 3001]];
    for (const [user, id] of cases) {
      const before = await s.coinOf(user.username);
      const r = await s.get(`api/user/payformatch/${id}`, { token: user.token });
      assert.equal(r.json.status_code, '00', `${user.username} ${id}`);
      assert.equal(r.json.data.id, id);
      assert.equal(await s.coinOf(user.username), before, `${user.username} ${id}`);
    }
  });
});

describe("today's tips and super tips", () => {
  let s;
  let token;
  before(async () => {
    s = await startServer();
    ({ token } = await s.login('demo', 'demo1234'));
  });
  after(() => s.stop());

  it('groups by league in league order, with one empty group', async () => {
    const r = await s.get('api/match/gettiptoday?ordering=1', { lang: 'en' });
    assert.equal(r.json.status_code, '00');
    const keys = dataKeysInTextOrder(r.text);
    assert.deepEqual(keys, ['English Premier League', 'Spanish La Liga', 'Italian Serie A', 'German Bundesliga',
      'French Ligue 1', 'Vietnam V.League 1', 'UEFA Champions League']);
    assert.deepEqual(Object.keys(r.json.data), keys);
    assert.deepEqual(r.json.data['French Ligue 1'], []);
    for (const [league, rows] of Object.entries(r.json.data)) {
      for (const row of rows) {
        assert.equal(row.name, league);
        assert.deepEqual(Object.keys(row), ['id', 'football_league_id', 'name', 'home_team', 'guest_team', 'prize_home',
          'handicap', 'prize_away', 'is_fee', 'price', 'end_time', 'match_type', 'customer_matche_id']);
        assert.equal(row.end_time.slice(0, 10), r.json.data['English Premier League'][0].end_time.slice(0, 10));
      }
      const times = rows.map((x) => x.end_time);
      assert.deepEqual(times, [...times].sort());
    }
  });

  it('groups by kick-off hour in time order, with one empty hour', async () => {
    const r = await s.get('api/match/gettiptoday?ordering=2', { lang: 'vi' });
    const keys = dataKeysInTextOrder(r.text);
    assert.deepEqual(keys, ['18:00', '19:00', '20:00', '21:00', '22:00', '23:00']);
    assert.deepEqual(r.json.data['22:00'], []);
    for (const [hour, rows] of Object.entries(r.json.data)) {
      for (const row of rows) assert.equal(row.end_time.slice(11, 13), hour.slice(0, 2));
    }
    const all = Object.values(r.json.data).flat();
    assert.equal(new Set(all.map((x) => x.id)).size, all.length);
    assert.ok(all.some((x) => x.name === 'V.League 1'));
  });

  it('refuses an unknown ordering with "07"', async () => {
    assert.equal((await s.get('api/match/gettiptoday?ordering=3')).json.status_code, '07');
  });

  it('marks bought today tips for their buyer', async () => {
    await s.get('api/user/payformatch/2002', { token });
    const rows = Object.values((await s.get('api/match/gettiptoday?ordering=1', { token })).json.data).flat();
    assert.ok(rows.find((x) => x.id === 2002).customer_matche_id > 0);
    assert.ok(rows.filter((x) => x.id !== 2002).every((x) => x.customer_matche_id === null));
  });

  it('lists super tips with titles, pins and icons served as PNG images', async () => {
    const r = await s.get('api/match/gettiphot?store=1&is_global=1', { token });
    assert.equal(r.json.status_code, '00');
    const list = r.json.data;
    assert.ok(list.length >= 4);
    for (const tip of list) {
      assert.deepEqual(Object.keys(tip), ['id', 'home_team', 'guest_team', 'price', 'end_time', 'match_type', 'is_fee',
        'name', 'customer_matche_id', 'icon', 'title', 'is_pin']);
      assert.ok(tip.id < 2 ** 31);
      assert.ok(tip.title.length > 3);
    }
    assert.ok(list.some((x) => x.is_pin === 1) && list.some((x) => x.is_pin !== 1));
    const sizes = {};
    for (const tip of list.filter((x) => x.icon)) {
      const res = await fetch(s.rest + tip.icon);
      if (res.status !== 200) { sizes[tip.icon] = res.status; continue; }
      assert.equal(res.headers.get('content-type'), 'image/png');
      const size = readPngSize(Buffer.from(await res.arrayBuffer()));
      sizes[tip.icon] = `${size.width}x${size.height}`;
    }
    assert.equal(sizes['images/supertip/gold.png'], '64x64');
    assert.equal(sizes['images/supertip/banner.png'], '200x120');
    assert.equal(sizes['images/supertip/tiny.png'], '8x8');
    assert.equal(sizes['images/supertip/missing.png'], 404);
  });

  it('switches the super-tip answer to null with a message, or to an empty list', async () => {
    await s.admin('POST', 'state', { settings: { super_tips_mode: 'null' } });
    const none = await s.get('api/match/gettiphot?store=1&is_global=1', { token });
    assert.equal(none.json.data, null);
    assert.ok(none.json.message.length > 5);
    await s.admin('POST', 'state', { settings: { super_tips_mode: 'null', super_tips_message: 'Back at 18:00' } });
    assert.equal((await s.get('api/match/gettiphot?store=1&is_global=1', { token })).json.message, 'Back at 18:00');
    await s.admin('POST', 'state', { settings: { super_tips_mode: 'empty' } });
    const empty = await s.get('api/match/gettiphot?store=1&is_global=1', { token });
    assert.deepEqual(empty.json.data, []);
    await s.admin('POST', 'state', { settings: { super_tips_mode: 'list' } });
    assert.ok((await s.get('api/match/gettiphot?store=1&is_global=1', { token })).json.data.length > 0);
  });

  it('answers the version check and follows admin changes', async () => {
    const r = await s.get('api/app/getversion/?opera_system=1');
    assert.deepEqual(r.json.data, { version: '1.0.0', link_download: 'https://example.invalid/matchday.apk' });
    await s.admin('POST', 'state', { settings: { version: '1.2.0', link_download: '' } });
    const changed = await s.get('api/app/getversion/?opera_system=1');
    assert.deepEqual(changed.json.data, { version: '1.2.0', link_download: '' });
  });
});
