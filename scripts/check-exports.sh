#!/usr/bin/env bash
# Runs real importers over the files the export UI test left in DIR (export.qif in UTF-8,
# export-1252.qif for older programs, export.csv and the register's ending balance as the window
# showed it). Prints one line per check,
# "export check NAME: ok" or "export check NAME: FAILED" with the reason; scripts/test.sh counts them.
set -uo pipefail
cd "$(dirname "$0")/.."
DIR=${1:?usage: check-exports.sh DIR}
HERE=tests/data/export
RULES=$HERE/export.csv.rules

report() {   # name, then the command; its output is shown only when it fails
  local name=$1; shift
  local output
  if output=$("$@" 2>&1); then
    echo "export check $name: ok"
  else
    echo "export check $name: FAILED"; echo "$output" | tail -20
  fi
}

# hledger turns every Balance into a balance assertion; -I leaves them to the check.
hledger_check() { hledger -f "$1" --rules-file "$RULES" -I print | hledger -f- check; }

csv_assertions_hold() { [ -s "$DIR/export.csv" ] && hledger_check "$DIR/export.csv"; }

# The same file with one amount a cent off: the check must refuse it, or it proves nothing.
changed_amount_fails() {
  local changed
  changed=$(mktemp --suffix=.csv)
  sed 's/^2009-01-13,101,\(.*\),0\.01,,-0\.01,,/2009-01-13,101,\1,0.01,,-0.02,,/' "$DIR/export.csv" >"$changed"
  if cmp -s "$changed" "$DIR/export.csv"; then echo "the amount to change was not found"; rm -f "$changed"; return 1; fi
  if hledger_check "$changed"; then echo "a changed amount passed the check"; rm -f "$changed"; return 1; fi
  rm -f "$changed"
}

# ledger, reading hledger's journal of the CSV, ends at the register's ending balance.
ledger_ending_balance() {
  local expected got
  expected=$(tr -d ',\r\n' <"$DIR/ending-balance.txt") || return 1
  got=$(hledger -f "$DIR/export.csv" --rules-file "$RULES" print | ledger -f - --flat --no-total balance assets:checking |
        awk '{print $1}')
  [ -n "$expected" ] && [ "$got" = "$expected" ] || { echo "ledger: '$got', the register: '$expected'"; return 1; }
}

# Finance::QIF gives the account and every record of the fixture, in order: the UTF-8 file's
# accented payee as its two UTF-8 bytes, the older programs' file's as its one Windows-1252 byte.
qif_reads_back() {
  perl "$HERE/read-qif.pl" "$DIR/export.qif" | diff -u "$HERE/fixture-qif.txt" -
}
qif_windows_1252_reads_back() {
  perl "$HERE/read-qif.pl" "$DIR/export-1252.qif" | diff -u <(sed 's/\\xC3\\xA9/\\xE9/' "$HERE/fixture-qif.txt") -
}

report csv-balance-assertions csv_assertions_hold
report csv-changed-amount-fails changed_amount_fails
report ledger-ending-balance ledger_ending_balance
report qif-finance-qif qif_reads_back
report qif-windows-1252-finance-qif qif_windows_1252_reads_back
