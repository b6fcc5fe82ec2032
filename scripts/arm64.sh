#!/usr/bin/env bash
# Builds Matchday for 64-bit ARM Linux (Debian's arm64, what Linux phones run) on an amd64 Debian 12
# machine, tests it under emulation and packages it. As root; installs what is missing first.
#
#   bash scripts/arm64.sh            the whole: cross build of the app and its tests; the unit, screen
#                                    and integration tests and one end-to-end test under qemu; the
#                                    arm64 .deb (CPack) and the package test on it
#   bash scripts/arm64.sh --quick    the cross build of the app and the unit tests, and the unit tests
#                                    under qemu (what CI runs)
#
#   MATCHDAY_ARM64_BUILD   build dir (default build-arm64/ in the source tree, build-arm64-quick/ for --quick)
#   MATCHDAY_JOBS          compiler jobs and test processes (default: nproc)
#
# How: Debian multiarch. The arm64 architecture is added to dpkg, crossbuild-essential-arm64 brings
# the cross compiler, Qt's -dev packages are installed for arm64 beside the amd64 ones (their
# libraries and CMake files land in /usr/lib/aarch64-linux-gnu), and Qt's build tools (moc, rcc,
# qmlcachegen, lrelease) come from the amd64 Qt (QT_HOST_PATH): cmake/aarch64-linux-gnu.cmake.
# The arm64 programs run through qemu-user-static, which binfmt_misc starts for every arm64 ELF file,
# with the arm64 libraries of the same multiarch folders; node, the demo backend, the session bus and
# the keyring are the build machine's own. docs/linux-phones.md has what this shows and what not.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${MATCHDAY_JOBS:-$(nproc)}"
# Test processes at once: at most 4, since the screen tests' touch and animation timing suffers when
# many emulated processes share the machine.
shards=$(( jobs < 4 ? jobs : 4 ))
mode=full
case "${1:-}" in
  "") ;;
  --quick) mode=quick ;;
  *) echo "usage: scripts/arm64.sh [--quick]" >&2; exit 2 ;;
esac
suffix=""
[[ "$mode" == quick ]] && suffix=-quick
build="${MATCHDAY_ARM64_BUILD:-$root/build-arm64$suffix}"

# Inside the private session bus (second pass, below): the tests.
if [[ -n "${MATCHDAY_ARM64_TESTS:-}" ]]; then
  source "$root/scripts/test-profile.sh"
  export TZ=UTC
  status=0
  # One gtest program, in $shards shards at once (each shard one process under qemu: a process per
  # test, as ctest would start, costs qemu's start-up every time).
  gtest() {
    local name="$1" t0=$SECONDS pids=() rc=0 i
    for ((i = 0; i < shards; i++)); do
      GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i "$build/tests/$name" --gtest_brief=1 >"$build/arm64-logs/$name.$i.log" 2>&1 &
      pids+=($!)
    done
    for i in "${!pids[@]}"; do wait "${pids[$i]}" || rc=1; done
    local ran
    ran=$(cat "$build/arm64-logs/$name".*.log | grep -oE '^\[==========\] [0-9]+ tests?' | grep -oE '[0-9]+' | paste -sd+ | bc)
    if ((rc)); then
      echo "arm64: $name FAILED ($ran tests ran; logs: $build/arm64-logs/$name.*.log)"
      grep -h -E '^\[  FAILED  \]' "$build/arm64-logs/$name".*.log | sort -u | head -40 || true
      status=1
    else
      echo "arm64: $name passed: $ran tests in $((SECONDS - t0)) s"
    fi
  }
  rm -rf "$build/arm64-logs"
  mkdir -p "$build/arm64-logs"
  gtest unit_tests
  if [[ "$mode" == full ]]; then
    gtest screen_tests
    MATCHDAY_NODE_MODULES="$root/devserver/node_modules" gtest integration_tests
    # One end-to-end test: the arm64 app driven against the demo backend (node runs natively).
    t0=$SECONDS
    if (cd "$root" && MATCHDAY_APP="$build/app/matchday" MATCHDAY_SOURCE_DIR="$root" QT_QPA_PLATFORM=offscreen \
          node --test tests/e2e/home.test.mjs) >"$build/arm64-logs/e2e-home.log" 2>&1; then
      echo "arm64: e2e home passed: $(grep -E '^# pass' "$build/arm64-logs/e2e-home.log") in $((SECONDS - t0)) s"
    else
      echo "arm64: e2e home FAILED (log: $build/arm64-logs/e2e-home.log)"
      grep -E '^not ok|error:' "$build/arm64-logs/e2e-home.log" | head -20 || true
      status=1
    fi
  fi
  exit $status
fi

times=()
step() {  # name, command...
  local name="$1" t0=$SECONDS rc=0
  shift
  echo "arm64: == $name"
  "$@" || rc=$?
  times+=("$(printf '%-34s %5d s%s' "$name" $((SECONDS - t0)) "$( ((rc)) && echo "  FAILED (exit $rc)")")")
  ((rc == 0)) || exit $rc
}
summary() {
  echo "arm64: step times ($mode, $jobs jobs):"
  for t in "${times[@]}"; do echo "arm64:   $t"; done
}
trap summary EXIT

