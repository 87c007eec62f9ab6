#!/usr/bin/env bash
# The release check: makes the release of the working tree as it is (a snapshot commit of every
# file git would track, so uncommitted changes are checked too) twice, in two build folders, and
# compares the bytes; checks what the zip holds; then runs the install tests (tests/release/
# *_installtest.cpp) against the setup program in a private Wine world, 32-bit, and the 64-bit
# ones in a 64-bit world (Debian's wine64). Writes JUnit reports
# named *.release.xml into the folder given (scripts/test.sh counts them). Exit 1 on a failure.
# Usage: tests/release/release_check.sh [report-folder]
set -uo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$ROOT/build}
REPORTS=${1:-$BUILD_ROOT/reports}
mkdir -p "$REPORTS"
WORK=$BUILD_ROOT/release-check
REPORT=$REPORTS/release_check.release.xml
rm -f "$REPORT" "$REPORTS/install_tests.release.xml" "$REPORTS/install_tests.win64.release.xml"
JUNIT_LABEL="release check"
JUNIT_CLASS=ReleaseCheck
source tests/support/junit-cases.sh

finish() {
  printf '<?xml version="1.0"?>\n<testsuites><testsuite name="ReleaseCheck">%s</testsuite></testsuites>\n' \
    "$cases" >"$REPORT"
  [ "$failures" -eq 0 ]
  exit $?
}

# A commit of the working tree, made with a temporary index: HEAD, the branch and the real
# index stay as they are.
snapshot() {
  local index tree
  index=$(mktemp)
  cp "$(git rev-parse --git-path index)" "$index"
  GIT_INDEX_FILE=$index git add -A && tree=$(GIT_INDEX_FILE=$index git write-tree)
  rm -f "$index"
  [ -n "${tree:-}" ] &&
    GIT_AUTHOR_NAME="release check" GIT_AUTHOR_EMAIL=release-check@localhost \
    GIT_COMMITTER_NAME="release check" GIT_COMMITTER_EMAIL=release-check@localhost \
    git commit-tree "$tree" -p HEAD -m "release check snapshot"
}

commit=$(snapshot) || { record MadeFromACommit "no snapshot commit of the working tree"; finish; }
for side in a b; do
  if ! DIST=$WORK/dist-$side RELEASE_BUILD=$WORK/build-$side bash scripts/release.sh "$commit" \
       >"$WORK.$side.log" 2>&1; then
    record MadeFromACommit "scripts/release.sh failed: $(tail -5 "$WORK.$side.log")"
    finish
  fi
done
record MadeFromACommit

same=""
for file in Tarvellan-4.09-win32.zip Tarvellan-4.09-setup.exe; do
  cmp -s "$WORK/dist-a/$file" "$WORK/dist-b/$file" || same+="$file differs between two builds; "
done
record TheSameCommitGivesTheSameBytes "$same"

listing=$(unzip -Z1 "$WORK/dist-a/Tarvellan-4.09-win32.zip" | LC_ALL=C sort | tr '\n' ' ')
expected=$(cd "$WORK/build-a/stage" && find Tarvellan-4.09 -type f | LC_ALL=C sort | tr '\n' ' ')
zipped=""
for name in Tarvellan.exe help/check.htm SAMPLE.TVL LICENSE.txt README.txt; do
  case " $listing " in *" Tarvellan-4.09/$name "*) ;; *) zipped+="$name is missing; " ;; esac
done
[ "$listing" = "$expected" ] || zipped+="the zip holds $listing, the release folder $expected"
unzip -p "$WORK/dist-a/Tarvellan-4.09-win32.zip" Tarvellan-4.09/Tarvellan.exe |
  cmp -s - "$WORK/build-a/stage/Tarvellan-4.09/Tarvellan.exe" || zipped+="the zipped program is not the built one"
record TheZipHoldsTheProgramItsHelpTheSampleTheReadmeAndTheLicence "$zipped"

# The install tests, in a Wine world of their own: a 32-bit Windows, then a 64-bit one.
bash scripts/build.sh win32 install_tests >"$WORK.build.log" 2>&1 ||
  { record InstallTestsBuilt "$(tail -5 "$WORK.build.log")"; finish; }
source scripts/wine-world.sh
install_tests() {   # arch, report name, gtest filter
  local arch=$1 report=$REPORTS/$2 log=$WORK.install-$1.log status
  wine_world_up "$arch"
  ( cd "$WORK" &&
    TARVELLAN_SETUP=$WORK/dist-a/Tarvellan-4.09-setup.exe TARVELLAN_STAGE=$WORK/build-a/stage/Tarvellan-4.09 \
    exec wine "$BUILD_ROOT/win32/install_tests.exe" --gtest_filter="$3" \
      --gtest_output="xml:$(winepath -w "$report")" ) >"$log" 2>&1
  status=$?
  wine_world_down
  trap - EXIT
  if [ ! -s "$report" ]; then
    record "InstallTestsLeftAReport$arch" "install_tests.exe ($arch) left no report: $(tail -20 "$log")"
  elif [ "$status" -ne 0 ]; then
    failures=$((failures + 1))
    grep -E '^\[  FAILED  \]|Failure|Expected|Which is|error' "$log" | head -40 >&2
  fi
}
install_tests win32 install_tests.release.xml '-InstallerOn64BitWindows.*'
install_tests win64 install_tests.win64.release.xml 'InstallerOn64BitWindows.*'
finish
