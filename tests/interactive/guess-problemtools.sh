#!/usr/bin/env bash
# The guess problem exported as an ICPC / Kattis package (korvane-problem export, in the versions
# problemtools reads, 2023-07-draft and legacy) and verified by problemtools: 0 errors and every
# submission with its folder's verdict. Two mutants prove that the korvane programs are what
# judged: with the interactor's replies swapped, or with the validator rejecting n = 1, the
# verification must fail.
#   guess-problemtools.sh <problem-dir> <korvane-problem>
# problemtools and its Python are found by tests/support/problemtools.sh; without them the test
# is skipped (exit 77).
set -uo pipefail
source "$(dirname "$0")/../support/checks.sh"
problem=$1 tool=$2
source "$(dirname "$0")/../support/problemtools.sh"
verifyproblem=$problemtools_kit/verifyproblem

verify() {  # <package-dir> <log> [<verifyproblem argument>...]
  local package=$1 log=$2
  shift 2
  (cd "$(dirname "$package")" && "$verifyproblem" "$(basename "$package")" "$@" -p config data \
    validators submissions) >"$log" 2>&1
}

# stage <folder> [<version>]: the package in <folder>/guess (version 2023-07-draft by default).
stage() { "$tool" --problem "$problem" --format "${2:-2023-07-draft}" export "$1/guess" >/dev/null; }

# Both versions problemtools reads, at once: legacy names the interactor by its validation key.
for version in 2023-07-draft legacy; do
  stage "$work/good-$version" "$version" || exit 1
  { verify "$work/good-$version/guess" "$work/good-$version.log"; echo "exit status $?" >"$work/good-$version.status"; } &
done
wait
for version in 2023-07-draft legacy; do
  log=$work/good-$version.log
  echo "== $version"
  sed -n '/^Submission results:/,$p' "$log"
  summary=$(grep '^guess tested:' "$log")
  [[ $(cat "$work/good-$version.status") == 'exit status 0' && $summary == 'guess tested: 0 errors, '* ]] ||
    fail "$version: verifyproblem: $(cat "$work/good-$version.status"), $summary"
  for submission in "$problem"/submissions/*/*.cpp; do
    name=$(basename "$submission")
    verdict=$(basename "$(dirname "$submission")")
    case $verdict in
      accepted) short=AC ;; wrong_answer) short=WA ;; time_limit_exceeded) short=TLE ;;
      run_time_error) short=RTE ;;
    esac
    grep -q "^   $short submission $name (C++) OK: $short" "$log" ||
      fail "$version: $verdict/$name did not get $short"
  done
done

# The interactor with "<" and ">" swapped: the accepted submission must fail.
stage "$work/swapped" || exit 1
interactor=$work/swapped/guess/output_validator/guess/main.cpp
sed -i 's/secret < y ? "<" : secret > y ? ">"/secret < y ? ">" : secret > y ? "<"/' "$interactor"
grep -q 'secret < y ? ">"' "$interactor" || fail "the interactor mutant was not made"
if verify "$work/swapped/guess" "$work/swapped.log" -s accepted; then
  fail "verifyproblem accepted the package with the swapped interactor"
fi

# The validator rejecting n = 1: the test 01-one must be found invalid.
stage "$work/strict" || exit 1
validator=$work/strict/guess/input_validators/guess/main.cpp
sed -i 's/readInt(1, 1000000000, "n")/readInt(2, 1000000000, "n")/' "$validator"
grep -q 'readInt(2, 1000000000' "$validator" || fail "the validator mutant was not made"
if verify "$work/strict/guess" "$work/strict.log" -s accepted; then
  fail "verifyproblem accepted the package with the validator rejecting n = 1"
fi

echo "$summary"
if ((failures)); then cat "$work"/good-*.log; fi
((failures == 0))
