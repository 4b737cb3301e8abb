#!/usr/bin/env bash
# The runner's rules, one row a case: the probe interactor's action (its input file), the probe
# solution's arguments, the verdict line and exit code expected. Every row must end well before
# its time limit unless it expects the limit, and leave no process of its groups behind.
#   runner.sh <interact> <probe_interactor> <probe_solution>
set -uo pipefail
interact=$1 interactor=$2 solution=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# row <action> <expected exit> <expected line> <time limit> <solution arguments...>
row() {
  local action=$1 code=$2 expected=$3 limit=$4
  shift 4
  printf '%s\n' "$action" >"$work/input.txt"
  local started=$SECONDS line status
  line=$("$interact" --time-limit "$limit" "$interactor" "$work/input.txt" "$work/output.txt" \
    "$solution" "$@" 2>"$work/stderr.txt")
  status=$?
  local took=$((SECONDS - started))
  if [[ $line != "$expected" || $status != "$code" ]]; then
    echo "FAIL $action / $*: got exit $status \"$line\", expected exit $code \"$expected\""
    cat "$work/stderr.txt"
    failures=$((failures + 1))
  elif [[ $code != 4 ]] && ((took >= 5)); then
    echo "FAIL $action / $*: took $took s, as if it had waited for the limit"
    failures=$((failures + 1))
  else
    echo "ok   $action / $*: $line"
  fi
}

# The interactor's verdict stands unless the solution failed first.
row reject 1 'wrong-answer: rejected' 30 hang
row reject 1 'wrong-answer: rejected' 30 flood
row partial 6 'partially-correct (7 points): seven' 30 hang
row escapes 1 'wrong-answer: a<b & "c" > d&amp;' 30 hang
row accept 0 'accepted: accepted' 30 exit 0
row accept 2 'presentation-error: Extra information in the output file' 30 write extra
# A solution that crashes or exits non-zero first decides the run.
row accept 5 'runtime-error: the solution exited with code 3' 30 exit 3
row accept 5 'runtime-error: the solution was killed by signal 15 (Terminated)' 30 signal
# An accept still needs the solution to end well, and within the limit.
row accept 5 'runtime-error: the solution exited with code 1' 30 close-then 1
row accept 0 'accepted: accepted' 30 close-then 0
row accept 4 'time-limit-exceeded: the solution ran past 1 s' 1 close-then-hang
row accept 4 'time-limit-exceeded: the solution ran past 0.5 s' 0.5 hang
# A side that closes its output, or ends, ends the other's input at once, whatever is left of it.
row ask 2 'presentation-error: Unexpected end of file - token expected' 30 close-then-hang
row close 0 'accepted: accepted' 30 drain 0
row ask 2 'presentation-error: Unexpected end of file - token expected' 30 escape
row accept 0 'accepted: accepted' 30 escape
# Which side ended first is certain, every time: the one whose end the other saw.
for _ in $(seq 20); do
  row ask 5 'runtime-error: the solution was killed by signal 15 (Terminated)' 30 signal
  row reject 1 'wrong-answer: rejected' 30 drain 3
done
# Neither side dies of a write to the other after it has gone.
row read-then-flood 1 'wrong-answer: read gone, wrote into a closed pipe' 30 write gone
# What the solution leaves behind in its group goes with it.
row accept 0 'accepted: accepted' 30 leave-child
# The interactor's own faults are judge errors.
row crash 3 'fail: the interactor was killed by signal 6 (Aborted)' 30 hang
row no-verdict 3 'fail: the interactor exited with code 0 without a report' 30 hang
row hang-after-eof 3 'fail: the interactor did not end within 1 s after the solution' 1 exit 0
row unknown 3 'fail: unknown action unknown' 30 hang

# Called wrongly.
for arguments in "" "--time-limit 0 a b c d" "--time-limit x a b c d" "a b c"; do
  # shellcheck disable=SC2086 # the row's arguments, split at blanks
  line=$("$interact" $arguments 2>/dev/null)
  status=$?
  if [[ $status != 64 || $line != 'fail: the runner was called wrongly' ]]; then
    echo "FAIL usage \"$arguments\": exit $status \"$line\""
    failures=$((failures + 1))
  fi
done

# No probe process may be left (the sleeping children of leave-child and escape included).
sleep 0.2
if pgrep -f "^$solution " >/dev/null || pgrep -f "^$interactor " >/dev/null; then
  echo "FAIL processes left behind:"
  pgrep -af "^($solution|$interactor) "
  failures=$((failures + 1))
fi
((failures == 0))
