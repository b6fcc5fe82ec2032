// The chat room against the demo backend: the app (user demo, 42) and a scripted second member
// (lananh, 48) talk to each other over the socket server; likes reach both sides with their counts;
// a message the staff deletes disappears for both; texts with quotes and backslashes survive the
// list; a blocked user lands on the log-in screen and is refused the room afterwards, which says so
// and leads home; a room opened while the socket server is down offers to try again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { startApp, startBackend } from './lib/harness.mjs';
import { readTexts } from './lib/texts.mjs';

const sourceDir = process.env.MATCHDAY_SOURCE_DIR ?? new URL('../..', import.meta.url).pathname;
const require = createRequire(join(sourceDir, 'devserver/package.json'));
const { io } = require('socket.io-client');
const texts = readTexts(sourceDir);



// A second chat member played by a script: a REST log-in for the token, then a socket connection.
async function member(t, backend, username, password) {
  const res = await fetch(new URL('api/user/postlogin', backend.rest), {
    method: 'POST',
    headers: { 'content-type': 'application/x-www-form-urlencoded', 'X-localization': 'en' },
    body: new URLSearchParams({ username, password, device_id: 'e2e-script', opera_system: '1' }),
  });
  const answer = await res.json();
  assert.equal(answer.status_code, '00', `log-in of ${username}`);
  const url = new URL(backend.chat);
  const sock = io(url.origin, { path: url.pathname, transports: ['websocket'], query: { token: answer.data.token }, reconnection: false, forceNew: true });
  t.after(() => sock.close());
  const seen = [];
  sock.onAny((event, ...args) => seen.push({ event, args }));
  sock.waitFor = async (event, check = () => true, ms = 10000) => {
    const end = Date.now() + ms;
    for (;;) {
      const hit = seen.find((e) => e.event === event && !e.taken && check(e.args));
      if (hit) { hit.taken = true; return hit.args; }
      if (Date.now() > end) throw new Error(`${username}: no ${event} within ${ms} ms`);
      await new Promise((r) => setTimeout(r, 25));
    }
  };
  await sock.waitFor('server-sent-authenticate');
  return { sock, id: answer.data.id };
}

// The rows of the chat list with the fields a test reads.
async function rows(app) {
  const table = await app.dump('PanelChat/Table');
  const find = (node, name) => {
    if (node.name === name) return node;
    for (const c of node.children ?? []) { const f = find(c, name); if (f) return f; }
    return null;
  };
  return table.children.map((row, index) => {
    const own = find(row, 'MainUser').visible;
    const pick = (ownName, otherName) => find(row, own ? ownName : otherName);
    return {
      index, own,
      content: pick('lblContentMain', 'lblContentKhac').text,
      name: pick('lblFullTenMain', 'lblTenNguoiKhac').text,
      count: pick('lblSoLikeMain', 'lblSoLike'),
      caption: pick('lblLikeMain', 'lblLike').color,
      admin: find(row, 'AdSprite').visible,
    };
  });
}
const rowWith = async (app, content) => (await rows(app)).find((r) => r.content === content);

async function openChat(app) {
  assert.equal((await app.send({ tap: 'PanelMain/BtnChat' })).ok, true);
  await app.idle();
  await app.until(async () => (await rows(app)).length > 0, 10000, 'the chat list');
}

