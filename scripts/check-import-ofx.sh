#!/usr/bin/env bash
# Holds the import's OFX reader against a second one, Debian's libofx (ofxdump), over the tree's
# own OFX fixtures: for every transaction the date, the amount, the check number and the bank's id,
# and every statement's closing balance, must agree. Prints one line per fixture,
# "import check ofx FILE: ok" or "import check ofx FILE: FAILED" with the reasons below it.
#
# Where the two cannot agree, the reason is written down in KNOWN below, by fixture and FITID: each
# is a record the import refuses on purpose and libofx reads anyway. A refused record without a
# reason there fails the check, and so does a reason whose record the import reads.
#
# Not compared: payees and memos, since libofx (through OpenSP) drops a raw '&' with the word after
# it ("AT&T" gives "AT"), drops &quot; &apos; and &#233;, and garbles UTF-8 text into single bytes;
# the reader's own tests check those texts.
# Dates: libofx moves a time written with a zone to UTC ("20111025233000[-5:EST]" becomes the 26th),
# while the import keeps the date as written. The script undoes libofx's shift with the zone of the
# record before comparing; libofx reads a zone's minutes as a decimal fraction of an hour (+5.30 as
# 5 h 18 min), and its shift is undone the way it was made.
#
# Usage: check-import-ofx.sh [FIXTURE...]   (default: tests/import/fixtures/ofx/*; NO_BUILD=1 skips
# building statement_dump; BUILD_ROOT moves the build folders)
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-$PWD/build}
DUMP=$BUILD_ROOT/native/statement_dump

if [ "${NO_BUILD:-0}" != 1 ]; then
  bash scripts/build.sh native statement_dump >/dev/null 2>&1 || { echo "import check ofx build: FAILED"; exit 1; }
fi
if ! command -v ofxdump >/dev/null; then
  echo "import check ofx ofxdump: FAILED (ofxdump is missing: scripts/install.sh adds Debian's package ofx)"
  exit 1
fi
if [ ! -x "$DUMP" ]; then echo "import check ofx statement_dump: FAILED (not built at $DUMP)"; exit 1; fi

