#!/usr/bin/env bash
# Builds the test set of the percent package into a folder, numbered 01.in, 02.in, ...: the
# hand-made tests of problems/percent/data by name, then one test a line of its
# generators/script.txt in the script's order. `korvane-problem generate` makes them, on a copy of
# the problem folder, by its rules: each test validated, and no two alike (a repeat stops it with
# a message that names where each came from, and exit code 1).
#   tools/build-tests.sh [--tool <korvane-problem>] [--cache <folder>] <out-dir>
# The tool is the host preset's unless given, built first; --cache is its build cache (default
# build/host/package-cache, which tools/run-package.sh shares).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: tools/build-tests.sh [--tool <korvane-problem>] [--cache <folder>] <out-dir>"
tool=
cache=$root/build/host/package-cache
while (($# > 1)); do
  case $1 in
    --tool) tool=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
out=${1:?$usage}
if [[ -z $tool ]]; then
  (cd "$root" && cmake --preset host >/dev/null &&
    cmake --build --preset host --target korvane-problem >/dev/null)
  tool=$root/build/host/tools/korvane-problem/korvane-problem
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# The problem folder's files, without the tool's build cache and links.
cp -rL "$root/problems/percent" "$copy/percent"
rm -rf "$copy/percent/.korvane"
"$tool" --problem "$copy/percent" --cache "$cache" generate >/dev/null

mkdir -p "$out"
rm -f "$out"/*.in
number=0
data=$copy/percent/data
hand_made=$(cd "$data" && ls {sample,secret}/*.in | grep -v '^secret/gen-' | sort -t/ -k2)
generated=$(cd "$data" && ls secret/gen-*.in)
for test in $hand_made $generated; do
  number=$((number + 1))
  cp "$data/$test" "$(printf '%s/%02d.in' "$out" "$number")"
done
