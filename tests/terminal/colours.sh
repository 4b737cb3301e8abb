#!/usr/bin/env bash
# On a terminal the verdict line is coloured with escape sequences, the word before its colour
# is reset; redirected, the same line holds no escape sequence at all.
set -euo pipefail
validator=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '50 50 0 1\r\n' > "$work/in"

# script(1) runs the program on a pseudo-terminal, which turns each line feed into CR LF.
# -e passes the program's exit code on: the verdict is a fail on a terminal as well.
status=0
script -qec "'$validator' < '$work/in'" /dev/null > "$work/terminal" || status=$?
((status == 3)) || { echo "on a terminal: exit code $status, not 3"; exit 1; }
printf '\033[91mFAIL \033[0m\033[0ma sum of numbers in test is not equal to 100\033[0m\r\n\033[0m' \
  > "$work/expected"
cmp "$work/terminal" "$work/expected"

status=0
"$validator" < "$work/in" > "$work/redirected" || status=$?
((status == 3)) || { echo "redirected: exit code $status, not 3"; exit 1; }
printf 'FAIL a sum of numbers in test is not equal to 100\n' > "$work/expected"
cmp "$work/redirected" "$work/expected"
