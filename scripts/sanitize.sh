#!/usr/bin/env bash
# Builds the unit and integration tests with AddressSanitizer + UndefinedBehaviorSanitizer (leak
# checking on) and runs both suites. Exits non-zero when a test fails or a sanitizer reports
# anything. Suppressions for findings inside Qt: tests/sanitizers/{lsan,ubsan}.supp.
#
#   scripts/sanitize.sh            build dir: $MATCHDAY_ASAN_BUILD or /tmp/build-asan
#   MATCHDAY_JOBS=4                compiler jobs (default 4)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_ASAN_BUILD:-/tmp/build-asan}"
jobs="${MATCHDAY_JOBS:-4}"

if [[ -z "${MATCHDAY_IN_SESSION:-}" ]]; then
  start=$(date +%s)
  cmake -S "$root" -B "$build" -G Ninja -DMATCHDAY_ASAN=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$build" -j "$jobs" --target unit_tests integration_tests
  echo "sanitize: build took $(( $(date +%s) - start )) s"
  export MATCHDAY_IN_SESSION=1 MATCHDAY_SANITIZE_START=$start
  # The keystore test needs a session bus and an unlocked keyring, as in scripts/test.sh.
  exec dbus-run-session -- bash "$0" "$@"
fi

source "$root/scripts/test-profile.sh"

supp="$root/tests/sanitizers"
export MATCHDAY_NODE_MODULES="$root/devserver/node_modules"
# A finding is an error: ASan and UBSan stop the test binary with exit code 66 on the first one.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:exitcode=66:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0:exitcode=66"
export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:print_stacktrace=1:halt_on_error=1:exitcode=66"

logs="$(mktemp -d)"
status=0
run() {  # name, binary
  local name="$1" bin="$2" rc=0
  local t0=$(date +%s)
  TZ=UTC "$bin" --gtest_brief=1 >"$logs/$name.log" 2>&1 || rc=$?
  # A report that did not stop the binary (e.g. inside a forked helper) still counts.
  if grep -qE "runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY: (Address|Undefined|Leak)" "$logs/$name.log"; then
    [[ $rc -ne 0 ]] || rc=66
  fi
  if [[ $rc -ne 0 ]]; then
    echo "sanitize: $name FAILED (exit $rc); log: $logs/$name.log"
    grep -E -A30 "runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|\[  FAILED  \]" "$logs/$name.log" | head -80 || true
    status=1
  else
    echo "sanitize: $name passed in $(( $(date +%s) - t0 )) s ($(grep -oE '[0-9]+ tests? from [0-9]+ test suites? ran' "$logs/$name.log" | tail -1))"
  fi
}
run unit_tests "$build/tests/unit_tests"
run integration_tests "$build/tests/integration_tests"
echo "sanitize: total $(( $(date +%s) - ${MATCHDAY_SANITIZE_START:-$(date +%s)} )) s"
exit $status
