#!/usr/bin/env bash
# Builds and runs the benchmarks, which print figures and are no tests: the register's walks
# natively without sanitizers (build/bench), the account file's open and save under Wine beside
# the raw cost of the same bytes (build/win32).
#
#   bash scripts/bench.sh ui   the user-level benchmark instead: the real program under Wine over
#                              accounts of 1,000, 10,000 and 100,000 records, each action timed
#                              until handled and until painted, beside the raw costs of the same
#                              run (bench/register_uibench.cpp; takes several minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$ROOT/build}
bash scripts/install.sh

if [ "${1:-}" = ui ]; then
  bash scripts/build.sh win32 register_uibench >/dev/null
  source scripts/wine-world.sh
  wine_world_up
  (cd "$BUILD_ROOT/win32" && TARVELLAN_EXE="$BUILD_ROOT/win32/Tarvellan.exe" wine register_uibench.exe) |
    sed -n '/^Raw costs/,/^\[  /p; /^Import through the real window/,/^\[  /p' | grep -v '^\[  '
  wine_world_down
  trap - EXIT
  exit 0
fi

native=()
for src in bench/*_bench.cpp; do native+=("$(basename "${src%.cpp}")"); done
windows=()
for src in bench/*_winbench.cpp; do windows+=("$(basename "${src%.cpp}")"); done

if [ ! -f "$BUILD_ROOT/bench/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD_ROOT/bench" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DTARVELLAN_SANITIZE=OFF -DTARVELLAN_FUZZ=OFF >/dev/null
fi
for name in "${native[@]}"; do cmake --build "$BUILD_ROOT/bench" --target "$name" >/dev/null; done
bash scripts/build.sh win32 "${windows[@]}" >/dev/null

for name in "${native[@]}"; do echo "== $name"; "$BUILD_ROOT/bench/$name"; done
source scripts/wine-world.sh
wine_world_up
for name in "${windows[@]}"; do echo "== $name (Wine)"; wine "$BUILD_ROOT/win32/$name.exe"; done
wine_world_down
trap - EXIT
