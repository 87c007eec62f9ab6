#!/usr/bin/env bash
# The guard rails of the tree, run by the test command: no include against the layering (and a
# planted one caught), every C++ file as .clang-format writes it, and clang-tidy's bugprone and
# performance checks clean on the Windows-free core (built natively, from its compile commands).
# The tools are pinned to the versions scripts/install.sh installs (clang-format-14, clang-tidy-14).
# Prints one line per check and "lint: N passed, N failed"; exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_ROOT=${BUILD_ROOT:-$PWD/build}
passed=0
failed=0
check() {   # name, command...
  local name=$1; shift
  local log
  log=$(mktemp)
  if "$@" >"$log" 2>&1; then
    echo "lint $name: ok"; passed=$((passed + 1))
  else
    echo "lint $name: FAILED"; tail -40 "$log"; failed=$((failed + 1))
  fi
  rm -f "$log"
}

core_sources() {
  python3 - "$BUILD_ROOT/native/compile_commands.json" "$PWD/src/" <<'PY'
import json, sys
entries = json.load(open(sys.argv[1]))
print("\n".join(sorted({e["file"] for e in entries if e["file"].startswith(sys.argv[2])})))
PY
}

check layers python3 scripts/check-layers.py
check layers-self-test python3 scripts/check-layers.py --self-test
check readme python3 scripts/check-readme.py
check format bash -c "git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror"
mapfile -t core_files < <(core_sources)
# One clang-tidy per core and a few files each: the checks are per file.
check tidy bash -c 'printf "%s\0" "${@:2}" | xargs -0 -P "$(nproc)" -n 4 clang-tidy-14 -p "$1" --quiet' _ \
  "$BUILD_ROOT/native" "${core_files[@]}"
echo "lint: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
