#!/usr/bin/env bash
# Runs every libFuzzer target of the native build for SECONDS each (all at once), starting from
# the seed corpus in fuzz/corpus, and prints per target its executions, coverage and findings.
# A finding (crash, sanitizer report, leak, allocation over 64 MB, timeout) is kept under
# build/fuzz-findings/<target>/ and makes the script fail.
# Usage: fuzz.sh SECONDS        (NO_BUILD=1 skips the build; BUILD_ROOT moves the build folders)
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$ROOT/build}
SECONDS_EACH=${1:?usage: fuzz.sh SECONDS}
case $SECONDS_EACH in '' | *[!0-9]*) echo "SECONDS must be a whole number" >&2; exit 2 ;; esac

if [ "${NO_BUILD:-0}" != 1 ]; then
  bash scripts/build.sh native >/dev/null || { echo "build failed"; exit 1; }
fi

WORK=$BUILD_ROOT/fuzz-work
FINDINGS=$BUILD_ROOT/fuzz-findings
mkdir -p "$WORK" "$FINDINGS"

targets=()
for fuzzer in "$BUILD_ROOT"/native/*_fuzz; do [ -x "$fuzzer" ] && targets+=("$fuzzer"); done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $BUILD_ROOT/native"; exit 1; }

run_one() {   # fuzzer path; writes $WORK/<name>.log and leaves findings in $FINDINGS/<name>/
  local fuzzer=$1 name corpus
  name=$(basename "$fuzzer")
  corpus=$ROOT/fuzz/corpus/${name%_fuzz}
  mkdir -p "$WORK/$name" "$FINDINGS/$name"
  # New inputs go to the work folder; the seeds in the tree are only read.
  "$fuzzer" -max_total_time="$SECONDS_EACH" -malloc_limit_mb=64 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$FINDINGS/$name/" \
    "$WORK/$name" $( [ -d "$corpus" ] && echo "$corpus" ) >"$WORK/$name.log" 2>&1
  echo $? >"$WORK/$name.rc"
}

for fuzzer in "${targets[@]}"; do run_one "$fuzzer" & done
wait

total_findings=0
for fuzzer in "${targets[@]}"; do
  name=$(basename "$fuzzer")
  log=$WORK/$name.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$runs" ] || runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  findings=$(find "$FINDINGS/$name" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' \
               -o -name 'timeout-*' \) | wc -l)
  rc=$(cat "$WORK/$name.rc")
  # A run that failed without leaving an input (a report outside one input) is a finding too.
  if [ "$rc" != 0 ] && [ "$findings" = 0 ]; then findings=1; fi
  total_findings=$((total_findings + findings))
  status=ok; [ "$findings" = 0 ] || status=FAILED
  echo "fuzz $name: $status, ${runs:-0} executions, coverage ${cov:-0} edges (${ft:-0} features), $findings findings"
  if [ "$findings" != 0 ]; then
    grep -m1 -E 'ERROR: |==[0-9]+==|runtime error' "$log" | sed 's/^/    /'
    find "$FINDINGS/$name" -maxdepth 1 -type f | sed 's/^/    kept: /'
  fi
done
echo "${#targets[@]} targets, $SECONDS_EACH s each, $total_findings findings"
[ "$total_findings" = 0 ]