# The arm64 packages: what the build links (-dev) and what the tests load at run time (the offscreen
# and Wayland platform plugins, the QML modules, libsecret for the keystore).
arm64_packages=(
  qt6-base-dev qt6-declarative-dev qt6-websockets-dev qtkeychain-qt6-dev qt6-tools-dev libgl-dev
  libgtest-dev libgmock-dev libwayland-dev
  qt6-qpa-plugins qt6-wayland libsecret-1-0
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtquick-templates qml6-module-qtqml-workerscript qml6-module-qtqml
)
host_packages=(crossbuild-essential-arm64 qemu-user-static binfmt-support binutils-aarch64-linux-gnu)

install() {
  # The build machine's own set (Qt's host tools, node and the demo backend's modules, the keyring).
  MATCHDAY_SETUP_ONLY=1 bash "$root/scripts/setup.sh"
  local updated=""
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "arm64: adding the arm64 architecture to dpkg"
    dpkg --add-architecture arm64
    updated=no
  fi
  local missing=() p
  for p in "${host_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  for p in "${arm64_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p:arm64" 2>/dev/null | grep -q "install ok installed" || missing+=("$p:arm64")
  done
  if ((${#missing[@]})) || [[ -n "$updated" ]]; then
    echo "arm64: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # Multi-Arch: same packages must be of one version in both architectures: apt brings the amd64
    # ones up to the arm64 ones' version where they differ.
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

binfmt() {
  # qemu-user-static registers its interpreters with binfmt_misc (update-binfmts), which needs the
  # binfmt_misc file system; a container may come without it mounted.
  if [[ ! -e /proc/sys/fs/binfmt_misc/register ]]; then
    mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  fi
  if [[ ! -e /proc/sys/fs/binfmt_misc/qemu-aarch64 ]]; then
    update-binfmts --enable qemu-aarch64
  fi
  grep -q '^enabled' /proc/sys/fs/binfmt_misc/qemu-aarch64 || { echo "arm64: binfmt_misc's qemu-aarch64 entry is disabled" >&2; exit 1; }
}

configure() {
  # The quick run is a check that the code builds for arm64 and its unit tests pass there: without
  # optimisation or debug information it compiles in 59 % of the CPU time of the packaged build's
  # -O2 -g (454 s against 766 s on 2 cores); the whole run builds what is packaged.
  local type=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
  [[ "$mode" == quick ]] && type=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0)
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(bash "$root/scripts/compile-slot.sh" --launcher)" "${type[@]}" \
    ${MATCHDAY_ARM64_CMAKE_ARGS:-} >/dev/null
}

compile() {
  local targets=(unit_tests)
  [[ "$mode" == full ]] && targets+=(matchday screen_tests integration_tests matchday_icons)
  cmake --build "$build" -j "$jobs" --target "${targets[@]}"
  file -b "$build/tests/unit_tests" | grep -q 'ARM aarch64' || { echo "arm64: unit_tests is not an arm64 program" >&2; exit 1; }
  # Runs under qemu through binfmt_misc, as every test below does.
  "$build/tests/unit_tests" --gtest_list_tests >/dev/null
}

tests() {
  MATCHDAY_ARM64_TESTS=1 dbus-run-session -- bash "$0" ${1:+"$1"}
}

package() {
  local out="$build/package"
  rm -rf "$out"
  # dpkg-shlibdeps reads the arm64 executable with the cross objdump and finds its libraries'
  # packages in the arm64 multiarch folder when told the package's architecture.
  (cd "$build" && DEB_HOST_ARCH=arm64 DEB_HOST_MULTIARCH=aarch64-linux-gnu cpack -G DEB -B "$out" >/dev/null)
  rm -rf "$out/_CPack_Packages"
  local deb
  for deb in "$out"/matchday_*_arm64.deb; do
    echo "arm64: $deb ($(du -k "$deb" | cut -f1) KiB)"
    dpkg-deb -f "$deb" Architecture Depends Recommends | sed 's/^/arm64:   /'
  done
}

package_test() {
  source "$root/scripts/test-profile.sh"
  cd "$root"
  DEB_HOST_ARCH=arm64 DEB_HOST_MULTIARCH=aarch64-linux-gnu MATCHDAY_BUILD_DIR="$build" MATCHDAY_SOURCE_DIR="$root" \
    MATCHDAY_APP_ID=org.matchday.Matchday QT_QPA_PLATFORM=offscreen node --test tests/package/package.test.mjs
}

step "install (apt, npm)" install
step "binfmt_misc" binfmt
step "configure" configure
step "cross build ($mode)" compile
if [[ "$mode" == quick ]]; then
  step "unit tests under qemu" tests --quick
else
  step "tests under qemu" tests
  step "package (cpack)" package
  step "package test" dbus-run-session -- bash -c "$(declare -f package_test); root='$root' build='$build' package_test"
fi
