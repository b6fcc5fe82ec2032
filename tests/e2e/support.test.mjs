// The support screens against the demo backend: the FAQ list, feedback stored by the server (short
// messages as a form, long ones as multipart), and the contact panel following the server's switches.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, startBackend } from './lib/harness.mjs';



const call = async (app, name, args) => {
  const a = await app.send(args === undefined ? { call: name } : { call: name, args });
  assert.equal(a.ok, true, `${name}: ${a.error}`);
};

test('the FAQ lists the server\'s questions numbered from 1', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.idle();
  await call(app, 'PanelFAQ.Open');
  await app.idle();
  assert.equal(await app.visible('PanelFAQ'), true);
  const rows = (await app.dump('PanelFAQ/Table')).children;
  assert.ok(rows.length >= 3, `only ${rows.length} rows`);
  rows.forEach((row, i) => {
    const label = (name) => row.children.find((c) => c.name === name).text;
    assert.equal(label('LblThuTu'), String(i + 1));
    assert.ok(label('LblTieuDe').length > 0);
    assert.ok(label('LblContent').length > 0);
  });
});

test('feedback reaches the backend as typed and the form keeps it', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn();

  await call(app, 'PanelFeedback.Show');
  assert.equal(await app.visible('PanelFeedback'), true);
  const short = `Ý kiến e2e ${Date.now()}: a=1&b=2 + "quotes"`;
  const long = `Dài ${'ê'.repeat(300)}`;
  await app.send({ type: 'PanelFeedback/InputEmail', text: 'demo@example.test' });
  await app.send({ type: 'PanelFeedback/InputFeedback', text: short });
  assert.equal((await app.send({ tap: 'PanelFeedback/BtnSend' })).ok, true);
  await app.idle();
  assert.equal(await app.visible('PanelPopup'), true);
  assert.ok((await app.text('PanelPopup/lblThongBao')).length > 0, 'the server\'s thanks are shown');
  assert.equal(await app.text('PanelFeedback/InputFeedback'), short, 'the form keeps the text');
  await app.send({ tap: 'PanelPopup/BtnMain' });

  await app.send({ type: 'PanelFeedback/InputFeedback', text: long });
  await app.send({ tap: 'PanelFeedback/BtnSend' });
  await app.idle();

  const { feedback } = await backend.admin('feedback');
  const mine = feedback.filter((f) => f.username === 'demo');
  assert.equal(mine.length, 2, JSON.stringify(feedback));
  assert.equal(mine[0].email, 'demo@example.test');
  assert.equal(mine[0].contents, short);
  assert.match(mine[0].content_type, /x-www-form-urlencoded/);
  assert.equal(mine[1].contents, long);
  assert.match(mine[1].content_type, /multipart\/form-data/);
});

test('a contact channel switched off loses its button', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await app.logIn();

  await call(app, 'PanelHoTro.OpenPanelHoTro');
  await app.idle();
  assert.equal(await app.visible('PanelHoTro'), true);
  for (const b of ['btnSdt', 'btnZalo', 'btnMessenger']) assert.equal(await app.visible(`PanelHoTro/${b}`), true, b);
  await app.send({ tap: 'PanelHoTro/btnSdt' });
  await app.send({ tap: 'PanelHoTro/btnZalo' });
  let { opened } = await app.send({ state: true });
  assert.deepEqual(opened.slice(-2), ['tel://1900686879', 'https://zalo.me/0912345678']);
  await app.send({ tap: 'PanelHoTro/BtnClose' });
  assert.equal(await app.visible('PanelHoTro'), false);

  await backend.admin('state', { settings: { contacts: { zalo: { status: 0 } } } });
  await call(app, 'PanelHoTro.OpenPanelHoTro');
  await app.idle();
  assert.equal(await app.visible('PanelHoTro'), true);
  assert.equal(await app.visible('PanelHoTro/btnZalo'), false);
  assert.equal(await app.visible('PanelHoTro/btnSdt'), true);
  assert.equal(await app.visible('PanelHoTro/btnMessenger'), true);

  await call(app, 'PanelHoTro.OpenPanelEmail');
  await app.idle();
  assert.equal(await app.text('PanelHoTro/lblEmail'), 'support@matchday.example');
  await app.send({ tap: 'PanelHoTro/BtnEmail' });
  ({ opened } = await app.send({ state: true }));
  assert.equal(opened.at(-1), 'mailto:support@matchday.example');
});
