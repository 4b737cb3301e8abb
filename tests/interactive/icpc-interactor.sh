#!/usr/bin/env bash
# adapters/icpc-interactor.sh around the probe interactor and the guess interactor: each ending's
# exit code and judgemessage.txt, run with sh.
#   icpc-interactor.sh <repository> <probe_interactor> <guess_interactor>
set -uo pipefail
adapter=$1/adapters/icpc-interactor.sh probe=$2 guess=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# row <interactor> <test text> <dialogue> <expected exit> <expected judge message (a pattern)>
row() {
  local interactor=$1 test=$2 dialogue=$3 code=$4 expected=$5
  rm -rf "$work/feedback" && mkdir "$work/feedback"
  printf '%s\n' "$test" >"$work/test.in"
  printf '%b' "$dialogue" | sh "$adapter" "$interactor" "$work/test.in" "$work/test.in" \
    "$work/feedback/" --flag >/dev/null 2>"$work/stderr.txt"
  local status=$? message
  message=$(cat "$work/feedback/judgemessage.txt" 2>/dev/null)
  # shellcheck disable=SC2053 # the expected message is a pattern
  if [[ $status != "$code" || $message != $expected ]]; then
    echo "FAIL $test: exit $status \"$message\", expected exit $code \"$expected\""
    failures=$((failures + 1))
  elif [[ -n $(find "$work/feedback" -type f ! -name judgemessage.txt \
    ! -name interactor-output.txt) ]]; then
    echo "FAIL $test: left in the feedback folder: $(ls "$work/feedback")"
    failures=$((failures + 1))
  else
    echo "ok   $test: $status $message"
  fi
}

row "$guess" "10 7" '? 5\n! 7\n' 42 'accepted: 7 answered after 2 of 5 lines'
row "$guess" "10 7" '? 5\n! 6\n' 43 'wrong-answer: answered 6, the secret is 7'
row "$guess" "10 7" '?5\n' 43 'presentation-error: line 1: expected "?" or "!", found "?5"'
row "$probe" partial '' 43 'partially-correct (7 points): seven'
row "$probe" escapes '' 43 'wrong-answer: a<b & "c" > d&amp;'
row "$probe" unknown '' 1 'fail: unknown action unknown'
row "$probe" crash '' 2 'broken: the interactor * with exit status 134 and no readable report*'
row "$probe" no-verdict '' 2 'broken: the interactor * with exit status 0 and no readable report'

sh "$adapter" "$guess" "$work/test.in" "$work/test.in" </dev/null 2>/dev/null
[[ $? == 64 ]] || { echo "FAIL three arguments: not 64"; failures=$((failures + 1)); }
sh "$adapter" "$guess" "$work/test.in" "$work/test.in" "$work/none" </dev/null 2>/dev/null
[[ $? == 64 ]] || { echo "FAIL no feedback folder: not 64"; failures=$((failures + 1)); }
((failures == 0))
