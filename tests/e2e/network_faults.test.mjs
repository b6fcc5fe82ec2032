// The real app against a backend whose network misbehaves: a payment whose answer is lost after the
// charge, redirects to another origin, and an answer of 100 MB. Nothing is charged twice, no token
// leaves the server, and the log stays small.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startApp, startBackend } from './lib/harness.mjs';

const PRICED = '#7A0303FF';

async function tap(app, path) {
  const a = await app.send({ tap: path });
  assert.equal(a.ok, true, `tap ${path}: ${a.error}`);
}

async function logIn(app) {
  await app.idle();
  await app.logIn();
  // The policy panel and the daily gift may come with a first log-in.
  if (await app.visible('PrivacyPolicy')) await app.send({ tap: 'PrivacyPolicy/BtnClose' });
  if (await app.visible('PanelQuaTang')) await app.send({ tap: 'PanelQuaTang/BtnClose' });
}

async function pricedRow(app) {
  const grid = await app.dump('PanelHome/GridTip');
  for (let i = 0; i < grid.children.length; i++)
    if ((await app.dump(`PanelHome/GridTip/${i}/BgBtnNap`)).color === PRICED) return i;
  throw new Error('no priced tip on the home list');
}

async function openHistory(app) {
  await tap(app, 'PanelMain/BtnOption');
  await app.until(async () => app.visible('PanelOption'), 5000, 'the account menu');
  await app.idle();
  await tap(app, 'PanelOption/BtnLichSu');
  await app.idle();
}

const requestsTo = async (backend, path) => (await backend.admin(`requests?path=${encodeURIComponent(path)}`)).requests;

// A payment whose answer is lost: the app asks the server what is true. Charged (the answer lost
// after the charge): the tip opens and the balance is the server's within 5 s. Not charged (the
// connection dropped before the server acted): it says nothing was charged, and the confirmation is
// still there to pay again. Each confirmation sends one pay request.
for (const { kind, charged } of [{ kind: 'lost', charged: true }, { kind: 'drop', charged: false }]) {
  test(`a payment whose answer is ${kind === 'lost' ? 'lost after the charge' : 'dropped before it'} is reconciled with the server`, async (t) => {
    const backend = await startBackend(t);
    const app = await startApp(t, backend);
    await logIn(app);
    const row = await pricedRow(app);
    const before = (await backend.admin('accounts/demo')).coin;

    await tap(app, `PanelHome/GridTip/${row}/BtnMuaTip`);
    await app.until(async () => app.visible('PanelThongBaoLogin'), 10000, 'the payment question');
    await app.idle();
    await backend.admin('fault', { path: 'api/user/payformatch', kind, count: 1 });
    await tap(app, 'PanelThongBaoLogin/BtnMain');
    const failedAt = Date.now();
    const server = async () => (await backend.admin('accounts/demo')).coin;
    await app.until(async () => (await app.send({ state: true })).coin === (await server()), 5000, "the server's balance");
    const reconciledIn = Date.now() - failedAt;
    assert.ok(reconciledIn < 5000, `the balance was the server's after ${reconciledIn} ms`);
    t.diagnostic(`the balance was the server's ${reconciledIn} ms after the failure`);
    await app.idle();
    await new Promise((r) => setTimeout(r, 500));  // a resend by the network layer would arrive now
    assert.equal((await requestsTo(backend, 'api/user/payformatch')).length, 1, 'one pay request');
    if (charged) {
      assert.ok((await server()) < before, 'the lost answer was charged');
      await app.until(async () => app.visible('PanelTip'), 10000, 'the tip detail');
      assert.equal(await app.visible('PanelThongBaoLogin'), false);
      return;
    }
    assert.equal(await server(), before, 'nothing was charged');
    await app.until(async () => app.visible('PanelPopup'), 10000, 'the notice');
    assert.match(await app.text('PanelPopup/lblThongBao'), /nothing was charged/i);
    await tap(app, 'PanelPopup/BtnMain');
    // The confirmation is still there; agreeing again pays once and shows the tip.
    assert.equal(await app.visible('PanelThongBaoLogin'), true);
    await tap(app, 'PanelThongBaoLogin/BtnMain');
    await app.until(async () => app.visible('PanelTip'), 10000, 'the tip detail');
    assert.equal((await requestsTo(backend, 'api/user/payformatch')).length, 2);
    assert.ok((await server()) < before);
  });
}

test('a redirect to another origin is not followed and carries no token; one to the same origin is', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await logIn(app);
  await backend.admin('foreign/clear');
  for (const to of ['port', 'host']) {
    await backend.admin('fault', { path: 'api/user/gethistory', kind: 'redirect', to, count: 1 });
    await openHistory(app);
    await app.until(async () => app.visible('PanelPopup'), 10000, `the notice after a redirect to another ${to}`);
    assert.equal(await app.visible('PanelLichSu'), false);
    await tap(app, 'PanelPopup/BtnMain');
  }
  assert.deepEqual((await backend.admin('foreign')).requests, [], 'nothing reached the other origin');

  await backend.admin('fault', { path: 'api/user/gethistory', kind: 'redirect', to: 'same', count: 1 });
  await openHistory(app);
  await app.until(async () => app.visible('PanelLichSu'), 10000, 'the history after a same-origin redirect');
  assert.ok((await app.dump('PanelLichSu/GridXu')).children.length > 0);
});

test('an answer of 100 MB is refused unread and the debug log stays small', async (t) => {
  const backend = await startBackend(t);
  const home = mkdtempSync(join(tmpdir(), 'matchday-home-'));
  const app = await startApp(t, { ...backend, home });
  await logIn(app);
  await backend.admin('fault', { path: 'api/user/gethistory', kind: 'big', bytes: 100 * 1024 * 1024, count: 1 });
  await openHistory(app);
  assert.equal(await app.visible('PanelLichSu'), false);
  // The app is still at the user's service: the history opens on the next try.
  await openHistory(app);
  await app.until(async () => app.visible('PanelLichSu'), 10000, 'the history');
  const logs = join(home, '.local/share/Matchday/matchday/logs');
  const size = readdirSync(logs).reduce((n, f) => n + statSync(join(logs, f)).size, 0);
  assert.ok(size < 256 * 1024, `the logs hold ${size} bytes`);
});
