#!/usr/bin/env bash
# The long run of the kill proof: the real program killed KILLS times (default 100) at random
# moments while it saves an account of 10,000 rows, and KILLS/2 times while it writes the options
# at exit, in a private Wine world. Prints "N kills, N intact" for each; fails on any damaged file.
# Usage: kills.sh [KILLS] [SEED]      (NO_BUILD=1 skips the build)
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$PWD/build}
export TARVELLAN_KILLS=${1:-100}
[ $# -ge 2 ] && export TARVELLAN_KILL_SEED=$2
if [ "${NO_BUILD:-0}" != 1 ]; then
  bash scripts/build.sh win32 ui_tests >/dev/null || { echo "build failed"; exit 1; }
fi
source scripts/wine-world.sh
wine_world_up
cd "$BUILD_ROOT/win32"
log=$BUILD_ROOT/kills.log
TARVELLAN_EXE=$PWD/Tarvellan.exe bash "$ROOT/scripts/wine-test-run.sh" ui_tests.exe --gtest_filter='KilledSaves.*' >"$log" 2>&1
status=$?
grep -E '^(account saves|options saves)|: Failure|^\[  (PASSED|FAILED)' "$log"
echo "(the whole output: $log)"
exit "$status"
