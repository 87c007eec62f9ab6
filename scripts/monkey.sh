#!/usr/bin/env bash
# A long run of the seeded monkey: EVENTS random user events (default 20,000) through the real
# window from SEED (default: from the clock), in a private Wine world. Prints events, checks,
# failures, seed and the program's private memory at the start and the end; fails on a failure.
# Usage: monkey.sh [SEED] [EVENTS]      (NO_BUILD=1 skips the build)
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$ROOT/build}
export TARVELLAN_MONKEY_SEED=${1:-$(( $(date +%s) % 1000000 ))}
export TARVELLAN_MONKEY_EVENTS=${2:-20000}
if [ "${NO_BUILD:-0}" != 1 ]; then
  bash scripts/build.sh win32 ui_tests >/dev/null || { echo "build failed"; exit 1; }
fi
source scripts/wine-world.sh
wine_world_up
cd "$BUILD_ROOT/win32"
log=$BUILD_ROOT/monkey.log
TARVELLAN_EXE=$PWD/Tarvellan.exe bash "$ROOT/scripts/wine-test-run.sh" ui_tests.exe --gtest_filter='Monkey.*' >"$log" 2>&1
status=$?
grep -E '^monkey: .*events|: Failure|^\[  (PASSED|FAILED)' "$log"
echo "(the whole output, with the last events before each failure: $log)"
exit "$status"
