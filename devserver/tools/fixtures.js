'use strict';
// Answers of the demo backend, captured at a fixed server time, that the
// client's unit tests share (tests/data/*.json). `node tools/export-fixtures.js`
// rewrites the files; the devserver tests check that they still match.

const path = require('node:path');
const { io } = require('socket.io-client');
const { startServer } = require('./testserver');

const CLOCK = '2025-03-01T16:20:00+07:00';
const BASE = 'http://127.0.0.1:8400/';
const SAMPLE_TOKEN = 'pXl3YgC9w0hVtq2Jc8sR5mNf1aKzE7uDbT4oWiL6yQe';
const DIR = path.join(__dirname, '..', '..', 'tests', 'data');

// Replaces what differs from run to run: the port in addresses and tokens.
function normalise(value, base) {
  const text = JSON.stringify(value).split(base).join(BASE);
  return JSON.parse(text, (k, v) => (k === 'token' && typeof v === 'string' ? SAMPLE_TOKEN : v));
}

function socketList(s, token, listEvent, requestEvent, permissionEvent) {
  return new Promise((resolve, reject) => {
    const sock = io(s.chatOrigin, { path: '/socket.io/', transports: ['websocket'], query: { token }, reconnection: false });
    const timer = setTimeout(() => { sock.close(); reject(new Error(`no ${listEvent}`)); }, 5000);
    sock.on('connect_error', reject);
    sock.on(permissionEvent, (ok) => {
      if (ok) sock.emit(requestEvent, JSON.stringify({ customer_id: 43 }));
    });
    sock.on(listEvent, (text) => {
      clearTimeout(timer);
      sock.close();
      resolve(JSON.parse(text));
    });
  });
}

async function collectFixtures() {
  const s = await startServer({ args: ['--clock', CLOCK, '--freeze-clock'] });
  try {
    const base = s.rest;
    const out = {};
    const login = await s.call('POST', 'api/user/postlogin', {
      form: { username: 'demo', password: 'demo1234', device_id: 'fixture-device', opera_system: '1' } });
    out.account_record = login.json;
    const token = login.json.data.token;
    out.login_refused = (await s.call('POST', 'api/user/postlogin', {
      form: { username: 'demo', password: 'wrong', device_id: 'fixture-device', opera_system: '1' } })).json;
    out.register_refused = (await s.call('POST', 'api/user/postregister', {
      form: { username: 'ab', password: '123', re_password: '1234', email: 'nope', device_id: 'fixture-device',
        is_global: '1', opera_system: '1' } })).json;
    out.social_login = (await s.call('POST', 'api/user/loginfacebook', {
      form: { access_token: 'demo-social-token', device_id: 'fixture-device', is_global: '1', opera_system: '1' } })).json;
    out.tip_locked = (await s.get('api/match/gettip/1002', { token })).json;
    out.tip_detail = (await s.get('api/user/payformatch/1002', { token })).json;
    out.tip_detail_vi = (await s.get('api/match/gettip/1003', { token, lang: 'vi' })).json;
    out.not_enough_coin = (await s.get('api/user/payformatch/1005', { token })).json;
    out.home_tips = (await s.get('api/match/tiplimit', { token })).json;
    out.home_tips_vi = (await s.get('api/match/tiplimit', { token, lang: 'vi' })).json;
    out.today_by_league = (await s.get('api/match/gettiptoday?ordering=1', { token })).json;
    out.today_by_time = (await s.get('api/match/gettiptoday?ordering=2', { token })).json;
    out.super_tips = (await s.get('api/match/gettiphot?store=1&is_global=1', { token })).json;
    await s.admin('POST', 'state', { settings: { super_tips_mode: 'null' } });
    out.super_tips_none = (await s.get('api/match/gettiphot?store=1&is_global=1', { token })).json;
    out.profile = (await s.get('api/user/profile', { token })).json;
    out.coin_history = (await s.get('api/user/gethistory?perpage=7', { token })).json;
    out.coin_history_page2 = (await s.get('api/user/gethistory?perpage=7&page=2', { token })).json;
    out.payment_history = (await s.get('api/user/gethistoryiap', { token })).json;
    out.version = (await s.get('api/app/getversion/?opera_system=1')).json;
    out.support_email = (await s.get('api/app/getmmailcontact')).json;
    out.contacts = (await s.get('api/contact/getcontact', { token })).json;
    out.faq = (await s.get('api/qa/getlistquestionanswer')).json;
    out.warning_text = (await s.get('api/app/gettextwarning', { token })).json;
    out.feedback_sent = (await s.call('POST', 'api/user/feedback/postfeedback', { token,
      form: { email: 'demo@matchday.example', contents: 'More V.League tips, please.' } })).json;
    const vip = await s.login('vip', 'vip12345');
    out.live_list = await socketList(s, vip.token, 'server-sent-livescore-list', 'client-sent-livescore-list', 'server-sent-livescore-permission');
    out.chat_list = await socketList(s, vip.token, 'server-sent-chat-list', 'client-sent-chat-list', 'server-sent-authenticate');
    for (const k of Object.keys(out)) out[k] = normalise(out[k], base);
    return out;
  } finally {
    await s.stop();
  }
}

module.exports = { collectFixtures, DIR, CLOCK, SAMPLE_TOKEN };
