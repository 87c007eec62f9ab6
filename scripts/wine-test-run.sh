#!/usr/bin/env bash
# How ctest runs a Windows test program: under Wine, its output passed on through a file, so that
# a program the test started and left running (after the test program died) cannot hold ctest's
# pipe open and stall the run. The test command's world ends such leftovers afterwards.
log=$(mktemp)
wine "$@" >"$log" 2>&1
status=$?
cat "$log"
rm -f "$log"
exit "$status"
