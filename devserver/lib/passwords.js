'use strict';
// Password hashing with scrypt and a random salt per account.

const crypto = require('node:crypto');

const PARAMS = { N: 16384, r: 8, p: 1 };
const KEYLEN = 32;

function hashPassword(password) {
  const salt = crypto.randomBytes(16);
  const hash = crypto.scryptSync(String(password), salt, KEYLEN, PARAMS);
  return `scrypt$${PARAMS.N}$${PARAMS.r}$${PARAMS.p}$${salt.toString('base64')}$${hash.toString('base64')}`;
}

function verifyPassword(password, stored) {
  return new Promise((resolve) => {
    const parts = String(stored || '').split('$');
    if (parts.length !== 6 || parts[0] !== 'scrypt') return resolve(false);
    const [, N, r, p, saltB64, hashB64] = parts;
    const expected = Buffer.from(hashB64, 'base64');
    crypto.scrypt(String(password), Buffer.from(saltB64, 'base64'), expected.length,
      { N: +N, r: +r, p: +p }, (err, got) => {
        resolve(!err && got.length === expected.length && crypto.timingSafeEqual(got, expected));
      });
  });
}

module.exports = { hashPassword, verifyPassword };
