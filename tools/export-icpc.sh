#!/usr/bin/env bash
# Writes the percent package in the ICPC / Kattis problem package format, in one of its versions:
# `korvane-problem export` of problems/percent, on a copy of the problem folder (its symbolic links
# resolved) whose tests `korvane-problem generate` makes, so that the checkout is left as it is.
#
#   tools/export-icpc.sh [--format legacy|2023-07-draft|2025-09] [--zip] [--build-dir <dir>] <out-dir>
#
# The default format is legacy, the version that problemtools verifies in full. <out-dir> must not
# exist yet, or be empty; its name is the problem's short name on a judge (percent). --zip also
# writes <out-dir>.zip, the package at the archive's root, as DOMjudge and Kattis import it. The tool
# is built with the host preset, or taken from the build tree given by --build-dir, whose
# tools/korvane-problem/export-cache keeps the programs it compiles between exports.
# `korvane-problem --help` and the README say what each version holds.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  echo "usage: $0 [--format legacy|2023-07-draft|2025-09] [--zip] [--build-dir <dir>] <out-dir>" >&2
  exit 64
}
options=()
build=
while (($# > 1)); do
  case $1 in
    --format) options+=(--format "$2") && shift 2 ;;
    --zip) options+=(--zip) && shift ;;
    --build-dir) build=$(cd "$2" && pwd) && shift 2 ;;
    *) usage ;;
  esac
done
(($# == 1)) || usage
if [[ -z $build ]]; then
  (cd "$root" && cmake --preset host >/dev/null && cmake --build --preset host --target korvane-problem >/dev/null)
  build=$root/build/host
fi
tool=$build/tools/korvane-problem/korvane-problem
[[ -x $tool ]] || { echo "$0: $tool is not built" >&2 && exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -rL "$root/problems/percent" "$work/percent"
rm -rf "$work/percent/.korvane"
cache=$build/tools/korvane-problem/export-cache
"$tool" --problem "$work/percent" --cache "$cache" generate >/dev/null
"$tool" --problem "$work/percent" --cache "$cache" "${options[@]}" export "$1"
