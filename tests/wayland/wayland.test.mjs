// The app on a real Wayland compositor, as on a Linux phone: weston without a seat (its headless
// backend, as a compositor with no input devices yet) at a phone's 360 x 720, and weston with a seat
// (its X11 backend on Xvfb: pointer and keyboard, and text-input v1 with weston's on-screen keyboard)
// at 400 x 760. On each, the app logs in against the demo backend and opens every screen of its bar;
// each screen must come up without a notice, draw a picture of its own (screenshots, kept under
// MATCHDAY_WAYLAND_SHOTS when set) and leave the app running on Qt's Wayland platform.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { startApp, startBackend } from '../e2e/lib/harness.mjs';

const shots = process.env.MATCHDAY_WAYLAND_SHOTS;
const missing = ['weston', 'Xvfb'].filter((p) => spawnSync('sh', ['-c', `command -v ${p}`]).status !== 0);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
async function waitFor(check, ms, what) {
  const end = Date.now() + ms;
  while (!check()) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

// Starts a process for the test's lifetime; its output is kept for the failure message.
function own(t, cmd, args, opts = {}) {
  const child = spawn(cmd, args, { stdio: ['ignore', 'pipe', 'pipe', ...(opts.extraStdio ?? [])], ...opts });
  let log = '';
  child.stdout.on('data', (d) => { log += d; });
  child.stderr.on('data', (d) => { log += d; });
  let exited = false;
  child.once('exit', () => { exited = true; });
  t.after(async () => {
    if (!exited) {
      child.kill('SIGTERM');
      await new Promise((r) => child.once('exit', r));
    }
  });
  return { child, log: () => log, exited: () => exited };
}

// A weston of its own: a private runtime folder with its socket. `seat` runs it in a window of a
// private Xvfb server (the X11 backend brings a seat with a pointer and a keyboard).
async function startWeston(t, { seat, width, height }) {
  const runtime = mkdtempSync(join(tmpdir(), 'matchday-wayland-'));
  t.after(() => rmSync(runtime, { recursive: true, force: true }));
  const env = { ...process.env, XDG_RUNTIME_DIR: runtime };
  delete env.WAYLAND_DISPLAY;
  const args = ['--socket=matchday-test', '--idle-time=0', `--width=${width}`, `--height=${height}`];
  if (seat) {
    // -displayfd: Xvfb picks a free display number and writes it to descriptor 3.
    const x = own(t, 'Xvfb', ['-displayfd', '3', '-screen', '0', '1024x900x24', '-nolisten', 'tcp'], { extraStdio: ['pipe'] });
    let number = '';
    x.child.stdio[3].on('data', (d) => { number += d; });
    await waitFor(() => number.includes('\n') || x.exited(), 15000, 'Xvfb');
    assert.ok(!x.exited(), `Xvfb exited:\n${x.log()}`);
    env.DISPLAY = `:${number.trim()}`;
    args.unshift('--backend=x11-backend.so');
  } else {
    delete env.DISPLAY;
    args.unshift('--backend=headless-backend.so');
  }
  const weston = own(t, 'weston', args, { env });
  const socket = join(runtime, 'matchday-test');
  await waitFor(() => existsSync(socket) || weston.exited(), 15000, 'weston\'s socket');
  assert.ok(!weston.exited(), `weston exited:\n${weston.log()}`);
  const info = spawnSync('wayland-info', [], { env: { ...env, WAYLAND_DISPLAY: 'matchday-test' }, encoding: 'utf8' });
  const globals = info.status === 0 ? [...info.stdout.matchAll(/interface: '([^']+)'/g)].map((m) => m[1]) : null;
  return { env: { XDG_RUNTIME_DIR: runtime, WAYLAND_DISPLAY: 'matchday-test', QT_QPA_PLATFORM: 'wayland' }, globals, log: weston.log,
    display: env.DISPLAY };
}

// The pixels of an 8-bit RGB or RGBA PNG (what QImage::save writes), as [width, height, rgba()].
function readPng(file) {
  const data = readFileSync(file);
  assert.equal(data.toString('latin1', 1, 4), 'PNG', `${file} is a PNG`);
  let pos = 8;
  let width = 0; let height = 0; let channels = 0;
  const idat = [];
  while (pos < data.length) {
    const len = data.readUInt32BE(pos);
    const type = data.toString('latin1', pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'bit depth');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels, `colour type ${body[9]}`);
      assert.equal(body[12], 0, 'not interlaced');
    } else if (type === 'IDAT') idat.push(body);
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      line[i] = (line[i] + [0, a, b, (a + b) >> 1, paeth][filter]) & 0xff;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 4; ++k) out[(y * width + x) * 4 + k] = k < channels ? line[x * channels + k] : 255;
    }
    prev = line;
  }
  return { width, height, rgba: out };
}

