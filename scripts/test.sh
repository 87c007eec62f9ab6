#!/usr/bin/env bash
# Installs what is missing, builds both builds, runs every test (native, Win32 under Wine in a
# private prefix and display, fuzz smoke runs, the release check, the scripts check), prints
# "N passed, N failed" and fails on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_ROOT=${BUILD_ROOT:-$ROOT/build}
FUZZ_SECONDS=${FUZZ_SECONDS:-4}

bash scripts/install.sh || { echo "install failed"; echo "0 passed, 1 failed"; exit 1; }
bash scripts/build.sh all || { echo "build failed"; echo "0 passed, 1 failed"; exit 1; }

REPORTS=$BUILD_ROOT/reports
rm -rf "$REPORTS"; mkdir -p "$REPORTS"
# A test program that dies writes no report: an old one must not stand in for it.
rm -f "$BUILD_ROOT"/native/reports/*.xml "$BUILD_ROOT"/win32/reports/*.xml
extra_failures=0
extra_passes=0
failed_runs=()

# Native: the core under the sanitizers.
( cd "$BUILD_ROOT/native" && ctest --output-on-failure -j "$(nproc)" ) || failed_runs+=(native)
cp "$BUILD_ROOT"/native/reports/*.xml "$REPORTS/" 2>/dev/null
for f in "$REPORTS"/*.xml; do [ -e "$f" ] && mv "$f" "${f%.xml}.native.xml"; done

# Fuzz smoke runs: a few seconds per target from the seed corpus; any finding fails.
fuzz_output=$(NO_BUILD=1 BUILD_ROOT="$BUILD_ROOT" bash scripts/fuzz.sh "$FUZZ_SECONDS" 2>&1)
echo "$fuzz_output"
extra_passes=$((extra_passes + $(grep -c '^fuzz .*: ok,' <<<"$fuzz_output")))
extra_failures=$((extra_failures + $(grep -c '^fuzz .*: FAILED,' <<<"$fuzz_output")))
grep -q ' 0 findings$' <<<"$(tail -1 <<<"$fuzz_output")" || grep -q '^fuzz .*: FAILED,' <<<"$fuzz_output" \
  || { echo "fuzz: no result"; extra_failures=$((extra_failures + 1)); }

# Guard rails: the layering, the format and clang-tidy over the core (from the native build).
while IFS= read -r line; do
  echo "$line"
  case $line in
    "lint "*": ok") extra_passes=$((extra_passes + 1)) ;;
    "lint "*": FAILED") extra_failures=$((extra_failures + 1)) ;;
  esac
done < <(BUILD_ROOT="$BUILD_ROOT" bash scripts/lint.sh 2>&1)

# Win32: everything under Wine, in a world of its own.
source scripts/wine-world.sh
rm -rf "$BUILD_ROOT/win32/export-checks"   # the export UI test leaves its files here
wine_world_up
wine_small_disk_up
( cd "$BUILD_ROOT/win32" && TARVELLAN_TEST_OUTPUT="$REPORTS/wine-output.log" ctest --output-on-failure -j 1 \
  --timeout 1200 ) || failed_runs+=(wine)
# The proofs' own figures (kills and intact files, damaged files, the monkey's events and seed).
grep -aE '^(account saves|options saves at exit|damaged [a-z -]+ files|a file of 2.5 GB|monkey): ' \
  "$REPORTS/wine-output.log" | tr -d '\r' | sed 's/^/proof /'

for f in "$BUILD_ROOT"/win32/reports/*.xml; do [ -e "$f" ] && cp "$f" "$REPORTS/$(basename "${f%.xml}").wine.xml"; done
wine_world_down
trap - EXIT

# Alt+D typed on a real X keyboard under a window manager, in a world of its own.
while IFS= read -r line; do
  echo "$line"
  case $line in
    "alt-d check "*": ok") extra_passes=$((extra_passes + 1)) ;;
    "alt-d check "*": FAILED"*) extra_failures=$((extra_failures + 1)) ;;
  esac
done < <(BUILD_ROOT="$BUILD_ROOT" bash tests/register/alt_d_keyboard_check.sh 2>&1)

# Real importers (hledger, ledger, Finance::QIF) over the files the export UI test wrote.
while IFS= read -r line; do
  echo "$line"
  case $line in
    "export check "*": ok") extra_passes=$((extra_passes + 1)) ;;
    "export check "*": FAILED") extra_failures=$((extra_failures + 1)) ;;
  esac
done < <(bash scripts/check-exports.sh "$BUILD_ROOT/win32/export-checks")

# Second opinions on the import's readers: Debian's libofx and Finance::QIF over our own fixtures.
for check in scripts/check-import-*.sh; do
  while IFS= read -r line; do
    echo "$line"
    case $line in
      "import check "*": ok"*) extra_passes=$((extra_passes + 1)) ;;
      "import check "*": FAILED"*) extra_failures=$((extra_failures + 1)) ;;
    esac
  done < <(NO_BUILD=1 BUILD_ROOT="$BUILD_ROOT" bash "$check" 2>&1)
done

# The release: made twice from the working tree (the same bytes), installed and uninstalled
# silently under Wine in a world of its own.
bash tests/release/release_check.sh "$REPORTS" || failed_runs+=(release)

# The scripts as a new user meets them: run.sh in homes of its own with no display, and the
# start-up banner against LICENSE.
bash tests/scripts/scripts_check.sh "$REPORTS" || failed_runs+=(script)

# Every test executable must have left a report; a missing one (a crash) counts as a failure.
for dir in native win32; do
  for exe in core_tests win32_tests ui_tests; do
    exists=$BUILD_ROOT/$dir/$exe; [ "$dir" = win32 ] && exists=$exists.exe
    [ -e "$exists" ] || continue
    tag=native; [ "$dir" = win32 ] && tag=wine
    [ -s "$REPORTS/$exe.$tag.xml" ] && continue
    echo "$exe ($tag) left no report"
    extra_failures=$((extra_failures + 1))
    failed_runs=("${failed_runs[@]/$tag}")   # counted here already
  done
done

python3 - "$REPORTS" "$extra_passes" "$extra_failures" "${failed_runs[@]}" <<'PY'
import glob, sys, xml.etree.ElementTree as ET
reports, passes, failures = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
failed_runs = set(tag for tag in sys.argv[4:] if tag)
skipped = 0
failed_in = set()
for path in sorted(glob.glob(reports + "/*.xml")):
    tag = path.rsplit(".", 2)[-2]
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError:
        failures += 1
        failed_in.add(tag)
        continue
    for case in root.iter("testcase"):
        if case.get("status") == "notrun" or case.find("skipped") is not None:
            skipped += 1
        elif case.find("failure") is not None or case.find("error") is not None:
            failures += 1
            failed_in.add(tag)
            print("FAILED:", path.rsplit("/", 1)[-1], case.get("classname") + "." + case.get("name"))
        else:
            passes += 1
# ctest failed although every report passed (a test program that failed outside its tests).
for tag in sorted(failed_runs - failed_in):
    failures += 1
    print("FAILED: the", tag, "ctest run, outside the tests of its reports")
line = f"{passes} passed, {failures} failed"
if skipped:
    line += f", {skipped} skipped"
print(line)
sys.exit(1 if failures or passes == 0 else 0)
PY
