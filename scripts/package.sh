#!/usr/bin/env bash
# Builds the Debian package of the app (matchday_VERSION_ARCH.deb) with CPack from the build's install
# rules: the executable, its launcher entry, icons and software-centre entry (packaging/).
#
#   bash scripts/package.sh                 package in $MATCHDAY_BUILD (default build/)
#   MATCHDAY_PACKAGE_DIR=dist bash scripts/package.sh
#
# Install it with: apt-get install ./matchday_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MATCHDAY_BUILD:-$root/build}"
out="${MATCHDAY_PACKAGE_DIR:-$build}"
bash "$root/scripts/setup.sh"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
for deb in "$out"/matchday_*.deb; do
  echo "$deb ($(du -k "$deb" | cut -f1) KiB)"
  dpkg-deb -f "$deb" Depends Recommends
done
