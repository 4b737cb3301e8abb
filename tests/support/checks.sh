# shellcheck shell=bash
# Sourced by the test scripts that count their failed checks: a scratch folder, $work, removed at
# exit; "fail <what>" to report and count one; "finish" to print the count and end with it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED $*"
  failures=$((failures + 1))
}
finish() {
  if ((failures > 0)); then
    echo "$failures failed"
    exit 1
  fi
  echo "all checks passed"
}
