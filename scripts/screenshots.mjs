// Takes the pictures in docs/screenshots: every screen, dialog and overlay of the app, in English and
// Vietnamese, at a phone's 400 x 760, against the demo backend. Needs a built app (build/app/matchday)
// and, so that the keystore works as on a user's desktop, a session bus with an unlocked keyring:
//
//   dbus-run-session -- bash -c 'source scripts/test-profile.sh && node scripts/screenshots.mjs [OUT_DIR] [--only NAME_PART] [--scheme light|dark]'
//
// --scheme chooses the palette on the settings screen first (without it: as the system, which here,
// without a desktop portal, is the dark one).
import { mkdirSync, readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { scope, startApp, startBackend } from '../tests/e2e/lib/harness.mjs';

const root = new URL('..', import.meta.url).pathname;
const args = process.argv.slice(2);
const onlyAt = args.indexOf('--only');
const only = onlyAt >= 0 ? args.splice(onlyAt, 2)[1] : null;
const schemeAt = args.indexOf('--scheme');
const scheme = schemeAt >= 0 ? args.splice(schemeAt, 2)[1] : null;
const out = args[0] ?? join(root, 'docs/screenshots');

const PRICED = '#7A0303FF';

const s = scope();
let total = 0;
async function main() {
  mkdirSync(out, { recursive: true });
  if (!only) for (const f of readdirSync(out)) if (f.endsWith('.png')) rmSync(join(out, f));
  for (const lang of ['en', 'vi']) await tour(lang);
  console.log(`${total} pictures in ${out}`);
}

async function tour(lang) {
  let count = 0;
  const backend = await startBackend(s);
  const app = await startApp(s, backend);
  const ok = async (cmd) => {
    const a = await app.send(cmd);
    if (!a.ok) throw new Error(`${JSON.stringify(cmd)}: ${a.error}`);
    return a;
  };
  const settle = async (ms = 400) => { await app.idle(); await ok({ run: ms }); };
  const shot = async (name) => {
    const file = `${String(++count).padStart(2, '0')}_${name}_${lang}.png`;
    if (only && !file.includes(only)) return;
    ++total;
    await ok({ run: 350 });  // let animations end
    await ok({ screenshot: join(out, file) });
  };
  const until = (path) => app.until(async () => app.visible(path), 10000, path);
  const language = async () => {
    if (lang === 'vi') await ok({ call: 'PanelSetting.TiengViet' });
  };

  // A guest.
  await app.idle();
  if (scheme) await ok({ call: 'PanelSetting.SetColorScheme', args: [scheme === 'light' ? 1 : 2] });
  await language();
  await ok({ call: 'PanelLogin.GetTipHome' });
  await settle();
  await shot('home_guest');
  await ok({ key: 'back' });
  await settle(200);
  await shot('quit_prompt');
  await ok({ key: 'escape' });
  await ok({ tap: 'PanelMain/BtnTips' });
  await settle(200);
  await shot('login_prompt');
  await ok({ key: 'escape' });
  await ok({ tap: 'PanelMain/BtnOption' });
  await settle();
  await shot('menu_guest');
  await ok({ call: 'PanelOption.CloseMenu' });
  await ok({ tap: 'PanelMain/BtnToday' });
  await settle();
  await shot('today_guest');

  // Log-in and registration.
  await ok({ tap: 'PanelMain/BtnLogin' });
  await settle();
  await shot('login');
  await ok({ call: 'PanelLogin.ClickDangKy' });
  await settle();
  await shot('register');
  await ok({ call: 'PanelLogin.ShowPolicy' });
  await settle();
  await shot('policy');
  await ok({ tap: 'PrivacyPolicy/BtnClose' });
  await ok({ call: 'PanelLogin.ClickQuayLaiDangNhap' });
  await ok({ type: 'PanelLogin/LoginTenDangNhap', text: 'demo' });
  await ok({ type: 'PanelLogin/LoginMatKhau', text: 'wrong-password' });
  await ok({ tap: 'PanelLogin/BtnDangNhap' });
  await until('PanelPopup');
  await settle();
  await shot('login_refused');
  await ok({ key: 'escape' });

  // The demo account, whose first log-in of the day brings the daily bonus.
  await ok({ type: 'PanelLogin/LoginMatKhau', text: 'demo1234' });
  await ok({ tap: 'PanelLogin/BtnDangNhap' });
  await app.until(async () => (await app.send({ state: true })).IsLogin, 15000, 'the log-in');
  await settle();
  if (await app.visible('PrivacyPolicy')) await ok({ tap: 'PrivacyPolicy/BtnClose' });
  if (await app.visible('PanelQuaTang')) {
    await shot('daily_bonus');
    await ok({ tap: 'PanelQuaTang/BtnClose' });
  }
  await settle();
  await shot('home');

  // Unlocking a priced tip: the confirmation with the balance, the detail, the message after it.
  const grid = await app.dump('PanelHome/GridTip');
  let priced = -1;
  for (let i = 0; i < grid.children.length && priced < 0; i++)
    if ((await app.dump(`PanelHome/GridTip/${i}/BgBtnNap`)).color === PRICED) priced = i;
  if (priced >= 0) {
    await ok({ tap: `PanelHome/GridTip/${priced}/BtnMuaTip` });
    await until('PanelThongBaoLogin');
    await settle();
    await shot('unlock_confirm');
    await ok({ tap: 'PanelThongBaoLogin/BtnMain' });
    await until('PanelTip');
    await app.until(async () => app.visible('Toast'), 10000, 'the balance message');
    await shot('tip_detail');
    await ok({ tap: 'PanelTip/BtnClose' });
    await shot('balance_message');
    await app.until(async () => !(await app.visible('Toast')), 10000, 'the message to go');
  }

  // The tab screens.
  await ok({ tap: 'PanelMain/BtnToday' });
  await settle();
  await shot('today');
  await ok({ call: 'PanelMain.OnTodayClick2' });
  await settle();
  await shot('today_by_time');
  await ok({ tap: 'PanelMain/BtnTips' });
  await settle();
  await shot('super_tips');
  await ok({ tap: 'PanelMain/BtnLive' });
  await settle(1200);
  await shot('live_not_vip');  // the live feed is for VIP members
  await ok({ key: 'escape' });
  await ok({ tap: 'PanelMain/BtnChat' });
  await settle(2500);  // the room's list first: a message sent before it arrives goes back into the input
  await ok({ type: 'PanelChat/input', text: 'Chào cả nhà ⚽🔥 good luck 👍🏽' });
  await ok({ key: 'return' });
  await settle(800);
  await shot('chat');

  // The account menu and the screens behind it.
  await ok({ tap: 'PanelMain/BtnOption' });
  await settle();
  await shot('menu');
  await ok({ call: 'PanelOption.ClickProfile' });
  await settle();
  await shot('profile');
  await ok({ call: 'PanelProfile.Edit' });
  await settle();
  await shot('profile_edit');
  await ok({ key: 'escape' });
  await settle();
  await ok({ tap: 'PanelMain/BtnOption' });
  await settle();
  await ok({ call: 'PanelOption.ClickLichSu' });
  await settle();
  await shot('coin_history');
  await ok({ call: 'PanelLichSu.ClickXemIAP' });
  await settle();
  await shot('payment_history');
  await ok({ key: 'escape' });
  await ok({ tap: 'PanelMain/BtnOption' });
  await settle();
  await ok({ call: 'PanelOption.ClickFAQ' });
  await settle();
  await shot('faq');
  await ok({ tap: 'PanelFAQ/BtnHoTro' });
  await settle();
  await shot('support');
  await ok({ key: 'escape' });
  await ok({ key: 'escape' });
  await settle();
  await ok({ tap: 'PanelMain/BtnOption' });
  await settle();
  await ok({ call: 'PanelOption.ClickFeedback' });
  await settle();
  await shot('feedback');
  await ok({ key: 'escape' });
  await settle();
  await ok({ tap: 'PanelMain/BtnOption' });
  await settle();
  await ok({ call: 'PanelOption.ClickSetting' });
  await settle();
  await shot('settings');
  await ok({ key: 'escape' });
  await settle();

  // The loading overlay, held up by a slow answer.
  await backend.admin('fault', { path: 'api/match/tiplimit', kind: 'slow', delay_ms: 2500 });
  await ok({ tap: 'PanelMain/BtnHome' });
  await ok({ run: 500 });
  await shot('loading');
  await settle();

  // A VIP member: the live feed and the menu with the VIP expiry.
  await ok({ call: 'PanelOption.OnClickLogOut' });
  await settle();
  await ok({ type: 'PanelLogin/LoginTenDangNhap', text: 'vip' });
  await ok({ type: 'PanelLogin/LoginMatKhau', text: 'vip12345' });
  await ok({ key: 'return' });
  await app.until(async () => (await app.send({ state: true })).IsLogin, 15000, 'the VIP log-in');
  await settle();
  for (const layer of ['PrivacyPolicy', 'PanelQuaTang']) if (await app.visible(layer)) await ok({ key: 'escape' });
  await ok({ tap: 'PanelMain/BtnLive' });
  await settle(1500);
  await shot('live');
  await ok({ tap: 'PanelMain/BtnOption' });
  await settle();
  await shot('menu_vip');
  // After the pictures the software-centre entry names, so that their numbers stay.
  await ok({ call: 'PanelOption.ClickAbout' });
  await settle();
  await shot('about');
  await ok({ key: 'escape' });
  await settle();

  // The desktop social log-in asks for a token.
  await ok({ call: 'PanelOption.OnClickLogOut' });
  await settle();
  await ok({ tap: 'PanelLogin/BtnLoginFacebook' });
  await ok({ run: 300 });
  await shot('social_prompt');
  await app.quit();
}

main().then(() => s.close(), async (e) => { console.error(e); await s.close(); process.exit(1); });
