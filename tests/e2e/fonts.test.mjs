// The app draws with a font configuration of its own (Noto Sans and Noto Color Emoji only): the
// screens must look exactly as with the system's configuration, colour emoji included, and the
// process must draw with nothing but those files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';
import { startApp, startBackend } from './lib/harness.mjs';

// The pixels of an 8-bit, non-interlaced RGB or RGBA PNG (what QImage::save writes) as RGBA rows.
function decodePng(file) {
  const buf = readFileSync(file);
  let at = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), type = buf.toString('latin1', at + 4, at + 8), data = buf.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4);
      assert.equal(data[8], 8, `${file}: bit depth`);
      assert.equal(data[12], 0, `${file}: interlaced`);
      channels = { 2: 3, 6: 4 }[data[9]];
      assert.ok(channels, `${file}: colour type ${data[9]}`);
    } else if (type === 'IDAT') idat.push(data);
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(idat)), stride = width * channels;
  const px = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const add = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      line[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; x++) {
      for (let k = 0; k < 3; k++) px[(y * width + x) * 4 + k] = line[x * channels + k];
      px[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    prev = line;
  }
  return { width, height, px };
}

function differingPixels(a, b) {
  assert.deepEqual([a.width, a.height], [b.width, b.height]);
  let n = 0;
  for (let i = 0; i < a.px.length; i += 4) if (a.px.readUInt32BE(i) !== b.px.readUInt32BE(i)) n++;
  return n;
}

// Pixels of a saturated warm colour (the yellow of a smiling face), which no grey text can give.
function emojiYellow(img) {
  let n = 0;
  for (let i = 0; i < img.px.length; i += 4) {
    const [r, g, b] = img.px.subarray(i, i + 3);
    if (r > 200 && g > 140 && b < 90) n++;
  }
  return n;
}

const fontFiles = (pid) => [...new Set(readFileSync(`/proc/${pid}/maps`, 'utf8').split('\n')
  .map((l) => l.split(/\s+/).slice(5).join(' ')).filter((p) => /\.(ttf|otf|ttc)$/.test(p)))];

// The home list, the log-in form, and the form with a name in Vietnamese and emoji typed in.
async function screens(t, backend, dir, tag, env) {
  const app = await startApp(t, { ...backend, env });
  await app.idle();
  await app.until(async () => (await app.dump('PanelHome/GridTip')).children.length > 0, 15000, 'the home list');
  await app.send({ run: 300 });
  const shot = async (name) => {
    const file = join(dir, `${tag}-${name}.png`);
    assert.equal((await app.send({ screenshot: file })).ok, true);
    return decodePng(file);
  };
  const home = await shot('home');
  assert.equal((await app.send({ tap: 'PanelMain/BtnLogin' })).ok, true);
  await app.until(async () => app.visible('PanelLogin'), 10000, 'the log-in form');
  await app.send({ run: 300 });
  const form = await shot('form');
  assert.equal((await app.send({ type: 'PanelLogin/LoginTenDangNhap', text: 'Trận đấu 😀😀😀' })).ok, true);
  await app.send({ run: 300 });
  const emoji = await shot('emoji');
  const fonts = fontFiles(app.child.pid);
  await app.quit();
  return { home, form, emoji, fonts, log: app.debugLog() };
}

test('the app\'s own fonts draw the home list and a name with emoji as the system\'s fonts do', async (t) => {
  const backend = await startBackend(t);
  const dir = mkdtempSync(join(tmpdir(), 'matchday-fonts-'));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  const own = await screens(t, backend, dir, 'own', {});
  const system = await screens(t, backend, dir, 'system', { MATCHDAY_SYSTEM_FONTS: '1' });

  assert.match(own.log, /Fonts: the app's own font configuration/);
  assert.match(system.log, /Fonts: the system's font configuration/);
  assert.equal(differingPixels(own.home, system.home), 0, 'the home list looks the same');
  assert.equal(differingPixels(own.emoji, system.emoji), 0, 'the typed name looks the same');
  // The emoji are drawn in colour: the typed name brings a smiling face's yellow the form lacked.
  assert.ok(emojiYellow(own.emoji) > emojiYellow(own.form) + 100,
    `colour emoji: ${emojiYellow(own.form)} yellow pixels before, ${emojiYellow(own.emoji)} after`);
  // Only the app's files were drawn with, the emoji font among them.
  assert.ok(own.fonts.length > 0 && own.fonts.every((f) => /\/(NotoSans-[A-Za-z]+|NotoColorEmoji)\.ttf$/.test(f)),
    `fonts mapped: ${own.fonts}`);
  assert.ok(own.fonts.some((f) => f.endsWith('/NotoColorEmoji.ttf')), `fonts mapped: ${own.fonts}`);
});
