// What a screen reader reads: the real app under Xvfb with the AT-SPI bus of this session, its tree
// read through pyatspi (atspi_tree.py) on every screen a user reaches: the home list, the log-in and
// registration forms, the first log-in's dialogs, a tip's detail, the account menu and each screen it
// opens, today's tips, the super tips, the live feed and the chat room. On each it fails on an actionable element without a
// name, on a text the screen shows that the tree lacks, and on an element offered that is hidden, or
// that a tap cannot reach anywhere on it (under the bar, a dialog or a layer in front).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { startApp, startBackend } from '../e2e/lib/harness.mjs';
import { readTexts } from '../e2e/lib/texts.mjs';

const here = new URL('.', import.meta.url).pathname;
const sourceDir = process.env.MATCHDAY_SOURCE_DIR ?? join(here, '../..');
const texts = readTexts(sourceDir);
const en = (id) => texts[id].English;
// MATCHDAY_A11Y_OUT=DIR keeps each screen's tree (<screen>.json) and a picture of it (<screen>.png).
const keep = process.env.MATCHDAY_A11Y_OUT;
const ACTIONABLE = new Set(['push button', 'check box', 'link', 'page tab', 'radio button', 'entry', 'text',
  'password text', 'toggle button', 'menu item', 'list item']);

async function xserver(t) {
  const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '480x800x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  t.after(() => x.kill());
  const display = await new Promise((resolve, reject) => {
    let got = '';
    x.stdio[3].on('data', (d) => { got += d; if (got.includes('\n')) resolve(`:${got.trim()}`); });
    x.once('exit', (code) => reject(new Error(`Xvfb exited with ${code}`)));
  });
  const bus = spawn('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately'],
    { stdio: 'ignore', env: { ...process.env, DISPLAY: display } });
  t.after(() => bus.kill());
  return display;
}

function tree(app) {
  const out = execFileSync('/usr/bin/python3', [join(here, 'atspi_tree.py'), String(app.child.pid)],
    { encoding: 'utf8', timeout: 120000, maxBuffer: 64 << 20 });
  return JSON.parse(out).nodes;
}

