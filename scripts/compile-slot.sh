#!/usr/bin/env bash
# Runs one compiler command while holding one of N machine-wide slots, so that several builds on one
# machine (or one wide build on a small one) never run more compilers than its memory allows.
n="$1"; shift
dir="${TMPDIR:-/tmp}/matchday-compile-slots"
mkdir -p "$dir" 2>/dev/null
while :; do
  for ((i = 0; i < n; i++)); do
    exec 9>>"$dir/$i" || continue
    if flock -n 9; then
      "$@"
      exit $?
    fi
    exec 9>&-
  done
  sleep 0.2
done
