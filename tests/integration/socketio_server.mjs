// Socket.IO 4 peer for the client's integration tests.
//
//   node socketio_server.mjs [--port N] [--ping-interval MS] [--ping-timeout MS]
//                            [--tls-cert FILE --tls-key FILE]
//                            [--screen live|chat [--peer list|silent|unlisted|big-list]
//                             [--list-bytes N] [--report]]
//
// socket.io is loaded from the directory named by MATCHDAY_NODE_MODULES. Prints "PORT <n>" on
// stdout once it listens (port 0 picks a free one). Events, all with one text argument holding
// JSON unless said otherwise:
//   on connect          -> "server-sent-welcome" {"token": handshake token, "connection": n}
//   "echo" (x)          -> "echo-reply" {"type": typeof x, "value": x}
//   "ask" (x) + ack     -> ack({"answer": x}, 7)
//   "please-ask" (x)    -> "server-question" (x) with an ack; the answer comes back as
//                          "server-got-ack" JSON.stringify(answer args)
//   "kick-me"           -> socket.disconnect(true)
//   "please-send-big" (n) -> "big-text" with a text of n characters, then "after-big" (n as text)
//   "please-send-fragmented" (n) -> the same "big-text" as a text frame and continuation frames
//                          of 32 KiB each, then "after-big"
//
// With --screen it also plays the server of one of the app's real-time screens (its permission
// answer, list request and list events) as --peer says:
//   list      grants on connect and answers each list request with a list of one entry (default)
//   silent    never answers the permission
//   unlisted  grants, and never sends the list it is asked for
//   big-list  grants, and answers the list request with a list of one entry whose text is
//             --list-bytes characters long (default 1,500,000)
// --report prints "CONNECTION <n>" and "LIST-REQUEST <n>" lines as they happen.
import { createServer as createHttpServer } from 'node:http';
import { createServer as createHttpsServer } from 'node:https';
import { fstatSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};

const modules = process.env.MATCHDAY_NODE_MODULES;
if (!modules) {
  console.error('MATCHDAY_NODE_MODULES is not set');
  process.exit(2);
}
const require = createRequire(import.meta.url);
const { Server } = require(path.join(modules, 'socket.io'));

const cert = option('--tls-cert');
const key = option('--tls-key');
const http = cert && key
  ? createHttpsServer({ cert: readFileSync(cert), key: readFileSync(key) })
  : createHttpServer();

const io = new Server(http, {
  transports: ['websocket'],
  pingInterval: Number(option('--ping-interval', 25000)),
  pingTimeout: Number(option('--ping-timeout', 20000)),
});

const screens = {
  live: {
    permission: 'server-sent-livescore-permission', request: 'client-sent-livescore-list', list: 'server-sent-livescore-list',
    entry: (text) => ({ id: 1, home_team: 'Peer Home', guest_team: 'Peer Away', action_time: '2030-01-01T12:00:00Z', score: 0,
      status: 1, content: text, team_prediction: 'Home', name: 'Peer League' }),
  },
  chat: {
    permission: 'server-sent-authenticate', request: 'client-sent-chat-list', list: 'server-sent-chat-list',
    entry: (text) => ({ id: 1, customer_id: 7, content: text, like_count: 0, created_at: '2030-01-01T12:00:00Z', username: 'peer' }),
  },
};
const screen = screens[option('--screen', '')];
const peer = option('--peer', 'list');
const listBytes = Number(option('--list-bytes', 1500000));
const report = args.includes('--report');
let listRequests = 0;

function playScreen(socket) {
  if (peer === 'silent') return;
  socket.emit(screen.permission, true);
  socket.on(screen.request, () => {
    listRequests += 1;
    if (report) process.stdout.write(`LIST-REQUEST ${listRequests}\n`);
    if (peer === 'unlisted') return;
    const text = peer === 'big-list' ? 'x'.repeat(listBytes) : 'Hello from the peer';
    socket.emit(screen.list, JSON.stringify([screen.entry(text)]));
  });
}

let connections = 0;
io.on('connection', (socket) => {
  connections += 1;
  if (report) process.stdout.write(`CONNECTION ${connections}\n`);
  if (screen) playScreen(socket);
  socket.emit('server-sent-welcome', JSON.stringify({
    token: socket.handshake.query.token ?? null,
    connection: connections,
  }));
  socket.on('echo', (value) => {
    socket.emit('echo-reply', JSON.stringify({ type: typeof value, value }));
  });
  socket.on('ask', (value, ack) => {
    if (typeof ack === 'function') ack(JSON.stringify({ answer: value }), 7);
  });
  socket.on('please-ask', (value) => {
    socket.emit('server-question', value, (...answer) => {
      socket.emit('server-got-ack', JSON.stringify(answer));
    });
  });
  socket.on('kick-me', () => socket.disconnect(true));
  socket.on('please-send-big', (n) => {
    socket.emit('big-text', 'x'.repeat(Number(n)));
    socket.emit('after-big', String(n));
  });
  socket.on('please-send-fragmented', (n) => {
    const payload = Buffer.from(`42${JSON.stringify(['big-text', 'x'.repeat(Number(n))])}`);
    const raw = socket.conn.transport.socket._socket;
    const step = 32 * 1024;
    for (let at = 0; at < payload.length; at += step) {
      const part = payload.subarray(at, Math.min(payload.length, at + step));
      const first = (at + step >= payload.length ? 0x80 : 0) | (at === 0 ? 0x1 : 0x0);  // FIN, text or continuation
      const header = part.length < 126 ? Buffer.from([first, part.length]) : Buffer.from([first, 126, part.length >> 8, part.length & 0xff]);
      raw.write(Buffer.concat([header, part]));
    }
    socket.emit('after-big', String(n));
  });
});

http.listen(Number(option('--port', 0)), '127.0.0.1', () => {
  process.stdout.write(`PORT ${http.address().port}\n`);
});

for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => process.exit(0));
// Started by a test with a pipe as its input: the end of the input means the test is gone.
if (fstatSync(0).isFIFO()) {
  process.stdin.on('end', () => process.exit(0));
  process.stdin.resume();
}
