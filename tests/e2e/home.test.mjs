// The home list against the demo backend, and how the app reacts to the backend's failures.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, startBackend } from './lib/harness.mjs';


test('the home list is shown with its three looks, and the driver dumps it', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.idle();
  assert.equal(await app.visible('PanelHome'), true);
  assert.equal(await app.visible('PanelMain'), true);
  const grid = await app.dump('PanelHome/GridTip');
  assert.ok(grid.children.length >= 5, `rows: ${grid.children.length}`);
  const colors = new Set();
  for (let i = 0; i < grid.children.length; i++) {
    colors.add((await app.dump(`PanelHome/GridTip/${i}/BgBtnNap`)).color);
  }
  assert.ok(colors.has('#009700FF'), 'a free tip');
  assert.ok(colors.has('#7A0303FF'), 'a priced tip');
  const row = await app.dump('PanelHome/GridTip/0');
  const time = row.children.find((c) => c.name === 'lblTime').text;
  assert.match(time, /^\d\d:\d\d \d\d\/\d\d$/);
  assert.equal((await app.send({ tap: 'PanelHome/GridTip/0/BgBtnNap' })).ok, true);
  await app.quit();
});

test('a 401 gives the log-in screen; only a user who had a session is told it expired', async (t) => {
  const backend = await startBackend(t);
  await backend.admin('fault', { path: 'api/match/tiplimit', kind: '401' });
  const app = await startApp(t, backend);
  await app.idle();
  assert.equal(await app.visible('PanelLogin'), true);
  assert.equal(await app.visible('PanelPopup'), false, 'a guest had no session to end');
  const state = await app.send({ state: true });
  assert.equal(state.screen, 'PanelLogin');
  assert.equal(state.deadEnd, false);

  // From the log-in screen the refused token led to.
  await app.send({ type: 'PanelLogin/LoginTenDangNhap', text: 'demo' });
  await app.send({ type: 'PanelLogin/LoginMatKhau', text: 'demo1234' });
  assert.equal((await app.send({ tap: 'PanelLogin/BtnDangNhap' })).ok, true);
  await app.until(async () => (await app.send({ state: true })).IsLogin, 15000, 'the log-in');
  await app.idle();
  for (const panel of ['PrivacyPolicy', 'PanelQuaTang'])
    if (await app.visible(panel)) await app.send({ tap: `${panel}/BtnClose` });
  await backend.admin('fault', { path: 'api/match/tiplimit', kind: '401' });
  assert.equal((await app.send({ tap: 'PanelMain/BtnHome' })).ok, true);
  await app.idle();
  assert.equal(await app.visible('PanelLogin'), true);
  assert.match(await app.text('PanelPopup/lblThongBao'), /session has expired/i);
});

// Every failed refresh at start leaves the home screen and its bar, with a way to try again.
for (const { kind, notice } of [
  { kind: '500', notice: /server is busy/i },
  { kind: 'notjson', notice: /could not read/i },
  { kind: 'status', http: 204, notice: /could not read/i },
]) {
  test(`a home answer "${kind}" leaves the empty home screen with "Try again", which recovers`, async (t) => {
    const backend = await startBackend(t);
    await backend.admin('fault', { path: 'api/match/tiplimit', kind, http: 204 });
    const app = await startApp(t, backend);
    await app.idle();
    const state = await app.send({ state: true });
    assert.equal(state.screen, 'PanelHome');
    assert.equal(state.deadEnd, false);
    assert.equal(state.loading, false);
    assert.equal(await app.visible('PanelMain'), true);
    assert.equal(await app.visible('PanelHome/RefreshFailed'), true);
    assert.match(await app.text('PanelPopup/lblThongBao'), notice);
    await app.send({ tap: 'PanelPopup/BtnMain' });
    assert.equal((await app.send({ tap: 'PanelHome/RefreshFailed/BtnTryAgain' })).ok, true);
    await app.until(async () => (await app.dump('PanelHome/GridTip')).children.length > 0, 10000, 'the rows after "Try again"');
    assert.equal(await app.visible('PanelHome/RefreshFailed'), false);
    await app.quit();
    if (kind === 'notjson') assert.match(app.debugLog(), /unreadable JSON/);
  });
}

test('no server gives "Disconnect" on the empty home screen', async (t) => {
  const app = await startApp(t, { rest: 'http://127.0.0.1:9/' });
  await app.idle();
  assert.equal(await app.visible('PanelPopup'), true);
  assert.match(await app.text('PanelPopup/lblThongBao'), /no connection/i);
  assert.equal(await app.visible('PanelHome/RefreshFailed'), true);
  assert.equal((await app.send({ state: true })).deadEnd, false);
});
