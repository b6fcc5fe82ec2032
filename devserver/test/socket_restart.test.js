'use strict';
// The admin control of the socket server: stop, start and restart on the same port, as a server
// process that dies and comes back would look to its clients.
const { describe, it, before, after, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { startServer } = require('../tools/testserver');

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(check, ms = 5000, what = 'condition') {
  const end = Date.now() + ms;
  for (;;) {
    const v = await check();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await pause(20);
  }
}

// A client that reconnects by itself (as the app's does) and records what happens to it.
function client(s, token, { reconnection = true } = {}) {
  const sock = io(s.chatOrigin, {
    path: '/socket.io/', transports: ['websocket'], query: { token }, forceNew: true,
    reconnection, reconnectionDelay: 50, reconnectionDelayMax: 100, randomizationFactor: 0,
  });
  sock.log = [];
  sock.on('connect', () => sock.log.push('connect'));
  sock.on('disconnect', (reason) => sock.log.push(`disconnect:${reason}`));
  sock.on('connect_error', (e) => sock.log.push(`connect_error:${e.message}`));
  sock.on('server-sent-authenticate', (ok) => sock.log.push(`authenticate:${ok}`));
  return sock;
}

const count = (sock, entry) => sock.log.filter((e) => e === entry).length;

describe('socket server stop, start and restart', () => {
  let s;
  let demo;
  const open = [];
  const conn = (...a) => { const c = client(s, ...a); open.push(c); return c; };

  before(async () => {
    s = await startServer();
    demo = await s.login('demo', 'demo1234');
  });
  afterEach(() => { while (open.length) open.pop().close(); });
  after(() => s.stop());

  it('a restart cuts every connection; clients come back by themselves on the same port', async () => {
    const a = conn(demo.token);
    const b = conn(demo.token);
    await until(() => count(a, 'authenticate:true') === 1 && count(b, 'authenticate:true') === 1, 5000, 'both clients');
    const before = await s.admin('GET', 'socket');
    assert.equal(before.listening, true);
    assert.equal(before.connections, 2);

    const answer = await s.admin('POST', 'socket', { action: 'restart' });
    assert.equal(answer.ok, true);
    assert.equal(answer.closed, 2);
    assert.equal(answer.listening, true);
    assert.equal(answer.port, Number(new URL(s.chat).port), 'the same port');
    assert.equal(answer.stops, before.stops + 1);
    assert.equal(answer.starts, before.starts + 1);

    for (const c of [a, b]) {
      await until(() => count(c, 'authenticate:true') === 2, 5000, 'the permission again');
      const drop = c.log.find((e) => e.startsWith('disconnect:'));
      // Not a deliberate kick, which a client would not recover from by itself.
      assert.match(drop, /^disconnect:transport (close|error)$/, c.log.join(' '));
    }
    // The new server works as the old one did.
    const ack = await new Promise((resolve) => a.emit('client-sent-chat', '{"customer_id":42,"chat_content":"after the restart"}', resolve));
    assert.equal(JSON.parse(ack).status, true);
    const { events } = await s.admin('GET', 'socket-events');
    assert.ok(events.some((e) => e.event === 'disconnect' && e.note === 'server shutting down'), 'the old connections are logged as closed');
    assert.ok(events.some((e) => e.event === 'client-sent-chat' && String(e.args[0]).includes('after the restart')), 'the log goes on');
  });

  it('while stopped nobody can connect; REST and the admin pushes go on; start brings the clients back', async () => {
    const a = conn(demo.token);
    await until(() => count(a, 'authenticate:true') === 1, 5000, 'the client');
    const stopped = await s.admin('POST', 'socket', { action: 'stop' });
    assert.equal(stopped.listening, false);
    assert.equal(stopped.closed, 1);
    assert.equal(stopped.connections, 0);
    assert.equal((await s.admin('POST', 'socket', { action: 'stop' })).closed, 0, 'a second stop does nothing');

    const late = conn(demo.token, { reconnection: false });
    await until(() => late.log.some((e) => e.startsWith('connect_error')), 5000, 'the refusal');
    await until(() => a.log.some((e) => e.startsWith('connect_error')), 5000, 'failed reconnection attempts');
    assert.equal(count(a, 'authenticate:true'), 1);

    assert.equal((await s.get('api/match/tiplimit')).json.status_code, '00', 'REST keeps answering');
    const staff = await s.admin('POST', 'chat', { action: 'staff', content: 'said while the socket server is down' });
    assert.ok(staff.message.id > 0, 'stored even though nobody is connected');

    const started = await s.admin('POST', 'socket', { action: 'start' });
    assert.equal(started.listening, true);
    assert.equal((await s.admin('POST', 'socket', { action: 'start' })).listening, true, 'a second start does nothing');
    await until(() => count(a, 'authenticate:true') === 2, 5000, 'the reconnection');
    a.emit('client-sent-chat-list', '{"customer_id":42}');
    const [text] = await new Promise((resolve) => a.once('server-sent-chat-list', (...args) => resolve(args)));
    assert.ok(JSON.parse(text).some((m) => m.id === staff.message.id), 'the list holds what was said meanwhile');
  });

  it('a restart with a delay answers once the port listens again, and refuses connections meanwhile', async () => {
    const a = conn(demo.token);
    await until(() => count(a, 'authenticate:true') === 1, 5000, 'the client');
    const t0 = Date.now();
    const pending = s.admin('POST', 'socket', { action: 'restart', delay_ms: 600 });
    await until(async () => !(await s.admin('GET', 'socket')).listening, 2000, 'the stop');
    const probe = conn(demo.token, { reconnection: false });
    await until(() => probe.log.some((e) => e.startsWith('connect_error')), 2000, 'a refusal during the delay');
    const answer = await pending;
    assert.ok(Date.now() - t0 >= 600, `answered after ${Date.now() - t0} ms`);
    assert.equal(answer.listening, true);
    await until(() => count(a, 'authenticate:true') === 2, 5000, 'the reconnection');
  });

  it('refuses unknown actions and bad delays', async () => {
    for (const body of [{}, { action: 'reboot' }, { action: 'restart', delay_ms: -1 }, { action: 'restart', delay_ms: 'soon' }]) {
      const res = await fetch(`${s.rest}__admin/socket`, { method: 'POST', body: JSON.stringify(body) });
      assert.equal(res.status, 400, JSON.stringify(body));
    }
    assert.equal((await s.admin('GET', 'socket')).listening, true);
  });

  it('the server still stops cleanly on SIGTERM with its socket server stopped', async () => {
    const other = await startServer();
    await other.admin('POST', 'socket', { action: 'stop' });
    const { code } = await other.stop();
    assert.equal(code, 0);
  });
});
