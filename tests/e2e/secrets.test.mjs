// No secret reaches the disk or the console: one whole session with the debug log echoed on stderr
// (registration, a paid unlock, the chat, the account area, log-out, a log-in from the remembered
// credentials, a restart that logs in from the keystore, log-out), then every file the app wrote
// below its private HOME and everything it printed are searched for the password and for every
// bearer token the backend issued to the account, plain and in the usual encodings. The keystore
// itself (gnome-keyring) lives outside that HOME.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { lstatSync, mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startApp, startBackend } from './lib/harness.mjs';

const PRICED = '#7A0303FF';

function filesBelow(dir) {
  const out = [];
  for (const name of readdirSync(dir)) {
    const p = join(dir, name);
    const st = lstatSync(p);
    if (st.isDirectory()) out.push(...filesBelow(p));
    else if (st.isFile()) out.push(p);
  }
  return out;
}

// The byte strings a secret turns into when written plainly, URL-encoded (component and form style,
// either hex case), JSON-escaped (with and without \u escapes, with "\/"), base64 and base64url (at
// the three alignments it can have inside a longer encoded text), and as UTF-16.
function encodingsOf(secret) {
  const forms = new Map();
  const add = (what, s) => { if (s.length >= 8 && !forms.has(s)) forms.set(s, what); };
  add('plain', secret);
  const component = encodeURIComponent(secret);
  add('URL-encoded', component);
  add('URL-encoded', component.replace(/%[0-9A-F]{2}/g, (m) => m.toLowerCase()));
  add('form-encoded', new URLSearchParams({ x: secret }).toString().slice(2));
  add('percent-encoded', [...Buffer.from(secret, 'utf8')].map((b) => (/[A-Za-z0-9\-._~]/.test(String.fromCharCode(b)) ? String.fromCharCode(b) : `%${b.toString(16).toUpperCase().padStart(2, '0')}`)).join(''));
  const json = JSON.stringify(secret).slice(1, -1);
  add('JSON-escaped', json);
  add('JSON-escaped', json.replaceAll('/', '\\/'));
  add('JSON-escaped', json.replace(/[\u0080-\uffff]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`));
  const bytes = Buffer.from(secret, 'utf8');
  for (let shift = 0; shift < 3; shift++) {
    // With `shift` bytes before it, the secret's own characters start after the first
    // ceil(shift * 4 / 3) characters and are whole up to the last complete group.
    const b64 = Buffer.concat([Buffer.alloc(shift), bytes]).toString('base64');
    const from = Math.ceil((shift * 4) / 3);
    const to = Math.floor(((shift + bytes.length) * 4) / 3);
    const core = b64.slice(from, to);
    add('base64', core);
    add('base64url', core.replaceAll('+', '-').replaceAll('/', '_'));
  }
  const forms2 = [...forms].map(([text, what]) => ({ what, bytes: Buffer.from(text, 'utf8') }));
  forms2.push({ what: 'UTF-16', bytes: Buffer.from(secret, 'utf16le') });
  return forms2;
}

async function tap(app, path) {
  const a = await app.send({ tap: path });
  assert.equal(a.ok, true, `tap ${path}: ${a.error}`);
}

// The policy panel and the daily gift may come with a log-in.
async function closeWelcome(app) {
  if (await app.visible('PrivacyPolicy')) await tap(app, 'PrivacyPolicy/BtnClose');
  if (await app.visible('PanelQuaTang')) await tap(app, 'PanelQuaTang/BtnClose');
}

const isLoggedIn = async (app) => (await app.send({ state: true })).IsLogin;

async function openMenu(app) {
  await tap(app, 'PanelMain/BtnOption');
  await app.until(async () => app.visible('PanelOption'), 5000, 'the account menu');
  await app.idle();
}

async function logOut(app) {
  await openMenu(app);
  await tap(app, 'PanelOption/BtnLogOut');
  await app.until(async () => !(await isLoggedIn(app)), 10000, 'the log-out');
  await app.idle();
}

async function chatOnce(app, text) {
  await tap(app, 'PanelMain/BtnChat');
  await app.idle();
  await app.until(async () => (await app.dump('PanelChat/Table')).children.length > 0, 10000, 'the chat list');
  await app.send({ type: 'PanelChat/input', text });
  await tap(app, 'PanelChat/btnSend');
  const has = (node) => node.text === text || (node.children ?? []).some(has);
  await app.until(async () => has(await app.dump('PanelChat/Table')), 10000, 'the own chat message');
}

// Nothing in this test dumps the log-in form: the driver's answer would carry the typed password
// on stdout, and stdout is searched like everything else.
test('the password and every issued token stay out of files, logs and console output', async (t) => {
  const backend = await startBackend(t);
  const home = mkdtempSync(join(tmpdir(), 'matchday-home-'));
  const user = `sec${Date.now() % 1000000}`;
  // Characters that every encoding writes differently, and a random part no file can hold by chance.
  const password = `Pw "q&u+o/t=e\\ ü ${Math.random().toString(36).slice(2, 10)}`;
  const args = ['--verbose'];
  const env = { QT_LOGGING_RULES: '*.debug=true' };  // Qt's own categories on stderr too
  const outputs = [];
  const started = async () => {
    const app = await startApp(t, { ...backend, home, args, env });
    const out = { name: `run ${outputs.length + 1}`, stdout: [], app };
    app.child.stdout.on('data', (d) => out.stdout.push(d));
    outputs.push(out);
    return app;
  };

  // Registration logs the new account in and remembers it.
  const first = await started();
  await first.idle();
  await tap(first, 'PanelMain/BtnLogin');
  await first.send({ call: 'PanelLogin.ClickDangKy' });
  await first.send({ type: 'PanelLogin/RegisTenDangNhap', text: user });
  await first.send({ type: 'PanelLogin/RegisMatKhau', text: password });
  await first.send({ type: 'PanelLogin/RegisReMatKhau', text: password });
  await first.send({ type: 'PanelLogin/RegisEmail', text: `${user}@example.test` });
  await tap(first, 'PanelLogin/BtnGuiDangKy');
  await first.until(() => isLoggedIn(first), 15000, 'the registration log-in');
  await first.idle();
  await closeWelcome(first);

  // A paid unlock.
  await backend.admin('state', { accounts: { [user]: { coin: 2000000 } } });
  const grid = await first.dump('PanelHome/GridTip');
  let row = -1;
  for (let i = 0; i < grid.children.length && row < 0; i++) {
    if ((await first.dump(`PanelHome/GridTip/${i}/BgBtnNap`)).color === PRICED) row = i;
  }
  assert.ok(row >= 0, 'a priced tip on the home list');
  await tap(first, `PanelHome/GridTip/${row}/BtnMuaTip`);
  await first.until(async () => first.visible('PanelThongBaoLogin'), 10000, 'the payment question');
  await tap(first, 'PanelThongBaoLogin/BtnMain');
  await first.until(async () => first.visible('PanelTip'), 10000, 'the tip detail');
  await first.idle();
  assert.equal((await backend.admin(`accounts/${user}`)).purchases.length, 1, 'the tip was paid for');
  await tap(first, 'PanelTip/BtnClose');

  // Super tips, whose icons go to the disk cache, and the live feed, refused without VIP.
  await tap(first, 'PanelMain/BtnTips');
  await first.idle();
  // The kept lists live in the cache location too: look for the image cache's own files.
  await first.until(() => filesBelow(join(home, '.cache')).some((f) => f.includes('/images/')), 10000, 'icons in the disk cache');
  await tap(first, 'PanelMain/BtnLive');
  await first.until(async () => first.visible('PanelPopup'), 10000, 'the live feed notice');
  await tap(first, 'PanelPopup/BtnMain');

  await chatOnce(first, `secrets check ${Date.now()}`);

  // The account area: profile and coin history.
  await openMenu(first);
  await tap(first, 'PanelOption/BtnProfile');
  await first.until(async () => first.visible('PanelProfile'), 10000, 'the profile');
  await first.idle();
  await tap(first, 'PanelProfile/BtnBack');
  await first.idle();
  await openMenu(first);
  await tap(first, 'PanelOption/BtnLichSu');
  await first.until(async () => first.visible('PanelLichSu'), 10000, 'the history');
  await first.idle();
  await tap(first, 'PanelLichSu/BtnClose');

  // Log-out, then a log-in with nothing typed: the form holds the remembered credentials, the
  // password from the secure store.
  await logOut(first);
  await tap(first, 'PanelLogin/BtnDangNhap');
  await first.until(() => isLoggedIn(first), 15000, 'the log-in with the remembered password');
  await first.idle();
  await closeWelcome(first);
  await first.quit();

  // A restart logs in from the keystore by itself; the chat and a log-out once more.
  const second = await started();
  await second.until(() => isLoggedIn(second), 15000, 'the log-in after the restart');
  await second.idle();
  await closeWelcome(second);
  await chatOnce(second, `secrets check again ${Date.now()}`);
  await logOut(second);
  await second.quit();

  const issued = (await backend.admin(`accounts/${user}`)).issued_tokens;
  assert.ok(Array.isArray(issued) && issued.length >= 3, `registration, log-in and restart each got a token: ${JSON.stringify(issued)}`);
  assert.ok(issued.filter((x) => x.state === 'revoked').length >= 2, 'both log-outs revoked their token');
  const secrets = [{ what: 'the password', value: password }, ...issued.map((x, i) => ({ what: `token ${i + 1} (${x.state})`, value: x.token }))];
  secrets.push({ what: 'an Authorization header', value: 'Bearer ' });

  const sources = filesBelow(home).map((f) => ({ where: f, bytes: readFileSync(f) }));
  for (const o of outputs) {
    sources.push({ where: `stdout of ${o.name}`, bytes: Buffer.concat(o.stdout) });
    sources.push({ where: `stderr of ${o.name}`, bytes: Buffer.from(o.app.stderr(), 'utf8') });
  }
  // The search sees what the app wrote: its settings, its debug log, and the log echoed on stderr.
  const log = sources.find((s) => s.where.endsWith('logs/debug.log'));
  assert.ok(log && log.bytes.includes('HubConnection'), 'the debug log was written');
  assert.ok(sources.some((s) => s.where.endsWith('.ini') && s.bytes.includes(user)), 'the settings file holds the user name');
  assert.ok(outputs.every((o) => o.app.stderr().includes('HubConnection')), 'the debug log is echoed on stderr');

  t.diagnostic(`${secrets.length} secrets searched in ${sources.length} files and outputs (${sources.reduce((n, s) => n + s.bytes.length, 0)} bytes)`);
  const leaks = [];
  for (const { what, value } of secrets) {
    const forms = value === 'Bearer ' ? [{ what: 'plain', bytes: Buffer.from(value) }] : encodingsOf(value);
    for (const form of forms) {
      for (const s of sources) {
        const at = s.bytes.indexOf(form.bytes);
        if (at < 0) continue;
        // Where it was found, with the secret itself left out of the report.
        const before = s.bytes.subarray(Math.max(0, at - 80), at).toString('utf8');
        const after = s.bytes.subarray(at + form.bytes.length, at + form.bytes.length + 40).toString('utf8');
        leaks.push(`${what}, ${form.what}, in ${s.where}: ...${before}<here>${after}...`);
      }
    }
  }
  assert.equal(leaks.length, 0, `secrets found:\n${leaks.join('\n')}`);
});
