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

test('a 401 gives the log-in screen', async (t) => {
  const backend = await startBackend(t);
  await backend.admin('fault', { path: 'api/match/tiplimit', kind: '401' });
  const app = await startApp(t, backend);
  await app.idle();
  assert.equal(await app.visible('PanelLogin'), true);
  assert.equal(await app.visible('PanelPopup'), false);
});

test('a 500 gives "ServerFull" and the back key asks again', async (t) => {
  const backend = await startBackend(t);
  await backend.admin('fault', { path: 'api/match/tiplimit', kind: '500' });
  const app = await startApp(t, backend);
  await app.idle();
  assert.equal(await app.visible('PanelPopup'), true);
  assert.match(await app.text('PanelPopup/lblThongBao'), /server is busy/i);
  await app.send({ key: 'back' });
  await app.until(async () => app.visible('PanelHome'), 10000, 'the home screen after back');
});

test('no server gives "Disconnect"', async (t) => {
  const app = await startApp(t, { rest: 'http://127.0.0.1:9/' });
  await app.idle();
  assert.equal(await app.visible('PanelPopup'), true);
  assert.match(await app.text('PanelPopup/lblThongBao'), /no connection/i);
});

test('a 200 that is not JSON leaves the screen as it was, with a debug-log line', async (t) => {
  const backend = await startBackend(t);
  await backend.admin('fault', { path: 'api/match/tiplimit', kind: 'notjson' });
  const app = await startApp(t, backend);
  await app.idle();
  assert.equal(await app.visible('PanelHome'), false);
  assert.equal(await app.visible('PanelPopup'), false);
  await app.quit();
  assert.match(app.debugLog(), /unreadable JSON/);
});
