'use strict';
// Domain state of the demo service: accounts, tokens, tips, purchases,
// coin movements, chat and feedback, loaded from and saved to the data
// directory.

const crypto = require('node:crypto');
const { Store } = require('./store');
const { seed, DEFAULT_SETTINGS } = require('./seed');
const catalog = require('./catalog');
const { formatLocal, formatUtc, localDay, localMidnight } = require('./clock');
const { both, pick, groupDigits } = require('./texts');

const COLLECTIONS = ['meta', 'settings', 'accounts', 'tokens', 'purchases', 'coin_history', 'iap', 'chat', 'feedback'];
const QUARTER = 15 * 60000;
const DAY = 86400000;
const ISSUED_TOKEN_HISTORY = 1000;

function nextId(list) {
  return list.reduce((m, x) => Math.max(m, x.id), 0) + 1;
}

class Backend {
  constructor({ dataDir, clock, tokenTtlSec = 7 * 86400 }) {
    this.clock = clock;
    this.tokenTtlMs = tokenTtlSec * 1000;
    // Every token issued since this process started, revoked and expired ones included (the token
    // table forgets those), oldest first and capped; read by the admin account view only.
    this.issuedTokens = [];
    this.store = new Store(dataDir);
    this.load();
    // Kick-offs of home and super tips count from the first quarter hour
    // after the start, so they are always upcoming while the server runs.
    this.tipBase = Math.ceil(clock.startedAt / QUARTER) * QUARTER;
    this.tips = catalog.buildTips();
    this.tipsById = new Map(this.tips.map((t) => [t.id, t]));
    this.resetLive();
  }

  load() {
    if (!this.store.exists('meta')) {
      const fresh = seed(this.clock.now());
      for (const name of COLLECTIONS) this.store.set(name, fresh[name]);
      this.store.saveAll();
    } else {
      for (const name of COLLECTIONS) this.store.load(name, () => seed(this.clock.now())[name]);
      // Settings added later get their default value.
      this.store.set('settings', { ...JSON.parse(JSON.stringify(DEFAULT_SETTINGS)), ...this.store.get('settings') });
    }
  }

  // Back to the first-start content (admin).
  reseed() {
    const fresh = seed(this.clock.now());
    for (const name of COLLECTIONS) this.store.set(name, fresh[name]);
    this.store.saveAll();
    this.resetLive();
  }

  get settings() { return this.store.get('settings'); }
  get accounts() { return this.store.get('accounts'); }
  get tokens() { return this.store.get('tokens'); }
  get purchases() { return this.store.get('purchases'); }
  get coinHistory() { return this.store.get('coin_history'); }
  get iap() { return this.store.get('iap'); }
  get chat() { return this.store.get('chat'); }
  get feedback() { return this.store.get('feedback'); }

  save(...names) { this.store.save(...names); }

  // ---- accounts and tokens -------------------------------------------

  accountByName(name) {
    const n = String(name || '').trim().toLowerCase();
    return this.accounts.find((a) => a.username.toLowerCase() === n);
  }

  accountById(id) {
    return this.accounts.find((a) => a.id === Number(id));
  }

  accountByEmail(email) {
    const e = String(email || '').trim().toLowerCase();
    return e ? this.accounts.find((a) => (a.email || '').toLowerCase() === e) : undefined;
  }

  accountBySocialId(sid) {
    return this.accounts.find((a) => a.social_id === sid);
  }

  createAccount(fields) {
    const now = this.clock.now();
    const acc = {
      id: Math.max(999, nextId(this.accounts) - 1) + 1,
      social_id: null, email: null, avatar: null, prefix_country: '+84', phone_number: null,
      first_name: null, last_name: null, date_of_birth: null, coin: 0, gender: 0, customer_type: 0,
      account_type: 0, is_active: 1, is_lock: 0, created_at: now, updated_at: now,
      time_expire_vip: null, time_expire_sub: null,
      customer_color: ['#FF8800', '#1E88E5', '#43A047', '#8E24AA', '#E53935', '#00ACC1'][Math.floor(Math.random() * 6)],
      chat_blocked: false, last_gift_day: null, password_hash: null,
      ...fields,
    };
    this.accounts.push(acc);
    return acc;
  }

