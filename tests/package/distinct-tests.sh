#!/usr/bin/env bash
# The test builder keeps every test distinct: the package's own set passes, and a script line that
# repeats an earlier test, generated or hand-made, stops the build naming both origins.
#
#   distinct-tests.sh <source-dir> <korvane-problem> <cache>
export LC_ALL=C
root=$1
tool=$2
cache=$3
source "$(dirname "$0")/../support/checks.sh"

if ! bash "$root/tools/build-tests.sh" --tool "$tool" --cache "$cache" "$work/tests" 2>"$work/stderr"; then
  fail "the package's test set: $(cat "$work/stderr")"
fi

# A copy of the tree's problem folder with one line appended to the script.
script=generators/script.txt
lines=$(grep -cv '^\(#\|$\)' "$root/problems/percent/$script")
hand=$(ls "$root"/problems/percent/data/{sample,secret}/[0-9]*.in | wc -l)
total=$(grep -c '' "$root/problems/percent/$script")
rows=(
  "random again|$script line $((total - 1)) (random again) and $script line $((total + 1)) (random again) are the same test"
  "fixed 25 25 25 25|data/sample/01.in and $script line $((total + 1)) (fixed 25 25 25 25) are the same test"
)
for row in "${rows[@]}"; do
  IFS='|' read -r line message <<<"$row"
  rm -rf "$work/tree" && mkdir -p "$work/tree/tools" "$work/tree/problems"
  cp "$root/tools/build-tests.sh" "$work/tree/tools/"
  cp -rL "$root/problems/percent" "$work/tree/problems/"
  echo "$line" >>"$work/tree/problems/percent/$script"
  bash "$work/tree/tools/build-tests.sh" --tool "$tool" --cache "$cache" "$work/dup" 2>"$work/stderr"
  status=$?
  ((status == 1)) || fail "\"$line\" appended: exit $status, not 1"
  [[ $(cat "$work/stderr") == "korvane-problem: $message" ]] ||
    fail "\"$line\" appended: \"$(cat "$work/stderr")\", not \"korvane-problem: $message\""
done
echo "$hand hand-made tests and $lines script lines, all distinct"

finish
