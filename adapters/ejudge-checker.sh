#!/usr/bin/env bash
# A korvane checker as an ejudge checker.
#
#   ejudge-checker.sh <korvane-checker> <input> <output> <correct>
#
# ejudge reads the verdict from the checker's exit code:
#   0 OK         accepted
#   5 WA         wrong answer
#   4 PE         presentation error (extra output included)
#   7 PT         partially correct; the points n are written on standard output, for problems
#                whose checker reports the score (scoring_checker)
#   6 CF         check failed: the checker's fail, or a checker that crashed, was killed or left
#                no readable report; also when this script is called wrongly
# The verdict line goes to standard error.
source "$(dirname "${BASH_SOURCE[0]}")/lib/korvane-judge.sh"

if (($# != 4)); then
  echo "usage: $0 <korvane-checker> <input> <output> <correct>" >&2
  exit 6
fi

korvane_judge "$1" "$2" "$3" "$4"
korvane_verdict_line >&2
case $KORVANE_OUTCOME in
  accepted) exit 0 ;;
  wrong-answer) exit 5 ;;
  presentation-error) exit 4 ;;
  partially-correct)
    echo "$KORVANE_POINTS"
    exit 7
    ;;
  *) exit 6 ;;
esac
