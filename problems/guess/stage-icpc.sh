#!/usr/bin/env bash
# Assembles the guess problem from this folder as a package that problemtools verifies (format
# version 2023-07-draft, which it reads): the same problem.yaml but for the version, the
# statement and tests as they are, and every program as source that builds on the judge with
# nothing but a shell and a C++ compiler.
#
#   stage-icpc.sh <single-file-header> <out-dir>      writes <out-dir>/guess
#
#   input_validators/guess/    main.cpp, korvane, build, run (the test's lines get CR LF ends)
#   output_validator/guess/    main.cpp (the interactor), korvane, icpc-interactor.sh, build, run
#   submissions/<verdict>/     the submissions' sources
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
header=${1:?usage: stage-icpc.sh <single-file-header> <out-dir>}
out=${2:?usage: stage-icpc.sh <single-file-header> <out-dir>}/guess
[[ -f $header ]] || { echo "stage-icpc.sh: no single-file header at $header" >&2; exit 2; }

rm -rf "$out"
mkdir -p "$out"
sed 's/^problem_format_version: 2025-09$/problem_format_version: 2023-07-draft/' \
  "$here/problem.yaml" >"$out/problem.yaml"
grep -q '^problem_format_version: 2023-07-draft$' "$out/problem.yaml"
cp -r "$here/statement" "$here/data" "$out/"

# A program folder: its source as main.cpp beside the header, a build script that compiles it
# with the judge's compiler, and the given run script.
program() {
  local folder=$1 source=$2 binary=$3 run=$4
  mkdir -p "$folder"
  cp "$source" "$folder/main.cpp"
  cp "$header" "$folder/korvane"
  cat >"$folder/build" <<BUILD
#!/bin/sh
# Compiles $binary from main.cpp and the single-file header beside it.
cd "\$(dirname "\$0")" && exec \${CXX:-g++} -std=c++17 -O2 -o $binary main.cpp
BUILD
  printf '%s\n' "$run" >"$folder/run"
  chmod +x "$folder/build" "$folder/run"
}

# shellcheck disable=SC2016 # the run scripts' text, expanded when they run
program "$out/input_validators/guess" "$here/input_validators/guess/main.cpp" validator '#!/bin/sh
# The test on standard input, its lines ended by LF; the korvane validator reads CR LF, so each
# line gets a CR before its LF. Exit 42 valid, 43 invalid (the FAIL line on standard output), 1
# any other ending of the validator.
dir=$(dirname "$0")
cr=$(printf "\r")
sed "s/\$/$cr/" | "$dir/validator"
case $? in 0) exit 42 ;; 3) exit 43 ;; *) exit 1 ;; esac'

# shellcheck disable=SC2016
program "$out/output_validator/guess" "$here/output_validator/interactor.cpp" interactor '#!/bin/sh
# <input> <answer> <feedback-dir> [<flag>...], the dialogue on standard input and output.
dir=$(dirname "$0")
exec "$dir/icpc-interactor.sh" "$dir/interactor" "$@"'
cp "$root/adapters/icpc-interactor.sh" "$out/output_validator/guess/"


mkdir -p "$out/submissions"
cp -r "$here"/submissions/* "$out/submissions/"
