#!/usr/bin/env bash
# Installs what the project needs on Debian 12 (as root), when it is missing, then configures and builds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-websockets-dev qtkeychain-qt6-dev qt6-qpa-plugins libgl-dev
  qt6-l10n-tools qt6-tools-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtqml-workerscript qml6-module-qtqml
  nlohmann-json3-dev libgtest-dev libgmock-dev
  nodejs npm dbus dbus-x11 gnome-keyring libsecret-1-0 fonts-noto-core fonts-noto-color-emoji openssl
  clang libclang-rt-14-dev clang-format clang-tidy python3
  dpkg-dev file librsvg2-bin desktop-file-utils appstream strace
  libwayland-dev qt6-wayland weston xvfb wayland-utils
)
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
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [[ ! -d "$root/devserver/node_modules/socket.io" || "$root/devserver/package-lock.json" -nt "$root/devserver/node_modules/.package-lock.json" ]]; then
  echo "setup: installing the demo backend's npm modules"
  (cd "$root/devserver" && npm ci --no-audit --no-fund --loglevel=error)
fi

# MATCHDAY_SETUP_ONLY: the packages and modules only, no build (scripts/arm64.sh builds its own).
[[ -z "${MATCHDAY_SETUP_ONLY:-}" ]] || exit 0

# Every compiler run holds one of the machine's compile slots (scripts/compile-slot.sh), shared by
# every build on this machine.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$(bash "$root/scripts/compile-slot.sh" --launcher)" \
  ${MATCHDAY_CMAKE_ARGS:-} >/dev/null
# A compiler job of this code base takes up to about 2 GiB: never start more than memory allows.
mem_jobs=$(( $(awk '/MemAvailable/ {print int($2 / 1048576)}' /proc/meminfo) / 2 ))
jobs=$(nproc)
(( mem_jobs < jobs )) && jobs=$mem_jobs
(( jobs < 1 )) && jobs=1
cmake --build "$build" -j "${MATCHDAY_BUILD_JOBS:-$jobs}"
