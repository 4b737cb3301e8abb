#!/usr/bin/env bash
# Builds and checks the whole judging package of the problem "percent": `korvane-problem verify`
# on problems/percent. It builds every program, makes the test set (the hand-made tests, then one
# a line of generators/script.txt), validates every test and one-defect mutants of each, answers
# it with the reference solution, checks that the validator rejects every invalid test with its
# exact verdict line, runs every solution on every test under the time limit and judges it with
# the checker, and prints a table of solutions against tests, with verdicts and times. The tool is
# built with the host preset, its build cache in build/<preset>/package-cache.
#
# --windows judges the 32-bit Windows programs of the windows preset, by the same rules: the tool
# takes them ready-made (--programs: each target's .exe linked under its program's name), starts
# each through Wine (--launcher, so outside the box, which Wine cannot run in), and works on a
# copy of the problem folder in build/windows/package, so that the host's tests and answers stay.
#
# The package is sound when the reference is accepted on every test, every wrong solution is
# rejected on at least one and the checker never fails; the exit code says which: 0 sound, 1 not.
#
#   tools/run-package.sh [--windows] [--time-limit <seconds>] [-j|--jobs <n>]
#
# --time-limit replaces the problem's limit: problems/percent's 1 s, or 2 s under Wine.
# --jobs runs at most n programs at once (korvane-problem's own -j, default one a core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=host
options=()
usage="usage: $0 [--windows] [--time-limit <seconds>] [-j|--jobs <n>]"
while (($#)); do
  case $1 in
    --windows) preset=windows; shift ;;
    --time-limit) options+=(--time-limit "$2"); shift 2 ;;
    -j | --jobs)
      [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || { echo "$1 needs a positive whole number; $usage" >&2; exit 2; }
      options+=(--jobs "$2"); shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

build=$root/build/$preset
problem=$root/problems/percent
tool=$root/build/host/tools/korvane-problem/korvane-problem
echo "building the $preset programs" >&2
cd "$root"
cmake --preset host >/dev/null
cmake --build --preset host --target korvane-problem >/dev/null

if [[ $preset == windows ]]; then
  # The launcher's words are split at blanks.
  [[ $root != *[[:space:]]* ]] || { echo "$0 --windows: $root holds a blank" >&2; exit 2; }
  # Each program of the problem folder by the target that builds it.
  programs=(input_validators/percent:validator/validator output_validator:problems/percent/checker
            generators/percent:problems/percent/generator submissions/accepted/percent:solution/solution)
  for source in "$problem"/submissions/wrong_answer/*.cpp; do
    name=$(basename "$source" .cpp)
    programs+=("submissions/wrong_answer/$name:problems/percent/wrong-$name")
  done
  targets=()
  for entry in "${programs[@]}"; do targets+=("$(basename "${entry#*:}")"); done
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target "${targets[@]}" >/dev/null
  work=$build/package
  rm -rf "$work"
  mkdir -p "$work"
  # The problem folder's files, without the tool's build cache and links.
  cp -rL "$problem" "$work/percent"
  rm -rf "$work/percent/.korvane"
  for entry in "${programs[@]}"; do
    mkdir -p "$(dirname "$work/programs/${entry%%:*}")"
    ln -s "$build/${entry#*:}.exe" "$work/programs/${entry%%:*}.exe"
  done
  prefix=$build/wine-prefix
  bash "$root/tools/wine-env.sh" start "$prefix"
  trap 'bash "$root/tools/wine-env.sh" stop "$prefix"' EXIT
  problem=$work/percent
  options=(--time-limit 2 "${options[@]}" --unboxed --programs "$work/programs"
           --launcher "bash $root/tools/wine-env.sh run $prefix")
fi

if "$tool" --problem "$problem" --cache "$build/package-cache" "${options[@]}" verify; then
  exit 0
fi
echo "the package is NOT sound"
exit 1
