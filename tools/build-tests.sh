#!/usr/bin/env bash
# Builds the test set of the percent package into a folder: the hand-made tests of
# problem/tests/, then one test a line of problem/script.txt made by the generator, numbered
# 01.in, 02.in, ... in that order.
#   tools/build-tests.sh [--generator <program>] <out-dir>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
generator=
if [ "${1:-}" = "--generator" ]; then
  generator=$2
  shift 2
fi
out=${1:?usage: tools/build-tests.sh [--generator <program>] <out-dir>}
if [ -z "$generator" ]; then
  (cd "$root" && cmake --preset host >/dev/null && cmake --build --preset host --target generator >/dev/null)
  generator=$root/build/host/generator/generator
fi
mkdir -p "$out"
rm -f "$out"/*.in
number=0
for test in "$root"/problem/tests/*.in; do
  number=$((number + 1))
  cp "$test" "$(printf '%s/%02d.in' "$out" "$number")"
done
while read -r line; do
  case "$line" in '' | '#'*) continue ;; esac
  number=$((number + 1))
  # shellcheck disable=SC2086 # a line is the generator's arguments, split at blanks
  $generator $line > "$(printf '%s/%02d.in' "$out" "$number")"
done < "$root/problem/script.txt"
