#!/usr/bin/env bash
# korvane-problem verify on problems/percent, in place: it must pass; its tests must be exactly
# the ones tools/build-tests.sh makes, byte for byte (the hand-made tests under their own names,
# the generated ones in the script's order); every invalid test must be checked; and the run
# matrix, its times left out, must be the pinned one, which holds each wrong solution's verdicts
# on every test.
#   percent-verify.sh <korvane-problem> <source-dir> <golden-table> <work> <cache>
set -uo pipefail
tool=$1 root=$2 golden=$3 work=$4 cache=$5
problem=$root/problems/percent
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

"$tool" --problem "$problem" --cache "$cache" verify >"$work/verify.txt" 2>&1
status=$?
cat "$work/verify.txt"
((status == 0)) || fail "verify exits with $status"
invalid=$(ls "$problem"/data/invalid_input/*.in | wc -l)
grep -qF "and $invalid invalid tests with 1 validators: all as expected" "$work/verify.txt" ||
  fail "not every one of the $invalid invalid tests was checked"
grep -qF "accepted by input_validators/percent," "$work/verify.txt" ||
  fail "the validator is not named input_validators/percent"

"$root/tools/build-tests.sh" --tool "$tool" --cache "$cache" "$work/tests" >/dev/null ||
  fail "tools/build-tests.sh fails"
hand=$(ls "$problem"/data/{sample,secret}/[0-9]*.in | wc -l)
made=$(ls "$work"/tests/*.in | wc -l)
found=$(ls "$problem"/data/sample/*.in "$problem"/data/secret/*.in | wc -l)
((found == made)) || fail "$found tests in problems/percent, $made made by tools/build-tests.sh"
for ((number = 1; number <= made; ++number)); do
  built=$(printf '%s/tests/%02d.in' "$work" "$number")
  if ((number <= hand)); then
    name=$(printf '%02d.in' "$number")
    test=$(ls "$problem"/data/{sample,secret}/"$name" 2>/dev/null)
  else
    test=$(printf '%s/data/secret/gen-%03d.in' "$problem" $((number - hand)))
  fi
  [[ -n $test ]] && cmp -s "$built" "$test" || fail "test $number differs from ${test:-its file}"
done

# The matrix: a header "test <submission>...", then a row a test, "<name> <verdict> <time>...".
awk '$1 == "test" && !header { header = 1; print; next }
     header && $1 ~ /^(sample|secret)\// {
       row = $1; for (i = 2; i <= NF; i += 2) row = row " " $i; print row; next }
     header { exit }' "$work/verify.txt" >"$work/table.txt"
diff "$golden" "$work/table.txt" || fail "the run matrix differs from $golden (< pinned, > this run)"
((failures == 0))
