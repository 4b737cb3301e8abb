#!/usr/bin/env bash
# The ICPC / Kattis export of the percent package: its tree, its validators on every test file,
# the output validator on the accepted submission's output and on wrong answers.
#
#   export-icpc.sh <source-dir> <build-dir> <c++-compiler> <lf-validator>
#
# The LF validator is the percent validator under the LF convention: run through the adapter
# without conversion, it must accept every exported test and reject every exported invalid one.
export LC_ALL=C
root=$1
build=$2
cxx=$3
lf_validator=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED $*"
  failures=$((failures + 1))
}

pkg=$work/pkg
if ! bash "$root/tools/export-icpc.sh" --build-dir "$build" "$pkg" >"$work/export.log" 2>&1; then
  cat "$work/export.log"
  echo "the export failed"
  exit 1
fi

# The tree.
for file in problem.yaml problem_statement/problem.en.md input_validators/percent/run \
  output_validator/run submissions/accepted/percent.cpp; do
  [[ -s $pkg/$file ]] || fail "missing $file"
done
for run in input_validators/percent/run output_validator/run; do
  [[ -x $pkg/$run ]] || fail "$run is not executable"
done
grep -q '^## Input$' "$pkg/problem_statement/problem.en.md" || fail "statement has no input section"
grep -q '^## Output$' "$pkg/problem_statement/problem.en.md" || fail "statement has no output section"
shopt -s nullglob
tests=("$pkg"/data/sample/*.in "$pkg"/data/secret/*.in)
invalid=("$pkg"/data/invalid_input/*.in)
wrong=("$pkg"/submissions/wrong_answer/*.cpp)
((${#tests[@]} >= 2)) || fail "fewer than two tests"
(($(ls "$pkg"/data/sample/*.in | wc -l) >= 1)) || fail "no sample"
((${#invalid[@]} == $(ls "$root"/problem/invalid/*.in | wc -l))) || fail "invalid tests missing"
((${#wrong[@]} >= 1)) || fail "no wrong submission"
for test in "${tests[@]}"; do
  [[ -f ${test%.in}.ans ]] || fail "${test#"$pkg"/} has no answer"
  if [[ -n $(cat "$test" "${test%.in}.ans" | tr -cd '\r') ]]; then
    fail "${test#"$pkg"/} or its answer holds a CR"
  fi
done

# Input validators: every test valid, every invalid test invalid.
for test in "${tests[@]}" "${invalid[@]}"; do
  "$pkg/input_validators/percent/run" <"$test" >/dev/null 2>&1
  status=$?
  expected=42
  [[ $test == */invalid_input/* ]] && expected=43
  ((status == expected)) || fail "input validator on ${test#"$pkg"/}: exit $status, not $expected"
done

# A validator that reads LF itself, handed the exported files unchanged.
for test in "${tests[@]}" "${invalid[@]}"; do
  bash "$root/adapters/icpc-input-validator.sh" --lf "$lf_validator" <"$test" >/dev/null 2>&1
  status=$?
  expected=42
  [[ $test == */invalid_input/* ]] && expected=43
  ((status == expected)) || fail "LF validator on ${test#"$pkg"/}: exit $status, not $expected"
done

# Submissions, compiled as a judging system would.
for source in "$pkg/submissions/accepted/percent.cpp" "${wrong[@]}"; do
  "$cxx" -std=c++17 -O2 -Wall -Wextra -Werror -o "$work/$(basename "$source" .cpp)" "$source" ||
    fail "cannot compile ${source#"$pkg"/}"
done

judge() {  # judge <test> <team-output-file>: sets status and message
  rm -rf "$work/feedback" && mkdir "$work/feedback"
  "$pkg/output_validator/run" "$1" "${1%.in}.ans" "$work/feedback" <"$2" >/dev/null 2>&1
  status=$?
  message=$(cat "$work/feedback/judgemessage.txt" 2>/dev/null)
}

printf '%-12s %-24s %-6s %s\n' test submission exit judgemessage
for test in "${tests[@]}"; do
  name=${test#"$pkg"/data/}
  "$work/percent" <"$test" >"$work/team.out" || fail "accepted submission failed on $name"
  cmp -s "$work/team.out" "${test%.in}.ans" || fail "accepted submission differs from the answer on $name"
  judge "$test" "$work/team.out"
  ((status == 42)) || fail "accepted submission on $name: exit $status ($message)"
  printf '%-12s %-24s %-6s %s\n' "$name" accepted "$status" "$message"
  # One more person than needed is a wrong answer on every test.
  echo $(($(cat "${test%.in}.ans") + 1)) >"$work/team.out"
  judge "$test" "$work/team.out"
  ((status == 43)) || fail "answer + 1 on $name: exit $status ($message)"
  printf '%-12s %-24s %-6s %s\n' "$name" "answer + 1" "$status" "$message"
done

for source in "${wrong[@]}"; do
  program=$(basename "$source" .cpp)
  rejected=0
  for test in "${tests[@]}"; do
    name=${test#"$pkg"/data/}
    "$work/$program" <"$test" >"$work/team.out"
    judge "$test" "$work/team.out"
    if cmp -s "$work/team.out" "${test%.in}.ans"; then
      ((status == 42)) || fail "$program on $name: right output, exit $status"
    else
      ((status == 43)) || fail "$program on $name: wrong output, exit $status"
      rejected=$((rejected + 1))
      printf '%-12s %-24s %-6s %s\n' "$name" "$program" "$status" "$message"
    fi
  done
  ((rejected > 0)) || fail "$program is accepted on every test"
done

if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "all checks passed"
