// Log-in and registration against the demo backend: remembered across a restart, the password in the
// keystore and nowhere else on disk or in the logs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startApp, startBackend } from './lib/harness.mjs';


function filesBelow(dir) {
  const out = [];
  for (const name of readdirSync(dir)) {
    const p = join(dir, name);
    if (statSync(p).isDirectory()) out.push(...filesBelow(p));
    else out.push(p);
  }
  return out;
}

test('a new account registers, is logged in again after a restart, and its password is only in the keystore', async (t) => {
  const backend = await startBackend(t);
  const home = mkdtempSync(join(tmpdir(), 'matchday-home-'));
  const user = `e2e${Date.now() % 100000}`;
  const password = `Pw-${Math.random().toString(36).slice(2, 10)}`;

  const first = await startApp(t, { ...backend, home });
  await first.idle();
  assert.equal((await first.send({ tap: 'PanelMain/BtnLogin' })).ok, true);
  await first.send({ call: 'PanelLogin.ClickDangKy' });
  await first.send({ type: 'PanelLogin/RegisTenDangNhap', text: user });
  await first.send({ type: 'PanelLogin/RegisMatKhau', text: password });
  await first.send({ type: 'PanelLogin/RegisReMatKhau', text: password });
  await first.send({ type: 'PanelLogin/RegisEmail', text: `${user}@example.test` });
  assert.equal((await first.send({ tap: 'PanelLogin/BtnGuiDangKy' })).ok, true);
  await first.until(async () => (await first.send({ state: true })).IsLogin, 15000, 'the log-in');
  await first.idle();
  assert.equal(await first.visible('PanelHome'), true);
  assert.equal(await first.visible('PanelMain/BtnLogin'), false);
  await first.quit();

  const second = await startApp(t, { ...backend, home });
  await second.until(async () => (await second.send({ state: true })).IsLogin, 15000, 'the log-in after restart');
  await second.idle();
  assert.equal(await second.visible('PanelHome'), true);
  await second.quit();

  for (const f of filesBelow(home)) {
    const content = readFileSync(f, 'latin1');
    assert.ok(!content.includes(password), `the password is in ${f}`);
  }
  assert.ok(!second.stderr().includes(password));
});

test('a wrong password shows the server\'s message and logs nobody in', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.idle();
  await app.send({ tap: 'PanelMain/BtnLogin' });
  await app.send({ type: 'PanelLogin/LoginTenDangNhap', text: 'demo' });
  await app.send({ type: 'PanelLogin/LoginMatKhau', text: 'wrong-password' });
  await app.send({ tap: 'PanelLogin/BtnDangNhap' });
  await app.idle();
  assert.equal(await app.visible('PanelPopup'), true);
  const shown = await app.text('PanelPopup/lblThongBao');
  assert.ok(shown.length > 0);
  assert.equal((await app.send({ state: true })).IsLogin, false);
  assert.equal(await app.visible('PanelLogin'), true);
  const { requests } = await backend.admin('requests?path=api/user/postlogin');
  assert.ok(requests.length >= 1, 'the log-in reached the backend');
  for (const r of requests) assert.ok(!r.authorization, `log-in sent with Authorization: ${JSON.stringify(r)}`);
});

test('without a keystore service the app works, remembers no password and says so once', async (t) => {
  const backend = await startBackend(t);
  const home = mkdtempSync(join(tmpdir(), 'matchday-home-'));
  const env = { DBUS_SESSION_BUS_ADDRESS: 'unix:path=/nonexistent/matchday-bus' };
  const first = await startApp(t, { ...backend, home, env });
  await first.idle();
  await first.send({ tap: 'PanelMain/BtnLogin' });
  await first.send({ type: 'PanelLogin/LoginTenDangNhap', text: 'demo' });
  await first.send({ type: 'PanelLogin/LoginMatKhau', text: 'demo1234' });
  await first.send({ tap: 'PanelLogin/BtnDangNhap' });
  await first.until(async () => (await first.send({ state: true })).IsLogin, 15000, 'the log-in');
  await first.quit();
  const lines = first.debugLog().split('\n').filter((l) => l.includes('Secure credential store unavailable'));
  assert.equal(lines.length, 1, first.debugLog());

  const second = await startApp(t, { ...backend, home, env });
  await second.idle();
  assert.equal((await second.send({ state: true })).IsLogin, false, 'no password was remembered');
  assert.equal(await second.text('PanelLogin/LoginMatKhau'), '');
  await second.quit();
  for (const f of filesBelow(home)) assert.ok(!readFileSync(f, 'latin1').includes('demo1234'), `password in ${f}`);
});