if [ $# -eq 0 ]; then set -- tests/import/fixtures/ofx/*; fi

python3 - "$DUMP" "$@" <<'PY'
import datetime, os, re, subprocess, sys

KNOWN = {
    ("broken-records.ofx", "B2"): "an empty DTPOSTED: libofx gives 1970-01-01, the import refuses the record",
    ("broken-records.ofx", "B3"): "20120231: libofx rolls it over to 2012-03-02, the import refuses the record",
    ("broken-records.ofx", "B4"): "201120000000: libofx rolls month 20 over into 2012, the import refuses the record",
    ("broken-records.ofx", "B5"): "$120: libofx reads 0.00, the import refuses the record",
    ("broken-records.ofx", "B6"): "-12.345: libofx rounds it to -12.35, a register of cents must not",
    ("broken-records.ofx", "B7"): "1000000.00: libofx reads it, the register's largest amount is 999,999.99",
    ("cut-off.ofx", "240103001"): "the file ends inside the record: libofx keeps what came before the cut",
}

def ours(dump, path):
    out = subprocess.run([dump, path], capture_output=True, text=True, errors="replace").stdout
    statements, rows, errors, unknown = [], [], [], False
    for line in out.splitlines():
        if line.startswith("file ") and line.endswith(": ,  ()"):
            unknown = True
        elif line.startswith("statement "):
            statements.append(re.search(r" balance=(\S+)$", line).group(1))
        elif line.startswith("row "):
            f = dict(re.findall(r"(\w+)=(\S*)", line.split(" name=")[0]))
            rows.append(f)
        elif line.startswith("error "):
            m = re.match(r"error line=(\d+) fitid=(\S*) (.*)", line)
            errors.append((m.group(2), m.group(3)))
    return unknown, statements, rows, errors

def theirs(path):
    env = dict(os.environ, TZ="UTC")
    out = subprocess.run(["ofxdump", path], capture_output=True, text=True, errors="replace", env=env).stdout
    blocks, current = [], None
    for line in out.splitlines():
        if line.startswith("ofx_proc_"):
            current = {"kind": line.split("(")[0][len("ofx_proc_"):]}
            blocks.append(current)
        elif current is not None and ":" in line:
            key, _, value = line.strip().partition(":")
            current[key.strip()] = value.strip()
    investment = {b.get("Account ID") for b in blocks if b["kind"] == "account" and b.get("Account type") == "INVESTMENT"}
    statements = [b.get("Ledger balance", "none") for b in blocks
                  if b["kind"] == "statement" and b.get("Account ID") not in investment]
    rows = [b for b in blocks if b["kind"] == "transaction" and b.get("Account ID") not in investment]
    return bool(blocks), bool(investment), statements, rows

def raw_dates(path):
    """DTPOSTED as written, by (FITID, occurrence)."""
    text = open(path, "rb").read().decode("latin-1")
    dates, seen = {}, {}
    for chunk in re.split(r"(?i)<STMTTRN>", text)[1:]:
        fitid = re.search(r"(?i)<FITID>([^<\r\n]*)", chunk)
        posted = re.search(r"(?i)<DTPOSTED>([^<\r\n]*)", chunk)
        key = fitid.group(1).strip() if fitid else ""
        n = seen.get(key, 0); seen[key] = n + 1
        dates[(key, n)] = posted.group(1) if posted else ""
    return dates

def written_date(shown, raw):
    """The date libofx's UTC time stands for in the zone written in the record."""
    moment = datetime.datetime.strptime(" ".join(shown.split()[:5]), "%a %b %d %H:%M:%S %Y")
    zone = re.search(r"\[([+-]?)(\d{1,2}(?:\.\d{1,2})?)", raw)
    if zone:
        hours = float(zone.group(2)) * (-1 if zone.group(1) == "-" else 1)
        moment += datetime.timedelta(hours=hours)
    return moment.strftime("%Y%m%d")

def check(dump, path):
    name = os.path.basename(path)
    problems, notes = [], []
    unknown, our_statements, our_rows, our_errors = ours(dump, path)
    read, investment, their_statements, their_rows = theirs(path)
    if unknown or not read:
        if unknown != (not read):
            problems.append("one reader reads the file and the other does not")
        else:
            notes.append("neither reader takes it for a statement")
        return problems, notes
    if our_statements != their_statements:
        problems.append("closing balances: ours %s, libofx %s" % (our_statements, their_statements))
    raw = raw_dates(path)
    theirs_by_id, seen = {}, {}
    for b in their_rows:
        key = b.get("Financial institution's ID for this transaction", "")
        n = seen.get(key, 0); seen[key] = n + 1
        theirs_by_id[(key, n)] = b
    seen = {}
    for row in our_rows:
        key = row["fitid"]
        n = seen.get(key, 0); seen[key] = n + 1
        b = theirs_by_id.pop((key, n), None)
        if b is None:
            problems.append("FITID %s: libofx has no such transaction" % key); continue
        date = written_date(b.get("Date posted", ""), raw.get((key, n), ""))
        got = (date, b.get("Total money amount"), b.get("Check number", ""))
        want = (row["date"], row["amount"], row["check"])
        if got != want:
            problems.append("FITID %s: ours %s, libofx %s" % (key, want, got))
    for fitid, why in our_errors:
        reason = KNOWN.get((name, fitid))
        if reason is None:
            problems.append("FITID %s refused (%s) with no reason written down for libofx's reading" % (fitid, why))
        else:
            notes.append("FITID %s: %s" % (fitid, reason))
        for k in [k for k in theirs_by_id if k[0] == fitid]:
            theirs_by_id.pop(k)
    for (fitid, name_) in [k for k in KNOWN if k[0] == name]:
        if name_ not in {f for f, _ in our_errors}:
            problems.append("FITID %s has a reason written down but the import reads it" % name_)
    for key in theirs_by_id:
        problems.append("FITID %s: libofx reads a transaction the import does not" % key[0])
    if investment:
        notes.append("an investment statement: the import refuses it, libofx's reading of it is not compared")
    return problems, notes

dump, paths = sys.argv[1], sys.argv[2:]
failed = 0
for path in paths:
    problems, notes = check(dump, path)
    print("import check ofx %s: %s" % (os.path.basename(path), "FAILED" if problems else "ok"))
    for line in problems + notes:
        print("    " + line)
    failed += bool(problems)
sys.exit(1 if failed else 0)
PY
