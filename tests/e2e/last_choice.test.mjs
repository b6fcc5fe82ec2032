// The user's last choice wins against a slow backend: the bar stays usable while a list loads, the
// screen on view and the marked tab are always the ones chosen last, a failed fetch shows the chosen
// tab's own state, and a wait offers a way back after three seconds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, startBackend } from './lib/harness.mjs';

async function tap(app, path) {
  const a = await app.send({ tap: path });
  assert.equal(a.ok, true, `tap ${path}: ${a.error}`);
}

async function logIn(app) {
  await app.idle();
  await app.logIn();
  if (await app.visible('PrivacyPolicy')) await tap(app, 'PrivacyPolicy/BtnClose');
  if (await app.visible('PanelQuaTang')) await tap(app, 'PanelQuaTang/BtnClose');
}

async function inTheChatRoom(app) {
  await tap(app, 'PanelMain/BtnChat');
  await app.until(async () => (await app.send({ state: true })).screen === 'PanelChat', 10000, 'the chat room');
  await app.idle();
}

async function markedTab(app) {
  const bar = await app.dump('PanelMain');
  const shown = bar.children.filter((c) => /^Vang\d$/.test(c.name) && c.visible).map((c) => Number(c.name.slice(4)));
  assert.equal(shown.length, 1, `one marker: ${shown}`);
  return shown[0];
}

const run = (app, ms) => app.send({ run: ms });

test('today then super tips, both late: the app ends on super tips with its tab marked', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await logIn(app);
  await inTheChatRoom(app);
  // Both answers 3 s late; today's, sent first, comes first.
  await backend.admin('fault', { path: 'api/match/gettiptoday', kind: 'slow', delay_ms: 3000 });
  await backend.admin('fault', { path: 'api/match/gettiphot', kind: 'slow', delay_ms: 3000 });
  await tap(app, 'PanelMain/BtnToday');
  await run(app, 300);
  await tap(app, 'PanelMain/BtnTips');
  assert.equal(await markedTab(app), 2, 'the tab is marked at the tap');
  await app.until(async () => (await backend.admin('requests?path=api%2Fmatch%2Fgettiphot')).requests.length === 1, 5000, 'the super-tip request');
  await run(app, 3500);
  await app.idle();
  await run(app, 300);
  const state = await app.send({ state: true });
  assert.equal(state.screen, 'PanelSuperTip');
  assert.equal(await markedTab(app), 2);
  assert.match(app.debugLog(), /Answer dropped \((abandoned|superseded), bar screen\): GET api\/match\/gettiptoday\?ordering=1/);
});

test('a failed today fetch from the chat room shows today in its own state under the notice', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await logIn(app);
  await inTheChatRoom(app);
  await backend.admin('fault', { path: 'api/match/gettiptoday', kind: '500' });
  await tap(app, 'PanelMain/BtnToday');
  await app.until(async () => app.visible('PanelPopup'), 10000, 'the notice');
  const state = await app.send({ state: true });
  assert.equal(state.screen, 'PanelToday');
  assert.equal(await markedTab(app), 1);
  assert.equal(await app.visible('PanelToday/RefreshFailed'), true);
  await tap(app, 'PanelPopup/BtnMain');
  await tap(app, 'PanelToday/RefreshFailed/BtnTryAgain');
  await app.idle();
  assert.equal(await app.visible('PanelToday/RefreshFailed'), false);
  assert.ok((await app.dump('PanelToday/tableToday')).children.length > 0, 'the list came');
});

test('a home list that never comes at the start: after three seconds Cancel leads to home with the bar', async (t) => {
  const backend = await startBackend(t);
  // A proxy whose upstream is silent answers only after its own time-out.
  await backend.admin('fault', { path: 'api/match/tiplimit', kind: 'slow', delay_ms: 30000 });
  const app = await startApp(t, backend);
  const started = Date.now();
  await app.until(async () => app.visible('PanelLoading/BtnCancel'), 10000, 'the way back');
  const waited = Date.now() - started;
  assert.ok(waited < 6000, `offered after ${waited} ms`);
  await tap(app, 'PanelLoading/BtnCancel');
  const state = await app.send({ state: true });
  assert.equal(state.loading, false);
  assert.equal(state.screen, 'PanelHome');
  assert.equal(state.deadEnd, false);
  assert.equal(await app.visible('PanelMain'), true);
  assert.equal(await app.visible('PanelHome/RefreshFailed'), true);
});
