#!/usr/bin/env bash
# The test builder keeps every test distinct: the package's own set passes, and a script line that
# repeats an earlier test, generated or hand-made, stops the build naming both origins.
#
#   distinct-tests.sh <source-dir> <generator>
export LC_ALL=C
root=$1
generator=$2
source "$(dirname "$0")/../support/checks.sh"

if ! bash "$root/tools/build-tests.sh" --generator "$generator" "$work/tests" 2>"$work/stderr"; then
  fail "the package's test set: $(cat "$work/stderr")"
fi

# A copy of the tree's test sources with one line appended to the script.
lines=$(grep -cv '^\(#\|$\)' "$root/problems/percent/generators/script.txt")
hand=$(ls "$root"/problems/percent/data/{sample,secret}/[0-9]*.in | wc -l)
total=$(grep -c '' "$root/problems/percent/generators/script.txt")
rows=(
  "random again|problems/percent/generators/script.txt line $((total + 1)) \"random again\" writes the same test as problems/percent/generators/script.txt line $((total - 1)) \"random again\""
  "fixed 25 25 25 25|problems/percent/generators/script.txt line $((total + 1)) \"fixed 25 25 25 25\" writes the same test as problems/percent/data/sample/01.in"
)
for row in "${rows[@]}"; do
  IFS='|' read -r line message <<<"$row"
  rm -rf "$work/tree" && mkdir -p "$work/tree/tools"
  cp "$root/tools/build-tests.sh" "$work/tree/tools/"
  mkdir -p "$work/tree/problems"
  cp -rL "$root/problems/percent" "$work/tree/problems/"
  echo "$line" >>"$work/tree/problems/percent/generators/script.txt"
  bash "$work/tree/tools/build-tests.sh" --generator "$generator" "$work/dup" 2>"$work/stderr"
  status=$?
  ((status == 1)) || fail "\"$line\" appended: exit $status, not 1"
  [[ $(cat "$work/stderr") == "tools/build-tests.sh: $message" ]] ||
    fail "\"$line\" appended: \"$(cat "$work/stderr")\", not \"tools/build-tests.sh: $message\""
done
echo "$hand hand-made tests and $lines script lines, all distinct"

finish
