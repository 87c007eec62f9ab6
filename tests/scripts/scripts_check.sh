#!/usr/bin/env bash
# The script-level checks. scripts/run.sh as a new user meets it, in homes of its own and with no
# display: what it says and that Ctrl+C closes the program, the sample account it puts in place on
# a first run only, the fonts of the prefix it makes (while the tests' own prefix keeps theirs),
# and F1 in the program as it builds it; and the start-up banner saying what LICENSE says. Writes
# JUnit cases into scripts_check.script.xml in the folder given (scripts/test.sh counts them);
# exit 1 on a failure. Needs the win32 build (its ui_tests.exe); run.sh builds into a folder of
# its own, BUILD_ROOT/run-check, whose help page and sample account are removed first.
# Usage: tests/scripts/scripts_check.sh [report-folder]
set -uo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$ROOT/build}
REPORTS=${1:-$BUILD_ROOT/reports}
mkdir -p "$REPORTS"
REPORT=$REPORTS/scripts_check.script.xml
RUN_BUILD=$BUILD_ROOT/run-check
SAMPLE_DIR=Documents/QuenmarkGames/Tarvellan
JUNIT_LABEL="scripts check"
JUNIT_CLASS=ScriptsCheck
source tests/support/junit-cases.sh

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/tarvellan-scripts.XXXXXX")
RUN_PID=""
cleanup() {
  if [ -n "$RUN_PID" ]; then kill -TERM "$RUN_PID" 2>/dev/null || true; fi
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

finish() {
  printf '<?xml version="1.0"?>\n<testsuites><testsuite name="ScriptsCheck">%s</testsuite></testsuites>\n' \
    "$cases" >"$REPORT"
  [ "$failures" -eq 0 ]
  exit $?
}

# Starts run.sh with home $1 as a terminal would: no display, a session of its own, Ctrl+C at its
# default. Waits until it starts the program (the first one builds) or ends; its output is $1.out.
start_run() {
  local home=$1
  rm -f "$home.out" "$home.pid"
  env -u DISPLAY HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME="$home/.config" BUILD_ROOT="$RUN_BUILD" \
    python3 -c 'import os, signal, sys
signal.signal(signal.SIGINT, signal.SIG_DFL)
os.setsid()
open(sys.argv[1], "w").write(str(os.getpid()))
os.execvp("bash", ["bash", "scripts/run.sh"])' "$home.pid" >"$home.out" 2>&1 </dev/null &
  for _ in $(seq 100); do [ -s "$home.pid" ] && break; sleep 0.05; done
  RUN_PID=$(cat "$home.pid" 2>/dev/null)
  for _ in $(seq 6000); do
    grep -q '^run: starting ' "$home.out" 2>/dev/null && return 0
    kill -0 "$RUN_PID" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The display run.sh said it made, "" when it said none.
said_display() {
  sed -n 's/^run: Tarvellan runs on a private display \(:[0-9]*\), invisible here; press Ctrl+C to stop$/\1/p' "$1.out"
}

# Whether the program's main window appears on the display within a minute.
window_shows() {
  for _ in $(seq 600); do
    xwininfo -display "$1" -root -tree 2>/dev/null | grep -q '"Tarvellan"' && return 0
    sleep 0.1
  done
  return 1
}

# Ctrl+C in the terminal: SIGINT to run.sh's process group. Leaves in STOP_PROBLEM "" when it all
# ended, else what did not.
press_ctrl_c() {
  local group=$RUN_PID left
  STOP_PROBLEM=""
  kill -INT -- "-$group" 2>/dev/null
  for _ in $(seq 300); do kill -0 "$group" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$group" 2>/dev/null; then
    STOP_PROBLEM="run.sh still runs 30 s after Ctrl+C; "
    kill -TERM "$group"
  fi
  wait "$group" 2>/dev/null
  RUN_PID=""
  for _ in $(seq 50); do
    left=$(ps -eo pgid=,comm= | awk -v g="$group" '$1 == g {print $2}' | tr '\n' ' ')
    [ -n "$left" ] || break
    sleep 0.1
  done
  [ -z "$left" ] || STOP_PROBLEM+="left running 5 s after run.sh ended: $left; "
}

# A value of a key of a Wine registry file: file, key (as the file writes it), value name.
reg_value() {
  python3 - "$@" <<'PY'
import sys
path, key, name = sys.argv[1:]
section = None
for line in open(path, encoding="utf-8", errors="replace"):
    line = line.rstrip("\n")
    if line.startswith("["):
        section = line[1:line.index("]")]
    elif section == key and line.startswith('"' + name + '"='):
        print(line.split("=", 1)[1].strip('"'))
PY
}

prefix_fonts_problem() {   # prefix: "" when its fonts are run.sh's, else what is not
  local prefix=$1 reg=$1/user.reg key='Software\\Wine\\Fonts\\Replacements' problem=""
  [ "$(reg_value "$reg" "$key" "MS Sans Serif")" = "Nimbus Sans Narrow" ] ||
    problem+="MS Sans Serif is not replaced by Nimbus Sans Narrow; "
  [ "$(reg_value "$reg" "$key" "Arial")" = "Arimo" ] || problem+="Arial is not replaced by Arimo; "
  for face in ms_sans_serif.ttf sserife.fon ssee1257.fon ssef874.fon; do
    [ ! -e "$prefix/drive_c/windows/Fonts/$face" ] || problem+="Wine's $face is linked in; "
  done
  [ -e "$prefix/drive_c/windows/Fonts/marlett.ttf" ] || problem+="Wine's marlett.ttf is missing; "
  printf '%s' "$problem"
}

# ---- scripts/run.sh, first run in a fresh home --------------------------------------------------
rm -rf "$RUN_BUILD/win32/help" "$RUN_BUILD/win32/SAMPLE.TVL"
HOME1=$SCRATCH/home1
mkdir -p "$HOME1"
if ! start_run "$HOME1"; then
  record RunStartsTheProgram "run.sh did not start the program: $(tail -20 "$HOME1.out")"
  finish
fi
display=$(said_display "$HOME1")
problem=""
[ -n "$display" ] || problem+="it did not say \"Tarvellan runs on a private display :N, invisible here; press Ctrl+C to stop\"; "
grep -q '^run: to see it on your screen instead, set DISPLAY to it' "$HOME1.out" || problem+="it did not point to DISPLAY; "
[ -z "$display" ] || window_shows "$display" || problem+="no Tarvellan window on $display; "
press_ctrl_c
problem+=$STOP_PROBLEM
# Closed as from its close box, the program wrote its settings.
[ -e "$HOME1/.local/share/tarvellan/wine/drive_c/users/$(id -un)/AppData/Roaming/QuenmarkGames/Tarvellan/Options.dta" ] ||
  problem+="the program did not close as from its close box (no options file); "
grep -q 'X connection' "$HOME1.out" && problem+="Wine's processes outlived the private display; "
record RunWithoutADisplaySaysWhereTarvellanRunsAndCtrlCClosesIt "$problem$(
  [ -n "$problem" ] && tail -8 "$HOME1.out" | tr '\n' ' ')"

prefix1=$HOME1/.local/share/tarvellan/wine
record RunsPrefixReplacesMSSansSerifAndArialByFacesWithAPlainZero "$(prefix_fonts_problem "$prefix1")"

problem=""
cmp -s "$HOME1/$SAMPLE_DIR/SAMPLE.TVL" "$RUN_BUILD/win32/SAMPLE.TVL" ||
  problem+="the first run left no SAMPLE.TVL as built in $SAMPLE_DIR; "

# A later run does not bring back a sample the user deleted, and gives a prefix of an earlier
# run.sh (Wine's MS Sans Serif linked in, the old font settings) the fonts of this one.
rm -f "$HOME1/$SAMPLE_DIR/SAMPLE.TVL"
echo 1 >"$prefix1/.tarvellan-fonts"
ln -sf /usr/share/wine/fonts/sserife.fon "$prefix1/drive_c/windows/Fonts/"
if start_run "$HOME1"; then
  press_ctrl_c
  [ ! -e "$HOME1/$SAMPLE_DIR/SAMPLE.TVL" ] || problem+="a second run put the deleted sample back; "
  fonts=$(prefix_fonts_problem "$prefix1")
  [ -z "$fonts" ] || problem+="an earlier run's prefix kept its fonts: $fonts"
else
  problem+="a second run did not start the program: $(tail -5 "$HOME1.out" | tr '\n' ' '); "
fi

# A first run keeps the sample account that is there (the user's own, changed).
HOME2=$SCRATCH/home2
mkdir -p "$HOME2/$SAMPLE_DIR"
printf 'the user'\''s own sample' >"$HOME2/$SAMPLE_DIR/SAMPLE.TVL"
if start_run "$HOME2"; then
  press_ctrl_c
  [ "$(cat "$HOME2/$SAMPLE_DIR/SAMPLE.TVL")" = "the user's own sample" ] ||
    problem+="a first run replaced the SAMPLE.TVL that was there; "
else
  problem+="run.sh did not start the program in a home with a sample: $(tail -5 "$HOME2.out" | tr '\n' ' '); "
fi
record RunPutsTheSampleAccountInPlaceOnAFirstRunWhenNoneIsThere "$problem"

# ---- F1 in the program as run.sh built it, and the tests' own prefix --------------------------
source scripts/wine-world.sh
wine_world_up
( cd "$BUILD_ROOT/win32" && TARVELLAN_EXE=$RUN_BUILD/win32/Tarvellan.exe \
    exec wine ./ui_tests.exe --gtest_filter='HelpPageUiTest.F1OpensTheHelpPageBuiltBesideTheProgram' ) \
  >"$SCRATCH/f1.log" 2>&1
status=$?
record RunBuildsTheHelpPageThatF1Opens "$( [ "$status" -eq 0 ] ||
  grep -E 'Failure|Which is|FAILED|error' "$SCRATCH/f1.log" | head -8 | tr '\n' ' ')"

