#!/usr/bin/env bash
# Start-up to the home list shown (the first frame after the home screen appeared, `--exit-when-home`)
# against the demo backend, with 100 home rows, beside an empty Qt Quick window of the same size
# (build/bench/empty_window) that ends at its first frame too. Neither tears down.
#
# build/bench/start_pairs spawns the two directly (no shell, timer or time limit wrapped around
# either), in turns, and takes each run's wall time with CLOCK_MONOTONIC around posix_spawn and
# wait4, and its CPU time and peak memory from wait4's rusage. One row per kind of start:
#
#   kept list, guest      the usual start: the home list kept by the run before shows at once
#   first start           nothing kept, a new profile (HOME) for every run of either program
#   remembered member     a log-in remembered in the keyring: keystore read, log-in, kept list
#   GL warm               Xvfb with OpenGL (Mesa), shader caches filled by the runs before
#   GL first ever         Xvfb with OpenGL, every shader cache emptied before each run
#
# As a desktop session starts it: inside a private session bus with an unlocked keyring.
#
#   bash bench/startup.sh      RUNS=7 counted pairs per row; MATCHDAY_BUILD names the build;
#                              ONLY="kept first" runs only the rows named (kept first member glwarm glfirst)
#
# Targets: start-up at most 1.5x the empty window, peak memory at most 1.3x, for every row.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"
runs="${RUNS:-7}"
only="${ONLY:-kept first member glwarm glfirst}"

if [[ -z "${MATCHDAY_IN_SESSION:-}" ]]; then
  export MATCHDAY_IN_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi
source "$root/scripts/test-profile.sh"   # throw-away HOME, unlocked keyring, offscreen platform
[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || { echo "startup.sh: no session bus" >&2; exit 2; }
pairs="$build/bench/start_pairs"
[[ -x "$pairs" ]] || { echo "startup.sh: build $pairs first" >&2; exit 2; }

data="$(mktemp -d)"; out="$(mktemp)"; member="$(mktemp -d)"
node "$root/devserver/server.js" --port 0 --chat-port 0 --data "$data" >"$out" 2>/dev/null &
backend=$!
xvfb=""
cleanup() {
  kill "$backend" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  [[ -n "${GNOME_KEYRING_PID:-}" ]] && kill "$GNOME_KEYRING_PID" 2>/dev/null || true
  rm -rf "$data" "$out" "$member"
  [[ -n "${MATCHDAY_TEST_HOME:-}" ]] || rm -rf "$HOME"
}
trap cleanup EXIT
for _ in $(seq 100); do [[ -s "$out" ]] && break; sleep 0.1; done
rest="$(node -e 'console.log(JSON.parse(process.argv[1]).rest)' "$(head -n1 "$out")")"
curl -s -XPOST "${rest}__admin/state" -d '{"settings":{"home_tip_count":100}}' >/dev/null

app=("$build/app/matchday" --url "$rest" --exit-when-home)
base=("$build/bench/empty_window")
wants() { [[ " $only " == *" $1 "* ]]; }
header=(--header)
row() {  # row LABEL [start_pairs options...]
  local label="$1"; shift
  "$pairs" --label "$label" --runs "$runs" "${header[@]}" "$@" -- "${app[@]}" --vs "${base[@]}"
  header=()
}

echo "start-up to the home list shown (100 rows) / an empty window's first frame; $runs pairs a row, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
# The warm-up pair keeps the home list for the counted ones.
wants kept && row "kept list, guest (offscreen)"
wants first && row "first start, nothing kept" --fresh-home

if wants member; then
  # A member who logged in once with the log-in form: user name and flag in the settings, the
  # password in the keyring. Every counted run reads the keystore and logs in over the kept list.
  mkdir -p "$member/.config" "$member/.local/share" "$member/.cache"
  HOME="$member" XDG_CONFIG_HOME="$member/.config" XDG_DATA_HOME="$member/.local/share" XDG_CACHE_HOME="$member/.cache" \
    python3 - "$build/app/matchday" "$rest" <<'EOF'
import json, subprocess, sys, time
app = subprocess.Popen([sys.argv[1], '--drive', '--url', sys.argv[2]], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, text=True)
def send(cmd):
    app.stdin.write(json.dumps(cmd) + '\n'); app.stdin.flush()
    return json.loads(app.stdout.readline())
def state(): return send({'state': True})
end = time.time() + 20
while state().get('loading') and time.time() < end: send({'run': 50})
send({'tap': 'PanelMain/BtnLogin'})
send({'type': 'PanelLogin/LoginTenDangNhap', 'text': 'demo'})
send({'type': 'PanelLogin/LoginMatKhau', 'text': 'demo1234'})
send({'tap': 'PanelLogin/BtnDangNhap'})
while not state().get('IsLogin') and time.time() < end: send({'run': 50})
ok = bool(state().get('IsLogin'))
send({'run': 500})  # the password on its way to the keystore
send({'quit': True})
app.wait(10)
sys.exit(0 if ok else 'startup.sh: the member could not log in')
EOF
  HOME="$member" XDG_CONFIG_HOME="$member/.config" XDG_DATA_HOME="$member/.local/share" XDG_CACHE_HOME="$member/.cache" \
    row "remembered member (keystore, log-in)"
fi

if (wants glwarm || wants glfirst) && ! command -v Xvfb >/dev/null; then
  echo "(no Xvfb: the OpenGL rows are left out; apt-get install xvfb)"
elif wants glwarm || wants glfirst; then
  for d in $(seq 90 120); do [[ -e "/tmp/.X11-unix/X$d" || -e "/tmp/.X$d-lock" ]] || break; done
  Xvfb ":$d" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [[ -e "/tmp/.X11-unix/X$d" ]] && break; sleep 0.05; done
  export DISPLAY=":$d" QT_QPA_PLATFORM=xcb
  # Mesa's shader cache and Qt's program binaries (shared by every Qt program, at the cache's top).
  caches=(--clear "$XDG_CACHE_HOME/mesa_shader_cache" --clear "$XDG_CACHE_HOME/qtshadercache*"
          --clear "$XDG_CACHE_HOME/*/qtshadercache*" --clear "$XDG_CACHE_HOME/*/*/qtshadercache*")
  wants glwarm && row "GL (Xvfb) warm, kept list"
  wants glfirst && row "GL (Xvfb) first ever, kept list" "${caches[@]}"
fi
echo "targets: time ratio <= 1.5, memory ratio <= 1.3 (each a median of the pairs' ratios)"
