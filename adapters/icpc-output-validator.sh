#!/usr/bin/env bash
# A korvane checker as an output validator of the ICPC / Kattis problem package format.
#
#   icpc-output-validator.sh <korvane-checker> <input> <answer> <feedback-dir> [<arg>...] < team-output
#
# Exit 42: accepted. Exit 43: wrong answer, presentation error or partially correct (the format
# has no partial verdict on pass-fail problems; the points are in the message). Exit 1: the
# checker's own fail. Exit 2: the checker crashed, was killed or left no readable report. Exit 64:
# this script was called wrongly. The verdict line goes to <feedback-dir>/judgemessage.txt.
# Further arguments (the format's validator flags) are accepted and ignored.
source "$(dirname "${BASH_SOURCE[0]}")/lib/korvane-judge.sh"

if (($# < 4)); then
  echo "usage: $0 <korvane-checker> <input> <answer> <feedback-dir> [<arg>...] < team-output" >&2
  exit 64
fi
checker=$1 input=$2 answer=$3 feedback=$4
if [[ ! -d $feedback ]]; then
  echo "$0: the feedback directory $feedback does not exist" >&2
  exit 64
fi

work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
if ! cat >"$work/team.out"; then
  echo "$0: cannot store the team output" >&2
  exit 2
fi
korvane_judge "$checker" "$input" "$work/team.out" "$answer"
korvane_verdict_line >"$feedback/judgemessage.txt"

case $KORVANE_OUTCOME in
  accepted) exit 42 ;;
  wrong-answer | presentation-error | partially-correct) exit 43 ;;
  fail)
    korvane_verdict_line >&2
    exit 1
    ;;
  *)
    korvane_verdict_line >&2
    exit 2
    ;;
esac
