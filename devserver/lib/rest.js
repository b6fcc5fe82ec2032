'use strict';
// REST endpoints of the demo service.

const { verifyPassword, hashPassword } = require('./passwords');
const { t, pick, groupDigits } = require('./texts');
const catalog = require('./catalog');
const { formatLocal } = require('./clock');
const { nextId } = require('./backend');

const USERNAME_RE = /^[A-Za-z0-9][A-Za-z0-9_.]{3,29}$/;
const EMAIL_RE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const PHONE_RE = /^\+?[0-9][0-9 .]{7,16}$/;
const MAX_FEEDBACK = 5000;

// Accepted social log-in tokens of the demo and the social accounts they stand for.
const SOCIAL_TOKENS = {
  'demo-social-token': { social_id: '100004512345678' },
  'demo-social-token-new': {
    social_id: '100009876543210', first_name: 'Lan', last_name: 'Phạm', email: 'lan.pham@example.com',
  },
};

function text(v) {
  return v == null ? '' : String(v);
}

// Collects field errors in the order they are found; the status code is the
// one of the first field that failed.
class Validation {
  constructor(lang) {
    this.lang = lang;
    this.errors = {};
    this.code = null;
  }

  fail(field, code, key, params) {
    (this.errors[field] ||= []).push(t(this.lang, key, { field, ...params }));
    if (!this.code) this.code = code;
  }

  required(fields, names, code = '07') {
    for (const n of names) if (text(fields[n]).trim() === '') this.fail(n, code, 'required');
  }

  get ok() {
    return this.code == null;
  }

  answer() {
    return { status_code: this.code, data: null, message: Object.values(this.errors)[0][0], errors: this.errors };
  }
}

function checkOperaSystem(v, fields) {
  const os = text(fields.opera_system).trim();
  if (os !== '' && os !== '1' && os !== '2') v.fail('opera_system', '07', 'invalid_value');
}

