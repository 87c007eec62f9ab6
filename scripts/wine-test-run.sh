#!/usr/bin/env bash
# How ctest runs a Windows test program: under Wine, its output passed on through a file, so that
# a program the test started and left running (after the test program died) cannot hold ctest's
# pipe open and stall the run. The test command's world ends such leftovers afterwards.
log=$(mktemp)
wine "$@" >"$log" 2>&1
status=$?
cat "$log"
# The test command keeps every program's output, for the figures the proofs print.
if [ -n "${TARVELLAN_TEST_OUTPUT:-}" ]; then cat "$log" >>"$TARVELLAN_TEST_OUTPUT"; fi
rm -f "$log"
exit "$status"
