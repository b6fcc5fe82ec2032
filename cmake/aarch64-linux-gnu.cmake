# Cross build for 64-bit ARM Linux (Debian's arm64) on an amd64 Debian machine with multiarch:
# the compilers of crossbuild-essential-arm64, the libraries and CMake packages of the :arm64 -dev
# packages under /usr/lib/aarch64-linux-gnu, and Qt's host tools (moc, rcc, qmlcachegen, lrelease)
# from the amd64 Qt. scripts/arm64.sh installs all of it and passes this file:
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# pkg-config of the build machine, reading the arm64 packages' .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Packages, libraries and headers of the target only; programs (node, strace, cpack) of the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Multiarch keeps both architectures under one root: the arm64 packages' CMake files are in
# /usr/lib/aarch64-linux-gnu/cmake, which the search through CMAKE_LIBRARY_ARCHITECTURE finds.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_PREFIX_PATH /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/cmake)

# Qt's tools run on the build machine: the amd64 Qt's.
set(QT_HOST_PATH /usr CACHE PATH "Qt of the build machine")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the build machine's Qt")

# Test programs run under qemu user emulation (binfmt_misc, qemu-user-static): ctest and
# gtest_discover_tests start them through it.
find_program(MATCHDAY_QEMU_AARCH64 qemu-aarch64-static)
if(MATCHDAY_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MATCHDAY_QEMU_AARCH64})
endif()

# The Debian package's architecture (CPack reads it from dpkg on the build machine otherwise).
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
