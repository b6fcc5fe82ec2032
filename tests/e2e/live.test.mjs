// The live feed against the demo backend: a VIP member sees the list and every insert, update and
// deletion the server pushes, without touching the app; a member without VIP is refused with the
// "MuaVip" notice and the reason stays on the screen, with the way home; a backend that dies and comes back on the same ports and data brings the feed
// back by the client's own reconnection.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, startBackend } from './lib/harness.mjs';
import { readTexts } from './lib/texts.mjs';

const sourceDir = process.env.MATCHDAY_SOURCE_DIR ?? new URL('../..', import.meta.url).pathname;
const texts = readTexts(sourceDir);

const state = async (app) => {
  const a = await app.send({ call: 'PanelLive.State' });
  assert.equal(a.ok, true, a.error);
  return a.result;
};

// The rows of the feed as the model holds them: id order is not visible, so rows are named by
// their match label, with whether they are shown and marked as the newest.
async function rows(app) {
  const table = await app.dump('PanelLive/Table');
  const find = (node, name) => {
    if (node.name === name) return node;
    for (const c of node.children ?? []) {
      const f = find(c, name);
      if (f) return f;
    }
    return null;
  };
  return table.children.map((r) => ({
    match: find(r, 'lblTran').text,
    pick: find(r, 'lblChon').text,
    shown: r.visible,
    newest: find(r, 'spriteMoiNhat').visible,
  }));
}

const until = (app, what, check, ms = 15000) => app.until(check, ms, what);

test('a VIP member sees the feed and every change the server pushes on its own', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn('vip', 'vip12345');
  const { entries } = await backend.admin('live');
  const shownOnServer = entries.filter((e) => e.status === 1).length;

  assert.equal((await app.send({ tap: 'PanelMain/BtnLive' })).ok, true);
  await until(app, 'the list', async () => (await state(app)).tableShown);
  await app.idle();
  let s = await state(app);
  assert.equal(s.rows, entries.length);
  assert.equal(s.shown, shownOnServer);
  assert.equal(s.scroll, shownOnServer > 4 ? 1 : 0);
  let r = await rows(app);
  assert.deepEqual(r.map((x) => x.match), entries.map((e) => `${e.home_team} vs ${e.guest_team}`));
  assert.equal(r.filter((x) => x.newest).length, 1);
  assert.equal(s.newest, entries.filter((e) => e.status === 1).at(-1).id);

  // An insert: the new row comes last and becomes the newest.
  const inserted = (await backend.admin('live', {
    action: 'insert', entry: { home_team: 'Ajax', guest_team: 'PSV', status: 1, content: 'Ajax +0.5', team_prediction: 'Ajax +0.5', name: 'Eredivisie' },
  })).entry;
  await until(app, 'the insert', async () => (await state(app)).rows === entries.length + 1);
  s = await state(app);
  assert.equal(s.newest, inserted.id);
  assert.equal(s.scroll, 1);
  r = await rows(app);
  assert.deepEqual(r.at(-1), { match: 'Ajax vs PSV', pick: 'Ajax +0.5', shown: true, newest: true });

  // An update that hides the newest row: the marker goes back to the previous shown row.
  await backend.admin('live', { action: 'update', entry: { id: inserted.id, status: 0 } });
  await until(app, 'the update', async () => (await state(app)).newest !== inserted.id);
  r = await rows(app);
  assert.equal(r.at(-1).shown, false);
  assert.equal((await state(app)).newest, entries.filter((e) => e.status === 1).at(-1).id);

  // An update of the texts redraws the row in place.
  const first = entries[0];
  await backend.admin('live', { action: 'update', entry: { id: first.id, team_prediction: 'Changed pick' } });
  await until(app, 'the redraw', async () => (await rows(app))[0].pick === 'Changed pick');

  // A deletion takes the row away.
  await backend.admin('live', { action: 'delete', id: first.id });
  await until(app, 'the deletion', async () => (await state(app)).rows === entries.length);
  r = await rows(app);
  assert.equal(r.some((x) => x.match === `${first.home_team} vs ${first.guest_team}`), false);
  assert.equal(await app.visible('PanelLive'), true);
  assert.equal(await app.visible('PanelPopup'), false);
});

