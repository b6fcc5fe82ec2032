#!/usr/bin/env bash
# Installs what the project needs on Debian 12 (as root), when it is missing, then configures and builds.
#
#   bash scripts/setup.sh         everything: the app, tests, benchmarks, the package's checks
#   bash scripts/setup.sh --app   the app and the demo backend only (scripts/run.sh): their packages,
#                                 and the app's target; a new build directory is configured without
#                                 the tests (MATCHDAY_TESTS=OFF), one that has them keeps them
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"
app_only=
[[ "${1:-}" == --app ]] && app_only=1

# What the app and the demo backend need to build and run.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-websockets-dev qtkeychain-qt6-dev qt6-qpa-plugins libgl-dev
  qt6-l10n-tools qt6-tools-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtqml-workerscript qml6-module-qtqml
  nlohmann-json3-dev libwayland-dev qt6-wayland
  nodejs npm dbus gnome-keyring libsecret-1-0 fonts-noto-core fonts-noto-color-emoji
)
# What the tests, benchmarks, sanitizer and fuzz builds and the package's checks add.
if [[ -z "$app_only" ]]; then
  packages+=(
    libgtest-dev libgmock-dev dbus-x11 openssl
    clang libclang-rt-14-dev clang-format clang-tidy python3
    dpkg-dev file librsvg2-bin desktop-file-utils appstream strace
    weston xvfb wayland-utils at-spi2-core python3-pyatspi
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm may come from outside Debian's packages; what counts is that they run.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]+"${filtered[@]}"}")
fi
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # One line per package as it is unpacked and set up, so that a long install shows how it goes.
  if ! apt-get install -y -q --no-install-recommends "${missing[@]}" | { grep --line-buffered -E '^(Unpacking|Setting up) ' || true; }; then
    echo "setup: apt-get install failed" >&2
    exit 1
  fi
fi

if [[ ! -d "$root/devserver/node_modules/socket.io" || "$root/devserver/package-lock.json" -nt "$root/devserver/node_modules/.package-lock.json" ]]; then
  echo "setup: installing the demo backend's npm modules"
  (cd "$root/devserver" && npm ci --no-audit --no-fund --loglevel=error)
fi

# MATCHDAY_SETUP_ONLY: the packages and modules only, no build (scripts/arm64.sh builds its own).
[[ -z "${MATCHDAY_SETUP_ONLY:-}" ]] || exit 0

# Every compiler run holds one of the machine's compile slots (scripts/compile-slot.sh), shared by
# every build on this machine.
tests=-DMATCHDAY_TESTS=ON
if [[ -n "$app_only" ]]; then
  tests=
  [[ -f "$build/CMakeCache.txt" ]] || tests=-DMATCHDAY_TESTS=OFF
fi
echo "setup: configuring $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$(bash "$root/scripts/compile-slot.sh" --launcher)" \
  $tests ${MATCHDAY_CMAKE_ARGS:-} >/dev/null
# A compiler job of this code base takes up to about 2 GiB: never start more than memory allows.
mem_jobs=$(( $(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo) / 2 ))
jobs=$(nproc)
(( mem_jobs < jobs )) && jobs=$mem_jobs
(( jobs < 1 )) && jobs=1
if [[ -n "$app_only" ]]; then
  echo "setup: building the app ($jobs jobs)"
  cmake --build "$build" -j "${MATCHDAY_BUILD_JOBS:-$jobs}" --target matchday
else
  echo "setup: building everything ($jobs jobs)"
  cmake --build "$build" -j "${MATCHDAY_BUILD_JOBS:-$jobs}"
fi
