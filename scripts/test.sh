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

# An unlocked keyring with the secrets component, private to this session.
export HOME="${MATCHDAY_TEST_HOME:-$(mktemp -d)}"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
eval "$(printf 'matchday-test' | gnome-keyring-daemon --unlock --components=secrets 2>/dev/null)" || true
export GNOME_KEYRING_CONTROL GNOME_KEYRING_PID 2>/dev/null || true

export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --timeout 300 -j "${MATCHDAY_TEST_JOBS:-4}" "$@"