test('a member without VIP is refused with the MuaVip notice and no list', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn('demo', 'demo1234');
  assert.equal((await app.send({ tap: 'PanelMain/BtnLive' })).ok, true);
  await until(app, 'the notice', async () => app.visible('PanelPopup'));
  assert.equal(await app.text('PanelPopup/lblThongBao'), texts.MuaVip.English);
  assert.equal(await app.visible('PanelLoading'), false);
  const s = await state(app);
  assert.equal(s.rows, 0);
  assert.equal(s.tableShown, false);
  assert.equal(s.connection, false, 'the refused connection is closed');
  const { events } = await backend.admin('socket-events');
  assert.equal(events.some((e) => e.event === 'client-sent-livescore-list'), false, 'no list request after a refusal');

  // With the notice (and what the first log-in shows) gone the screen itself says why, and leads home.
  assert.equal((await app.send({ tap: 'PanelPopup/BtnMain' })).ok, true);
  for (const [panel, close] of [['PrivacyPolicy', 'PrivacyPolicy/BtnClose'], ['PanelQuaTang', 'PanelQuaTang/BtnClose']])
    if (await app.visible(panel)) await app.send({ tap: close });
  assert.equal((await state(app)).refused, true);
  assert.equal(await app.visible('PanelLive/VipRefused/BtnHome'), true);
  const after = await app.send({ state: true });
  assert.equal(after.screen, 'PanelLive');
  assert.equal(after.deadEnd, false);
  if (process.env.MATCHDAY_E2E_SHOTS) await app.send({ screenshot: `${process.env.MATCHDAY_E2E_SHOTS}/live-refused.png` });
  assert.equal((await app.send({ tap: 'PanelLive/VipRefused/BtnHome' })).ok, true);
  await until(app, 'the home screen', async () => (await app.send({ state: true })).screen === 'PanelHome');
});

test('the feed comes back by itself after the backend is killed and restarted', async (t) => {
  let backend = await startBackend(t);
  const ports = ['--port', new URL(backend.rest).port, '--chat-port', new URL(backend.chat).port, '--data', backend.data];
  const app = await startApp(t, backend);
  await app.logIn('vip', 'vip12345');
  const { entries } = await backend.admin('live');
  assert.equal((await app.send({ tap: 'PanelMain/BtnLive' })).ok, true);
  await until(app, 'the list', async () => (await state(app)).rows === entries.length);

  // A deletion the restarted server will not remember: its feed starts from its catalogue again.
  await backend.admin('live', { action: 'delete', id: entries[0].id });
  await until(app, 'the deletion', async () => (await state(app)).rows === entries.length - 1);

  const exited = new Promise((r) => backend.child.once('exit', r));
  backend.child.kill('SIGKILL');
  await exited;
  await until(app, 'the lost connection', async () => !(await state(app)).connected);
  assert.equal((await state(app)).rows, entries.length - 1, 'the rows stay while the server is away');

  backend = await startBackend(t, ports);
  await until(app, 'the list again', async () => (await state(app)).rows === entries.length, 30000);
  const s = await state(app);
  assert.equal(s.connected, true);
  assert.equal(s.tableShown, true);
  assert.equal((await rows(app))[0].match, `${entries[0].home_team} vs ${entries[0].guest_team}`);
  const { events } = await backend.admin('socket-events');
  assert.equal(events.filter((e) => e.event === 'client-sent-livescore-list').length, 1, 'one list request on the new server');
  assert.equal(await app.visible('PanelLive'), true);

  // Pushes reach the app again.
  await backend.admin('live', { action: 'insert', entry: { home_team: 'Back', guest_team: 'Again', status: 1 } });
  await until(app, 'a push after the restart', async () => (await rows(app)).at(-1)?.match === 'Back vs Again');
});

// No socket server where the app looks for it: the feed does not spin behind its overlay for ever,
// and once the notice is closed the screen offers to try again (which fails the same way here).
test('a live feed whose connection is refused drops its overlay, says so and offers to try again', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, { rest: backend.rest, chat: 'http://127.0.0.1:9/socket.io/' });
  await app.logIn('vip', 'vip12345');
  const failedOnce = async () => {
    await app.until(async () => !(await app.visible('PanelLoading')), 30000, 'the overlay to go');
    assert.equal(await app.visible('PanelPopup'), true);
    assert.equal(await app.text('PanelPopup/lblThongBao'), texts.SocketFailed.English);
    assert.equal((await app.send({ tap: 'PanelPopup/BtnMain' })).ok, true);
    assert.equal(await app.visible('PanelPopup'), false);
    const s = await app.send({ state: true });
    assert.equal(s.screen, 'PanelLive');
    assert.equal(s.deadEnd, false);
    const live = await state(app);
    assert.equal(live.tableShown, false);
    assert.equal(live.connectionFailed, true, 'the empty state with its action is on the screen');
  };
  assert.equal((await app.send({ tap: 'PanelMain/BtnLive' })).ok, true);
  await failedOnce();
  // Try again opens the feed anew (the notice is told once per open): the same outcome here, so
  // quick that the overlay may be gone before the next command.
  assert.equal((await app.send({ tap: 'PanelLive/ConnectionFailed/BtnTryAgain' })).ok, true);
  await failedOnce();
  // The bar still works.
  assert.equal((await app.send({ tap: 'PanelMain/BtnHome' })).ok, true);
  await app.until(async () => (await app.send({ state: true })).screen === 'PanelHome', 10000, 'home');
  await app.quit();
});
