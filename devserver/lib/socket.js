'use strict';
// Socket server of the live feed and the chat room. Every connection
// carries the bearer token as the query parameter "token"; the account is
// taken from the token alone, never from ids the client puts in a payload.

const { Server } = require('socket.io');
const { formatLocal, formatUtc } = require('./clock');

const MAX_CHAT = 1000;
const LOG_SIZE = 500;

function permitted(rule, acc) {
  if (!acc) return false;
  if (rule === 'all') return true;
  if (rule === 'vip') return acc.customer_type > 0;
  return false;
}

// Client payloads are JSON texts; a structured value is accepted too but
// noted in the event log.
function readPayload(arg) {
  if (typeof arg === 'string') {
    try {
      const v = JSON.parse(arg);
      return v && typeof v === 'object' ? { value: v, form: 'text' } : { error: 'not a JSON object' };
    } catch (e) {
      return { error: `unreadable JSON text: ${e.message}` };
    }
  }
  if (arg && typeof arg === 'object') return { value: arg, form: 'object' };
  return { error: 'missing argument' };
}

class SocketHub {
  // `restartable` (optional): { makeHttp() -> a new http.Server for the socket port,
  // listen(server) -> Promise of the port } lets the admin API stop and start the listener.
  constructor(app, httpServer, restartable = null) {
    this.app = app;
    this.be = app.backend;
    this.events = [];
    this.restartable = restartable;
    this.listening = true;
    this.stops = 0;
    this.starts = 0;
    this.queue = Promise.resolve();
    this.faultRuns = new Set();
    this.nextFaultId = 900000000;  // ids of pushed fault events, far above stored ones
    this.attach(httpServer);
  }

  // A Socket.IO server on `httpServer`, with every raw connection tracked so that a stop can cut
  // them all at once, as a server process that dies would.
  attach(httpServer) {
    this.httpServer = httpServer;
    const conns = new Set();
    this.conns = conns;
    httpServer.on('connection', (sock) => {
      conns.add(sock);
      sock.once('close', () => conns.delete(sock));
    });
    this.io = new Server(httpServer, {
      path: '/socket.io/',
      serveClient: false,
      allowEIO3: true,
      cors: { origin: true, credentials: true },
      pingInterval: 10000,
      pingTimeout: 8000,
    });
    this.io.use((socket, next) => {
      const token = String(socket.handshake.query.token ?? '');
      const acc = this.be.accountOfToken(token);
      socket.data.accountId = acc ? acc.id : null;
      if (!acc && this.be.settings.socket_invalid_token === 'reject') {
        this.log(socket, 'connect-refused', [], 'invalid token');
        const err = new Error('unauthorized');
        err.data = { message: 'invalid token' };
        return next(err);
      }
      return next();
    });
    this.io.on('connection', (socket) => this.onConnection(socket));
  }

  account(socket) {
    return socket.data.accountId == null ? null : this.be.accountById(socket.data.accountId);
  }

  log(socket, event, args, note) {
    this.events.push({
      at: formatLocal(this.be.clock.now()),
      socket_id: socket.id,
      account_id: socket.data.accountId ?? null,
      event,
      args: args.map((a) => (typeof a === 'function' ? '[ack]' : a)),
      arg_types: args.map((a) => (a === null ? 'null' : Array.isArray(a) ? 'array' : typeof a)),
      note: note ?? null,
    });
    if (this.events.length > LOG_SIZE) this.events.splice(0, this.events.length - LOG_SIZE);
  }

  livePermitted(acc) {
    return permitted(this.be.settings.live_permission, acc);
  }

  chatPermitted(acc) {
    return permitted(this.be.settings.chat_permission, acc) && !acc.chat_blocked;
  }

  // Checks the "customer_id" a client names against its token's account.
  checkCustomer(socket, acc, payload) {
    if (payload.error) return payload.error;
    const claimed = payload.value.customer_id;
    if (claimed != null && Number(claimed) !== acc.id) return `customer_id ${claimed} is not the token's account ${acc.id}`;
    return null;
  }