  issueToken(acc) {
    const token = crypto.randomBytes(32).toString('base64url');
    const now = this.clock.now();
    this.pruneTokens(now);
    const entry = { account_id: acc.id, created_at: now, expires_at: now + this.tokenTtlMs };
    this.tokens[token] = entry;
    // The same entry object, so an admin expiry of the table entry shows here too.
    this.issuedTokens.push({ token, entry, revoked_at: null });
    if (this.issuedTokens.length > ISSUED_TOKEN_HISTORY) this.issuedTokens.shift();
    return token;
  }

  revokeToken(token) {
    const issued = this.issuedTokens.find((x) => x.token === token);
    if (issued && issued.revoked_at === null) issued.revoked_at = this.clock.now();
    delete this.tokens[token];
  }

  // The tokens of an account, oldest first: those issued since the start (whatever became of them)
  // and those of the token table from an earlier run. state: active, expired or revoked (log-out,
  // refresh, reseed).
  issuedTokensOf(acc) {
    const now = this.clock.now();
    const seen = new Set();
    const out = [];
    const add = (token, entry, revokedAt) => {
      if (seen.has(token) || entry.account_id !== acc.id) return;
      seen.add(token);
      const live = Object.prototype.hasOwnProperty.call(this.tokens, token) && this.tokens[token] === entry;
      const state = revokedAt !== null || (!live && entry.expires_at > now) ? 'revoked' : entry.expires_at <= now ? 'expired' : 'active';
      out.push({ token, state, created_at: entry.created_at, expires_at: entry.expires_at, revoked_at: revokedAt });
    };
    for (const x of this.issuedTokens) add(x.token, x.entry, x.revoked_at);
    for (const [token, entry] of Object.entries(this.tokens)) add(token, entry, null);
    return out.sort((a, b) => a.created_at - b.created_at);
  }

  pruneTokens(now = this.clock.now()) {
    for (const [k, v] of Object.entries(this.tokens)) if (v.expires_at <= now) delete this.tokens[k];
  }

  // The account of a bearer token, or null when the token is unknown,
  // expired, or its account is locked.
  accountOfToken(token) {
    if (!token) return null;
    const entry = Object.prototype.hasOwnProperty.call(this.tokens, token) ? this.tokens[token] : null;
    if (!entry || entry.expires_at <= this.clock.now()) return null;
    const acc = this.accountById(entry.account_id);
    if (!acc || acc.is_lock) return null;
    return acc;
  }

  isVip(acc) {
    return acc.customer_type > 0;
  }

  accountRecord(acc, token, baseUrl) {
    const avatar = acc.avatar ? (/^https?:/.test(acc.avatar) ? acc.avatar : baseUrl + acc.avatar) : null;
    return {
      id: acc.id,
      social_id: acc.social_id,
      username: acc.username,
      email: acc.email,
      avatar,
      prefix_country: acc.prefix_country,
      phone_number: acc.phone_number,
      first_name: acc.first_name,
      last_name: acc.last_name,
      date_of_birth: acc.date_of_birth,
      coin: acc.coin,
      gender: acc.gender,
      customer_type: acc.customer_type,
      account_type: acc.account_type,
      is_active: acc.is_active,
      is_lock: acc.is_lock,
      created_at: formatLocal(acc.created_at),
      updated_at: formatLocal(acc.updated_at),
      token: token ?? null,
      time_expire_vip: formatLocal(acc.time_expire_vip),
      time_expire_sub: formatLocal(acc.time_expire_sub),
      customer_color: acc.customer_color,
    };
  }

  // ---- coins -----------------------------------------------------------

  addCoinMove(acc, amount, description) {
    const now = this.clock.now();
    acc.coin += amount;
    acc.updated_at = now;
    const move = { id: nextId(this.coinHistory), account_id: acc.id, coin: amount, last_coin: acc.coin,
      description, created_at: now, updated_at: now };
    this.coinHistory.push(move);
    return move;
  }