// Listens to the app's text and property change events for `seconds` (atspi_tree.py --events):
// resolves once listening, with `events`, a promise of every event heard.
async function listen(app, seconds) {
  const child = spawn('/usr/bin/python3', [join(here, 'atspi_tree.py'), '--events', String(app.child.pid), String(seconds)],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  let out = '';
  const events = new Promise((resolve, reject) => {
    child.once('exit', (code) => (code === 0 ? resolve(out.split('\n').slice(1).filter((l) => l !== '').map((l) => JSON.parse(l)))
      : reject(new Error(`the event listener exited with ${code}`))));
  });
  await new Promise((resolve, reject) => {
    child.stdout.on('data', (d) => { out += d; if (out.startsWith('ready\n')) resolve(); });
    child.once('exit', () => reject(new Error(`the event listener never listened: ${out}`)));
  });
  await app.send({ run: 1000 });   // the app learns of the listener from the registry
  return { events, stop: () => { child.stdin.end(); return events; } };
}

// Types `secret` into each password field named (widget path, label), as the driver types and, into
// the first, once more on the keyboard (then Backspace), and fails if the bus offers it anywhere: in
// a name, description, text, value or attribute of the tree, or in an event's data. The fields must
// still report the typing (their text changes), else nothing was checked.
async function typeSecretly(t, app, what, fields) {
  const secret = 'Qz7-hunter42';
  const heard = await listen(app, 20);
  for (const [path] of fields) assert.equal((await app.send({ type: path, text: secret })).ok, true, path);
  const keys = spawn('/usr/bin/python3', [join(here, 'atspi_tree.py'), '--keys', String(app.child.pid), fields[0][1], secret],
    { stdio: 'inherit' });
  const typed = new Promise((resolve) => keys.once('exit', resolve));
  while (keys.exitCode === null) await app.send({ run: 100 });
  assert.equal(await typed, 0, 'the keys typed');
  await app.send({ run: 400 });
  const keyed = (await app.dump(fields[0][0])).text;
  const nodes = tree(app);
  const events = await heard.stop();
  for (const [path] of fields) await app.send({ type: path, text: '' });
  const offered = (n) => [n.name, n.description, n.text ?? '', n.value ?? '', ...(n.attributes ?? [])];
  const leaks = nodes.filter((n) => offered(n).some((s) => s.includes(secret)));
  const changes = events.filter((e) => e.type.startsWith('object:text-changed') && e.role === 'password text');
  // No event carries a piece of it; a password field's text changes carry none of its characters.
  const pieces = [...secret].slice(0, -2).map((_, i) => secret.slice(i, i + 3));
  const carried = events.filter((e) => pieces.some((p) => e.data.includes(p))
    || (changes.includes(e) && [...secret].some((c) => e.data.includes(c))));
  const kinds = new Map();
  for (const e of changes) kinds.set(`${e.type} "${e.data}"`, (kinds.get(`${e.type} "${e.data}"`) ?? 0) + 1);
  t.diagnostic(`${what}: ${changes.length} text changes of password fields heard (${[...kinds].map(([k, n]) => `${n} x ${k}`).join(', ')
  }), ${events.length} events in all; fields read ${fields.map(([, l]) => `"${nodes.find((n) => n.name === l)?.text}"`).join(', ')}`);
  assert.equal(keyed.length, 2 * secret.length - 1, `${what}: the keys reached the field`);
  assert.deepEqual(leaks.map((n) => `${n.role} "${n.name}"`), [], `${what}: the typed password offered in the tree`);
  for (const [, label] of fields) {
    const field = nodes.find((n) => n.role === 'password text' && n.name === label);
    assert.ok(field, `${what}: a password field named "${label}"`);
    assert.ok(![...secret].some((c) => (field.text ?? '').includes(c)), `${what}: "${label}" reads as "${field.text}"`);
  }
  // The driver's typing of each field (Qt 6.4 sends no text change for a key typed in a field).
  assert.ok(changes.length >= fields.length, `${what}: the password fields' text changes were heard`);
  assert.deepEqual(carried, [], `${what}: events carrying the typed characters`);
}

// One path lies on the other's way from the application (the element itself, a part of it, or what holds it).
const related = (a, b) => (a.length <= b.length ? a : b).every((v, i) => v === (a.length <= b.length ? b : a)[i]);

// The faults a screen reader user meets on one screen.
function faults(nodes) {
  const below = nodes.filter((n) => n.path.length > 1);   // the application and its window aside
  const hidden = below.filter((n) => !n.states.includes('showing'));
  // Showing, yet at none of its points does a tap reach it: something else lies over all of it.
  const covered = below.filter((n) => n.states.includes('showing') && n.hits.length > 0
    && n.hits.every((h) => h === null || !related(h, n.path)));
  // A text inside an element that already says it: read twice.
  const byPath = new Map(nodes.map((n) => [n.path.join('/'), n]));
  const repeated = below.filter((n) => n.role === 'label' && n.name.trim() !== '' && (() => {
    const up = byPath.get(n.path.slice(0, -1).join('/'));
    return up !== undefined && up.path.length > 1 && up.name.includes(n.name);
  })());
  return {
    elements: below.length,
    repeated,
    unnamed: below.filter((n) => (n.actions.length > 0 || ACTIONABLE.has(n.role)) && n.name.trim() === ''),
    offered: [...hidden, ...covered],
  };
}

const squeeze = (s) => s.replace(/\s+/g, ' ').trim().toLowerCase();
const said = (nodes, text) => {
  const want = squeeze(text).slice(0, 40);
  return nodes.some((n) => squeeze(n.name).includes(want) || squeeze(n.text ?? '').includes(want));
};

// The widgets of a kind in a panel's widget tree that are on screen (visible with every ancestor), lists aside.
function shown(node, kind, out = [], on = true) {
  const showing = on && node.visible !== false;
  if (showing && node.kind === kind) out.push(node);
  if (node.kind !== 'grid') for (const c of node.children ?? []) shown(c, kind, out, showing);
  return out;
}
const shownLabels = (node) => shown(node, 'label').map((n) => n.text ?? '').filter((t) => t.trim() !== '');
const CHOICES = new Set(['radio button', 'check box', 'page tab', 'toggle button']);

// The text of the first label of that name below node, depth first.
function labelText(node, name) {
  if (node.name === name) return node.text;
  for (const c of node.children ?? []) {
    const t = labelText(c, name);
    if (t !== undefined) return t;
  }
  return undefined;
}

// Reads the tree of the screen in front, prints its figures and checks it; returns the nodes.
async function screen(t, app, what, { panel } = {}) {
  await app.send({ run: 400 });
  const nodes = tree(app);
  if (keep) {
    mkdirSync(keep, { recursive: true });
    const file = what.replace(/[^a-z0-9]+/gi, '-');
    writeFileSync(join(keep, `${file}.json`), JSON.stringify(nodes, null, 1));
    await app.send({ screenshot: join(keep, `${file}.png`) });
  }
  const f = faults(nodes);
  t.diagnostic(`${what}: ${f.elements} elements, ${f.unnamed.length} unnamed actionable, ${f.offered.length} offered but not showing`);
  const show = (list) => list.map((n) => `${n.role} "${n.name.slice(0, 60)}"`).join(', ');
  assert.equal(f.unnamed.length, 0, `${what}: actionable without a name: ${show(f.unnamed)}`);
  assert.equal(f.offered.length, 0, `${what}: hidden or covered elements offered: ${show(f.offered)}`);
  assert.equal(f.repeated.length, 0, `${what}: texts read a second time inside what says them: ${show(f.repeated)}`);
  if (panel) {
    const widgets = await app.dump(panel);
    const missing = shownLabels(widgets).filter((text) => !said(nodes, text));
    assert.deepEqual(missing, [], `${what}: texts on screen that the tree lacks`);
    // Every choice on screen (a toggle: radio, check box, tab) is offered as one.
    const toggles = shown(widgets, 'toggle').length;
    const choices = nodes.filter((n) => CHOICES.has(n.role)).length;
    assert.ok(choices >= toggles, `${what}: ${toggles} choices on screen, ${choices} offered`);
  }
  return nodes;
}

// The first log-in's dialogs: the policy, the bonus, and the notice that the device keeps no
// password (a session without a keyring); the one in front (stacked last) checked, then closed, until
// none is left.
async function closeFirstDialogs(t, app) {
  const dialogs = [['PanelPopup', 'PanelPopup/BtnMain', 'notice'], ['PrivacyPolicy', 'PrivacyPolicy/BtnClose', 'privacy policy'],
    ['PanelQuaTang', 'PanelQuaTang/BtnClose', 'daily bonus']];
  for (let round = 0; round < 6; round++) {
    await app.send({ run: 300 });
    let open = false;
    for (const [panel, close, what] of dialogs) {
      if (!(await app.visible(panel))) continue;
      open = true;
      const nodes = await screen(t, app, what, { panel });
      assert.ok(!nodes.some((n) => n.role === 'list item'), `${what}: the home rows under it are not offered`);
      assert.equal((await app.send({ tap: close })).ok, true);
      break;
    }
    if (!open) return;
  }
}

async function tab(app, name, panel) {
  assert.equal((await app.send({ tap: `PanelMain/${name}` })).ok, true, name);
  await app.until(() => app.visible(panel), 15000, panel);
}

test('every screen read over AT-SPI: names, content texts, nothing hidden offered', async (t) => {
  const display = await xserver(t);
  const backend = await startBackend(t);
  const app = await startApp(t, { rest: backend.rest, chat: backend.chat,
    env: { QT_QPA_PLATFORM: 'xcb', DISPLAY: display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON: '1' } });
  await app.idle();
  let homeRows = [];

  await t.test('home list: each row read whole', async (t) => {
    const home = await screen(t, app, 'home list');
    homeRows = home.filter((n) => n.role === 'list item');
    assert.ok(homeRows.length >= 3, `rows offered: ${homeRows.length}`);
    for (const i of [0, 1]) {
      const parts = await Promise.all(['lblTeam1', 'lblTeam2', 'lblTenGiai', 'lblTime']
        .map(async (w) => (await app.text(`PanelHome/GridTip/${i}/${w}`)) ?? ''));
      assert.ok(parts.every((p) => p !== ''), `row ${i} shows ${parts}`);
      assert.ok(homeRows.some((r) => parts.every((p) => r.name.includes(p))), `a row names ${parts.join(', ')}`);
    }
  });

  await t.test('log-in form: fields named by their labels, nothing behind it offered', async (t) => {
    assert.equal((await app.send({ tap: 'PanelMain/BtnLogin' })).ok, true);
    const login = await screen(t, app, 'log-in form', { panel: 'PanelLogin' });
    const fields = login.filter((n) => n.role === 'text' || n.role === 'password text');
    assert.deepEqual(fields.map((n) => [n.role, n.name]), [['text', en('UserName')], ['password text', en('Password')]]);
    assert.ok(!said(login, en('Email')), 'the hidden registration form stays out of the tree');
    assert.ok(!homeRows.some((r) => said(login, r.name)), 'the home rows under the form are not offered');
    await typeSecretly(t, app, 'log-in form', [['PanelLogin/LoginMatKhau', en('Password')]]);
  });

  await t.test('registration form: every field and the policy sentence named', async (t) => {
    assert.equal((await app.send({ tap: 'PanelLogin/BtnMoDangKy' })).ok, true);
    t.after(async () => { await app.send({ tap: 'PanelLogin/BtnQuayLai' }); await app.send({ key: 'back' }); });
    const regis = await screen(t, app, 'registration form', { panel: 'PanelLogin' });
    const fields = regis.filter((n) => n.role === 'text' || n.role === 'password text');
    assert.deepEqual(fields.map((n) => [n.role, n.name]), [['text', en('UserName')], ['password text', en('Password')],
      ['password text', en('RePassword')], ['text', en('Email')]]);
    const policy = regis.find((n) => n.role === 'check box');
    assert.equal(policy?.name, `${en('AcceptPolicy')} ${en('PolicyLink')}`);
    assert.ok(!said(regis, en('RememberMe')), 'the hidden log-in form stays out of the tree');
    await typeSecretly(t, app, 'registration form', [['PanelLogin/RegisMatKhau', en('Password')],
      ['PanelLogin/RegisReMatKhau', en('RePassword')]]);
  });

  await t.test('a notice over the log-in form: the form behind it not offered', async (t) => {
    await app.idle();
    assert.equal((await app.send({ tap: 'PanelMain/BtnLogin' })).ok, true);
    t.after(async () => { await app.send({ tap: 'PanelPopup/BtnMain' }); await app.send({ key: 'back' }); await app.idle(); });
    await app.send({ type: 'PanelLogin/LoginTenDangNhap', text: 'vip' });
    await app.send({ type: 'PanelLogin/LoginMatKhau', text: 'wrong-password' });
    assert.equal((await app.send({ tap: 'PanelLogin/BtnDangNhap' })).ok, true);
    await app.until(() => app.visible('PanelPopup'), 15000, 'the notice');
    const notice = await screen(t, app, 'notice over the log-in form', { panel: 'PanelPopup' });
    assert.ok(!notice.some((n) => n.role === 'text' || n.role === 'password text'), 'the form\'s fields are not offered');
    assert.ok(!said(notice, en('Login')), 'the form\'s button is not offered');
  });

  await t.test('first log-in: the policy and the bonus, each alone in the tree', async (t) => {
    await app.logIn('vip', 'vip12345');
    await closeFirstDialogs(t, app);
  });

  await t.test('tip detail: teams, prediction, correct score and analysis', async (t) => {
    assert.equal((await app.send({ tap: 'PanelHome/GridTip/0/BgBtnNap' })).ok, true);
    await app.until(async () => app.visible('PanelTip'), 10000, 'the tip detail');
    t.after(() => app.send({ tap: 'PanelTip/BtnClose' }));
    const tip = await screen(t, app, 'tip detail', { panel: 'PanelTip' });
    for (const label of ['lblTeamHome', 'lblTeamGuess', 'lblPredict', 'lblCorrectScore', 'lblContent'])
      assert.ok(said(tip, await app.text(`PanelTip/${label}`)), `${label} is read`);
    assert.ok(!homeRows.some((r) => said(tip, r.name)), 'the home rows under the detail are not offered');
  });

  await t.test('account menu', async (t) => {
    await tab(app, 'BtnOption', 'PanelOption');
    t.after(() => app.send({ tap: 'PanelOption/MaskObject' }));
    const menu = await screen(t, app, 'account menu', { panel: 'PanelOption' });
    assert.ok(!menu.some((n) => n.role === 'list item'), 'the home rows under the menu are not offered');
  });

  // The screens of the account menu, each closed as its own back or close button does.
  for (const [entry, panel, close, what] of [
    ['BtnProfile', 'PanelProfile', 'PanelProfile/BtnBack', 'profile'],
    ['BtnLichSu', 'PanelLichSu', 'PanelLichSu/BtnClose', 'coin history'],
    ['BtnSetting', 'PanelSetting', 'PanelSetting/BtnBack', 'settings'],
    ['BtnFAQ', 'PanelFAQ', 'PanelFAQ/BtnBack', 'FAQ'],
    ['BtnFeedback', 'PanelFeedback', 'PanelFeedback/BtnBack', 'feedback'],
    ['BtnAbout', 'PanelAbout', 'PanelAbout/BtnBack', 'about'],
  ]) {
    await t.test(`${what} from the account menu`, async (t) => {
      await tab(app, 'BtnOption', 'PanelOption');
      assert.equal((await app.send({ tap: `PanelOption/${entry}` })).ok, true, entry);
      await app.until(() => app.visible(panel), 15000, panel);
      t.after(async () => { await app.send({ tap: close }); await app.idle(); });
      await app.idle();
      const nodes = await screen(t, app, what, { panel });
      assert.ok(!nodes.some((n) => n.role === 'list item' && homeRows.some((r) => r.name === n.name)),
        `${what}: the home rows under it are not offered`);
    });
  }

  await t.test('support, from the FAQ', async (t) => {
    await tab(app, 'BtnOption', 'PanelOption');
    assert.equal((await app.send({ tap: 'PanelOption/BtnFAQ' })).ok, true);
    await app.until(() => app.visible('PanelFAQ'), 15000, 'PanelFAQ');
    t.after(async () => { await app.send({ tap: 'PanelFAQ/BtnBack' }); await app.idle(); });
    await app.idle();
    assert.equal((await app.send({ tap: 'PanelFAQ/BtnHoTro' })).ok, true);
    await app.until(() => app.visible('PanelHoTro'), 15000, 'PanelHoTro');
    t.after(() => app.send({ tap: 'PanelHoTro/BtnClose' }));
    const support = await screen(t, app, 'support', { panel: 'PanelHoTro' });
    assert.ok(!said(support, en('FAQMoreHelp')), 'the FAQ under it is not offered');
  });

  await t.test('coin history, payments', async (t) => {
    await tab(app, 'BtnOption', 'PanelOption');
    assert.equal((await app.send({ tap: 'PanelOption/BtnLichSu' })).ok, true);
    await app.until(() => app.visible('PanelLichSu'), 15000, 'PanelLichSu');
    t.after(async () => { await app.send({ tap: 'PanelLichSu/BtnClose' }); await app.idle(); });
    await app.idle();
    assert.equal((await app.send({ tap: 'PanelLichSu/IAPToggle' })).ok, true);
    await app.send({ run: 1000 });
    await app.idle();
    const pay = await screen(t, app, 'payments', { panel: 'PanelLichSu' });
    const tabs = pay.filter((n) => n.role === 'page tab');
    assert.equal(tabs.length, 2, 'the two tabs');
  });

  await t.test("today's tips: each row read whole", async (t) => {
    await tab(app, 'BtnToday', 'PanelToday');
    await app.until(async () => (await app.dump('PanelToday/tableToday')).children?.length > 0, 15000, "today's groups");
    const today = await screen(t, app, "today's tips", { panel: 'PanelToday' });
    const rows = today.filter((n) => n.role === 'list item');
    assert.ok(rows.length >= 2, `rows offered: ${rows.length}`);
    // The first group's first row: its teams, kick-off and odds are in the row's name.
    const row = await app.dump('PanelToday/tableToday/0/gridToday/0');
    const parts = ['lblHome', 'lblGuess', 'lblTime', 'lblDay', 'lblChap'].map((w) => labelText(row, w));
    assert.ok(parts.every((p) => p), `the row shows ${parts}`);
    assert.ok(rows.some((r) => parts.every((p) => r.name.includes(p))), `a row names ${parts.join(', ')}`);
  });

  await t.test('super tips', async (t) => {
    await tab(app, 'BtnTips', 'PanelSuperTip');
    await app.send({ run: 800 });
    await screen(t, app, 'super tips', { panel: 'PanelSuperTip' });
  });

  await t.test('live feed', async (t) => {
    await tab(app, 'BtnLive', 'PanelLive');
    await app.send({ run: 800 });
    await screen(t, app, 'live feed', { panel: 'PanelLive' });
  });

  await t.test('chat room: author, time and text; like buttons say whose', async (t) => {
    await tab(app, 'BtnChat', 'PanelChat');
    await app.until(async () => (await app.dump('PanelChat/Table')).children?.length > 0, 15000, 'messages');
    await app.send({ run: 800 });
    const chat = await screen(t, app, 'chat room', { panel: 'PanelChat' });
    const likes = chat.filter((n) => n.role === 'push button' && n.name.startsWith(en('ChatLike')));
    assert.ok(likes.length > 0, 'like buttons offered');
    assert.ok(likes.every((n) => n.name.length > en('ChatLike').length + 2), `like buttons say whose: ${likes.map((n) => n.name)}`);
    assert.ok(chat.some((n) => n.role === 'image' && n.name.length > 1), 'avatars named by the person');
    const messages = chat.filter((n) => n.role === 'label').map((n) => n.name);
    assert.ok(messages.length >= 3, `message texts read: ${messages.length}`);
  });
});

// Paying for a tip: the confirmation over the home list, then the detail with the short message
// about the balance, which is read as an alert while it shows and is not offered once it is gone.
test('paying for a tip: the confirmation, the detail and the message about the balance', async (t) => {
  const display = await xserver(t);
  const backend = await startBackend(t);
  const app = await startApp(t, { rest: backend.rest, chat: backend.chat,
    env: { QT_QPA_PLATFORM: 'xcb', DISPLAY: display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON: '1' } });
  await app.logIn('demo', 'demo1234');
  await closeFirstDialogs(t, app);
  const grid = await app.dump('PanelHome/GridTip');
  let row = -1;
  for (let i = 0; i < grid.children.length && row < 0; i++)
    if ((await app.text(`PanelHome/GridTip/${i}/lblTien`))?.match(/\d/) && (await app.visible(`PanelHome/GridTip/${i}/lblTien`))) row = i;
  assert.ok(row >= 0, 'a priced tip on the home list');

  assert.equal((await app.send({ tap: `PanelHome/GridTip/${row}/BtnMuaTip` })).ok, true);
  await app.until(() => app.visible('PanelThongBaoLogin'), 10000, 'the confirmation');
  const prompt = await screen(t, app, 'confirmation', { panel: 'PanelThongBaoLogin' });
  assert.ok(!prompt.some((n) => n.role === 'list item'), 'the home rows under the prompt are not offered');

  assert.equal((await app.send({ tap: 'PanelThongBaoLogin/BtnMain' })).ok, true);
  await app.until(() => app.visible('Toast'), 10000, 'the message about the balance');
  const paid = await screen(t, app, 'paid tip with its message');
  const message = await app.text('Toast/lblToast');
  assert.ok(paid.some((n) => n.role === 'alert' && n.name === message), `the message "${message}" is read as an alert`);

  await app.until(async () => !(await app.visible('Toast')), 15000, 'the message to go');
  await app.send({ run: 1000 });
  const after = await screen(t, app, 'paid tip, message gone', { panel: 'PanelTip' });
  assert.ok(!after.some((n) => n.role === 'alert'), 'the message is not offered once it is gone');
});