  onConnection(socket) {
    const acc = this.account(socket);
    this.log(socket, 'connect', [], acc ? `account ${acc.username}` : 'no valid token');
    if (acc) socket.join(`account:${acc.id}`);
    const live = Boolean(acc) && this.livePermitted(acc);
    const chat = Boolean(acc) && this.chatPermitted(acc);
    if (live) socket.join('live');
    if (chat) socket.join('chat');
    // Both screens use the same namespace; each listens to its own answer.
    socket.emit('server-sent-livescore-permission', live);
    socket.emit('server-sent-authenticate', chat);

    socket.on('client-sent-livescore-list', (...args) => {
      const a = this.account(socket);
      const payload = readPayload(args[0]);
      const problem = a ? this.checkCustomer(socket, a, payload) : 'no account';
      this.log(socket, 'client-sent-livescore-list', args, problem ?? (payload.form === 'object' ? 'structured argument' : null));
      if (!a || !this.livePermitted(a)) return;
      socket.emit('server-sent-livescore-list', JSON.stringify(this.be.live));
    });

    socket.on('client-sent-chat-list', (...args) => {
      const a = this.account(socket);
      const payload = readPayload(args[0]);
      const problem = a ? this.checkCustomer(socket, a, payload) : 'no account';
      this.log(socket, 'client-sent-chat-list', args, problem ?? (payload.form === 'object' ? 'structured argument' : null));
      if (!a || !this.chatPermitted(a)) return;
      const list = this.be.recentChat(this.be.settings.chat_list_size).map((m) => this.be.chatMessage(m, a));
      socket.emit('server-sent-chat-list', JSON.stringify(list));
    });

    socket.on('client-sent-chat', (...args) => {
      const ack = typeof args[args.length - 1] === 'function' ? args[args.length - 1] : null;
      const a = this.account(socket);
      const payload = readPayload(args[0]);
      const problem = a ? this.checkCustomer(socket, a, payload) : 'no account';
      this.log(socket, 'client-sent-chat', args, problem ?? (payload.form === 'object' ? 'structured argument' : null));
      const refuse = (reason) => { if (ack) ack(JSON.stringify({ status: false, message: reason })); };
      if (!a || !this.chatPermitted(a)) return refuse('not allowed');
      if (payload.error) return refuse(payload.error);
      const content = payload.value.chat_content;
      if (typeof content !== 'string' || content.length === 0) return refuse('empty message');
      if (content.length > MAX_CHAT) return refuse(`message longer than ${MAX_CHAT} characters`);
      const msg = this.be.addChatMessage({ customer_id: a.id, content });
      this.io.to('chat').emit('server-sent-chat', JSON.stringify(this.be.chatMessage(msg, null)));
      if (ack) ack(JSON.stringify({ status: true, id: msg.id }));
      return undefined;
    });

    socket.on('client-sent-like-chat', (...args) => {
      const a = this.account(socket);
      const payload = readPayload(args[0]);
      const problem = a ? this.checkCustomer(socket, a, payload) : 'no account';
      this.log(socket, 'client-sent-like-chat', args, problem ?? (payload.form === 'object' ? 'structured argument' : null));
      if (!a || !this.chatPermitted(a) || payload.error) return;
      const id = Number.parseInt(String(payload.value.id ?? ''), 10);
      const isLike = String(payload.value.is_like ?? '') === '1';
      const msg = Number.isInteger(id) ? this.be.setLike(a, id, isLike) : null;
      if (!msg) return;
      this.io.to('chat').emit('server-sent-like-chat', JSON.stringify(this.be.chatMessage(msg, null, { likeBy: a })));
    });

    socket.on('disconnect', (reason) => this.log(socket, 'disconnect', [], reason));
  }

  // ---- pushes started by the admin API ---------------------------------

  liveInsert(entry) {
    const id = entry.id ?? this.be.live.reduce((m, e) => Math.max(m, e.id), 0) + 1;
    const now = this.be.clock.now();
    const rec = {
      id, home_team: '', guest_team: '', start_time: formatUtc(now), action_time: formatUtc(now), end_time: formatUtc(now + 105 * 60000),
      score: 0, status: 1, content: '', team_prediction: '', name: '', ...entry, id,
    };
    this.be.live.push(rec);
    this.io.to('live').emit('server-sent-insert-livescore', JSON.stringify(rec));
    return rec;
  }

  liveUpdate(entry) {
    const rec = this.be.live.find((e) => e.id === Number(entry.id));
    if (!rec) return null;
    Object.assign(rec, entry, { id: rec.id });
    this.io.to('live').emit('server-sent-update-livescore', JSON.stringify(rec));
    return rec;
  }

  liveDelete(id) {
    const i = this.be.live.findIndex((e) => e.id === Number(id));
    const removed = i >= 0 ? this.be.live.splice(i, 1)[0] : null;
    this.io.to('live').emit('server-sent-delete-livescore', Number(id));
    return removed;
  }

  chatStaff({ user_id = 1, name = 'Admin Matchday', content }) {
    const msg = this.be.addChatMessage({ user_id: Number(user_id), name: String(name), content: String(content ?? '') });
    this.io.to('chat').emit('server-sent-chat', JSON.stringify(this.be.chatMessage(msg, null)));
    return msg;
  }

  chatCustomer(acc, content) {
    const msg = this.be.addChatMessage({ customer_id: acc.id, content: String(content ?? '') });
    this.io.to('chat').emit('server-sent-chat', JSON.stringify(this.be.chatMessage(msg, null)));
    return msg;
  }

  chatDelete(id) {
    const msg = this.be.chat.messages.find((m) => m.id === Number(id));
    if (msg) {
      msg.deleted = true;
      this.be.save('chat');
    }
    this.io.to('chat').emit('server-sent-delete-chat', Number(id));
    return msg ?? null;
  }

