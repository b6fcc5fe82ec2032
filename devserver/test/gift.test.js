'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startServer } = require('../tools/testserver');

const MIN = 60000;

describe('daily log-in gift', () => {
  let s;
  // 23:58 local time (UTC+7), so a few minutes later it is the next day there
  // while it is still the same day in UTC.
  before(async () => { s = await startServer({ args: ['--clock', '2025-03-01T23:58:00+07:00'] }); });
  after(() => s.stop());

  it('is given once per calendar day, credited and recorded', async () => {
    const first = await s.login('demo', 'demo1234');
    assert.equal(first.donate_coin, 500);
    assert.equal(first.donate_vip, 0);
    assert.equal(first.coin, 50500);
    const second = await s.login('demo', 'demo1234');
    assert.equal(second.donate_coin, 0);
    assert.equal(second.donate_vip, 0);
    assert.equal(second.coin, 50500);
    const acct = await s.admin('GET', 'accounts/demo');
    const gifts = acct.history.filter((m) => m.description === 'Daily log-in bonus' && m.created_at.startsWith('2025-03-01'));
    assert.equal(gifts.length, 1);
    assert.equal(gifts[0].coin, 500);
    assert.equal(gifts[0].last_coin, 50500);
  });

  it('comes again after local midnight, not after UTC midnight', async () => {
    await s.admin('POST', 'state', { advance_ms: 3 * MIN }); // 00:01 local, 17:01 UTC of the same UTC day
    const nextDay = await s.login('demo', 'demo1234');
    assert.equal(nextDay.donate_coin, 500);
    assert.equal(nextDay.coin, 51000);
    await s.admin('POST', 'state', { advance_ms: 7 * 60 * MIN }); // 07:01 local: UTC day changed, local did not
    const sameLocalDay = await s.login('demo', 'demo1234');
    assert.equal(sameLocalDay.donate_coin, 0);
    assert.equal(sameLocalDay.coin, 51000);
  });

  it('gives VIP accounts coins and a VIP day that extends their expiry', async () => {
    const before = await s.admin('GET', 'accounts/vip');
    const r = await s.login('vip', 'vip12345');
    assert.equal(r.donate_coin, 1000);
    assert.equal(r.donate_vip, 1);
    assert.equal(r.coin, before.coin + 1000);
    const ms = (t) => Date.parse(`${t.replace(' ', 'T')}+07:00`);
    assert.equal(ms(r.time_expire_vip) - ms(before.account.time_expire_vip), 86400000);
    assert.equal((await s.login('vip', 'vip12345')).donate_vip, 0);
  });

  it('follows the configured amounts and covers social log-ins and registrations', async () => {
    await s.admin('POST', 'state', { settings: { daily_gift: { normal: { coin: 1500, vip_days: 0 } } } });
    const fb = await s.call('POST', 'api/user/loginfacebook', {
      form: { access_token: 'demo-social-token', device_id: 'd', is_global: '1', opera_system: '1' } });
    assert.equal(fb.json.data.donate_coin, 1500);
    const fbAgain = await s.call('POST', 'api/user/loginfacebook', {
      form: { access_token: 'demo-social-token', device_id: 'd', is_global: '1', opera_system: '1' } });
    assert.equal(fbAgain.json.data.donate_coin, 0);
    const reg = await s.call('POST', 'api/user/postregister', { form: { username: 'giftee', password: 'secret12',
      re_password: 'secret12', email: 'giftee@example.com', device_id: 'd', is_global: '1', opera_system: '1' } });
    assert.equal(reg.json.data.donate_coin, 1500);
    assert.equal(reg.json.data.coin, 1500);
    assert.equal((await s.login('giftee', 'secret12')).donate_coin, 0);
    await s.admin('POST', 'state', { settings: { daily_gift: { normal: { coin: 0, vip_days: 0 } } } });
    await s.admin('POST', 'state', { advance_days: 1 });
    const none = await s.login('lananh', 'lananh123');
    assert.equal(none.donate_coin, 0);
    assert.equal(none.coin, 10000);
  });
});