  // The daily log-in gift: once per account and calendar day (UTC+7).
  // Returns what was given, zeros when the account had it today already.
  giveDailyGift(acc) {
    const now = this.clock.now();
    const today = localDay(now);
    if (acc.last_gift_day === today) return { coin: 0, vip_days: 0 };
    const rule = (this.isVip(acc) ? this.settings.daily_gift.vip : this.settings.daily_gift.normal) || {};
    const coin = Math.max(0, Math.trunc(rule.coin || 0));
    const vipDays = Math.max(0, Math.trunc(rule.vip_days || 0));
    acc.last_gift_day = today;
    acc.updated_at = now;
    if (vipDays > 0) {
      acc.time_expire_vip = Math.max(acc.time_expire_vip || 0, now) + vipDays * DAY;
    }
    if (coin > 0) {
      this.addCoinMove(acc, coin, vipDays > 0 ? both('daily_gift_vip', { days: vipDays }) : both('daily_gift'));
    }
    this.save('accounts', 'coin_history');
    return { coin, vip_days: vipDays };
  }

  // ---- tips ------------------------------------------------------------

  tipEndTime(tip) {
    if (tip.kind === 'today') {
      const [h, m] = tip.today_time.split(':').map(Number);
      return localMidnight(this.clock.now()) + (h * 60 + m) * 60000;
    }
    return this.tipBase + tip.start_offset_min * 60000;
  }

  purchaseOf(acc, tip) {
    return acc ? this.purchases.find((p) => p.account_id === acc.id && p.tip_id === tip.id) : undefined;
  }

  leagueName(tip, lang) {
    return catalog.league(tip.league_id)[lang];
  }

  // The tip as the home list shows it.
  homeTip(tip, acc, lang) {
    const p = this.purchaseOf(acc, tip);
    return {
      id: tip.id,
      home_team: tip.home_team,
      guest_team: tip.guest_team,
      price: tip.price,
      end_time: formatLocal(this.tipEndTime(tip)),
      currency: tip.currency,
      match_type: tip.match_type,
      name: this.leagueName(tip, lang),
      customer_matche_id: p ? p.id : null,
      is_fee: tip.is_fee,
    };
  }

  todayTip(tip, acc, lang) {
    const p = this.purchaseOf(acc, tip);
    return {
      id: tip.id,
      football_league_id: tip.league_id,
      name: this.leagueName(tip, lang),
      home_team: tip.home_team,
      guest_team: tip.guest_team,
      prize_home: tip.prize_home,
      handicap: tip.handicap,
      prize_away: tip.prize_away,
      is_fee: tip.is_fee,
      price: tip.price,
      end_time: formatLocal(this.tipEndTime(tip)),
      match_type: tip.match_type,
      customer_matche_id: p ? p.id : null,
    };
  }

  superTip(tip, acc, lang) {
    const p = this.purchaseOf(acc, tip);
    return {
      id: tip.id,
      home_team: tip.home_team,
      guest_team: tip.guest_team,
      price: tip.price,
      end_time: formatLocal(this.tipEndTime(tip)),
      match_type: tip.match_type,
      is_fee: tip.is_fee,
      name: this.leagueName(tip, lang),
      customer_matche_id: p ? p.id : null,
      icon: tip.icon,
      title: pick(lang, tip.title),
      is_pin: tip.is_pin,
    };
  }

  tipDetail(tip, acc, lang) {
    const p = this.purchaseOf(acc, tip);
    return {
      id: tip.id,
      home_team: tip.home_team,
      guest_team: tip.guest_team,
      price: tip.price,
      end_time: formatLocal(this.tipEndTime(tip)),
      match_type: tip.match_type,
      is_fee: tip.is_fee,
      content: pick(lang, tip.content),
      team_prediction: pick(lang, tip.team_prediction),
      correct_score: tip.correct_score,
      name: this.leagueName(tip, lang),
      customer_matche_id: p ? p.id : null,
    };
  }

  // Whether the account may read the content without paying now.
  tipOpenFor(tip, acc) {
    return tip.is_fee === 0 || this.isVip(acc) || Boolean(this.purchaseOf(acc, tip));
  }

