#!/usr/bin/env bash
# The guess problem's tests: each accepted by the validator (its lines given CR LF ends, as the
# package's validator script hands them over), each answer file holding the test's secret, no two
# tests alike, and every generated test what its line of generators/script.txt makes.
#   guess-data.sh <guess_validator> <guess_generator> <problem-dir>
set -uo pipefail
source "$(dirname "$0")/../support/checks.sh"
validator=$1 generator=$2 problem=$3
cr=$(printf '\r')
for test in "$problem"/data/*/*.in; do
  verdict=$(sed "s/\$/$cr/" "$test" | "$validator")
  status=$?
  [[ $status == 0 && -z $verdict ]] || fail "$test: the validator says ($status) $verdict"
  read -r _ secret <"$test"
  [[ $(cat "${test%.in}.ans") == "$secret" ]] || fail "${test%.in}.ans does not hold $secret"
done
duplicates=$(md5sum "$problem"/data/*/*.in | sort | uniq -w32 -D)
[[ -z $duplicates ]] || fail "identical tests:"$'\n'"$duplicates"
while read -r name program arguments; do
  case $name in '' | '#'*) continue ;; esac
  [[ $program == random ]] || fail "script line $name: unknown generator $program"
  # shellcheck disable=SC2086 # the generator's arguments, split at blanks
  if ! cmp -s <("$generator" $arguments) "$problem/data/secret/$name.in"; then
    fail "data/secret/$name.in is not what \"$program $arguments\" makes"
  fi
done <"$problem/generators/script.txt"
((failures == 0))
