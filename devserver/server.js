#!/usr/bin/env node
'use strict';
// Matchday demo backend.
//   node devserver/server.js [--port N] [--chat-port N] [--data DIR] [--host 127.0.0.1]
//                            [--token-ttl SECONDS] [--clock ISO-TIME [--freeze-clock]]
// Prints one JSON line with both addresses to stdout once both servers listen.

const path = require('node:path');
const { createApp } = require('./lib/app');

function usage(msg) {
  if (msg) process.stderr.write(`${msg}\n`);
  process.stderr.write('usage: node server.js [--port N] [--chat-port N] [--data DIR] [--host 127.0.0.1] [--token-ttl SECONDS] [--clock ISO-TIME [--freeze-clock]]\n');
  process.exit(2);
}

function parseArgs(argv) {
  const opts = { port: 8400, chatPort: 3400, dataDir: path.join(__dirname, 'data'), host: '127.0.0.1' };
  for (let i = 0; i < argv.length; i++) {
    const [flag, inline] = argv[i].split(/=(.*)/s, 2);
    const value = () => {
      if (inline !== undefined) return inline;
      if (i + 1 >= argv.length) usage(`${flag} needs a value`);
      return argv[++i];
    };
    const port = () => {
      const n = Number(value());
      if (!Number.isInteger(n) || n < 0 || n > 65535) usage(`${flag} needs a port number`);
      return n;
    };
    switch (flag) {
      case '--port': opts.port = port(); break;
      case '--chat-port': opts.chatPort = port(); break;
      case '--data': opts.dataDir = path.resolve(value()); break;
      case '--host': opts.host = value(); break;
      case '--token-ttl': {
        const n = Number(value());
        if (!(n > 0)) usage('--token-ttl needs a number of seconds');
        opts.tokenTtlSec = n;
        break;
      }
      case '--clock': {
        const v = value();
        if (Number.isNaN(Date.parse(v))) usage('--clock needs an ISO date-time, e.g. 2025-03-01T12:00:00+07:00');
        opts.clock = v;
        break;
      }
      case '--freeze-clock': opts.freezeClock = true; break;
      case '-h': case '--help': usage(); break;
      default: usage(`unknown option ${argv[i]}`);
    }
  }
  if (opts.freezeClock && !opts.clock) usage('--freeze-clock needs --clock');
  if (!['127.0.0.1', 'localhost', '::1'].includes(opts.host)) usage('the demo backend binds to the loopback interface only');
  if (opts.host === 'localhost') opts.host = '127.0.0.1';
  return opts;
}

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  const app = await createApp(opts);
  process.stdout.write(`${JSON.stringify({ rest: app.restUrl, chat: app.chatUrl })}\n`);
  process.stderr.write(`matchday devserver: data in ${opts.dataDir}\n`);
  let stopping = false;
  const stop = (sig) => {
    if (stopping) return;
    stopping = true;
    process.stderr.write(`matchday devserver: ${sig}, stopping\n`);
    const force = setTimeout(() => process.exit(0), 3000);
    force.unref();
    app.close().then(() => process.exit(0), () => process.exit(1));
  };
  process.on('SIGTERM', () => stop('SIGTERM'));
  process.on('SIGINT', () => stop('SIGINT'));
}

main().catch((e) => {
  process.stderr.write(`matchday devserver failed to start: ${e.stack || e}\n`);
  process.exit(1);
});
