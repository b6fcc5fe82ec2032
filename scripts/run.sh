#!/usr/bin/env bash
# Builds the app, starts the local demo backend and runs the app against it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"
bash "$root/scripts/setup.sh"

log="$(mktemp)"
node "$root/devserver/server.js" --port "${MATCHDAY_REST_PORT:-8400}" --chat-port "${MATCHDAY_CHAT_PORT:-3400}" \
  --data "${MATCHDAY_DATA:-$root/devserver/data}" >"$log" 2>"$log.err" &
backend=$!
trap 'kill "$backend" 2>/dev/null || true; rm -f "$log" "$log.err"' EXIT
for _ in $(seq 100); do [[ -s "$log" ]] && break; kill -0 "$backend" 2>/dev/null || { cat "$log.err"; exit 1; }; sleep 0.1; done
addresses="$(head -n1 "$log")"
rest="$(node -e 'console.log(JSON.parse(process.argv[1]).rest)' "$addresses")"
chat="$(node -e 'console.log(JSON.parse(process.argv[1]).chat)' "$addresses")"
echo "demo backend: $rest (socket $chat); try demo / demo1234 or vip / vip12345"
"$build/app/matchday" --url "$rest" --chat-url "$chat" "$@"
