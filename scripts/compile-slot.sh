#!/usr/bin/env bash
# Runs one compiler command while holding one of N machine-wide slots, so that several builds on one
# machine (or one wide build on a small one) never run more compilers than its memory allows.
#
#   compile-slot.sh --launcher   prints the CMAKE_CXX_COMPILER_LAUNCHER value for this machine: this
#                                script and one slot per 1.5 GiB of memory (a compiler run of this
#                                code base takes up to about that); the build scripts pass it
#   compile-slot.sh N CMD...     runs CMD in one of N slots
if [[ "$1" == --launcher ]]; then
  command -v flock >/dev/null || exit 0
  slots=$(( $(awk '/MemTotal/ {print int($2 / 1024)}' /proc/meminfo) / 1536 ))
  (( slots < 1 )) && slots=1
  echo "$(cd "$(dirname "$0")" && pwd)/compile-slot.sh;$slots"
  exit 0
fi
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