test('two members chat, like and see a deletion; quotes and backslashes survive the list', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn();
  const lan = await member(t, backend, 'lananh', 'lananh123');
  await openChat(app);
  assert.equal(await app.visible('PanelChat/bottom'), true);
  assert.ok((await app.text('PanelChat/lblNoiDung')).length > 0, 'the warning ticker runs');
  const seeded = await rows(app);
  assert.ok(seeded.length >= 12, `${seeded.length} rows`);
  assert.ok(seeded.some((r) => r.admin && r.name === 'Admin Matchday'), 'the administrator is styled as one');

  // The app writes; the other member gets it as the app sent it, the app shows it as its own.
  const mine = `Xin chào "mọi người" \\ back\\slash ${Date.now()}`;
  await app.send({ type: 'PanelChat/input', text: mine });
  assert.equal((await app.send({ tap: 'PanelChat/btnSend' })).ok, true);
  // Disabled until the server answers. On a loopback server its echo and then its answer may already
  // have come by the time the driver reads the button: an enabled button comes with the message shown.
  if ((await app.dump('PanelChat/btnSend')).enabled) {
    assert.ok((await rowWith(app, mine))?.own, 'the button is enabled again only once the echo is shown');
  }
  const [echo] = await lan.sock.waitFor('server-sent-chat', ([text]) => JSON.parse(text).content === mine);
  const myMessage = JSON.parse(echo);
  assert.equal(myMessage.customer_id, 42);
  await app.until(async () => (await rowWith(app, mine))?.own, 10000, 'the own message');
  assert.equal((await app.dump('PanelChat/btnSend')).enabled, true);
  assert.equal(await app.text('PanelChat/input'), '');

  // The other member writes, claiming the app's account id: the server keeps it hers.
  const hers = `Chào bạn! ${Date.now()}`;
  lan.sock.emit('client-sent-chat', JSON.stringify({ customer_id: 42, chat_content: hers }));
  await app.until(async () => await rowWith(app, hers), 10000, 'her message');
  const her = await rowWith(app, hers);
  assert.equal(her.own, false, 'a customer_id in the payload does not make it the app user\'s');
  assert.equal(her.name, 'Lan Anh');

  // The app likes her message: both sides see the count, only the app's caption turns.
  const unliked = her.caption;
  assert.equal((await app.send({ tap: `PanelChat/Table/${her.index}/BtnLike` })).ok, true);
  const [liked] = await lan.sock.waitFor('server-sent-like-chat', ([text]) => JSON.parse(text).content === hers);
  assert.equal(JSON.parse(liked).like_count, 1);
  assert.equal(JSON.parse(liked).customer_like_id, 42);
  await app.until(async () => (await rowWith(app, hers)).count.visible, 10000, 'the like count');
  assert.equal((await rowWith(app, hers)).count.text, '1');
  assert.notEqual((await rowWith(app, hers)).caption, unliked, 'the app\'s own like colours the caption');

  // She likes the app's message: the count moves, the app's caption does not.
  const before = (await rowWith(app, mine)).caption;
  lan.sock.emit('client-sent-like-chat', JSON.stringify({ customer_id: String(lan.id), id: String(myMessage.id), is_like: '1' }));
  await app.until(async () => (await rowWith(app, mine)).count.visible, 10000, 'her like on the app\'s message');
  assert.equal((await rowWith(app, mine)).count.text, '1');
  assert.equal((await rowWith(app, mine)).caption, before);

  // The list read again (the chat reopened) still holds the quoted text intact.
  await openChat(app);
  assert.ok(await rowWith(app, mine), 'the message with quotes and backslashes is read from the list');
  assert.equal((await rowWith(app, mine)).count.text, '1');

  // Staff delete the app's message: it disappears on both sides.
  await backend.admin('chat', { action: 'delete', id: myMessage.id });
  const [deleted] = await lan.sock.waitFor('server-sent-delete-chat');
  assert.equal(deleted, myMessage.id);
  await app.until(async () => !(await rowWith(app, mine)), 10000, 'the deletion');
  assert.ok(await rowWith(app, hers), 'other messages stay');

  // A staff message arrives styled as an administrator's.
  await backend.admin('chat', { action: 'staff', name: 'Admin Matchday', content: 'Bảo trì lúc 23:00' });
  await app.until(async () => (await rowWith(app, 'Bảo trì lúc 23:00'))?.admin, 10000, 'the staff message');

  const events = await backend.admin('socket-events');
  const list = events.events ?? events;
  const spoof = list.find((e) => e.event === 'client-sent-chat' && String(e.args[0]).includes(hers));
  assert.match(spoof.note ?? '', /not the token's account/, 'the server notes the claimed id and ignores it');
  const appSent = list.filter((e) => e.event === 'client-sent-chat' && e.account_id === 42);
  assert.ok(appSent.length >= 1 && appSent.every((e) => e.arg_types[0] === 'string' && !e.note), 'the app sends JSON texts for itself');
});

