#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz, clang, ASan + UBSan) and runs each for SECONDS
# (default 20), printing executions per second and coverage per target. Exits non-zero when a
# target crashes, leaks, trips a sanitizer or fails one of its checks; the input that did it is
# kept under $build/fuzz-artifacts/<target>/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#   MATCHDAY_FUZZ_BUILD  build dir (default /tmp/build-fuzz); its fuzz-corpus/ grows from run to run
#   MATCHDAY_JOBS        compiler jobs (default 4)
#   MATCHDAY_FUZZ_JOBS   targets fuzzed at the same time (default 4)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_FUZZ_BUILD:-/tmp/build-fuzz}"
seconds="${1:-20}"
shift || true
jobs="${MATCHDAY_JOBS:-4}"
parallel="${MATCHDAY_FUZZ_JOBS:-4}"

command -v clang++ >/dev/null || { echo "fuzz: clang++ not found (apt-get install clang libclang-rt-14-dev)" >&2; exit 2; }
start=$(date +%s)
# Line tables only: a crash's stack trace needs no more (and full -g makes the build slower).
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$(bash "$root/scripts/compile-slot.sh" --launcher)" -DMATCHDAY_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_targets
echo "fuzz: build took $(( $(date +%s) - start )) s"

if [[ $# -gt 0 ]]; then
  targets=("$@")
else
  mapfile -t targets < <(cd "$root/tests/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
python3 "$root/tests/fuzz/make_seeds.py" "$seeds" >/dev/null
logs="$build/fuzz-logs"
mkdir -p "$logs"

fuzz_one() {
  local t="$1"
  local corpus="$build/fuzz-corpus/$t" artifacts="$build/fuzz-artifacts/$t/"
  mkdir -p "$corpus" "$artifacts" "$seeds/$t"
  local rc=0
  ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -dict="$root/tests/fuzz/matchday.dict" -artifact_prefix="$artifacts" -print_final_stats=1 \
      "$corpus" "$seeds/$t" >"$logs/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$logs/$t.rc"
}

running=0
for t in "${targets[@]}"; do
  [[ -x "$build/tests/fuzz/$t" ]] || { echo "fuzz: no target $t" >&2; exit 2; }
  fuzz_one "$t" &
  running=$((running + 1))
  if (( running >= parallel )); then wait -n; running=$((running - 1)); fi
done
wait

status=0
printf '%-22s %10s %8s %8s %10s %s\n' target exec/s cov ft corpus result
for t in "${targets[@]}"; do
  rc=$(cat "$logs/$t.rc")
  # libFuzzer's last status line: "#N  DONE  cov: C ft: F corp: N/S ... exec/s: E ..."
  last=$(grep -E '^#[0-9]+' "$logs/$t.log" | tail -1 || true)
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
  corp=$(sed -nE 's/.* corp: ([0-9]+\/[0-9a-zA-Z]+).*/\1/p' <<<"$last")
  eps=$(sed -nE 's/^stat::average_exec_per_sec: *([0-9]+).*/\1/p' "$logs/$t.log" | tail -1)
  [[ -n "$eps" ]] || eps=$(sed -nE 's/.* exec\/s: ([0-9]+).*/\1/p' <<<"$last")
  if [[ "$rc" == 0 ]]; then result=ok; else result="CRASH (exit $rc), log $logs/$t.log"; status=1; fi
  printf '%-22s %10s %8s %8s %10s %s\n' "$t" "${eps:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result"
done
for t in "${targets[@]}"; do
  if [[ "$(cat "$logs/$t.rc")" != 0 ]]; then
    echo "---- $t"
    grep -E -B2 -A25 "ERROR: |runtime error|property failed|Test unit written" "$logs/$t.log" | head -60 || true
  fi
done
echo "fuzz: total $(( $(date +%s) - start )) s"
exit $status
