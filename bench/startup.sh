#!/usr/bin/env bash
# Start-up to the home list shown (first frame after the home screen), against the demo backend, and
# peak memory with the home rows shown, each beside an empty Qt Quick window built the same way, in
# the same run. Prints medians and ratios (targets: start-up at most 1.5x, memory at most 1.3x).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"
runs="${RUNS:-7}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

data="$(mktemp -d)"; home="$(mktemp -d)"; out="$(mktemp)"
node "$root/devserver/server.js" --port 0 --chat-port 0 --data "$data" >"$out" 2>/dev/null &
backend=$!
trap 'kill $backend 2>/dev/null || true; rm -rf "$data" "$home" "$out"' EXIT
for _ in $(seq 100); do [[ -s "$out" ]] && break; sleep 0.1; done
rest="$(node -e 'console.log(JSON.parse(process.argv[1]).rest)' "$(head -n1 "$out")")"
# A hundred rows on the home list for the memory figure.
curl -s -XPOST "${rest}__admin/state" -d '{"settings":{"home_tip_count":100}}' >/dev/null || true

measure() {  # prints "wall_ms peak_kb"
  local start end stats
  stats="$(mktemp)"
  start=$(date +%s%N)
  /usr/bin/time -o "$stats" -f '%M' "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) $(tail -n1 "$stats")"
  rm -f "$stats"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

app=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache"
     "$build/app/matchday" --url "$rest" --exit-when-home)
base=("$build/bench/empty_window")
"${app[@]}" >/dev/null 2>&1 || true   # warm-up, fills the caches
"${base[@]}" >/dev/null 2>&1 || true
a_ms=(); a_kb=(); b_ms=(); b_kb=(); ratios=()
for _ in $(seq "$runs"); do
  read -r ms kb < <(measure "${app[@]}"); a_ms+=("$ms"); a_kb+=("$kb")
  read -r bms bkb < <(measure "${base[@]}"); b_ms+=("$bms"); b_kb+=("$bkb")
  ratios+=("$(awk -v a="$ms" -v b="$bms" 'BEGIN{printf "%.3f", a/b}')")
done
am=$(printf '%s\n' "${a_ms[@]}" | median); bm=$(printf '%s\n' "${b_ms[@]}" | median)
ak=$(printf '%s\n' "${a_kb[@]}" | median); bk=$(printf '%s\n' "${b_kb[@]}" | median)
rm=$(printf '%s\n' "${ratios[@]}" | median)
echo "startup_home_ms=$am empty_window_ms=$bm startup_ratio=$rm (target <= 1.5, median of $runs paired runs)"
echo "peak_rss_home_kb=$ak empty_window_kb=$bk memory_ratio=$(awk -v a="$ak" -v b="$bk" 'BEGIN{printf "%.3f", a/b}') (target <= 1.3)"
