#!/usr/bin/env bash
# Builds and checks the whole judging package of the problem "percent": builds every program,
# makes the test set (problem/tests, then problem/script.txt), validates every test, answers it
# with the reference solution, checks that the validator rejects every invalid test with its
# exact verdict line, runs every solution on every test under the time limit and judges it with
# the checker, and prints a table of solutions against tests, with verdicts and times.
#
# On Linux this is `korvane-problem verify` on problems/percent, the package as a problem folder
# (symlinks to the package's own files): the script builds the tool with the host preset and
# runs it, with the build cache in build/host/package-cache. The tool also validates one-defect
# mutants of every test and says whether each solution is as its folder expects.
#
# --windows takes the 32-bit Windows programs of the windows preset and runs them under Wine.
# korvane-problem runs host programs only, so this script does the steps itself there: the tests
# made by tools/build-tests.sh with the Windows generator, the invalid tests of
# problems/percent/data/invalid_input, and the submissions of problems/percent/submissions, each
# the Windows build of its source (accepted/percent is solution, wrong_answer/<name> is
# wrong-<name>).
#
# The package is sound when the reference is accepted on every test, every wrong solution is
# rejected on at least one and the checker never fails (a FAIL is no rejection); the exit code
# says which: 0 sound, 1 not.
#
#   tools/run-package.sh [--windows] [--time-limit <seconds>] [-j|--jobs <n>]
#
# --time-limit replaces the problem's limit: problems/percent's 1 s, or 2 s under Wine.
# --jobs runs at most n programs at once: korvane-problem's own -j (default one a core), or under
# Wine that many solution runs at once (default 1, as their times are wall times).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=host
limit=
jobs=
usage="usage: $0 [--windows] [--time-limit <seconds>] [-j|--jobs <n>]"
while (($#)); do
  case $1 in
    --windows) preset=windows; shift ;;
    --time-limit) limit=$2; shift 2 ;;
    -j | --jobs)
      [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || { echo "$1 needs a positive whole number; $usage" >&2; exit 2; }
      jobs=$2; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

build=$root/build/$preset
problem=$root/problems/percent
echo "building the $preset programs" >&2
cd "$root"
cmake --preset "$preset" >/dev/null
if [[ $preset == host ]]; then
  cmake --build --preset host --target korvane-problem >/dev/null
  options=(--problem "$problem" --cache "$build/package-cache")
  if [[ -n $limit ]]; then options+=(--time-limit "$limit"); fi
  if [[ -n $jobs ]]; then options+=(--jobs "$jobs"); fi
  if "$build/tools/korvane-problem/korvane-problem" "${options[@]}" verify; then
    exit 0
  fi
  echo "the package is NOT sound"
  exit 1
fi

limit=${limit:-2}
# The submissions of the problem folder, the reference first, by the names of their targets.
solutions=(solution)
for source in "$problem"/submissions/wrong_answer/*.cpp; do
  solutions+=("wrong-$(basename "$source" .cpp)")
done
cmake --build --preset windows --target validator checker generator "${solutions[@]}" >/dev/null

exe=.exe
prefix=$build/wine-prefix
bash "$root/tools/wine-env.sh" start "$prefix"
trap 'bash "$root/tools/wine-env.sh" stop "$prefix"' EXIT
run=(bash "$root/tools/wine-env.sh" run "$prefix")
program() { echo "$build/$1$exe"; }
validator=$(program validator/validator)
checker=$(program problems/percent/checker)
solution_path() {
  if [[ $1 == solution ]]; then program solution/solution; else program "problems/percent/$1"; fi
}

work=$build/package
rm -rf "$work"
mkdir -p "$work/tests" "$work/runs"
# The progress line, rewritten in place on a terminal; a log gets none.
progress() { if [[ -t 2 ]]; then printf '\r\033[K%s' "$*" >&2; fi; }

# A verdict line as the Linux programs print it: a Windows program's text-mode CR is dropped.
plain() { tr -d '\r' < "$1"; }

generator_run=("${run[@]}" "$(program problems/percent/generator)")
"$root/tools/build-tests.sh" --generator "${generator_run[*]}" "$work/tests"
tests=("$work"/tests/*.in)

for test in "${tests[@]}"; do
  name=$(basename "$test" .in)
  progress "validating test $name"
  if ! "${run[@]}" "$validator" < "$test" > "$work/verdict"; then
    printf '\ntest %s is invalid: %s\n' "$name" "$(plain "$work/verdict")" >&2
    exit 1
  fi
done

for test in "${tests[@]}"; do
  name=$(basename "$test" .in)
  progress "answering test $name"
  dir=$work/runs/answer
  rm -rf "$dir" && mkdir -p "$dir"
  cp "$test" "$dir/percent.in"
  (cd "$dir" && "${run[@]}" "$(solution_path solution)")
  cp "$dir/percent.out" "$work/tests/$name.ans"
done

invalid_ok=1
for test in "$problem"/data/invalid_input/*.in; do
  name=$(basename "$test" .in)
  progress "checking invalid test $name"
  set +e
  "${run[@]}" "$validator" < "$test" > "$work/verdict"
  code=$?
  set -e
  if [[ $code != 3 ]] || ! diff -q <(plain "$work/verdict") "${test%.in}.verdict" >/dev/null; then
    printf '\ninvalid test %s: exit %d, "%s", expected exit 3, "%s"\n' "$name" "$code" \
      "$(plain "$work/verdict")" "$(cat "${test%.in}.verdict")" >&2
    invalid_ok=0
  fi
done

# One solution on one test: "<verdict> <seconds>" in its run folder's file result.
judge() {
  local solution=$1 test=$2 name dir start code seconds verdict
  name=$(basename "$test" .in)
  dir=$work/runs/$solution-$name
  mkdir -p "$dir"
  cp "$test" "$dir/percent.in"
  start=$(date +%s.%N)
  (cd "$dir" && timeout "$limit" "${run[@]}" "$(solution_path "$solution")" >/dev/null 2>&1)
  code=$?
  seconds=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.2f", e - s }')
  if [[ $code == 124 ]]; then
    verdict=TL
  elif [[ $code != 0 ]]; then
    verdict=RE
  else
    "${run[@]}" "$checker" "$test" "$dir/percent.out" "$work/tests/$name.ans" > "$dir/check"
    case $? in
      0) verdict=OK ;;
      1) verdict=WA ;;
      2) verdict=PE ;;
      *) verdict=FAIL ;;
    esac
  fi
  echo "$verdict $seconds" > "$dir/result"
}

jobs=${jobs:-1}
set +e
for solution in "${solutions[@]}"; do
  for test in "${tests[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
    progress "running $solution on test $(basename "$test" .in)"
    judge "$solution" "$test" &
  done
done
wait
set -e
declare -A verdict seconds
for solution in "${solutions[@]}"; do
  for test in "${tests[@]}"; do
    name=$(basename "$test" .in)
    read -r verdict[$solution,$name] seconds[$solution,$name] < "$work/runs/$solution-$name/result"
  done
done
progress ""

printf '%-5s' test
for solution in "${solutions[@]}"; do printf ' %-25s' "$solution"; done
printf '\n'
sound=$invalid_ok
for test in "${tests[@]}"; do
  name=$(basename "$test" .in)
  printf '%-5s' "$name"
  for solution in "${solutions[@]}"; do
    printf ' %-25s' "${verdict[$solution,$name]} ${seconds[$solution,$name]}s"
  done
  printf '\n'
done
for solution in "${solutions[@]}"; do
  rejected=0
  for test in "${tests[@]}"; do
    [[ ${verdict[$solution,$(basename "$test" .in)]} == OK ]] || rejected=$((rejected + 1))
  done
  if [[ $solution == solution ]]; then
    ((rejected == 0)) || { echo "the reference solution fails $rejected tests"; sound=0; }
  else
    ((rejected > 0)) || { echo "$solution is accepted on every test"; sound=0; }
    echo "$solution: rejected on $rejected of ${#tests[@]} tests"
  fi
done
checker_failures=0
for key in "${!verdict[@]}"; do
  if [[ ${verdict[$key]} == FAIL ]]; then checker_failures=$((checker_failures + 1)); fi
done
((checker_failures == 0)) || { echo "the checker failed on $checker_failures runs"; sound=0; }
((invalid_ok)) && echo "all $(ls "$problem"/data/invalid_input/*.in | wc -l) invalid tests rejected with their verdicts"
if ((sound)); then
  echo "the package is sound: ${#tests[@]} tests, the reference accepted on all"
else
  echo "the package is NOT sound"
  exit 1
fi
