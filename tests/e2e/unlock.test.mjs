// The paid unlock end to end: the confirmation, the detail, the unlocked row, and the balance on the
// server and on screen lowered by the price exactly once.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startApp, startBackend } from './lib/harness.mjs';

const PRICED = '#7A0303FF';
const UNLOCKED = '#0073AFFF';
const coinOf = async (backend, user) => (await backend.admin(`accounts/${user}`)).coin;

async function logIn(app, user, password) {
  await app.logIn(user, password);
  // The policy panel and the daily gift may come with a first log-in.
  if (await app.visible('PrivacyPolicy')) await app.send({ tap: 'PrivacyPolicy/BtnClose' });
  if (await app.visible('PanelQuaTang')) await app.send({ tap: 'PanelQuaTang/BtnClose' });
}

async function pricedRow(app) {
  const grid = await app.dump('PanelHome/GridTip');
  for (let i = 0; i < grid.children.length; i++) {
    if ((await app.dump(`PanelHome/GridTip/${i}/BgBtnNap`)).color === PRICED) {
      const price = Number((await app.text(`PanelHome/GridTip/${i}/lblTien`)).replaceAll(',', ''));
      return { i, price };
    }
  }
  throw new Error('no priced tip on the home list');
}

test('a priced tip is confirmed, paid once, shown, and the balance follows', async (t) => {
  const backend = await startBackend(t);
  const app = await startApp(t, backend);
  await logIn(app, 'demo', 'demo1234');
  const { i, price } = await pricedRow(app);
  assert.ok(price > 0);
  const before = await coinOf(backend, 'demo');

  await app.send({ tap: `PanelHome/GridTip/${i}/BtnMuaTip` });
  await app.until(async () => app.visible('PanelThongBaoLogin'), 10000, 'the confirmation');
  assert.match(await app.text('PanelThongBaoLogin/lblThongBao'), new RegExp(price.toLocaleString('en-US')));
  // The balance the user holds is under the question, as in the header chip.
  assert.match(await app.text('PanelThongBaoLogin/lblSoDu'), new RegExp(before.toLocaleString('en-US')));
  assert.equal(await app.text('PanelMain/CoinChip/lblCoin'), before.toLocaleString('en-US'));
  assert.equal(await coinOf(backend, 'demo'), before, 'nothing is charged before the confirmation');
  await app.send({ tap: 'PanelThongBaoLogin/BtnMain' });
  await app.until(async () => app.visible('PanelTip'), 10000, 'the detail');
  assert.ok((await app.text('PanelTip/lblPredict')).length > 0);
  assert.equal((await app.dump(`PanelHome/GridTip/${i}/BgBtnNap`)).color, UNLOCKED);
  assert.equal(await coinOf(backend, 'demo'), before - price);
  await app.until(async () => (await app.send({ state: true })).coin === before - price, 10000, 'the balance refresh');
  const after = (before - price).toLocaleString('en-US');
  assert.equal(await app.text('PanelMain/CoinChip/lblCoin'), after);
  assert.ok(await app.visible('Toast'), 'a short message tells the new balance');
  assert.match(await app.text('Toast/lblToast'), new RegExp(after));

  // Again: the server knows it is bought; no confirmation, no charge.
  await app.send({ tap: 'PanelTip/BtnClose' });
  await app.send({ tap: `PanelHome/GridTip/${i}/BtnMuaTip` });
  await app.until(async () => app.visible('PanelTip'), 10000, 'the detail again');
  assert.equal(await app.visible('PanelThongBaoLogin'), false);
  assert.equal(await coinOf(backend, 'demo'), before - price);
});

test('with too few coins the unlock says so and charges nothing', async (t) => {
  const backend = await startBackend(t);
  await backend.admin('state', { accounts: { demo: { coin: 1 } } });
  const app = await startApp(t, backend);
  await logIn(app, 'demo', 'demo1234');
  const { i } = await pricedRow(app);
  const before = await coinOf(backend, 'demo');
  await app.send({ tap: `PanelHome/GridTip/${i}/BtnMuaTip` });
  await app.until(async () => app.visible('PanelThongBaoLogin'), 10000, 'the confirmation');
  await app.send({ tap: 'PanelThongBaoLogin/BtnMain' });
  await app.until(async () => app.visible('PanelPopup'), 10000, 'the notice');
  assert.match(await app.text('PanelPopup/lblThongBao'), /not have enough coins/i);
  assert.equal(await app.visible('PanelThongBaoLogin'), false);
  assert.equal(await app.visible('PanelTip'), false);
  assert.equal((await app.dump(`PanelHome/GridTip/${i}/BgBtnNap`)).color, PRICED);
  assert.equal(await coinOf(backend, 'demo'), before);
});
