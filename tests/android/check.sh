#!/usr/bin/env bash
# The Android branches of the build, checked on this desktop, where no Android toolchain is: the
# project is configured with ANDROID on and stand-ins for Qt for Android's own commands
# (host_stubs.cmake), with the desktop compiler and Qt. Checked: the build holds the app and no
# test, benchmark, fuzz or packaging target; the desktop-only sources (the test driver on standard
# input) are left out; the app is the loadable library Qt's activity opens, not an executable; the
# manifest asks for what the app needs. With --build the app library is also compiled and linked
# that way. What this cannot show: the NDK's compiler, androiddeployqt, Gradle, an APK, a device.
#
#   tests/android/check.sh SOURCE_DIR BUILD_DIR [--build]
set -euo pipefail
src="$(cd "$1" && pwd)"
out="$2"
build="${3:-}"

rm -rf "$out"
cmake -S "$src" -B "$out" -G Ninja -DANDROID=ON -DCMAKE_PROJECT_INCLUDE="$src/tests/android/host_stubs.cmake" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$(bash "$src/scripts/compile-slot.sh" --launcher)" >"$out.configure.log" 2>&1 ||
  { cat "$out.configure.log"; echo "android: the Android branches do not configure"; exit 1; }

failed=0
fail() { echo "android: FAIL $*"; failed=1; }
ok() { echo "android: ok   $*"; }

targets="$(ninja -C "$out" -t targets all)"
has_target() { grep -qE "^$1: " <<<"$targets"; }
has_target matchday && ok "the app target is there" || fail "no matchday target"
for t in unit_tests integration_tests matchday_fakes tips_bench chat_bench empty_window render_icons fuzz_targets package; do
  has_target "$t" && fail "desktop target $t is built on Android" || true
done
ok "no test, benchmark or packaging target"
if grep -q 'add_test\|gtest_discover' "$out/CTestTestfile.cmake" 2>/dev/null; then fail "tests are registered"; fi

# Object files of the build: the desktop-only sources stay out, the rest is in.
objects="$(grep -oE '[A-Za-z0-9_/.-]+\.cpp\.o' "$out/build.ninja" | sort -u)"
for f in platform/stdin_lines.cpp app/driver.cpp; do
  grep -q "/$f.o" <<<"$objects" && fail "$f is compiled on Android" || ok "$f left out"
done
for f in app/app_shell.cpp platform/keychain_store.cpp platform/qt_websocket_transport.cpp tips/panel_main.cpp; do
  grep -q "/$f.o" <<<"$objects" && ok "$f compiled" || fail "$f missing"
done
grep -q 'MATCHDAY_NO_DRIVER' "$out/build.ninja" && ok "the app layer is built without the driver" || fail "MATCHDAY_NO_DRIVER not set"
grep -qE 'libmatchday[^ ]*\.so' "$out/build.ninja" && ok "the app is a loadable library" || fail "the app is not a shared library"

# The manifest.
manifest="$src/android/AndroidManifest.xml"
for needle in 'android.permission.INTERNET' 'android:icon="@mipmap/ic_launcher"' 'android:label="@string/app_name"' \
              'package="org.matchday.Matchday"' '%%INSERT_APP_LIB_NAME%%' 'org.qtproject.qt.android.bindings.QtActivity'; do
  grep -qF "$needle" "$manifest" && ok "manifest: $needle" || fail "manifest lacks $needle"
done
for density in mdpi hdpi xhdpi xxhdpi xxxhdpi; do
  [[ -s "$src/android/res/mipmap-$density/ic_launcher.png" ]] || fail "no $density launcher icon"
done
grep -q '<string name="app_name">Matchday</string>' "$src/android/res/values/strings.xml" || fail "no app name"
if command -v xmllint >/dev/null; then
  xmllint --noout "$manifest" "$src/android/res/values/strings.xml" && ok "manifest and strings are well-formed XML" ||
    fail "malformed XML"
fi

if [[ "$build" == --build ]]; then
  cmake --build "$out" --target matchday >"$out.build.log" 2>&1 &&
    ok "the app library compiles and links with the Android source selection" ||
    { tail -40 "$out.build.log"; fail "the app library does not build"; }
fi
exit $failed
