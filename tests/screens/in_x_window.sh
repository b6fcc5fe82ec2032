#!/usr/bin/env bash
# Runs a command in a real X window: a private Xvfb server on a free display, the xcb platform and
# Qt Quick's threaded render loop (what a desktop user gets), then stops the server.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "in_x_window: Xvfb is missing (scripts/setup.sh installs it)" >&2; exit 1; }
fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -f "$fd_file"' EXIT
for _ in $(seq 100); do [[ -s "$fd_file" ]] && break; sleep 0.05; done
[[ -s "$fd_file" ]] || { echo "in_x_window: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$fd_file")"
export QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=threaded
unset QT_QUICK_BACKEND
"$@"
