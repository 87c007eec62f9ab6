#!/usr/bin/env bash
# Takes the pictures of the help page and the README from the real program: builds Tarvellan,
# runs it in a private Wine world, lets the showcase UI test (tests/e2e/Showcase_uitest.cpp) play a
# new user's first session, and at each of its poses photographs the private display with
# ImageMagick's import, cropped to the program's windows, into help/<pose>.png (or the folder
# given). The PNG files carry no time stamps, so an unchanged picture gives an unchanged file.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=${1:-$ROOT/help}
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

# At each pose the test writes "name WxH+X+Y" into the signal file and waits for it to go away.
mkdir -p "$OUT"
shots=()
while kill -0 "$showcase" 2>/dev/null; do
  pose=$( { tr -d '\r' <"$signal"; } 2>/dev/null || true)
  if [[ $pose =~ ^([a-z-]+)\ ([0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+)$ ]]; then
    name=${BASH_REMATCH[1]}
    import -window root -crop "${BASH_REMATCH[2]}" +repage "$SCRATCH/shot.png"
    convert "$SCRATCH/shot.png" -strip -define png:exclude-chunks=date,time "$OUT/$name.png"
    shots+=("$name")
    rm -f "$signal"
  fi
  sleep 0.1
done

if ! wait "$showcase" || [ ${#shots[@]} -eq 0 ]; then
  echo "screenshot: the showcase failed" >&2
  cat "$SCRATCH/showcase.log" >&2
  exit 1
fi
echo "screenshot: wrote ${shots[*]} into $OUT"
