// Socket.IO throughput and round-trip benchmark: server side, and the reference JS client.
//
//   node socketio_bench.mjs serve                         -> prints "PORT <n>", serves until killed
//   node socketio_bench.mjs client <url> <events> <acks>  -> measures socket.io-client, prints
//                                                            "RESULT {...}"
// socket.io and socket.io-client are loaded from MATCHDAY_NODE_MODULES.
//
// Server events:
//   "bench-stream" '{"count":N}' -> N x "server-sent-update-livescore" with a JSON text argument
//                                   holding a live entry (ids 1..N), then "bench-stream-end"
//   "bench-ack" (x) + ack        -> ack(x)
//   "bench-big" '{"bytes":N,"fragment":F}'
//                                -> one "big-text" event whose text argument is N characters, written
//                                   as one text frame (F = 0) or as a text frame and continuation
//                                   frames of F bytes each, then "bench-big-end"
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';

const modules = process.env.MATCHDAY_NODE_MODULES;
if (!modules) {
  console.error('MATCHDAY_NODE_MODULES is not set');
  process.exit(2);
}
const require = createRequire(import.meta.url);

export function entry(id) {
  return JSON.stringify({
    id, home_team: 'Hà Nội FC', guest_team: 'Hoàng Anh Gia Lai', start_time: '2024-03-01 19:00:00',
    action_time: '2024-03-01 19:45:00', end_time: '2024-03-01 21:45:00', score: id % 4, status: 1,
    content: 'Chấp 0.5/1 @ 1.95', team_prediction: 'Hà Nội FC', name: 'V.League 1',
  });
}

// One unmasked WebSocket frame (a server's): text 0x1, continuation 0x0.
function frame(opcode, fin, payload) {
  let header;
  const first = (fin ? 0x80 : 0) | opcode;
  if (payload.length < 126) {
    header = Buffer.from([first, payload.length]);
  } else if (payload.length < 65536) {
    header = Buffer.from([first, 126, payload.length >> 8, payload.length & 0xff]);
  } else {
    header = Buffer.alloc(10);
    header[0] = first;
    header[1] = 127;
    header.writeBigUInt64BE(BigInt(payload.length), 2);
  }
  return [header, payload];
}

function serve() {
  const { Server } = require(path.join(modules, 'socket.io'));
  const http = createServer();
  const io = new Server(http, { transports: ['websocket'], maxHttpBufferSize: 1e8 });
  io.on('connection', (socket) => {
    socket.on('bench-stream', (text) => {
      const { count } = JSON.parse(text);
      // The whole burst is encoded ahead as WebSocket frames and written to the TCP socket in
      // one go, so that the server outpaces any client and the figures are the client's.
      const frames = [];
      for (let i = 0; i < count; i++) {
        frames.push(...frame(0x1, true, Buffer.from(`42${JSON.stringify(['server-sent-update-livescore', entry(i + 1)])}`)));
      }
      socket.conn.transport.socket._socket.write(Buffer.concat(frames));
      socket.emit('bench-stream-end', JSON.stringify({ count }));
    });
    socket.on('bench-ack', (value, ack) => ack(value));
    socket.on('bench-big', (text) => {
      const { bytes, fragment } = JSON.parse(text);
      const payload = Buffer.from(`42${JSON.stringify(['big-text', 'x'.repeat(bytes)])}`);
      const raw = socket.conn.transport.socket._socket;
      if (!fragment) {
        raw.write(Buffer.concat(frame(0x1, true, payload)));
      } else {
        for (let at = 0; at < payload.length; at += fragment) {
          const end = Math.min(payload.length, at + fragment);
          raw.write(Buffer.concat(frame(at === 0 ? 0x1 : 0x0, end === payload.length, payload.subarray(at, end))));
        }
      }
      socket.emit('bench-big-end', JSON.stringify({ bytes }));
    });
  });
  http.listen(0, '127.0.0.1', () => process.stdout.write(`PORT ${http.address().port}\n`));
  for (const signal of ['SIGTERM', 'SIGINT']) process.on(signal, () => process.exit(0));
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

async function client(url, events, acks) {
  const { io } = require(path.join(modules, 'socket.io-client'));
  const socket = io(url, { transports: ['websocket'], reconnection: false });
  await new Promise((resolve, reject) => {
    socket.once('connect', resolve);
    socket.once('connect_error', reject);
  });

  const stream = (count) => new Promise((resolve) => {
    let received = 0;
    let idSum = 0;
    let first = 0n;
    const cpuStart = process.cpuUsage();
    const onEntry = (text) => {
      const record = JSON.parse(text);
      if (received === 0) first = process.hrtime.bigint();
      idSum += record.id;
      if (++received === count) {
        const last = process.hrtime.bigint();
        const cpu = process.cpuUsage(cpuStart);  // every thread of the process, user and system
        socket.off('server-sent-update-livescore', onEntry);
        resolve({ received, idSum, seconds: Number(last - first) / 1e9, cpuUs: cpu.user + cpu.system });
      }
    };
    socket.on('server-sent-update-livescore', onEntry);
    socket.emit('bench-stream', JSON.stringify({ count }));
  });

  await stream(Math.min(events, 5000));  // warm-up
  const s = await stream(events);

  const rtts = [];
  for (let i = 0; i < acks; i++) {
    const start = process.hrtime.bigint();
    await new Promise((resolve) => socket.emit('bench-ack', `{"n":${i}}`, resolve));
    rtts.push(Number(process.hrtime.bigint() - start) / 1e3);
  }
  rtts.sort((a, b) => a - b);
  socket.close();
  const expectedSum = (events * (events + 1)) / 2;
  process.stdout.write(`RESULT ${JSON.stringify({
    events: s.received, ok: s.idSum === expectedSum, perSecond: s.received / s.seconds,
    cpuUsPerEvent: s.cpuUs / s.received,
    ackP50us: percentile(rtts, 0.5), ackP99us: percentile(rtts, 0.99),
  })}\n`);
}

const [mode, ...rest] = process.argv.slice(2);
if (mode === 'serve') {
  serve();
} else if (mode === 'client') {
  client(rest[0], Number(rest[1]), Number(rest[2])).catch((e) => {
    console.error(e);
    process.exit(1);
  });
} else {
  console.error('usage: socketio_bench.mjs serve | client <url> <events> <acks>');
  process.exit(2);
}
