#!/usr/bin/env bash
# The tree's style as tools: clang-format (.clang-format, check mode) and clang-tidy (.clang-tidy),
# each failing on any finding.
#
#   scripts/lint.sh [BASE]   clang-format over every C++ file the tree tracks (about a second);
#                            clang-tidy over the C++ sources changed since BASE (a changed header
#                            through the source of its name). BASE: $MATCHDAY_LINT_BASE, else the
#                            merge base with main, else the commit before HEAD. CI passes the commit
#                            in .ci/tidy-clean, the last one whose every source clang-tidy read clean.
#   MATCHDAY_TIDY_ALL=1      clang-tidy over every source of the build instead (about 25 CPU minutes)
#   MATCHDAY_BUILD=dir       the configured build whose compile_commands.json clang-tidy reads
#                            (default build/); MATCHDAY_JOBS: parallel clang-tidy runs (default nproc)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"
jobs="${MATCHDAY_JOBS:-$(nproc)}"
cd "$root"

base="${1:-${MATCHDAY_LINT_BASE:-}}"
if [[ -z "$base" ]]; then
  base="$(git merge-base HEAD main 2>/dev/null || true)"
  [[ -n "$base" && "$base" != "$(git rev-parse HEAD)" ]] || base="$(git rev-parse HEAD~1)"
fi
echo "lint: changes since $(git rev-parse --short "$base")"
status=0

# clang-format: every file as the formatter lays it out (the whole tree was formatted once, in the
# commit .git-blame-ignore-revs names).
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! format_out="$(clang-format --dry-run --Werror "${sources[@]}" 2>&1)"; then
  echo "lint: clang-format would change these files (fix with: git clang-format $base, or clang-format -i FILE):"
  grep -oE '^[^:]+\.(cpp|h)' <<<"$format_out" | sort -u | sed 's/^/lint:   /'
  status=1
else
  echo "lint: clang-format clean over ${#sources[@]} files"
fi

# clang-tidy: the sources the build compiles (compile_commands.json), changed ones or all of them.
[[ -f "$build/compile_commands.json" ]] || { echo "lint: no $build/compile_commands.json (configure the build first)" >&2; exit 2; }
mapfile -t compiled < <(python3 -c '
import json, os, sys
root = sys.argv[1]
for e in json.load(open(sys.argv[2])):
    f = os.path.relpath(os.path.join(e["directory"], e["file"]), root)
    if not f.startswith(".."): print(f)' "$root" "$build/compile_commands.json" | sort -u)
if [[ -n "${MATCHDAY_TIDY_ALL:-}" ]]; then
  mapfile -t wanted < <(git ls-files '*.cpp')
else
  mapfile -t wanted < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h' | sed 's/\.h$/.cpp/' | sort -u)
fi
# tests/layers/probe.cpp is built only to fail: it includes against the layers.
mapfile -t tidy < <(comm -12 <(printf '%s\n' "${wanted[@]}" | sort -u) <(printf '%s\n' "${compiled[@]}") | grep -v '^tests/layers/')
if ((${#tidy[@]} == 0)); then
  echo "lint: clang-tidy has no changed source to read"
else
  t0=$(date +%s)
  out="$(mktemp)"
  printf '%s\n' "${tidy[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet >"$out" 2>&1 || true
  if grep -qE '(warning|error): ' "$out"; then
    echo "lint: clang-tidy findings:"
    grep -E -A3 '(warning|error): ' "$out" | grep -v '^--$'
    status=1
  else
    echo "lint: clang-tidy clean over ${#tidy[@]} sources in $(( $(date +%s) - t0 )) s"
  fi
  rm -f "$out"
fi
exit $status