test('a blocked user lands on the log-in screen and is refused the room afterwards', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn();
  await openChat(app);
  await backend.admin('chat', { action: 'block', username: 'demo' });
  await app.until(async () => !(await app.send({ state: true })).IsLogin, 10000, 'the log-out');
  assert.equal(await app.visible('PanelLogin'), true);
  assert.equal(await app.visible('PanelChat'), false);

  await app.logIn();
  assert.equal((await app.send({ tap: 'PanelMain/BtnChat' })).ok, true);
  await app.until(async () => await app.visible('PanelPopup'), 10000, 'the refusal');
  assert.equal(await app.visible('PanelChat/bottom'), false);
  assert.equal((await rows(app)).length, 0);
  assert.equal(await app.visible('PanelLoading'), false);
  // With the notice closed the room says why and leads home, instead of inviting a message.
  assert.equal(await app.text('PanelPopup/lblThongBao'), texts.MuaVip.English);
  await app.send({ tap: 'PanelPopup/BtnMain' });
  for (const [panel, close] of [['PrivacyPolicy', 'PrivacyPolicy/BtnClose'], ['PanelQuaTang', 'PanelQuaTang/BtnClose']])
    if (await app.visible(panel)) await app.send({ tap: close });
  assert.equal(await app.visible('PanelChat/VipRefused/BtnHome'), true);
  assert.equal((await app.send({ tap: 'PanelChat/VipRefused/BtnHome' })).ok, true);
  await app.until(async () => (await app.send({ state: true })).screen === 'PanelHome', 10000, 'the home screen');
});

test('a room showing more rows than the pool keeps survives a reconnection that resets it', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn();
  await openChat(app);
  // A flood leaves far more rows than the pool holds (100): a reset must let the views of the
  // rows it discards go before they are destroyed.
  const flood = await backend.admin('fault', { kind: 'flood', event: 'chat', count: 400 });
  assert.equal(flood.pushed, 400);
  await app.until(async () => (await rows(app)).some((r) => r.content === 'Flood 400 of 400'), 15000, 'the last flood message');
  await backend.admin('socket', { action: 'restart', delay_ms: 0 });
  // The list after the reconnection has none of the flood (it was never stored).
  await app.until(async () => {
    const now = await rows(app);
    return now.length > 0 && now.every((r) => !r.content.startsWith('Flood'));
  }, 15000, 'the list after the reconnection');
  assert.equal((await app.send({ state: true })).ok, true, 'the app is still there');
  assert.ok((await app.dump('PoolManager')).children.length <= 100, 'the pool keeps at most its capacity');
});

// A flood keeps only the newest rows.
test('a flood keeps the newest rows', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn();
  await openChat(app);
  const flood = await backend.admin('fault', { kind: 'flood', event: 'chat', count: 2000 });
  assert.equal(flood.pushed, 2000);
  await app.until(async () => (await rows(app)).some((r) => r.content === 'Flood 2000 of 2000'), 20000, 'the last flood message');
  const shown = await rows(app);
  assert.equal(shown.length, 300, 'only the newest rows');
  assert.equal(shown[0].content, 'Flood 1701 of 2000');
  await app.quit();
});

