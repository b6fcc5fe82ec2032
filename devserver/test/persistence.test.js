'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { io } = require('socket.io-client');
const { startServer, tempDir } = require('../tools/testserver');

const LINE = /^\{"rest":"http:\/\/127\.0\.0\.1:(\d+)\/","chat":"http:\/\/127\.0\.0\.1:(\d+)\/socket\.io\/"\}$/;

function sendChat(s, token, text) {
  return new Promise((resolve, reject) => {
    const sock = io(s.chatOrigin, { path: '/socket.io/', transports: ['websocket'], query: { token }, reconnection: false });
    sock.on('connect_error', reject);
    sock.on('server-sent-authenticate', () => {
      sock.emit('client-sent-chat', JSON.stringify({ customer_id: 42, chat_content: text }), (ack) => {
        sock.close();
        resolve(JSON.parse(ack));
      });
    });
  });
}

describe('server process', () => {
  it('prints exactly one line with both addresses and stops cleanly on SIGTERM and SIGINT', async () => {
    for (const signal of ['SIGTERM', 'SIGINT']) {
      const s = await startServer();
      const m = LINE.exec(s.firstLine);
      assert.ok(m, s.firstLine);
      assert.notEqual(m[1], m[2]);
      assert.equal((await s.get('api/match/tiplimit')).http, 200);
      const { code } = await s.stop(signal);
      assert.equal(code, 0, `${signal}: ${s.stderr}`);
      assert.deepEqual(s.stdout.split('\n').filter(Boolean), [s.firstLine]);
    }
  });

  it('refuses addresses other than loopback and unknown options', () => {
    for (const args of [['--host', '0.0.0.0'], ['--bogus'], ['--port', 'x']]) {
      const dir = tempDir();
      const r = spawnSync(process.execPath, [path.join(__dirname, '..', 'server.js'), ...args, '--data', dir], { encoding: 'utf8' });
      fs.rmSync(dir, { recursive: true, force: true });
      assert.equal(r.status, 2, args.join(' '));
      assert.equal(r.stdout, '');
    }
  });

  it('keeps accounts, balances, purchases, history, tokens, chat and feedback across a restart', async () => {
    const dir = tempDir();
    const a = await startServer({ dataDir: dir });
    const demo = await a.login('demo', 'demo1234');
    assert.equal((await a.get('api/user/payformatch/1002', { token: demo.token })).json.status_code, '00');
    const reg = await a.call('POST', 'api/user/postregister', { form: { username: 'keeper', password: 'keeper12',
      re_password: 'keeper12', email: 'keeper@example.com', device_id: 'd', is_global: '1', opera_system: '1' } });
    assert.equal(reg.json.status_code, '00');
    const fb = await a.call('POST', 'api/user/feedback/postfeedback', { token: demo.token,
      form: { email: 'demo@matchday.example', contents: 'Please add more V.League tips' } });
    assert.equal(fb.json.status_code, '00');
    const ack = await sendChat(a, demo.token, 'still here after a restart?');
    assert.equal(ack.status, true);
    const coinBefore = await a.coinOf('demo');
    const historyBefore = (await a.admin('GET', 'accounts/demo')).history;
    await a.admin('POST', 'state', { settings: { version: '2.0.0' } });
    assert.equal((await a.stop()).code, 0);
    fs.writeFileSync(path.join(dir, 'accounts.json.999.1.tmp'), '{"half": ');

    const b = await startServer({ dataDir: dir });
    try {
      assert.equal(await b.coinOf('demo'), coinBefore);
      assert.deepEqual((await b.admin('GET', 'accounts/demo')).history, historyBefore);
      assert.equal((await b.get('api/user/profile', { token: demo.token })).json.data.id, 42, 'token survives');
      assert.equal((await b.get('api/match/gettip/1002', { token: demo.token })).json.status_code, '00');
      assert.equal((await b.login('keeper', 'keeper12')).id, reg.json.data.id);
      const stored = (await b.admin('GET', 'feedback')).feedback;
      assert.equal(stored.length, 1);
      assert.equal(stored[0].username, 'demo');
      assert.equal(stored[0].contents, 'Please add more V.League tips');
      assert.equal((await b.get('api/app/getversion/?opera_system=1')).json.data.version, '2.0.0');
      const relog = await b.login('demo', 'demo1234');
      assert.equal(relog.donate_coin, 0, 'the gift of today was already given before the restart');
      const messages = JSON.parse(fs.readFileSync(path.join(dir, 'chat.json'), 'utf8')).messages;
      assert.ok(messages.some((m) => m.content === 'still here after a restart?' && m.customer_id === 42));
      assert.deepEqual(fs.readdirSync(dir).filter((n) => n.endsWith('.tmp')), []);
    } finally {
      await b.stop();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  it('writes every change to disk before answering', async () => {
    const s = await startServer();
    try {
      const { token } = await s.login('demo', 'demo1234');
      const before = JSON.parse(fs.readFileSync(path.join(s.dataDir, 'accounts.json'), 'utf8')).find((x) => x.id === 42).coin;
      await s.get('api/user/payformatch/1011', { token });
      const accounts = JSON.parse(fs.readFileSync(path.join(s.dataDir, 'accounts.json'), 'utf8'));
      const purchases = JSON.parse(fs.readFileSync(path.join(s.dataDir, 'purchases.json'), 'utf8'));
      assert.equal(accounts.find((x) => x.id === 42).coin, before - 5000);
      assert.ok(purchases.some((p) => p.account_id === 42 && p.tip_id === 1011));
    } finally {
      await s.stop();
    }
  });
});