  async chatBlock(acc, blocked) {
    acc.chat_blocked = blocked;
    this.be.save('accounts');
    if (blocked) {
      const room = `account:${acc.id}`;
      this.io.to(room).emit('server-sent-block-customer', JSON.stringify({ customer_id: acc.id }));
      this.io.in(room).socketsLeave('chat');
    }
  }

  // ---- socket faults (admin API): floods and huge texts -----------------

  // Pushes what a misbehaving server would to the chat room ("chat") or the live feed ("live") at
  // once: a flood of `count` messages or live inserts (in batches of 100, `interval_ms` apart), or
  // one message or live insert whose text is `bytes` characters long. Nothing of it is stored: a
  // list asked for later has none of it. Answers how many connections were in the room when it
  // started and how many events went out (a stop of the socket server or a fault reset ends a
  // flood early).
  async fault({ kind, event, count, bytes, interval_ms: intervalMs = 0 }) {
    const room = event === 'chat' ? 'chat' : 'live';
    const reached = this.io.sockets.adapter.rooms.get(room)?.size ?? 0;
    this.app.log(`fault ${kind} on socket ${event}`);
    const run = { stopped: false };
    this.faultRuns.add(run);
    let pushed = 0;
    try {
      if (kind === 'huge') {
        this.pushFault(event, 'x'.repeat(bytes), this.nextFaultId++);
        pushed = 1;
      } else {
        const io = this.io;
        while (pushed < count && !run.stopped && this.io === io && this.listening) {
          const n = Math.min(100, count - pushed);
          for (let i = 0; i < n; i++) {
            pushed += 1;
            this.pushFault(event, `Flood ${pushed} of ${count}`, this.nextFaultId++);
          }
          if (pushed < count) await new Promise((r) => (intervalMs > 0 ? setTimeout(r, intervalMs) : setImmediate(r)));
        }
      }
    } finally {
      this.faultRuns.delete(run);
    }
    return { reached, pushed };
  }

  // Ends the floods under way.
  stopFaults() {
    for (const run of this.faultRuns) run.stopped = true;
  }

  pushFault(event, content, id) {
    const now = this.be.clock.now();
    if (event === 'chat') {
      // Alternately a staff message and a member's message.
      const member = id % 2 === 0 ? this.be.accountByName('thanhbinh') : null;
      const msg = { id, customer_id: member ? member.id : null, user_id: member ? null : 1, name: member ? null : 'Admin Matchday',
        extra_likes: 0, created_at: now, deleted: false, content };
      this.io.to('chat').emit('server-sent-chat', JSON.stringify(this.be.chatMessage(msg, null)));
    } else {
      const rec = { id, home_team: 'Flood United', guest_team: `Storm ${id}`, start_time: formatUtc(now), action_time: formatUtc(now),
        end_time: formatUtc(now + 105 * 60000), score: 0, status: 1, content, team_prediction: 'Flood +0.5', name: 'Flood League' };
      this.io.to('live').emit('server-sent-insert-livescore', JSON.stringify(rec));
    }
  }

  // ---- stopping and starting the listener (admin API) -------------------

  status() {
    return {
      listening: this.listening,
      port: this.app.chatPort ?? null,
      connections: this.listening ? this.io.engine.clientsCount : 0,
      stops: this.stops,
      starts: this.starts,
    };
  }

  // One stop or start at a time, in the order asked.
  serial(fn) {
    const run = this.queue.then(fn);
    this.queue = run.catch(() => {});
    return run;
  }

  // Closes every connection and the listener, as a server process that dies would: the clients see
  // their transport close (no Socket.IO disconnect packet), so they reconnect by themselves, and get
  // refused while the port is not listening.
  async stopNow() {
    if (!this.listening) return 0;
    const io = this.io;
    const conns = [...this.conns];
    const closed = io.engine.clientsCount;
    this.listening = false;
    this.stops += 1;
    const done = new Promise((resolve) => io.close(() => resolve()));
    for (const sock of conns) sock.destroy();
    await done;
    return closed;
  }

  async startNow() {
    if (this.listening) return;
    if (!this.restartable) throw new Error('this socket server cannot be started again');
    const server = this.restartable.makeHttp();
    this.attach(server);
    await this.restartable.listen(server);
    this.listening = true;
    this.starts += 1;
  }

  stop() {
    return this.serial(async () => ({ closed: await this.stopNow() }));
  }

  start() {
    return this.serial(async () => { await this.startNow(); return {}; });
  }

  // Stop, wait `delayMs`, listen again on the same port.
  restart(delayMs = 0) {
    return this.serial(async () => {
      const closed = await this.stopNow();
      if (delayMs > 0) await new Promise((r) => setTimeout(r, delayMs));
      await this.startNow();
      return { closed };
    });
  }

  close() {
    return this.serial(() => this.stopNow());
  }
}

module.exports = { SocketHub, readPayload };
