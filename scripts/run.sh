#!/usr/bin/env bash
# Builds the app (only the app: scripts/test.sh builds the rest), starts the local demo backend and
# runs the app against it. When the app quits, everything this script started stops with it: the
# demo backend, and the session bus it started when there was none (a desktop's own bus is used as
# it is, so a second launch hands over to the app already running there).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"

if [[ -z "${MATCHDAY_RUN_IN_SESSION:-}" ]]; then
  bash "$root/scripts/setup.sh" --app
  # Without an address, and without XDG_RUNTIME_DIR's bus, D-Bus would autolaunch a bus that
  # outlives the app.
  if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" && ! ( -n "${XDG_RUNTIME_DIR:-}" && -S "${XDG_RUNTIME_DIR}/bus" ) ]]; then
    echo "run: no session bus; starting one for this run"
    # dbus-run-session ends the bus when this script's second run ends.
    MATCHDAY_RUN_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
  fi
fi

log="$(mktemp)"
echo "run: starting the demo backend"
node "$root/devserver/server.js" --port "${MATCHDAY_REST_PORT:-8400}" --chat-port "${MATCHDAY_CHAT_PORT:-3400}" \
  --data "${MATCHDAY_DATA:-$root/devserver/data}" >"$log" 2>"$log.err" &
backend=$!
stop() {
  kill "$backend" 2>/dev/null && wait "$backend" 2>/dev/null
  rm -f "$log" "$log.err"
}
trap stop EXIT
trap 'exit 130' INT TERM
for _ in $(seq 100); do [[ -s "$log" ]] && break; kill -0 "$backend" 2>/dev/null || { cat "$log.err"; exit 1; }; sleep 0.1; done
addresses="$(head -n1 "$log")"
rest="$(node -e 'console.log(JSON.parse(process.argv[1]).rest)' "$addresses")"
chat="$(node -e 'console.log(JSON.parse(process.argv[1]).chat)' "$addresses")"
echo "demo backend: $rest (socket $chat); try demo / demo1234 or vip / vip12345"
echo "run: starting the app"
status=0
"$build/app/matchday" --url "$rest" --chat-url "$chat" "$@" || status=$?
exit "$status"