replacements=$(wine reg query 'HKCU\Software\Wine\Fonts\Replacements' 2>/dev/null | tr -d '\r')
problem=""
! grep -q 'MS Sans Serif' <<<"$replacements" || problem+="MS Sans Serif is replaced; "
grep -Eq '^ +Arial +REG_SZ +Liberation Sans$' <<<"$replacements" || problem+="Arial is not Liberation Sans; "
[ -e "$WINEPREFIX/drive_c/windows/Fonts/sserife.fon" ] || problem+="Wine's MS Sans Serif is not linked in; "
wine_world_down
trap cleanup EXIT
record TheTestsPrefixKeepsTheFontsTheyMeasureWith "$problem"

# ---- the start-up banner ----------------------------------------------------------------------
problem=$(python3 scripts/make-images.py --check 2>&1) || problem="the pictures are stale: $problem; "
problem+=$(python3 - <<'PY'
import importlib.util, re
found = importlib.util.spec_from_file_location("make_images", "scripts/make-images.py")
images = importlib.util.module_from_spec(found)
found.loader.exec_module(images)
line = images.COPYRIGHT_LINE
licence = open("LICENSE", encoding="utf-8").read().splitlines()
title = licence[0].strip()                                   # "MIT License"
holder = re.match(r"Copyright \(c\) (.*)", licence[2].strip()).group(1)   # "2025 Quenmark Games"
if title not in line:
    print("the banner %r does not name the licence %r; " % (line, title), end="")
if "Copyright \u00a9 " + holder not in line:
    print("the banner %r does not carry the notice of %r; " % (line, holder), end="")
if "rights reserved" in line.lower():
    print("the banner %r reserves the rights the licence grants; " % line, end="")
PY
)
record TheStartupBannerSaysWhatTheLicenceSays "$problem"

finish
