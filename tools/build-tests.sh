#!/usr/bin/env bash
# Builds the test set of the percent package into a folder: the hand-made tests of
# problems/percent/data/ by name, then one test a line of its generators/script.txt made by the
# generator, numbered 01.in, 02.in, ... in that order. Every test must differ from all before it: two tests with the
# same bytes stop the build with a message that names where each came from.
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
  generator=$root/build/host/problems/percent/generator
fi
mkdir -p "$out"
rm -f "$out"/*.in
number=0
origins=()  # where test number i came from, at index i - 1
# keep_distinct <file> <origin>: stops the build when <file> repeats an earlier test.
keep_distinct() {
  local index
  for ((index = 1; index < number; index++)); do
    if cmp -s "$1" "$(printf '%s/%02d.in' "$out" "$index")"; then
      echo "tools/build-tests.sh: $2 writes the same test as ${origins[index - 1]}" >&2
      exit 1
    fi
  done
}
percent=problems/percent
hand_made=$(cd "$root/$percent" && ls data/{sample,secret}/[0-9]*.in | sort -t/ -k3)
for test in $hand_made; do
  number=$((number + 1))
  origins+=("$percent/$test")
  test=$root/$percent/$test
  cp "$test" "$(printf '%s/%02d.in' "$out" "$number")"
  keep_distinct "$(printf '%s/%02d.in' "$out" "$number")" "${origins[number - 1]}"
done
line_number=0
while read -r line; do
  line_number=$((line_number + 1))
  case "$line" in '' | '#'*) continue ;; esac
  number=$((number + 1))
  origins+=("$percent/generators/script.txt line $line_number \"$line\"")
  # shellcheck disable=SC2086 # a line is the generator's arguments, split at blanks
  $generator $line > "$(printf '%s/%02d.in' "$out" "$number")"
  keep_distinct "$(printf '%s/%02d.in' "$out" "$number")" "${origins[number - 1]}"
done < "$root/$percent/generators/script.txt"
