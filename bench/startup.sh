#!/usr/bin/env bash
# Start-up to the home list shown (the first frame after the home screen appeared, `--exit-when-home`)
# against the demo backend, and peak memory with 100 home rows shown, each beside an empty Qt Quick
# window of the same size (build/bench/empty_window) measured the same way in the same run, pair by
# pair (app, window, app, window, ...). Both processes end at that frame without tearing down.
#
# As a desktop session starts it: inside a private session bus with an unlocked keyring (the app reads
# the system keystore at start), with a fresh profile. Nothing is run before the first pair: its
# figures are reported apart from the warm runs that follow. The app runs first in each pair, so it is
# the one that pays for anything the two share that is not yet in memory.
#
#   bash bench/startup.sh            RUNS=7 warm pairs by default; MATCHDAY_BUILD names the build
#
# Targets: start-up at most 1.5x the empty window, peak memory at most 1.3x.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"
runs="${RUNS:-7}"

if [[ -z "${MATCHDAY_IN_SESSION:-}" ]]; then
  export MATCHDAY_IN_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$root/scripts/test-profile.sh"   # throw-away HOME, unlocked keyring, offscreen platform
[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || { echo "startup.sh: no session bus" >&2; exit 2; }

data="$(mktemp -d)"; out="$(mktemp)"
node "$root/devserver/server.js" --port 0 --chat-port 0 --data "$data" >"$out" 2>/dev/null &
backend=$!
cleanup() {
  kill "$backend" 2>/dev/null || true
  [[ -n "${GNOME_KEYRING_PID:-}" ]] && kill "$GNOME_KEYRING_PID" 2>/dev/null || true
  rm -rf "$data" "$out"
  [[ -n "${MATCHDAY_TEST_HOME:-}" ]] || rm -rf "$HOME"
}
trap cleanup EXIT
for _ in $(seq 100); do [[ -s "$out" ]] && break; sleep 0.1; done
rest="$(node -e 'console.log(JSON.parse(process.argv[1]).rest)' "$(head -n1 "$out")")"
# A hundred rows on the home list for the memory figure.
curl -s -XPOST "${rest}__admin/state" -d '{"settings":{"home_tip_count":100}}' >/dev/null

measure() {  # prints "wall_ms peak_kb"
  local start end stats
  stats="$(mktemp)"
  start=$(date +%s%N)
  /usr/bin/time -o "$stats" -f '%x %M' timeout 30 "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  read -r code kb < <(tail -n1 "$stats")
  if [[ "$code" != 0 ]]; then echo "startup.sh: $1 ended with status $code (30 s bound)" >&2; exit 1; fi
  echo "$(( (end - start) / 1000000 )) $kb"
  rm -f "$stats"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.3f", a/b}'; }

app=("$build/app/matchday" --url "$rest" --exit-when-home)
base=("$build/bench/empty_window")

r="$(measure "${app[@]}")"; read -r first_ms first_kb <<<"$r"
r="$(measure "${base[@]}")"; read -r first_bms first_bkb <<<"$r"
a_ms=(); a_kb=(); b_ms=(); b_kb=(); ratios=(); mratios=()
for _ in $(seq "$runs"); do
  r="$(measure "${app[@]}")"; read -r ms kb <<<"$r"; a_ms+=("$ms"); a_kb+=("$kb")
  r="$(measure "${base[@]}")"; read -r bms bkb <<<"$r"; b_ms+=("$bms"); b_kb+=("$bkb")
  ratios+=("$(ratio "$ms" "$bms")"); mratios+=("$(ratio "$kb" "$bkb")")
done
am=$(printf '%s\n' "${a_ms[@]}" | median); bm=$(printf '%s\n' "${b_ms[@]}" | median)
ak=$(printf '%s\n' "${a_kb[@]}" | median); bk=$(printf '%s\n' "${b_kb[@]}" | median)
rm=$(printf '%s\n' "${ratios[@]}" | median); mm=$(printf '%s\n' "${mratios[@]}" | median)
echo "start-up to the home list shown, inside a session bus with an unlocked keyring, fresh profile"
echo "first run:  app ${first_ms} ms, empty window ${first_bms} ms, ratio $(ratio "$first_ms" "$first_bms");" \
     "peak memory app ${first_kb} KiB, empty window ${first_bkb} KiB, ratio $(ratio "$first_kb" "$first_bkb")"
echo "warm runs:  app ${am} ms, empty window ${bm} ms (medians of $runs pairs), startup_ratio=${rm} (median of the pairs' ratios, target <= 1.5)"
echo "            app ${ak} KiB, empty window ${bk} KiB peak memory, memory_ratio=${mm} (target <= 1.3)"
echo "            app runs (ms): ${a_ms[*]}; empty window runs (ms): ${b_ms[*]}"
