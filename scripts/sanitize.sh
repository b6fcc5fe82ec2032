#!/usr/bin/env bash
# Runs the suites under a sanitizer and fails on any report.
#
#   scripts/sanitize.sh [address]   AddressSanitizer + UndefinedBehaviorSanitizer (leak checking on):
#                                   unit and integration suites, then the end-to-end tests against
#                                   the sanitized app. Build dir $MATCHDAY_ASAN_BUILD or /tmp/build-asan.
#   scripts/sanitize.sh thread      ThreadSanitizer: unit and integration suites (the network thread
#                                   of the sockets, the HTTP client, the keystore, the image loader).
#                                   Build dir $MATCHDAY_TSAN_BUILD or /tmp/build-tsan.
#   MATCHDAY_JOBS=4                 compiler jobs (default 4)
#
# Suppressions, for findings inside Qt or the system only: tests/sanitizers/*.supp.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kind="${1:-address}"
case "$kind" in
  address) build="${MATCHDAY_ASAN_BUILD:-/tmp/build-asan}"; option=MATCHDAY_ASAN; targets=(unit_tests integration_tests matchday) ;;
  thread) build="${MATCHDAY_TSAN_BUILD:-/tmp/build-tsan}"; option=MATCHDAY_TSAN; targets=(unit_tests integration_tests) ;;
  *) echo "usage: scripts/sanitize.sh [address|thread]" >&2; exit 2 ;;
esac
jobs="${MATCHDAY_JOBS:-4}"

if [[ -z "${MATCHDAY_IN_SESSION:-}" ]]; then
  start=$(date +%s)
  # Debug information: line tables only (-g1), which is all a sanitizer's report needs for its stack
  # traces (function, file, line); full -g costs about 14 % more compile time and adds nothing to them.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$(bash "$root/scripts/compile-slot.sh" --launcher)" -D$option=ON \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
  cmake --build "$build" -j "$jobs" --target "${targets[@]}"
  echo "sanitize ($kind): build took $(( $(date +%s) - start )) s"
  export MATCHDAY_IN_SESSION=1 MATCHDAY_SANITIZE_START=$start
  # The keystore test needs a session bus and an unlocked keyring, as in scripts/test.sh.
  exec dbus-run-session -- bash "$0" "$@"
fi

source "$root/scripts/test-profile.sh"

supp="$root/tests/sanitizers"
export MATCHDAY_NODE_MODULES="$root/devserver/node_modules"
# A finding is an error: each sanitizer stops the test binary with exit code 66 on the first one.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:exitcode=66:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0:exitcode=66"
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1:exitcode=66"
# Qt and GLib from Debian are not built with ThreadSanitizer: their locks are futexes it cannot see,
# so every hand-over inside them (Qt's network thread, GLib's D-Bus worker under the keystore) would
# read as a race. ignore_noninstrumented_modules leaves their own memory accesses out; every access
# of our code is still checked, and our threads hand over through std::mutex and descriptors, which
# it does see. See tests/sanitizers/tsan.supp.
export TSAN_OPTIONS="halt_on_error=1:exitcode=66:ignore_noninstrumented_modules=1:second_deadlock_stack=1:suppressions=$supp/tsan.supp"

logs="$(mktemp -d)"
status=0
findings="runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY: (Address|Undefined|Leak|Thread)Sanitizer|WARNING: ThreadSanitizer"
run() {  # name, binary
  local name="$1" bin="$2" rc=0
  local t0=$(date +%s)
  TZ=UTC "$bin" --gtest_brief=1 >"$logs/$name.log" 2>&1 || rc=$?
  # A report that did not stop the binary (e.g. inside a forked helper) still counts.
  if grep -qE "$findings" "$logs/$name.log"; then
    [[ $rc -ne 0 ]] || rc=66
  fi
  # A test that skipped ran nothing under the sanitizer: every test's needs (bus, keyring, openssl,
  # node) are met here, so a skip is a failure of the run.
  local skipped
  skipped=$(grep -oE '^\[  SKIPPED \] [0-9]+' "$logs/$name.log" | grep -oE '[0-9]+$' | tail -1 || true)
  if [[ -n "$skipped" && "$skipped" != 0 ]]; then
    echo "sanitize ($kind): $name SKIPPED $skipped tests; log: $logs/$name.log"
    grep -A1 ': Skipped$' "$logs/$name.log" | head -20 || true
    [[ $rc -ne 0 ]] || rc=67
  fi
  if [[ $rc -ne 0 ]]; then
    echo "sanitize ($kind): $name FAILED (exit $rc); log: $logs/$name.log"
    grep -E -A30 "$findings|\[  FAILED  \]" "$logs/$name.log" | head -80 || true
    status=1
  else
    echo "sanitize ($kind): $name passed in $(( $(date +%s) - t0 )) s ($(grep -oE '[0-9]+ tests? from [0-9]+ test suites? ran' "$logs/$name.log" | tail -1))"
  fi
}
run unit_tests "$build/tests/unit_tests"
run integration_tests "$build/tests/integration_tests"

if [[ "$kind" == address ]]; then
  # The end-to-end tests start the sanitized app many times; every report it writes lands in its
  # own file under $logs/app/ (log_path), so a finding in any app process fails the run, also one
  # at exit. Full malloc stacks: the Qt Quick leak suppressions name frames deep inside Qt.
  mkdir -p "$logs/app"
  e2e_rc=0
  t0=$(date +%s)
  (
    export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$logs/app/asan:fast_unwind_on_malloc=0"
    export UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$logs/app/ubsan"
    export LSAN_OPTIONS="$LSAN_OPTIONS:log_path=$logs/app/lsan"
    export MATCHDAY_APP="$build/app/matchday" MATCHDAY_SOURCE_DIR="$root" QT_QPA_PLATFORM=offscreen
    cd "$root" && node --test --test-concurrency=4 tests/e2e/
  ) >"$logs/e2e.log" 2>&1 || e2e_rc=$?
  reports=$(find "$logs/app" -type f -size +0 | sort)
  if grep -qE '^# skipped [1-9]' "$logs/e2e.log"; then
    echo "sanitize ($kind): e2e skipped tests:"
    grep -E '# SKIP' "$logs/e2e.log" | head -20 || true
    [[ $e2e_rc -ne 0 ]] || e2e_rc=67
  fi
  if [[ $e2e_rc -ne 0 || -n "$reports" ]]; then
    echo "sanitize ($kind): e2e FAILED (exit $e2e_rc); log: $logs/e2e.log"
    grep -E "^not ok|^# (pass|fail)" "$logs/e2e.log" | head -20 || true
    for f in $reports; do echo "---- $f"; head -60 "$f"; done
    status=1
  else
    echo "sanitize ($kind): e2e passed in $(( $(date +%s) - t0 )) s ($(grep -E '^# pass' "$logs/e2e.log" | tail -1))"
  fi
fi
echo "sanitize ($kind): total $(( $(date +%s) - ${MATCHDAY_SANITIZE_START:-$(date +%s)} )) s"
exit $status