  // Charges the tip to the account. Returns "short" (nothing charged),
  // "owned" (bought before, nothing charged), "free" (free or VIP) or
  // "charged". The balance check, the debit, the purchase record and the
  // write to disk happen without any await in between.
  buyTip(acc, tip) {
    if (this.purchaseOf(acc, tip)) return 'owned';
    if (tip.is_fee === 0 || this.isVip(acc)) return 'free';
    if (acc.coin < tip.price) return 'short';
    this.addCoinMove(acc, -tip.price, both('buy_tip', { home: tip.home_team, guest: tip.guest_team }));
    this.purchases.push({ id: nextId(this.purchases), account_id: acc.id, tip_id: tip.id, price: tip.price,
      created_at: this.clock.now() });
    this.save('accounts', 'coin_history', 'purchases');
    return 'charged';
  }

  // Records an app-store payment and credits its coins (admin).
  topUp(acc, { coin = 0, price = '0.99', currency = 'USD', description } = {}) {
    const now = this.clock.now();
    const desc = description
      ? (typeof description === 'string' ? { vi: description, en: description } : description)
      : { vi: `Gói ${groupDigits(coin, '.')} xu`, en: `${groupDigits(coin)} coin pack` };
    const rec = { id: nextId(this.iap), account_id: acc.id, price: String(price), currency: String(currency),
      description: desc, created_at: now, updated_at: now };
    this.iap.push(rec);
    if (coin) this.addCoinMove(acc, Math.trunc(coin), both('topup'));
    this.save('accounts', 'coin_history', 'iap');
    return rec;
  }

  // ---- live feed -------------------------------------------------------

  resetLive() {
    const base = this.tipBase;
    this.live = catalog.LIVE.map(([id, home, guest, minutes, score, status, content, pick2, lg]) => {
      const at = base + minutes * 60000;
      return {
        id, home_team: home, guest_team: guest,
        start_time: formatUtc(at - 30 * 60000), action_time: formatUtc(at), end_time: formatUtc(at + 105 * 60000),
        score, status, content, team_prediction: pick2, name: catalog.league(lg).vi,
      };
    });
  }

  // ---- chat ------------------------------------------------------------

  chatMessage(msg, viewer, { likeBy } = {}) {
    const author = msg.customer_id != null ? this.accountById(msg.customer_id) : null;
    const likes = this.chat.likes.filter((l) => l.message_id === msg.id);
    let own = null;
    if (likeBy) own = likes.find((l) => l.account_id === likeBy.id);
    else if (viewer) own = likes.find((l) => l.account_id === viewer.id);
    const displayName = author && author.first_name && author.last_name ? `${author.first_name} ${author.last_name}` : '';
    return {
      id: msg.id,
      customer_id: msg.customer_id,
      user_id: msg.user_id,
      content: msg.content,
      like_count: likes.length + (msg.extra_likes || 0),
      created_at: formatUtc(msg.created_at),
      name: msg.name,
      username: author ? author.username : null,
      first_name: author ? author.first_name : null,
      last_name: author ? author.last_name : null,
      customer_chat_like_id: own ? own.id : null,
      customer_color: author ? author.customer_color : '#FFC400',
      customer_like_id: likeBy ? likeBy.id : null,
      display_name: author ? displayName : msg.name,
    };
  }

  addChatMessage(fields) {
    const msg = { id: nextId(this.chat.messages), customer_id: null, user_id: null, name: null, extra_likes: 0,
      created_at: this.clock.now(), deleted: false, ...fields };
    this.chat.messages.push(msg);
    this.save('chat');
    return msg;
  }

  // Likes (isLike true) or unlikes a message; returns the message or null.
  setLike(acc, messageId, isLike) {
    const msg = this.chat.messages.find((m) => m.id === messageId && !m.deleted);
    if (!msg) return null;
    const idx = this.chat.likes.findIndex((l) => l.message_id === msg.id && l.account_id === acc.id);
    if (isLike && idx < 0) {
      this.chat.likes.push({ id: nextId(this.chat.likes), message_id: msg.id, account_id: acc.id, created_at: this.clock.now() });
    } else if (!isLike && idx >= 0) {
      this.chat.likes.splice(idx, 1);
    }
    this.save('chat');
    return msg;
  }

  recentChat(limit) {
    const shown = this.chat.messages.filter((m) => !m.deleted);
    return shown.slice(Math.max(0, shown.length - limit));
  }
}

module.exports = { Backend, nextId };
