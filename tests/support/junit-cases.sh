# Sourced by the script checks: one JUnit test case a check, counted by scripts/test.sh.
# Set JUNIT_LABEL (the lines' prefix, "release check") and JUNIT_CLASS ("ReleaseCheck") first.
cases=""
failures=0

# One JUnit test case: name, then the failure text ("" when it passed).
record() {
  local name=$1 failure=${2:-}
  if [ -n "$failure" ]; then
    failures=$((failures + 1))
    echo "$JUNIT_LABEL: $name: FAILED: $failure" >&2
    failure=$(printf '%s' "$failure" | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g')
    cases+="<testcase classname=\"$JUNIT_CLASS\" name=\"$name\"><failure message=\"$failure\"/></testcase>"
  else
    echo "$JUNIT_LABEL: $name: ok"
    cases+="<testcase classname=\"$JUNIT_CLASS\" name=\"$name\"/>"
  fi
}
