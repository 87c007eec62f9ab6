#!/usr/bin/env bash
# Takes docs/screenshot.png (or the path given): builds Tarvellan, runs it in a private Wine world,
# lets the showcase UI test create an account and type a few transactions, and photographs the
# private display with ImageMagick's import while the test waits, cropped to the main window.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=${1:-$ROOT/docs/screenshot.png}
case $OUT in /*) ;; *) OUT=$ROOT/$OUT ;; esac

bash scripts/install.sh
bash scripts/build.sh win32 >/dev/null
BUILD=${BUILD_ROOT:-$ROOT/build}/win32

source scripts/wine-world.sh
wine_world_up
signal=$SCRATCH/screenshot.ready
export TARVELLAN_EXE=$BUILD/Tarvellan.exe
TARVELLAN_SCREENSHOT_SIGNAL=$(winepath -w "$signal")
export TARVELLAN_SCREENSHOT_SIGNAL

( cd "$BUILD" && exec wine ui_tests.exe --gtest_filter='Showcase.*' ) >"$SCRATCH/showcase.log" 2>&1 &
showcase=$!

# The test writes the main window's rectangle (WxH+X+Y) into the signal file and waits for it
# to go away.
for _ in $(seq 600); do
  [ -s "$signal" ] && break
  kill -0 "$showcase" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$signal" ]; then
  echo "screenshot: the showcase did not get ready" >&2
  cat "$SCRATCH/showcase.log" >&2
  exit 1
fi
geometry=$(tr -d '\r\n' <"$signal")
mkdir -p "$(dirname "$OUT")"
import -window root -crop "$geometry" +repage "$OUT"
rm -f "$signal"

if ! wait "$showcase"; then
  echo "screenshot: the showcase failed" >&2
  cat "$SCRATCH/showcase.log" >&2
  exit 1
fi
echo "screenshot: wrote $OUT ($geometry of the display)"
