#!/bin/sh
# A korvane interactor as the output validator of an interactive problem in the ICPC / Kattis
# problem package format. POSIX sh, so that a package can ship it.
#
#   icpc-interactor.sh <korvane-interactor> <input> <answer> <feedback-dir> [<arg>...]
#
# The solution's output arrives on standard input and standard output goes to the solution; the
# interactor inherits both. It runs as
#   <korvane-interactor> <input> <feedback-dir>/interactor-output.txt <report> -appes
# (the two files opened here and named by their descriptors, /dev/fd/4 and /dev/fd/3)
# and its verdict comes from the XML report's outcome, cross-checked with its exit code. The
# verdict line (for example "wrong-answer: answered 6, the secret is 7") goes to
# <feedback-dir>/judgemessage.txt.
#
# Exit 42: accepted. Exit 43: wrong answer, wrong output format or partially correct (the points
# in the message). Exit 1: the interactor's own fail. Exit 2: the interactor crashed, was killed,
# or left no report, a garbled one, or one that contradicts its exit code. Exit 64: this script
# was called wrongly. Further arguments (the format's validator flags) are ignored.
export LC_ALL=C

if [ $# -lt 4 ]; then
  echo "usage: $0 <korvane-interactor> <input> <answer> <feedback-dir> [<arg>...]" >&2
  exit 64
fi
interactor=$1 input=$2 feedback=$4
if [ ! -d "$feedback" ]; then
  echo "$0: the feedback directory $feedback does not exist" >&2
  exit 64
fi
report=$feedback/korvane-report.xml
console=$feedback/korvane-console.txt
rm -f "$report"
# Every file the interactor writes is made here, and it writes through descriptors: killed with
# this script, it may run on a moment, and must make no file in the feedback folder that the
# judge is removing by then.
"$interactor" "$input" /dev/fd/4 /dev/fd/3 -appes 3>"$report" 4>"$feedback/interactor-output.txt" \
  2>"$console"
status=$?

head='<?xml version="1.0" encoding="windows-1251"?><result outcome = "'
outcome=''
points=''
# One line and nothing after it; partially-correct with "0" or up to ten digits, no leading zero.
if [ -f "$report" ] && [ "$(wc -l <"$report")" -eq 1 ] &&
  [ "$(wc -c <"$report")" -eq "$(head -n 1 "$report" | wc -c)" ]; then
  outcome=$(sed -n "s/^$head\([a-z-]*\)\">[^<]*<\/result>\$/\1/p" "$report")
  points=$(sed -n "s/^${head}partially-correct\" pctype = \"\([0-9]\{1,10\}\)\">[^<]*<\/result>\$/\1/p" \
    "$report")
  case $points in 0?*) points='' ;; esac
  [ "$outcome" = partially-correct ] && outcome=''
  [ -n "$points" ] && outcome=partially-correct
fi
case $outcome in
  accepted) expected=0 ;;
  wrong-answer) expected=1 ;;
  presentation-error) expected=2 ;;
  fail) expected=3 ;;
  partially-correct) expected=$((points % 256)) ;;
  *) expected=none ;;
esac

if [ "$expected" != "$status" ]; then
  {
    if [ "$expected" = none ]; then
      echo "broken: the interactor $interactor ended with exit status $status" \
        "and no readable report"
    else
      echo "broken: the interactor $interactor ended with exit status $status," \
        "which contradicts its report ($outcome)"
    fi
    dd bs=4096 count=1 <"$console" 2>/dev/null
  } >"$feedback/judgemessage.txt"
  rm -f "$report" "$console"
  cat "$feedback/judgemessage.txt" >&2
  exit 2
fi

message=$(sed 's/^<?xml[^>]*><result[^>]*>//; s/<\/result>$//
s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&amp;/\&/g' "$report")
rm -f "$report" "$console"
if [ "$outcome" = partially-correct ]; then
  printf 'partially-correct (%s points): %s\n' "$points" "$message" >"$feedback/judgemessage.txt"
else
  printf '%s: %s\n' "$outcome" "$message" >"$feedback/judgemessage.txt"
fi
case $outcome in
  accepted) exit 42 ;;
  fail)
    cat "$feedback/judgemessage.txt" >&2
    exit 1
    ;;
  *) exit 43 ;;
esac
