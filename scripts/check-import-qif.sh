#!/usr/bin/env bash
# Holds the QIF reader against a second opinion: Debian's Finance::QIF reads every QIF fixture of
# tests/import/fixtures/qif and must agree with the program on every record's date, amount, number
# and R mark (tests/import/read-qif-second-opinion.pl reads its fields). Prints one line per
# fixture, "import check qif FILE: ok" or "import check qif FILE: FAILED" with the difference, or
# "skipped" with the reason where Finance::QIF cannot read the quirk the fixture holds.
# Usage: check-import-qif.sh      (BUILD_ROOT moves the build folders; needs build/native/import_dump)
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-$PWD/build}
DUMP=$BUILD_ROOT/native/import_dump
FIXTURES=tests/import/fixtures/qif
[ -x "$DUMP" ] || { echo "import check qif: FAILED (no $DUMP: build native first)"; exit 1; }

# Quirks Finance::QIF reads differently, and why.
declare -A CANNOT=(
  [missing-caret.qif]="Finance::QIF ends a record only at ^: two records without one between them become one"
  [split-date.qif]="Finance::QIF lets a D line among the splits replace the record's date"
)

ours() {   # the program's reading in the second opinion's terms
  "$DUMP" qif "$1" | awk -F'|' '$1 == "row" { print $4 "|" $5 "|" $6 "|" $7 } $1 == "error" { print "error" }'
}

failures=0
for file in "$FIXTURES"/*.qif; do
  name=$(basename "$file")
  if [ -n "${CANNOT[$name]:-}" ]; then
    echo "import check qif $name: skipped (${CANNOT[$name]})"
    continue
  fi
  if difference=$(diff -u <(perl tests/import/read-qif-second-opinion.pl "$file" 2>/dev/null) <(ours "$file")); then
    echo "import check qif $name: ok"
  else
    echo "import check qif $name: FAILED"
    echo "$difference" | tail -n +3 | head -20
    failures=$((failures + 1))
  fi
done
[ "$failures" = 0 ]
