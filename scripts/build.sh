#!/usr/bin/env bash
# Configures and builds both builds: build/win32 (Tarvellan.exe, Wine tests) and build/native
# (core under ASan/UBSan, fuzz targets, benchmarks). BUILD_ROOT moves the build folders.
# Usage: build.sh [all|win32|native] [target...]   (targets: only those, e.g. Tarvellan)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$ROOT/build}
JOBS=${JOBS:-$(nproc)}
which=${1:-all}
if [ $# -gt 0 ]; then shift; fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done

configure() {   # dir, extra cmake args...
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  fi
}

if [ "$which" = all ] || [ "$which" = win32 ]; then
  configure "$BUILD_ROOT/win32" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake"
  cmake --build "$BUILD_ROOT/win32" -j "$JOBS" "${targets[@]}"
fi
if [ "$which" = all ] || [ "$which" = native ]; then
  configure "$BUILD_ROOT/native" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
  cmake --build "$BUILD_ROOT/native" -j "$JOBS" "${targets[@]}"
fi