// How many distinct colours a picture has, and the share of its pixels that differ from another's.
const colours = (img) => new Set(Array.from({ length: img.width * img.height }, (_, i) => img.rgba.readUInt32BE(i * 4))).size;
function differing(a, b) {
  if (a.width !== b.width || a.height !== b.height) return 1;
  let n = 0;
  for (let i = 0; i < a.width * a.height; ++i) if (a.rgba.readUInt32BE(i * 4) !== b.rgba.readUInt32BE(i * 4)) ++n;
  return n / (a.width * a.height);
}

// The first log-in on a device shows the privacy policy, and the daily bonus may come a little
// after the home list: agreed to and closed, as a user would.
async function closeLayers(app) {
  for (const [panel, close] of [['PrivacyPolicy', 'PrivacyPolicy/BtnClose'], ['PanelQuaTang', 'PanelQuaTang/BtnClose']]) {
    await app.send({ run: 300 });
    if (await app.visible(panel)) assert.equal((await app.send({ tap: close })).ok, true, close);
  }
}
async function logIn(app, user, password) {
  await app.logIn(user, password);
  await closeLayers(app);
}

// The bar's screens, and how each shows that its data came.
const bar = [
  { tab: 'BtnHome', panel: 'PanelHome', ready: async (app) => (await app.dump('PanelHome/GridTip')).children.length > 0 },
  { tab: 'BtnToday', panel: 'PanelToday' },
  { tab: 'BtnTips', panel: 'PanelSuperTip' },
  { tab: 'BtnLive', panel: 'PanelLive' },
  { tab: 'BtnChat', panel: 'PanelChat' },
  { tab: 'BtnOption', panel: 'PanelOption', layer: true },
];

const compositors = [
  { name: 'without a seat (headless weston, 360 x 720)', seat: false, width: 360, height: 720 },
  { name: 'with a seat (weston on X11)', seat: true, width: 400, height: 760 },
];

for (const c of compositors) {
  test(`every screen of the bar works on Wayland ${c.name}`, { skip: missing.length ? `not installed: ${missing.join(', ')}` : false, timeout: 240000 }, async (t) => {
    const weston = await startWeston(t, c);
    if (weston.globals) assert.equal(weston.globals.includes('wl_seat'), c.seat, `globals: ${weston.globals}`);
    const backend = await startBackend(t);
    const app = await startApp(t, { ...backend, env: weston.env });
    await logIn(app, 'vip', 'vip12345');
    // The app runs on Qt's Wayland client, not on a fallback platform.
    const maps = readFileSync(`/proc/${app.child.pid}/maps`, 'utf8');
    assert.match(maps, /libQt6WaylandClient\.so/);
    assert.match(maps, /libqwayland-(generic|egl)\.so/);

    const dir = shots ? join(shots, c.seat ? 'seat' : 'headless') : mkdtempSync(join(tmpdir(), 'matchday-wayland-shots-'));
    mkdirSync(dir, { recursive: true });
    const pictures = [];
    for (const { tab, panel, ready, layer } of bar) {
      assert.equal((await app.send({ tap: `PanelMain/${tab}` })).ok, true, tab);
      await app.until(() => app.visible(panel), 15000, `${panel} after ${tab}`);
      await app.idle();
      if (ready) await app.until(() => ready(app), 15000, `${panel}'s data`);
      await app.send({ run: 400 });  // animations and the frame after them
      const s = await app.send({ state: true });
      // The menu is a layer over the screen it was opened on; the others are screens of their own.
      if (!layer) assert.equal(s.screen, panel);
      assert.equal(s.deadEnd, false, `${panel} is a dead end`);
      assert.equal(await app.visible('PanelPopup'), false, `a notice came up on ${panel}`);
      const file = join(dir, `${panel}.png`);
      const a = await app.send({ screenshot: file });
      assert.equal(a.ok, true, `screenshot of ${panel}: ${a.error}`);
      const img = readPng(file);
      // The window fits the compositor's output; the screen draws more than a background.
      assert.ok(img.width <= c.width && img.height <= c.height && img.width >= 320, `${panel}: ${img.width} x ${img.height}`);
      assert.ok(colours(img) > 50, `${panel} looks empty (${colours(img)} colours)`);
      for (const [other, picture] of pictures) {
        assert.ok(differing(img, picture) > 0.05, `${panel} looks the same as ${other}`);
      }
      pictures.push([panel, img]);
    }
    assert.equal(app.child.exitCode, null, `the app exited:\n${app.stderr()}`);
    await app.quit();
    assert.equal(app.child.exitCode, 0, app.stderr());
  });
}

