#!/usr/bin/env bash
# Builds everything and runs every test: unit, integration (socket.io@4 server), demo backend and
# end-to-end (the real app driven against the demo backend). The keystore tests need a session bus
# and an unlocked keyring, which this script provides.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"

if [[ -z "${MATCHDAY_IN_SESSION:-}" ]]; then
  bash "$root/scripts/setup.sh"
  export MATCHDAY_IN_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi

source "$root/scripts/test-profile.sh"
cd "$build"
ctest --output-on-failure --timeout 300 -j "${MATCHDAY_TEST_JOBS:-4}" "$@"
