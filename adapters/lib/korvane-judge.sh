# shellcheck shell=bash
# Runs a korvane checker and reads back its verdict, for the adapters of other judging systems.
# Sourced by the adapter scripts, never run on its own.
#
#   korvane_judge <checker> <input> <output> <answer>
#
# runs "<checker> <input> <output> <answer> <report> -appes" on a fresh report file and sets
#   KORVANE_OUTCOME  accepted | wrong-answer | presentation-error | fail | partially-correct,
#                    or broken when the checker crashed, was killed, or left no report, a garbled
#                    one, or an exit code that contradicts it
#   KORVANE_POINTS   the points of partially-correct, else empty
#   KORVANE_MESSAGE  the report's message with the XML escapes undone; for broken, what is wrong
#                    with the run, followed by whatever the checker printed
# The verdict comes from the report's outcome attribute. The exit code is only cross-checked: a
# korvane program that returns from main without a verdict exits with 0 and writes no report, and
# _pc(n) shares its exit code n with the other outcomes.

export LC_ALL=C

korvane_judge() {
  local checker=$1 input=$2 output=$3 answer=$4
  KORVANE_OUTCOME=broken
  KORVANE_POINTS=
  KORVANE_MESSAGE=

  local work
  work=$(mktemp -d) || {
    KORVANE_MESSAGE="cannot create a temporary directory"
    return
  }
  local report=$work/report.xml console=$work/console.txt status
  # The group's redirection also takes the shell's own notice of a checker ended by a signal.
  { "$checker" "$input" "$output" "$answer" "$report" -appes </dev/null; } >"$console" 2>&1
  status=$?

  local printed
  printed=$(head -c 4096 "$console" | tr -c '[:print:]\t\n' '?')
  korvane_read_report "$report" "$status"
  if [[ $KORVANE_OUTCOME == broken ]]; then
    KORVANE_MESSAGE="checker $checker: $KORVANE_MESSAGE"
    [[ -n $printed ]] && KORVANE_MESSAGE+=$'\nchecker printed:\n'$printed
  fi
  rm -rf "$work"
}

# Parses the XML report file against the checker's exit status (see korvane_judge).
korvane_read_report() {
  local report=$1 status=$2
  # Above 128 the shell reports a signal, unless a _pc(n) with n above 128 exited so: the report
  # decides.
  local ended="exit status $status"
  if ((status > 128)); then ended+=" (signal $((status - 128)))"; fi
  if [[ ! -f $report ]]; then
    KORVANE_MESSAGE="$ended without a report file"
    return
  fi
  local text=
  IFS= read -r -d '' text <"$report"
  local head='<\?xml version="1\.0" encoding="windows-1251"\?><result outcome = "'
  local tail=$'([^<]*)</result>\n$'
  local outcome points="" message expected
  if [[ $text =~ ^${head}(accepted|wrong-answer|presentation-error|fail)\"\>$tail ]]; then
    outcome=${BASH_REMATCH[1]}
    message=${BASH_REMATCH[2]}
    case $outcome in
      accepted) expected=0 ;;
      wrong-answer) expected=1 ;;
      presentation-error) expected=2 ;;
      fail) expected=3 ;;
    esac
  elif [[ $text =~ ^${head}partially-correct\"\ pctype\ =\ \"(0|[1-9][0-9]{0,9})\"\>$tail ]]; then
    outcome=partially-correct
    points=${BASH_REMATCH[1]}
    message=${BASH_REMATCH[2]}
    # The exit code of _pc(n) is n, of which a POSIX parent sees the low eight bits.
    expected=$((points % 256))
  else
    KORVANE_MESSAGE="$ended with a garbled report file: $(head -c 200 "$report" |
      tr -c '[:print:]' '?')"
    return
  fi
  if ((status != expected)); then
    KORVANE_MESSAGE="$ended contradicts the reported outcome $outcome${points:+ $points}"
    return
  fi
  message=${message//'&lt;'/'<'}
  message=${message//'&gt;'/'>'}
  message=${message//'&quot;'/'"'}
  message=${message//'&amp;'/'&'}
  KORVANE_OUTCOME=$outcome
  KORVANE_POINTS=$points
  KORVANE_MESSAGE=$message
}

# The verdict as one line for a person: "wrong-answer: expected 4, found 100".
korvane_verdict_line() {
  if [[ $KORVANE_OUTCOME == partially-correct ]]; then
    printf 'partially-correct (%s points): %s\n' "$KORVANE_POINTS" "$KORVANE_MESSAGE"
  else
    printf '%s: %s\n' "$KORVANE_OUTCOME" "$KORVANE_MESSAGE"
  fi
}
