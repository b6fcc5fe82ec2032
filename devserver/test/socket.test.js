'use strict';
const { describe, it, before, after, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { startServer } = require('../tools/testserver');

// A client connection that records every event it receives.
function connect(s, token, extra = {}) {
  const query = token === undefined ? {} : { token };
  const sock = io(s.chatOrigin, { path: '/socket.io/', transports: ['websocket'], query, reconnection: false, forceNew: true, ...extra });
  const seen = [];
  const waiters = [];
  sock.onAny((event, ...args) => {
    seen.push({ event, args });
    for (const w of [...waiters]) {
      if (w.event === event) {
        waiters.splice(waiters.indexOf(w), 1);
        w.resolve(args);
      }
    }
  });
  sock.next = (event, ms = 2000) => {
    const done = seen.findIndex((e) => e.event === event && !e.taken);
    if (done >= 0) {
      seen[done].taken = true;
      return Promise.resolve(seen[done].args);
    }
    return new Promise((resolve, reject) => {
      const w = { event, resolve: (args) => { clearTimeout(timer); const e = seen.find((x) => x.event === event && !x.taken); if (e) e.taken = true; resolve(args); } };
      const timer = setTimeout(() => { waiters.splice(waiters.indexOf(w), 1); reject(new Error(`no ${event} within ${ms} ms`)); }, ms);
      waiters.push(w);
    });
  };
  sock.count = (event) => seen.filter((e) => e.event === event).length;
  sock.seenArgs = (event) => seen.filter((e) => e.event === event).map((e) => e.args);
  return sock;
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

describe('socket server', () => {
  let s;
  let demo;
  let vip;
  const open = [];
  const conn = (token, extra) => { const c = connect(s, token, extra); open.push(c); return c; };

  before(async () => {
    s = await startServer();
    demo = await s.login('demo', 'demo1234');
    vip = await s.login('vip', 'vip12345');
  });
  afterEach(() => { while (open.length) open.pop().close(); });
  after(() => s.stop());

  it('answers both permission events by the token of the connection', async () => {
    const cases = [
      [vip.token, true, true],
      [demo.token, false, true], // the live feed is for VIP accounts
      ['not-a-token', false, false],
      [undefined, false, false],
    ];
    for (const [token, live, chat] of cases) {
      const c = conn(token);
      assert.deepEqual(await c.next('server-sent-livescore-permission'), [live], `live ${token}`);
      assert.deepEqual(await c.next('server-sent-authenticate'), [chat], `chat ${token}`);
      c.close();
    }
  });

  it('sends the live list as one JSON text to permitted accounts only', async () => {
    const v = conn(vip.token);
    await v.next('server-sent-livescore-permission');
    v.emit('client-sent-livescore-list', '{"customer_id":43}');
    const [text] = await v.next('server-sent-livescore-list');
    assert.equal(typeof text, 'string');
    const list = JSON.parse(text);
    assert.ok(list.length >= 6);
    for (const e of list) {
      assert.deepEqual(Object.keys(e), ['id', 'home_team', 'guest_team', 'start_time', 'action_time', 'end_time',
        'score', 'status', 'content', 'team_prediction', 'name']);
      assert.match(e.action_time, /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z$/);
    }
    assert.ok(list.some((e) => e.status !== 1) && list.some((e) => e.status === 1));
    assert.ok(list.some((e) => e.content.includes('\r\n')));
    assert.ok(text.includes('\\r\\n'));
    const d = conn(demo.token);
    await d.next('server-sent-livescore-permission');
    d.emit('client-sent-livescore-list', '{"customer_id":42}');
    await pause(300);
    assert.equal(d.count('server-sent-livescore-list'), 0);
  });

  it('opens the live feed to everybody when the admin says so', async () => {
    await s.admin('POST', 'state', { settings: { live_permission: 'all' } });
    const d = conn(demo.token);
    assert.deepEqual(await d.next('server-sent-livescore-permission'), [true]);
    await s.admin('POST', 'state', { settings: { live_permission: 'vip' } });
  });

  it('pushes inserted, updated and deleted live entries', async () => {
    const v = conn(vip.token);
    await v.next('server-sent-livescore-permission');
    const inserted = (await s.admin('POST', 'live', { action: 'insert', entry: { home_team: 'Everton', guest_team: 'Leeds United', name: 'Ngoại hạng Anh' } })).entry;
    const [insText] = await v.next('server-sent-insert-livescore');
    assert.equal(typeof insText, 'string');
    assert.equal(JSON.parse(insText).id, inserted.id);
    await s.admin('POST', 'live', { action: 'update', entry: { id: inserted.id, score: 1, status: 0 } });
    const updated = JSON.parse((await v.next('server-sent-update-livescore'))[0]);
    assert.equal(updated.id, inserted.id);
    assert.equal(updated.score, 1);
    assert.equal(updated.status, 0);
    assert.equal(updated.home_team, 'Everton');
    await s.admin('POST', 'live', { action: 'delete', id: inserted.id });
    assert.deepEqual(await v.next('server-sent-delete-livescore'), [inserted.id]);
    v.emit('client-sent-livescore-list', '{"customer_id":43}');
    const list = JSON.parse((await v.next('server-sent-livescore-list'))[0]);
    assert.equal(list.some((e) => e.id === inserted.id), false);
  });

  it("lists chat messages with the token owner's likes, whatever customer_id the client names", async () => {
    const c = conn(demo.token);
    await c.next('server-sent-authenticate');
    c.emit('client-sent-chat-list', '{"customer_id":43}');
    const list = JSON.parse((await c.next('server-sent-chat-list'))[0]);
    assert.ok(list.length >= 10);
    assert.deepEqual(Object.keys(list[0]), ['id', 'customer_id', 'user_id', 'content', 'like_count', 'created_at', 'name',
      'username', 'first_name', 'last_name', 'customer_chat_like_id', 'customer_color', 'customer_like_id', 'display_name']);
    const liked = list.filter((m) => m.customer_chat_like_id > 0).map((m) => m.id);
    assert.deepEqual(liked, [1, 5]); // demo's likes, not vip's
    assert.ok(list.some((m) => m.user_id > 0 && /admin/i.test(m.name)));
    assert.ok(list.some((m) => m.like_count >= 1000000));
    const ids = list.map((m) => m.id);
    assert.deepEqual(ids, [...ids].sort((a, b) => a - b), 'oldest first');
    const events = (await s.admin('GET', 'socket-events')).events;
    const req = events.filter((e) => e.event === 'client-sent-chat-list' && e.account_id === 42).pop();
    assert.deepEqual(req.args, ['{"customer_id":43}']);
    assert.deepEqual(req.arg_types, ['string']);
    assert.match(req.note, /not the token's account/);
  });

  it("broadcasts a sent message as the token owner's and acknowledges it", async () => {
    const sender = conn(demo.token);
    const reader = conn(vip.token);
    await sender.next('server-sent-authenticate');
    await reader.next('server-sent-authenticate');
    const ack = await new Promise((resolve) => {
      sender.emit('client-sent-chat', JSON.stringify({ customer_id: 43, chat_content: 'Tối nay "Arsenal" thắng!' }), resolve);
    });
    assert.equal(JSON.parse(ack).status, true);
    for (const c of [sender, reader]) {
      const [text] = await c.next('server-sent-chat');
      assert.equal(typeof text, 'string');
      const msg = JSON.parse(text);
      assert.equal(msg.customer_id, 42);
      assert.equal(msg.username, 'demo');
      assert.equal(msg.content, 'Tối nay "Arsenal" thắng!');
      assert.equal(msg.like_count, 0);
      assert.equal(msg.user_id, null);
    }
    const refused = await new Promise((resolve) => sender.emit('client-sent-chat', '{"customer_id":42,"chat_content":""}', resolve));
    assert.equal(JSON.parse(refused).status, false);
    const junk = await new Promise((resolve) => sender.emit('client-sent-chat', '{not json', resolve));
    assert.equal(JSON.parse(junk).status, false);
    await pause(200);
    assert.equal(reader.count('server-sent-chat'), 1);
  });

  it('counts likes per account and tells who liked', async () => {
    const liker = conn(vip.token);
    const other = conn(demo.token);
    await liker.next('server-sent-authenticate');
    await other.next('server-sent-authenticate');
    liker.emit('client-sent-chat-list', '{"customer_id":43}');
    const before = JSON.parse((await liker.next('server-sent-chat-list'))[0]).find((m) => m.id === 2);
    liker.emit('client-sent-like-chat', '{"customer_id":"43","id":"2","is_like":"1"}');
    for (const c of [liker, other]) {
      const msg = JSON.parse((await c.next('server-sent-like-chat'))[0]);
      assert.equal(msg.id, 2);
      assert.equal(msg.like_count, before.like_count + 1);
      assert.equal(msg.customer_like_id, 43);
      assert.ok(msg.customer_chat_like_id > 0);
    }
    liker.emit('client-sent-like-chat', '{"customer_id":"43","id":"2","is_like":"1"}');
    assert.equal(JSON.parse((await liker.next('server-sent-like-chat'))[0]).like_count, before.like_count + 1, 'liking twice counts once');
    liker.emit('client-sent-like-chat', '{"customer_id":"43","id":"2","is_like":"0"}');
    const unliked = JSON.parse((await liker.next('server-sent-like-chat'))[0]);
    assert.equal(unliked.like_count, before.like_count);
    assert.equal(unliked.customer_chat_like_id, null);
  });

  it('pushes staff messages and deletions', async () => {
    const c = conn(vip.token);
    await c.next('server-sent-authenticate');
    const staff = (await s.admin('POST', 'chat', { action: 'staff', name: 'Admin Matchday', content: 'Bảo trì lúc 02:00' })).message;
    const msg = JSON.parse((await c.next('server-sent-chat'))[0]);
    assert.equal(msg.user_id, 1);
    assert.equal(msg.name, 'Admin Matchday');
    assert.equal(msg.customer_id, null);
    await s.admin('POST', 'chat', { action: 'delete', id: staff.id });
    assert.deepEqual(await c.next('server-sent-delete-chat'), [staff.id]);
    c.emit('client-sent-chat-list', '{"customer_id":43}');
    const list = JSON.parse((await c.next('server-sent-chat-list'))[0]);
    assert.equal(list.some((m) => m.id === staff.id), false);
  });

  it('blocks an account: it is told at once and refused afterwards', async () => {
    const lan = await s.login('lananh', 'lananh123');
    const c = conn(lan.token);
    assert.deepEqual(await c.next('server-sent-authenticate'), [true]);
    await s.admin('POST', 'chat', { action: 'block', username: 'lananh' });
    await c.next('server-sent-block-customer');
    const sent = await new Promise((resolve) => c.emit('client-sent-chat', '{"customer_id":48,"chat_content":"hi"}', resolve));
    assert.equal(JSON.parse(sent).status, false);
    const again = conn(lan.token);
    assert.deepEqual(await again.next('server-sent-authenticate'), [false]);
    await s.admin('POST', 'chat', { action: 'unblock', username: 'lananh' });
    const third = conn(lan.token);
    assert.deepEqual(await third.next('server-sent-authenticate'), [true]);
  });

  it('can refuse connections with invalid tokens outright', async () => {
    await s.admin('POST', 'state', { settings: { socket_invalid_token: 'reject' } });
    try {
      const bad = conn('not-a-token');
      const err = await new Promise((resolve) => bad.on('connect_error', resolve));
      assert.match(err.message, /unauthorized/);
      const good = conn(vip.token);
      assert.deepEqual(await good.next('server-sent-authenticate'), [true]);
    } finally {
      await s.admin('POST', 'state', { settings: { socket_invalid_token: 'deny' } });
    }
  });

  it('also serves clients that start with long-polling', async () => {
    const c = conn(vip.token, { transports: ['polling', 'websocket'] });
    assert.deepEqual(await c.next('server-sent-authenticate'), [true]);
  });
});

describe('socket faults', () => {
  let s;
  let demo;
  const open = [];
  const conn = (token) => { const c = connect(s, token); open.push(c); return c; };
  // Waits until `c` has `n` events of that name (or the time is up) and gives them.
  const gather = async (c, event, n, ms = 5000) => {
    const end = Date.now() + ms;
    while (c.count(event) < n && Date.now() < end) await pause(20);
    return c.count(event);
  };

  before(async () => {
    s = await startServer();
    await s.admin('POST', 'state', { settings: { live_permission: 'all' } });
    demo = await s.login('demo', 'demo1234');
  });
  afterEach(() => { while (open.length) open.pop().close(); });
  after(() => s.stop());

  it('floods the chat room and the live feed with events that are not stored', async () => {
    const c = conn(demo.token);
    await c.next('server-sent-authenticate');
    const stored = JSON.parse(JSON.stringify((await s.admin('GET', 'live')).entries));
    const chat = await s.admin('POST', 'fault', { kind: 'flood', event: 'chat', count: 3000 });
    assert.deepEqual([chat.reached, chat.pushed], [1, 3000]);
    assert.equal(await gather(c, 'server-sent-chat', 3000), 3000);
    const msgs = c.seenArgs('server-sent-chat').map(([text]) => JSON.parse(text));
    assert.equal(new Set(msgs.map((m) => m.id)).size, 3000, 'every message has its own id');
    assert.ok(msgs.some((m) => m.user_id === 1) && msgs.some((m) => m.username === 'thanhbinh'), 'staff and member messages');
    assert.equal(msgs.at(-1).content, 'Flood 3000 of 3000');
    c.emit('client-sent-chat-list', '{"customer_id":42}');
    const list = JSON.parse((await c.next('server-sent-chat-list'))[0]);
    assert.equal(list.some((m) => m.content.startsWith('Flood')), false);

    const live = await s.admin('POST', 'fault', { kind: 'flood', event: 'live', count: 1500 });
    assert.deepEqual([live.reached, live.pushed], [1, 1500]);
    assert.equal(await gather(c, 'server-sent-insert-livescore', 1500), 1500);
    assert.deepEqual((await s.admin('GET', 'live')).entries, stored);
    assert.match(s.stderr, /^fault flood on socket chat$/m);
  });

  it('pushes one huge chat text or live entry, and the connection goes on', async () => {
    const c = conn(demo.token);
    await c.next('server-sent-authenticate');
    const r = await s.admin('POST', 'fault', { kind: 'huge', event: 'chat', bytes: 5000000 });
    assert.equal(r.pushed, 1);
    const msg = JSON.parse((await c.next('server-sent-chat', 10000))[0]);
    assert.equal(msg.content.length, 5000000);
    await s.admin('POST', 'fault', { kind: 'huge', event: 'live', bytes: 2000000 });
    assert.equal(JSON.parse((await c.next('server-sent-insert-livescore', 10000))[0]).content.length, 2000000);
    await s.admin('POST', 'chat', { action: 'staff', content: 'after the huge one' });
    assert.equal(JSON.parse((await c.next('server-sent-chat'))[0]).content, 'after the huge one');
  });

  it('ends a slow flood at a fault reset, and refuses socket faults without a room', async () => {
    const c = conn(demo.token);
    await c.next('server-sent-authenticate');
    const flood = s.admin('POST', 'fault', { kind: 'flood', event: 'chat', count: 100000, interval_ms: 50 });
    await pause(300);
    await s.admin('POST', 'reset-faults');
    const { pushed } = await flood;
    assert.ok(pushed > 0 && pushed < 100000, `${pushed} pushed`);
    await assert.rejects(s.admin('POST', 'fault', { kind: 'flood', count: 10 }), /400/);
    await assert.rejects(s.admin('POST', 'fault', { kind: 'huge', event: 'chat', bytes: -1 }), /400/);
  });
});
