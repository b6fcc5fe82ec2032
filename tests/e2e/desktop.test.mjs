// The app as a desktop citizen: one app per session bus, a second launch handing its link to the
// first, the app without a session bus, and links of matchday://tip/<id> opening tips through the
// unlock flow. Each test that needs a bus gets a private one, so that the session bus the suite
// runs in (scripts/test.sh) never holds this test's app name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { privateBus } from './lib/bus.mjs';
import { startApp, startBackend } from './lib/harness.mjs';
import { readTexts } from './lib/texts.mjs';

const sourceDir = process.env.MATCHDAY_SOURCE_DIR ?? new URL('../..', import.meta.url).pathname;
const appPath = process.env.MATCHDAY_APP ?? join(sourceDir, 'build/app/matchday');
const texts = readTexts(sourceDir);
const kName = 'org.matchday.Matchday';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A launch as a user's: windowed (off screen), not driven.
function launch(t, { home, bus, args = [] }) {
  const child = spawn(appPath, args, {
    stdio: ['ignore', 'ignore', 'pipe'],
    env: {
      ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'), XDG_DATA_HOME: join(home, '.local/share'),
      XDG_CACHE_HOME: join(home, '.cache'), QT_QPA_PLATFORM: 'offscreen', DBUS_SESSION_BUS_ADDRESS: bus,
    },
  });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const exit = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  t.after(() => child.kill('SIGTERM'));
  const ended = (ms) => Promise.race([exit, sleep(ms).then(() => null)]);
  return { child, ended, stderr: () => stderr };
}

const debugLog = (home) => {
  const f = join(home, '.local/share/Matchday/matchday/logs/debug.log');
  return existsSync(f) ? readFileSync(f, 'utf8') : '';
};

async function until(check, ms, what) {
  const end = Date.now() + ms;
  while (!(await check())) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

test('a second launch hands its link to the first and ends; driven runs stay apart', async (t) => {
  const backend = await startBackend(t);
  const bus = await privateBus(t);
  const home = mkdtempSync(join(tmpdir(), 'matchday-home-'));
  const first = launch(t, { home, bus: bus.address, args: ['--url', backend.rest, '--chat-url', backend.chat] });
  await until(() => bus.owned(kName), 15000, `the first launch to own ${kName}`);

  const second = launch(t, { home, bus: bus.address, args: ['matchday://tip/1002'] });
  assert.deepEqual(await second.ended(10000), { code: 0, signal: null }, `the second launch ends: ${second.stderr()}`);
  await until(() => debugLog(home).includes('link opens tip 1002'), 5000, 'the first to open the link');

  const third = launch(t, { home, bus: bus.address, args: ['matchday://tip/12x'] });
  assert.deepEqual(await third.ended(10000), { code: 0, signal: null });
  await until(() => debugLog(home).includes('link refused: matchday://tip/12x'), 5000, 'the first to refuse the link');

  // A plain launch asks the first to show itself and ends too.
  const fourth = launch(t, { home, bus: bus.address });
  assert.deepEqual(await fourth.ended(10000), { code: 0, signal: null });
  assert.equal(await first.ended(0), null, 'the first runs on');

  // A driven run (the tests') neither claims the name nor hands over: it runs beside the first.
  const driven = await startApp(t, { ...backend, env: { DBUS_SESSION_BUS_ADDRESS: bus.address } });
  assert.equal((await driven.send({ state: true })).ok, true);
  await driven.quit();

  first.child.kill('SIGTERM');
  await first.ended(10000);
  await until(() => !bus.owned(kName), 5000, 'the name to be free once the first has ended');
});

test('without a session bus the app runs on its own', async (t) => {
  const backend = await startBackend(t);
  const home = mkdtempSync(join(tmpdir(), 'matchday-home-'));
  const app = launch(t, {
    home, bus: 'unix:path=/nonexistent/matchday-bus', args: ['--url', backend.rest, '--chat-url', backend.chat, '--exit-when-home'],
  });
  assert.deepEqual(await app.ended(30000), { code: 0, signal: null }, `the home list showed: ${app.stderr()}`);
});

test('a tip\'s link opens it through the unlock flow, and any other link is refused', async (t) => {
  const backend = await startBackend(t);
  const tips = (await (await fetch(new URL('api/match/tiplimit', backend.rest))).json()).data;
  const free = tips.find((tip) => tip.is_fee === 0);
  const priced = tips.find((tip) => tip.is_fee !== 0 && tip.price > 0);
  // Given at launch, logged out: the link waits for the home list, then asks the user to log in.
  const app = await startApp(t, { ...backend, args: [`matchday://tip/${priced.id}`] });
  await app.idle();
  await app.until(async () => app.visible('PanelThongBaoLogin'), 10000, 'the log-in prompt');
  assert.equal(await app.text('PanelThongBaoLogin/lblThongBao'), texts.NeedLogin.English);
  assert.equal(await app.visible('PanelTip'), false);

  await app.logIn();
  const open = async (link) => {
    const a = await app.send({ call: 'PanelManager.OpenLink', args: [link] });
    assert.equal(a.ok, true, a.error);
    await app.idle();
  };
  await open(`matchday://tip/${priced.id}`);
  assert.equal(await app.visible('PanelThongBaoLogin'), true, 'the price is confirmed before paying');
  assert.match(await app.text('PanelThongBaoLogin/lblThongBao'), new RegExp(priced.price.toLocaleString('en-US')));
  assert.equal(await app.visible('PanelTip'), false);
  await app.send({ key: 'escape' });

  await open(`matchday://tip/${free.id}`);
  await app.until(async () => app.visible('PanelTip'), 10000, 'the free tip\'s detail');
  assert.equal((await app.send({ tap: 'PanelTip/BtnClose' })).ok, true);

  await open('matchday://tip/-3');
  assert.equal(await app.visible('PanelPopup'), true);
  assert.equal(await app.text('PanelPopup/lblThongBao'), texts.LinkRefused.English);
  assert.equal(await app.visible('PanelTip'), false);
  await app.quit();
});
