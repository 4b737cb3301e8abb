#!/usr/bin/env bash
# The ICPC / Kattis export of the percent package in one format version: its tree as that
# version names it, its zip archive, its programs built from source with only sh and a C++
# compiler, its input validator on every test file, the output validator on the accepted
# submission's output and on wrong answers.
#
#   export-icpc.sh <source-dir> <build-dir> <c++-compiler> <format> <lf-validator>
#
# The LF validator is the percent validator under the LF convention: run through the adapter
# without conversion, it must accept every exported test and reject every exported invalid one.
export LC_ALL=C
root=$1
build=$2
cxx=$3
format=$4
lf_validator=$5
source "$(dirname "$0")/../support/checks.sh"

pkg=$work/percent
if ! bash "$root/tools/export-icpc.sh" --format "$format" --zip --build-dir "$build" "$pkg" \
  >"$work/export.log" 2>&1; then
  cat "$work/export.log"
  echo "the export failed"
  exit 1
fi

# The tree, exactly: every folder and key as the version names them, and nothing else.
case $format in
  legacy) statement=problem_statement/problem.en.tex validator=output_validators/percent ;;
  2023-07-draft) statement=statement/problem.en.md validator=output_validator/percent ;;
  2025-09) statement=statement/problem.en.md validator=output_validator ;;
esac
folders="data data/sample data/secret input_validators input_validators/percent $(dirname "$statement")
${validator%/percent} $validator submissions submissions/accepted submissions/wrong_answer"
[[ $format == 2025-09 ]] && folders+=" data/invalid_input"
expect_folders=$(tr ' ' '\n' <<<"$folders" | sort -u)
actual_folders=$(cd "$pkg" && find . -mindepth 1 -type d | sed 's|^\./||' | sort)
[[ $actual_folders == "$expect_folders" ]] ||
  fail "folders: $(diff <(echo "$expect_folders") <(echo "$actual_folders") | grep '^[<>]' | tr '\n' ' ')"
for folder in input_validators/percent "$validator"; do
  for file in build run main.cpp korvane icpc_bridge.cpp; do
    [[ -s $pkg/$folder/$file ]] || fail "missing $folder/$file"
  done
  for script in build run; do
    [[ -x $pkg/$folder/$script ]] || fail "$folder/$script is not executable"
    head -n1 "$pkg/$folder/$script" | grep -qx '#!/bin/sh' || fail "$folder/$script is no sh script"
  done
done
binaries=$(cd "$pkg" && find . -type f -exec sh -c 'head -c 4 "$1" | grep -q ELF && echo "$1"' _ {} \;)
[[ -z $binaries ]] || fail "binaries in the package: $binaries"
for file in problem.yaml "$statement" submissions/accepted/percent.cpp; do
  [[ -s $pkg/$file ]] || fail "missing $file"
done
keys=$(grep -o '^[a-z_]*:' "$pkg/problem.yaml" | tr -d : | sort | tr '\n' ' ')
case $format in
  legacy) expect_keys="author license limits name problem_format_version rights_owner source type uuid validation " ;;
  *) expect_keys="credits license limits name problem_format_version rights_owner source type uuid " ;;
esac
[[ $keys == "$expect_keys" ]] || fail "problem.yaml keys: $keys"
grep -qx "problem_format_version: $format" "$pkg/problem.yaml" || fail "problem.yaml names another version"
if [[ $format == legacy ]]; then
  grep -qx '\\section\*{Input}' "$pkg/$statement" || fail "statement has no input section"
  grep -qx '\\problemname{Percent}' "$pkg/$statement" || fail "statement has no \\problemname"
else
  grep -qx '## Input' "$pkg/$statement" || fail "statement has no input section"
  grep -q '^# ' "$pkg/$statement" && fail "statement repeats the title"
fi
grep -q '[≤≥]' "$pkg/$statement" && fail "statement writes ≤ or ≥ outside LaTeX math"
grep -q '\\le ' "$pkg/$statement" || fail "statement has no \\le"
grep -q '25 25 25 25' "$pkg/$statement" && fail "statement repeats a sample"
(cd "$work" && unzip -qo percent.zip -d unzipped) || fail "cannot unzip percent.zip"
diff -r "$pkg" "$work/unzipped" >/dev/null || fail "percent.zip differs from the package"
for script in input_validators/percent/build input_validators/percent/run "$validator/build"; do
  [[ -x $work/unzipped/$script ]] || fail "$script from percent.zip is not executable"
done
shopt -s nullglob
tests=("$pkg"/data/sample/*.in "$pkg"/data/secret/*.in)
invalid=("$pkg"/data/invalid_input/*.in)
wrong=("$pkg"/submissions/wrong_answer/*.cpp)
((${#tests[@]} >= 2)) || fail "fewer than two tests"
(($(ls "$pkg"/data/sample/*.in | wc -l) >= 1)) || fail "no sample"
if [[ $format == 2025-09 ]]; then
  ((${#invalid[@]} == $(ls "$root"/problems/percent/data/invalid_input/*.in | wc -l))) || fail "invalid tests missing"
  [[ -z $(ls "$pkg/data/invalid_input" | grep -v '\.in$') ]] || fail "invalid_input holds more than tests"
fi
((${#wrong[@]} >= 1)) || fail "no wrong submission"
duplicates=$(cat "${tests[@]}" | sort | uniq -d)
[[ -z $duplicates ]] || fail "identical tests: $duplicates"

# The programs, built as a judge builds them: a copy of each folder, its build script, with only
# sh, dirname and the compiler (with its assembler and linker) on the PATH: no bash, no perl.
mkdir "$work/bin"
for tool in sh dirname "$cxx" as ld; do ln -s "$(command -v "$tool")" "$work/bin/$(basename "$tool")"; done
cxx_name=$(basename "$cxx")
for folder in input_validators/percent "$validator"; do
  mkdir -p "$work/built/$folder" && cp -r "$pkg/$folder/." "$work/built/$folder/"
  PATH=$work/bin CXX=$cxx_name "$work/built/$folder/build" >"$work/build.log" 2>&1 ||
    fail "$folder/build: $(cat "$work/build.log")"
done
input_run=$work/built/input_validators/percent/run
output_run=$work/built/$validator/run
for test in "${tests[@]}"; do
  [[ -f ${test%.in}.ans ]] || fail "${test#"$pkg"/} has no answer"
  if [[ -n $(cat "$test" "${test%.in}.ans" | tr -cd '\r') ]]; then
    fail "${test#"$pkg"/} or its answer holds a CR"
  fi
done

# Input validators: every test valid, every invalid test invalid.
for test in "${tests[@]}" "${invalid[@]}"; do
  "$input_run" <"$test" >/dev/null 2>&1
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
  "$cxx" -std=c++17 -O2 -Wall -Wextra -Werror -o "$work/submission-$(basename "$source" .cpp)" "$source" ||
    fail "cannot compile ${source#"$pkg"/}"
done

judge() {  # judge <test> <team-output-file>: sets status and message
  rm -rf "$work/feedback" && mkdir "$work/feedback"
  "$output_run" "$1" "${1%.in}.ans" "$work/feedback" <"$2" >/dev/null 2>&1
  status=$?
  message=$(cat "$work/feedback/judgemessage.txt" 2>/dev/null)
}

printf '%-12s %-24s %-6s %s\n' test submission exit judgemessage
for test in "${tests[@]}"; do
  name=${test#"$pkg"/data/}
  "$work/submission-percent" <"$test" >"$work/team.out" || fail "accepted submission failed on $name"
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
    "$work/submission-$program" <"$test" >"$work/team.out"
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

finish
