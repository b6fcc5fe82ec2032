'use strict';
// Small PNG images drawn at start-up (super-tip icons, avatars).

const zlib = require('node:zlib');

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(buf) {
  let c = 0xffffffff;
  for (let i = 0; i < buf.length; i++) c = CRC_TABLE[(c ^ buf[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const td = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(td));
  return Buffer.concat([len, td, crc]);
}

// pixel(x, y) -> [r, g, b, a]
function encodePng(width, height, pixel) {
  const raw = Buffer.alloc((width * 4 + 1) * height);
  let o = 0;
  for (let y = 0; y < height; y++) {
    raw[o++] = 0; // filter: none
    for (let x = 0; x < width; x++) {
      const [r, g, b, a] = pixel(x, y);
      raw[o++] = r; raw[o++] = g; raw[o++] = b; raw[o++] = a;
    }
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(width, 0);
  ihdr.writeUInt32BE(height, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 6; // RGBA
  ihdr[10] = 0; ihdr[11] = 0; ihdr[12] = 0;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

function hexColor(hex) {
  const h = hex.replace('#', '');
  return [parseInt(h.slice(0, 2), 16), parseInt(h.slice(2, 4), 16), parseInt(h.slice(4, 6), 16)];
}

// A round badge on a transparent background with a lighter ring.
function badge(size, fg, bg = '#ffffff') {
  const [r, g, b] = hexColor(fg);
  const [r2, g2, b2] = hexColor(bg);
  const c = (size - 1) / 2;
  return encodePng(size, size, (x, y) => {
    const d = Math.hypot(x - c, y - c) / (size / 2);
    if (d > 1) return [0, 0, 0, 0];
    if (d > 0.82) return [r2, g2, b2, 255];
    const shade = 1 - 0.35 * d;
    return [Math.round(r * shade), Math.round(g * shade), Math.round(b * shade), 255];
  });
}

// A banner with a diagonal two-colour gradient and a light stripe.
function banner(width, height, from, to) {
  const a = hexColor(from);
  const b = hexColor(to);
  return encodePng(width, height, (x, y) => {
    const k = (x / width + y / height) / 2;
    const stripe = Math.abs(y - height / 2) < height / 12 ? 40 : 0;
    return [0, 1, 2].map((i) => Math.min(255, Math.round(a[i] + (b[i] - a[i]) * k) + stripe)).concat(255);
  });
}

function readPngSize(buf) {
  if (buf.length < 24 || buf.readUInt32BE(12) !== 0x49484452) return null;
  return { width: buf.readUInt32BE(16), height: buf.readUInt32BE(20) };
}

// Images served under /images/.
function buildImages() {
  return new Map([
    ['images/supertip/gold.png', badge(64, '#F9A825', '#FFF59D')],
    ['images/supertip/fire.png', badge(96, '#E53935', '#FFCDD2')],
    ['images/supertip/banner.png', banner(200, 120, '#0D47A1', '#26C6DA')],
    ['images/supertip/star.png', badge(48, '#7B1FA2', '#E1BEE7')],
    ['images/supertip/tiny.png', badge(8, '#9E9E9E')],
    ['images/avatar/default.png', badge(128, '#607D8B', '#CFD8DC')],
    ['images/avatar/demo.png', badge(128, '#FF8800', '#FFE0B2')],
    ['images/avatar/vip.png', badge(128, '#1E88E5', '#BBDEFB')],
  ]);
}

module.exports = { encodePng, buildImages, readPngSize, crc32 };
