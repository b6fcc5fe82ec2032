// The account area against the demo backend: a payment shows up in the coin history with the balance it
// left, a profile change survives a restart, and a log-out ends the token on the server.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startApp, startBackend } from './lib/harness.mjs';

const coins = (n) => (n === 0 ? '' : n.toLocaleString('en-US'));
const PRICED = '#7A0303FF';

async function tap(app, path) {
  const a = await app.send({ tap: path });
  assert.equal(a.ok, true, `tap ${path}: ${a.error}`);
}


async function openMenu(app) {
  await tap(app, 'PanelMain/BtnOption');
  await app.until(async () => app.visible('PanelOption'), 5000, 'the account menu');
  await app.idle();
}

async function openProfile(app) {
  await openMenu(app);
  await tap(app, 'PanelOption/BtnProfile');
  await app.until(async () => app.visible('PanelProfile'), 10000, 'the profile');
  await app.idle();
}

const child = (node, name) => node.children.find((c) => c.name === name);

test('a payment, a profile change across a restart, and a log-out that ends the token', async (t) => {
  const backend = await startBackend(t);
  const home = mkdtempSync(join(tmpdir(), 'matchday-home-'));

  const app = await startApp(t, { ...backend, home });
  await app.idle();
  await app.logIn();
  assert.equal(await app.visible('PanelHome'), true);

  // Pay for a priced tip the account does not own yet.
  const grid = await app.dump('PanelHome/GridTip');
  let row = -1;
  for (let i = 0; i < grid.children.length && row < 0; i++) {
    if ((await app.dump(`PanelHome/GridTip/${i}/BgBtnNap`)).color === PRICED) row = i;
  }
  assert.ok(row >= 0, 'a priced tip on the home list');
  const before = (await backend.admin('accounts/demo')).coin;
  await tap(app, `PanelHome/GridTip/${row}/BtnMuaTip`);
  await app.until(async () => app.visible('PanelThongBaoLogin'), 10000, 'the payment question');
  await app.idle();
  await tap(app, 'PanelThongBaoLogin/BtnMain');
  await app.until(async () => app.visible('PanelTip'), 10000, 'the tip detail');
  await app.idle();
  const after = (await backend.admin('accounts/demo')).coin;
  assert.ok(after < before, `charged: ${before} -> ${after}`);
  await tap(app, 'PanelTip/BtnClose');

  // The history opens on the coin tab; the newest movement is the payment and the balance it left.
  await openMenu(app);
  assert.equal(await app.text('PanelOption/lblEmail'), 'support@matchday.example');
  await tap(app, 'PanelOption/BtnLichSu');
  await app.until(async () => app.visible('PanelLichSu'), 10000, 'the history');
  await app.idle();
  const first = await app.dump('PanelLichSu/GridXu/0');
  assert.equal(child(first, 'LblXu').text, coins(after - before));
  assert.equal(child(first, 'LblSoDu').text, coins(after));
  await app.until(async () => (await app.text('PanelLichSu/lblGold')) === coins(after), 10000, 'the header balance');
  assert.equal(await app.text('PanelLichSu/LblSoTrang'), '1');
  await tap(app, 'PanelLichSu/GridXu/0');
  assert.equal(await app.visible('PanelPopup'), true);
  assert.ok((await app.text('PanelPopup/lblThongBao')).length > 0, 'the reason of the movement');
  await tap(app, 'PanelPopup/BtnMain');

  // The server's next page; then the payments tab.
  await tap(app, 'PanelLichSu/BtnNext');
  await app.idle();
  assert.equal(await app.text('PanelLichSu/LblSoTrang'), '2');
  await tap(app, 'PanelLichSu/IAPToggle');
  await app.idle();
  assert.equal(await app.visible('PanelLichSu/ContentAIP'), true);
  const iap = await app.dump('PanelLichSu/GridIAP');
  assert.ok(iap.children.length >= 1, 'the seeded app-store payments');
  assert.match(child(iap.children[0], 'Lblxu').text, /^\S+[A-Z]{3}$/);
  await tap(app, 'PanelLichSu/BtnClose');

  // A new phone number, saved through the per-field edit.
  await openProfile(app);
  await tap(app, 'PanelProfile/BtnSdt');
  await app.send({ type: 'PanelProfile/InputSdt', text: '0912345678' });
  await tap(app, 'PanelProfile/BtnSave');
  await app.idle();
  assert.equal(await app.visible('PanelPopup'), false, await app.text('PanelPopup/lblThongBao'));
  assert.equal(await app.text('PanelProfile/lblSdt'), '0912345678');
  const put = (await backend.admin('requests?path=api/user/42')).requests.at(-1);
  assert.equal(put.method, 'PUT');
  assert.deepEqual(Object.keys(put.fields), ['email', 'gender', 'phone_number', 'date_of_birth']);
  const mails = (await backend.admin('requests?path=api/app/getmmailcontact')).requests;
  assert.ok(mails.length >= 1 && mails.every((r) => r.headers.authorization === null), 'the e-mail fetch carries no token');
  await app.quit();

  // After a restart the remembered log-in comes back and the server kept the number.
  const again = await startApp(t, { ...backend, home });
  await again.until(async () => (await again.send({ state: true })).IsLogin, 15000, 'the log-in after the restart');
  await again.idle();
  await openProfile(again);
  assert.equal(await again.text('PanelProfile/lblSdt'), '0912345678');
  await tap(again, 'PanelProfile/BtnBack');
  await again.idle();

  // Log-out: the login screen, and the server refuses the token the app held.
  const tokens = JSON.parse(readFileSync(join(backend.data, 'tokens.json'), 'utf8'));
  const held = Object.entries(tokens).filter(([, v]) => v.account_id === 42).sort((a, b) => b[1].created_at - a[1].created_at)[0][0];
  const probe = () => fetch(new URL('api/user/profile', backend.rest), { headers: { Authorization: `Bearer ${held}` } });
  assert.equal((await probe()).status, 200, 'the token works before the log-out');
  await openMenu(again);
  await tap(again, 'PanelOption/BtnLogOut');
  await again.until(async () => !(await again.send({ state: true })).IsLogin, 10000, 'the log-out');
  await again.idle();
  assert.equal(await again.visible('PanelLogin'), true);
  assert.equal(await again.visible('PanelOption'), false);
  assert.equal((await probe()).status, 401);
  const logout = (await backend.admin('requests?path=api/user/getlogout')).requests.at(-1);
  assert.equal(logout.headers.authorization, 'Bearer <token>');
  assert.equal(logout.status_code, '00');
  await again.quit();
  assert.ok(!again.debugLog().includes(held), 'the token is not in the debug log');
});