// Parses "dd/MM/yyyy", "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss"; returns
// "yyyy-MM-dd" or null.
function parseBirthDate(s) {
  let m = /^(\d{1,2})\/(\d{1,2})\/(\d{4})$/.exec(s);
  let y; let mo; let d;
  if (m) {
    [d, mo, y] = [+m[1], +m[2], +m[3]];
  } else {
    m = /^(\d{4})-(\d{2})-(\d{2})(?:[ T]\d{2}:\d{2}(?::\d{2})?)?$/.exec(s);
    if (!m) return null;
    [y, mo, d] = [+m[1], +m[2], +m[3]];
  }
  const dt = new Date(Date.UTC(y, mo - 1, d));
  if (dt.getUTCFullYear() !== y || dt.getUTCMonth() !== mo - 1 || dt.getUTCDate() !== d) return null;
  return `${y}-${String(mo).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
}

function buildRoutes(app) {
  const be = app.backend;

  function loginAnswer(ctx, acc, gift) {
    const token = be.issueToken(acc);
    be.save('tokens');
    return { data: { ...be.accountRecord(acc, token, ctx.baseUrl), donate_coin: gift.coin, donate_vip: gift.vip_days } };
  }

  function rememberDevice(acc, fields) {
    acc.device_id = text(fields.device_id);
    acc.opera_system = text(fields.opera_system);
  }

  async function postLogin(ctx) {
    const f = ctx.fields;
    const v = new Validation(ctx.lang);
    v.required(f, ['username', 'password', 'device_id', 'opera_system']);
    checkOperaSystem(v, f);
    if (!v.ok) return v.answer();
    const acc = be.accountByName(f.username);
    const good = acc && acc.password_hash ? await verifyPassword(text(f.password), acc.password_hash) : false;
    if (!good) {
      v.fail('username', '01', 'login_failed');
      return v.answer();
    }
    if (acc.is_lock) {
      v.fail('username', '21', 'banned');
      return v.answer();
    }
    if (!acc.is_active) {
      v.fail('username', '20', 'inactive');
      return v.answer();
    }
    rememberDevice(acc, f);
    const gift = be.giveDailyGift(acc);
    return loginAnswer(ctx, acc, gift);
  }

  function postRegister(ctx) {
    const f = ctx.fields;
    const v = new Validation(ctx.lang);
    if (!be.settings.registration_open) {
      v.fail('username', '02', 'registration_closed');
      return v.answer();
    }
    const username = text(f.username).trim();
    const password = text(f.password);
    const email = text(f.email).trim();
    if (username === '') v.fail('username', '03', 'required');
    else if (!USERNAME_RE.test(username)) v.fail('username', '03', 'username_invalid');
    else if (be.accountByName(username)) v.fail('username', '03', 'username_taken');
    if (password === '') v.fail('password', '04', 'required');
    else if (password.length < 6 || password.length > 50) v.fail('password', '04', 'password_invalid');
    if (text(f.re_password) === '') v.fail('re_password', '04', 'required');
    else if (text(f.re_password) !== password) v.fail('re_password', '04', 're_password_mismatch');
    if (email === '') v.fail('email', '05', 'required');
    else if (!EMAIL_RE.test(email) || email.length > 100) v.fail('email', '05', 'email_invalid');
    else if (be.accountByEmail(email)) v.fail('email', '05', 'email_taken');
    v.required(f, ['device_id', 'is_global', 'opera_system']);
    checkOperaSystem(v, f);
    if (!v.ok) return v.answer();
    const acc = be.createAccount({ username, email, password_hash: hashPassword(password) });
    rememberDevice(acc, f);
    be.save('accounts');
    const gift = be.giveDailyGift(acc);
    return loginAnswer(ctx, acc, gift);
  }

  function loginFacebook(ctx) {
    const f = ctx.fields;
    const v = new Validation(ctx.lang);
    v.required(f, ['access_token', 'device_id', 'is_global', 'opera_system']);
    checkOperaSystem(v, f);
    if (!v.ok) return v.answer();
    const social = SOCIAL_TOKENS[text(f.access_token).trim()];
    if (!social) {
      v.fail('access_token', '06', 'social_failed');
      return v.answer();
    }
    let acc = be.accountBySocialId(social.social_id);
    if (!acc) {
      acc = be.createAccount({
        username: `fb_${social.social_id}`, social_id: social.social_id, account_type: 1,
        first_name: social.first_name, last_name: social.last_name, email: social.email,
      });
      be.save('accounts');
    }
    if (acc.is_lock) {
      v.fail('access_token', '21', 'banned');
      return v.answer();
    }
    rememberDevice(acc, f);
    const gift = be.giveDailyGift(acc);
    return loginAnswer(ctx, acc, gift);
  }

  function byKickOff(a, b) {
    return be.tipEndTime(a) - be.tipEndTime(b) || a.id - b.id;
  }

  function tipLimit(ctx) {
    const list = be.tips.filter((x) => x.kind === 'home').sort(byKickOff);
    const rows = list.map((x) => be.homeTip(x, ctx.account, ctx.lang));
    // Benchmarks ask for a longer list: copies of the seeded tips under ids of their own.
    const wanted = Math.min(Number(be.settings.home_tip_count) || 0, 5000);
    for (let i = 0; rows.length > 0 && rows.length < wanted; i++) {
      rows.push({ ...rows[i % list.length], id: 9000000 + i, customer_matche_id: null });
    }
    return { data: rows };
  }

  function tipToday(ctx) {
    const ordering = text(ctx.query.get('ordering') ?? '1').trim();
    if (ordering !== '1' && ordering !== '2') {
      const v = new Validation(ctx.lang);
      v.fail('ordering', '07', 'invalid_value');
      return v.answer();
    }
    const today = be.tips.filter((x) => x.kind === 'today').sort(byKickOff);
    const groups = new Map();
    if (ordering === '1') {
      for (const lg of catalog.LEAGUES) {
        const rows = today.filter((x) => x.league_id === lg.id);
        if (rows.length || lg.id === catalog.TODAY_EMPTY_LEAGUE) {
          groups.set(lg[ctx.lang], rows.map((x) => be.todayTip(x, ctx.account, ctx.lang)));
        }
      }
    } else {
      const hourOf = (x) => Number(formatLocal(be.tipEndTime(x)).slice(11, 13));
      const first = hourOf(today[0]);
      const last = hourOf(today[today.length - 1]);
      for (let h = first; h <= last; h++) {
        const rows = today.filter((x) => hourOf(x) === h);
        groups.set(`${String(h).padStart(2, '0')}:00`, rows.map((x) => be.todayTip(x, ctx.account, ctx.lang)));
      }
    }
    return { data: groups };
  }

  function tipHot(ctx) {
    const mode = be.settings.super_tips_mode;
    if (mode === 'null') {
      return { data: null, message: be.settings.super_tips_message ?? t(ctx.lang, 'super_empty') };
    }
    if (mode === 'empty') return { data: [] };
    const list = be.tips.filter((x) => x.kind === 'super');
    return { data: list.map((x) => be.superTip(x, ctx.account, ctx.lang)) };
  }

  function findTip(ctx) {
    const id = /^\d{1,19}$/.test(ctx.params.id) ? Number(ctx.params.id) : NaN;
    return be.tipsById.get(id);
  }

  function getTip(ctx) {
    const tip = findTip(ctx);
    if (!tip) return { status_code: '08', data: null, message: t(ctx.lang, 'tip_not_found') };
    if (!be.tipOpenFor(tip, ctx.account)) {
      return { status_code: '12', data: null, message: t(ctx.lang, 'need_payment', { price: groupDigits(tip.price) }) };
    }
    return { data: be.tipDetail(tip, ctx.account, ctx.lang) };
  }

  function payForMatch(ctx) {
    const tip = findTip(ctx);
    if (!tip) return { status_code: '08', data: null, message: t(ctx.lang, 'tip_not_found') };
    const outcome = be.buyTip(ctx.account, tip);
    if (outcome === 'short') return { status_code: '11', data: null, message: t(ctx.lang, 'not_enough_coin') };
    if (outcome === 'owned') {
      return { status_code: '10', data: be.tipDetail(tip, ctx.account, ctx.lang), message: t(ctx.lang, 'already_bought') };
    }
    return { data: be.tipDetail(tip, ctx.account, ctx.lang), message: t(ctx.lang, 'bought') };
  }

  function getVersion() {
    return { data: { version: be.settings.version, link_download: be.settings.link_download } };
  }

  function profile(ctx) {
    return { data: be.accountRecord(ctx.account, ctx.token, ctx.baseUrl) };
  }

  function refreshToken(ctx) {
    be.revokeToken(ctx.token);
    const token = be.issueToken(ctx.account);
    be.save('tokens');
    return { data: be.accountRecord(ctx.account, token, ctx.baseUrl) };
  }

  function logout(ctx) {
    be.revokeToken(ctx.token);
    be.save('tokens');
    return { data: null, message: t(ctx.lang, 'logout_ok') };
  }

  function mailContact() {
    return { status_code: be.settings.support_email_status_code, data: be.settings.support_email };
  }

  function textWarning(ctx) {
    return { data: be.settings.warning_text ?? t(ctx.lang, 'warning') };
  }

  function contacts() {
    return { status_code: be.settings.contacts_status_code, data: be.settings.contacts };
  }

  function faq(ctx) {
    return { data: catalog.FAQ.map((q) => ({ id: q.id, question: pick(ctx.lang, q.question), answer: pick(ctx.lang, q.answer) })) };
  }

  // Pages a list (newest first) with the meta and links of the history answers.
  function paged(ctx, endpoint, rows, map) {
    const q = ctx.query;
    const perRaw = q.get('perpage') ?? q.get('per_page');
    let perpage = Number.parseInt(perRaw ?? '', 10);
    if (!(perpage > 0)) perpage = be.settings.history_per_page;
    perpage = Math.min(perpage, 100);
    let page = Number.parseInt(q.get('page') ?? '1', 10);
    if (!(page > 0)) page = 1;
    const total = rows.length;
    const lastPage = Math.max(1, Math.ceil(total / perpage));
    const slice = rows.slice((page - 1) * perpage, page * perpage);
    const path = `${ctx.baseUrl}${endpoint}`;
    const link = (n) => `${path}?${perRaw != null ? `perpage=${perpage}&` : ''}page=${n}`;
    return {
      data: slice.map(map),
      meta: {
        current_page: page,
        from: slice.length ? (page - 1) * perpage + 1 : null,
        last_page: lastPage,
        path,
        per_page: perpage,
        to: slice.length ? (page - 1) * perpage + slice.length : null,
        total,
      },
      links: {
        first: link(1),
        last: link(lastPage),
        prev: page > 1 ? link(Math.min(page - 1, lastPage)) : null,
        next: page < lastPage ? link(page + 1) : null,
      },
    };
  }

  const newestFirst = (a, b) => b.created_at - a.created_at || b.id - a.id;

  function history(ctx) {
    const rows = be.coinHistory.filter((m) => m.account_id === ctx.account.id).sort(newestFirst);
    return paged(ctx, 'api/user/gethistory', rows, (m) => ({
      id: m.id, last_coin: m.last_coin, coin: m.coin, description: pick(ctx.lang, m.description),
      created_at: formatLocal(m.created_at), updated_at: formatLocal(m.updated_at),
    }));
  }

  function historyIap(ctx) {
    const rows = be.iap.filter((m) => m.account_id === ctx.account.id).sort(newestFirst);
    return paged(ctx, 'api/user/gethistoryiap', rows, (m) => ({
      id: m.id, price: m.price, currency: m.currency, description: pick(ctx.lang, m.description),
      created_at: formatLocal(m.created_at), updated_at: formatLocal(m.updated_at),
    }));
  }

  function updateProfile(ctx) {
    const acc = ctx.account;
    const f = ctx.fields;
    const v = new Validation(ctx.lang);
    if (Number(ctx.params.id) !== acc.id) {
      v.fail('id', '13', 'profile_other_user');
      return v.answer();
    }
    const changes = {};
    if ('email' in f) {
      const email = text(f.email).trim();
      const other = be.accountByEmail(email);
      if (email !== '' && (!EMAIL_RE.test(email) || email.length > 100)) v.fail('email', '05', 'email_invalid');
      else if (other && other.id !== acc.id) v.fail('email', '05', 'email_taken');
      else changes.email = email || null;
    }
    if ('gender' in f) {
      const g = text(f.gender).trim();
      if (!['', '0', '1', '2'].includes(g)) v.fail('gender', '14', 'gender_invalid');
      else changes.gender = Number(g || 0);
    }
    if ('phone_number' in f) {
      const p = text(f.phone_number).trim();
      if (p !== '' && !PHONE_RE.test(p)) v.fail('phone_number', '15', 'phone_invalid');
      else changes.phone_number = p || null;
    }
    if ('date_of_birth' in f) {
      const s = text(f.date_of_birth).trim();
      if (s === '') {
        changes.date_of_birth = null;
      } else {
        const d = parseBirthDate(s);
        const today = formatLocal(be.clock.now()).slice(0, 10);
        if (!d || d < '1900-01-01' || d > today) v.fail('date_of_birth', '16', 'dob_invalid');
        else changes.date_of_birth = d;
      }
    }
    if (!v.ok) return v.answer();
    Object.assign(acc, changes, { updated_at: be.clock.now() });
    be.save('accounts');
    return { data: be.accountRecord(acc, ctx.token, ctx.baseUrl), message: t(ctx.lang, 'profile_updated') };
  }

  function postFeedback(ctx) {
    const f = ctx.fields;
    const v = new Validation(ctx.lang);
    const email = text(f.email).trim();
    const contents = text(f.contents);
    if (email === '') v.fail('email', '07', 'required');
    else if (!EMAIL_RE.test(email)) v.fail('email', '05', 'email_invalid');
    if (contents.trim() === '') v.fail('contents', '07', 'required');
    else if (contents.length > MAX_FEEDBACK) v.fail('contents', '08', 'contents_too_long', { max: MAX_FEEDBACK });
    if (!v.ok) return v.answer();
    be.feedback.push({
      id: nextId(be.feedback), account_id: ctx.account.id, username: ctx.account.username, email, contents,
      language: ctx.lang, content_type: ctx.contentType, created_at: be.clock.now(),
    });
    be.save('feedback');
    return { data: t(ctx.lang, 'feedback_thanks') };
  }

  // auth: "required" answers 401 without a valid token; "optional" uses a
  // valid token and ignores anything else.
  return [
    ['POST', 'api/user/postlogin', 'none', postLogin],
    ['POST', 'api/user/postregister', 'none', postRegister],
    ['POST', 'api/user/loginfacebook', 'none', loginFacebook],
    ['GET', 'api/match/tiplimit', 'optional', tipLimit],
    ['GET', 'api/app/getversion', 'optional', getVersion],
    ['GET', 'api/user/profile', 'required', profile],
    ['GET', 'api/user/refreshtoken', 'required', refreshToken],
    ['GET', 'api/app/getmmailcontact', 'optional', mailContact],
    ['GET', 'api/match/gettiptoday', 'optional', tipToday],
    ['GET', 'api/match/gettiphot', 'required', tipHot],
    ['GET', 'api/match/gettip/:id', 'required', getTip],
    ['GET', 'api/user/payformatch/:id', 'required', payForMatch],
    ['GET', 'api/app/gettextwarning', 'optional', textWarning],
    ['GET', 'api/qa/getlistquestionanswer', 'optional', faq],
    ['GET', 'api/user/gethistory', 'required', history],
    ['GET', 'api/user/gethistoryiap', 'required', historyIap],
    ['GET', 'api/user/getlogout', 'required', logout],
    ['PUT', 'api/user/:id', 'required', updateProfile],
    ['POST', 'api/user/feedback/postfeedback', 'required', postFeedback],
    ['GET', 'api/contact/getcontact', 'optional', contacts],
  ].map(([method, pattern, auth, handler]) => {
    const names = [];
    const re = new RegExp(`^${pattern.replace(/:(\w+)/g, (m, n) => { names.push(n); return '([^/]+)'; })}$`);
    return { method, pattern, re, names, auth, handler };
  });
}

module.exports = { buildRoutes, SOCIAL_TOKENS, parseBirthDate };