// A text above the socket's limit of 1 MiB is never shown and never leaves the room waiting for
// what it cannot read: 1.5 MB is read and dropped, 40 MB is refused as it comes in (the WebSocket
// closes, 1009) and never read whole. Either way the room says so and offers to try again instead
// of reconnecting into the same text; Try again brings the room with what was said meanwhile.
for (const [what, bytes, logged] of [['a big text', 1500000, /above the limit of 1048576 dropped/],
  ['a huge text', undefined, /transport close \(code 1009, Maximum framesize exceeded\.\)/]]) {
  test(`${what} fails the room, which Try again brings back`, async (t) => {
    const backend = await startBackend(t);
    const app = await startApp(t, backend);
    await app.logIn();
    await openChat(app);
    const big = await backend.admin('fault', { kind: 'huge', event: 'chat', bytes });
    assert.equal(big.pushed, 1);
    await app.until(async () => app.visible('PanelChat/ConnectionFailed'), 15000, 'the failure state');
    assert.equal(await app.text('PanelPopup/lblThongBao'), texts.SocketFailed.English);
    assert.equal(await app.visible('PanelLoading'), false);
    assert.equal((await rows(app)).length, 0, 'the room shows nothing it cannot follow');
    const other = await member(t, backend, 'lananh', 'lananh123');
    other.sock.emit('client-sent-chat', JSON.stringify({ customer_id: other.id, chat_content: `after ${what}` }));
    await other.sock.waitFor('server-sent-chat', ([text]) => JSON.parse(text).content === `after ${what}`);
    await app.send({ run: 2000 });  // longer than the first back-off: no reconnection by itself
    assert.equal((await rows(app)).length, 0);
    assert.equal((await app.send({ state: true })).deadEnd, false);

    assert.equal((await app.send({ tap: 'PanelPopup/BtnMain' })).ok, true);
    assert.equal((await app.send({ tap: 'PanelChat/ConnectionFailed/BtnTryAgain' })).ok, true);
    await app.until(async () => rowWith(app, `after ${what}`), 15000, 'the room again');
    assert.equal((await rows(app)).some((r) => r.content.length > 1000000), false, 'the big text is not shown');
    assert.equal(await app.visible('PanelChat/ConnectionFailed'), false);
    await app.quit();
    assert.match(app.debugLog(), logged);
    assert.equal(app.debugLog().match(/md\.socket debug connecting to/g).length, 2, 'the first open and Try again');
  });
}

// The socket server is down when the room is opened: the room says so and stays on screen empty,
// offering to try again; once the server is back, Try again brings the messages.
test('a room opened while the socket server is down offers to try again and recovers', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn();
  await backend.admin('socket', { action: 'stop' });
  assert.equal((await app.send({ tap: 'PanelMain/BtnChat' })).ok, true);
  await app.until(async () => app.visible('PanelPopup'), 30000, 'the notice');
  assert.equal(await app.text('PanelPopup/lblThongBao'), texts.SocketFailed.English);
  assert.equal(await app.visible('PanelLoading'), false);
  assert.equal((await app.send({ tap: 'PanelPopup/BtnMain' })).ok, true);
  const s = await app.send({ state: true });
  assert.equal(s.screen, 'PanelChat');
  assert.equal(s.deadEnd, false);
  assert.equal(await app.visible('PanelChat/ConnectionFailed'), true);
  assert.equal((await rows(app)).length, 0);

  await backend.admin('socket', { action: 'start' });
  assert.equal((await app.send({ tap: 'PanelChat/ConnectionFailed/BtnTryAgain' })).ok, true);
  await app.idle();
  await app.until(async () => (await rows(app)).length > 0, 10000, 'the chat list');
  assert.equal(await app.visible('PanelChat/ConnectionFailed'), false);
  assert.equal(await app.visible('PanelPopup'), false);
  await app.quit();
});

// QT_LOGGING_RULES chooses what the debug log keeps: with the socket's debug lines left out, the
// room still opens and the log holds the chat room's lines but none of the socket client's.
test('QT_LOGGING_RULES leaves a category out of the debug log', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, { ...backend, env: { QT_LOGGING_RULES: 'md.socket.debug=false' } });
  await app.logIn();
  await openChat(app);
  await app.quit();
  const log = app.debugLog();
  assert.match(log, / md\.chat debug /, log);
  assert.doesNotMatch(log, / md\.socket debug /);
});
