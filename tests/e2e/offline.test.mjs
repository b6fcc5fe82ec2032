// Offline use end to end: a bought tip and the home list kept on the device, a restart with the
// backend stopped that shows them at once, and a log-out that removes the kept bought content.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startApp, startBackend } from './lib/harness.mjs';

const PRICED = '#7A0303FF';
const shots = process.env.MATCHDAY_E2E_SHOTS;  // a folder: screenshots of the offline screens

const keptDir = (app) => join(app.home, '.cache/Matchday/matchday/offline');
const keptFiles = (app) => (existsSync(keptDir(app)) ? readdirSync(keptDir(app)) : []);
const keptBytes = (app) => keptFiles(app).map((f) => readFileSync(join(keptDir(app), f), 'utf8')).join('\n');

async function logIn(app) {
  await app.logIn('demo', 'demo1234');
  if (await app.visible('PrivacyPolicy')) await app.send({ tap: 'PrivacyPolicy/BtnClose' });
  if (await app.visible('PanelQuaTang')) await app.send({ tap: 'PanelQuaTang/BtnClose' });
}

// Buys the first priced tip of the home list; its row index and the predicted pick shown.
async function buyTip(app) {
  const grid = await app.dump('PanelHome/GridTip');
  const i = grid.children.findIndex((row) => JSON.stringify(row).includes(PRICED));
  assert.ok(i >= 0, 'a priced tip on the home list');
  await app.send({ tap: `PanelHome/GridTip/${i}/BtnMuaTip` });
  await app.until(async () => app.visible('PanelThongBaoLogin'), 10000, 'the confirmation');
  await app.send({ tap: 'PanelThongBaoLogin/BtnMain' });
  await app.until(async () => app.visible('PanelTip'), 10000, 'the detail');
  const content = await app.text('PanelTip/lblContent');
  const pick = await app.text('PanelTip/lblPredict');
  await app.send({ tap: 'PanelTip/BtnClose' });
  return { i, content, pick };
}

test('with the backend stopped, a restart shows the last home list at once and opens the bought tip', async (t) => {
  const backend = await startBackend(t);
  const first = await startApp(t, backend);
  await logIn(first);
  const rows = (await first.dump('PanelHome/GridTip')).children.length;
  const bought = await buyTip(first);
  assert.ok(bought.content.length > 0);
  await first.quit();
  backend.child.kill('SIGTERM');
  await new Promise((r) => backend.child.once('exit', r));

  const app = await startApp(t, { rest: backend.rest, chat: backend.chat, home: first.home });
  // The first answer of the driver comes after the start-up: the kept list is already on screen.
  assert.equal(await app.visible('PanelHome'), true);
  assert.equal((await app.dump('PanelHome/GridTip')).children.length, rows);
  const state = await app.send({ state: true });
  assert.equal(state.offline, true);
  assert.equal(state.loading, false);
  await app.until(async () => (await app.text('PanelHome/lblListStatus')).startsWith('Offline · updated '), 15000,
    'the offline line');
  assert.equal(await app.visible('PanelPopup'), false, 'the offline line tells it, no notice');
  if (shots) await app.send({ screenshot: join(shots, 'offline-home.png') });
  // Logged out (the remembered log-in found no server), the bought row shows what its tap does:
  // it opens, so it does not ask for coins.
  assert.equal((await app.send({ state: true })).IsLogin, false);
  const boughtRow = (await app.dump(`PanelHome/GridTip/${bought.i}`));
  assert.equal(JSON.stringify(boughtRow).includes(PRICED), false, 'the bought row is not drawn priced');

  await app.send({ tap: `PanelHome/GridTip/${bought.i}/BtnMuaTip` });
  await app.until(async () => app.visible('PanelTip'), 10000, 'the saved detail');
  assert.equal(await app.visible('PanelTip/lblSaved'), true);
  assert.equal(await app.text('PanelTip/lblContent'), bought.content);
  assert.equal(await app.text('PanelTip/lblPredict'), bought.pick);
  if (shots) await app.send({ screenshot: join(shots, 'offline-saved-detail.png') });
  assert.ok(!app.debugLog().includes(bought.content), 'the bought content never reaches the log');
});

test('log-out removes the kept bought content', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await logIn(app);
  const bought = await buyTip(app);
  assert.ok(keptFiles(app).some((f) => /^tips-\d+\.json$/.test(f)), `kept: ${keptFiles(app)}`);
  assert.ok(keptBytes(app).includes(JSON.stringify(bought.content).slice(1, -1)));

  await app.send({ call: 'PanelMain.ClickOption' });
  await app.until(async () => app.visible('PanelOption/BtnLogOut'), 5000, 'the menu');
  await app.send({ tap: 'PanelOption/BtnLogOut' });
  await app.until(async () => !(await app.send({ state: true })).IsLogin, 10000, 'the log-out');
  assert.deepEqual(keptFiles(app).filter((f) => f.startsWith('tips-')), []);
  assert.ok(!keptBytes(app).includes(JSON.stringify(bought.content).slice(1, -1)));
});

// The kept list and the first start's settings go to the disk after the first frame: a run that ends
// right at that frame (the start-up benchmark's) still leaves both whole on the disk.
test('a first start that ends at its first frame keeps the home list and its settings', async (t) => {
  const backend = await startBackend(t);
  await backend.admin('state', { settings: { home_tip_count: 300 } });
  const home = mkdtempSync(join(tmpdir(), 'matchday-home-'));
  const appPath = process.env.MATCHDAY_APP ?? join(new URL('../..', import.meta.url).pathname, 'build/app/matchday');
  const child = spawn(appPath, ['--url', backend.rest, '--exit-when-home'], {
    stdio: 'ignore',
    env: {
      ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'), XDG_DATA_HOME: join(home, '.local/share'),
      XDG_CACHE_HOME: join(home, '.cache'), QT_QPA_PLATFORM: 'offscreen',
    },
  });
  t.after(() => child.kill('SIGKILL'));
  const code = await new Promise((r) => child.once('exit', r));
  assert.equal(code, 0);
  const app = { home };
  assert.deepEqual(keptFiles(app), ['list-home-0-en.json']);
  const kept = JSON.parse(readFileSync(join(keptDir(app), 'list-home-0-en.json'), 'utf8'));
  assert.equal(kept.data.length, 300);
  const settings = readFileSync(join(home, '.config/Matchday/matchday/settings.ini'), 'utf8');
  assert.match(settings, /^language=1$/m);
});
