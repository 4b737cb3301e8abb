#!/usr/bin/env bash
# Writes the percent package in the ICPC / Kattis problem package format, in one of its versions.
#
#   tools/export-icpc.sh [--format legacy|2023-07-draft|2025-09] [--zip] [--build-dir <dir>] <out-dir>
#
# The default format is legacy, the version that problemtools verifies in full. <out-dir> must not
# exist yet, or be empty; its name is the problem's short name on a judge (percent). --zip also
# writes <out-dir>.zip, the package at the archive's root, as DOMjudge and Kattis import it.
#
# The programs are built with the host preset, or taken from the build tree given by --build-dir;
# they make the tests (tools/build-tests.sh), check them (validator) and answer them (solution).
# The package itself holds no binary: each validator ships as source, its main.cpp beside the
# single-file header and adapters/icpc/icpc_bridge.cpp, with POSIX sh "build" and "run" scripts,
# so a judge with a shell and a C++ compiler builds it. The export builds its own copy of each that
# way and runs every test and invalid test through it.
#
# Folder and key names per version (problemtools, in shared/tools/problemtools, knows legacy
# and 2023-07-draft: formatversion.py, metadata.py, verifyproblem.py; 2025-09 follows the package
# format's published text of that version):
#   legacy         problem_statement/problem.en.tex, output_validators/percent/ with
#                  "validation: custom", limits without a time limit (it comes from the
#                  accepted submission and time_multiplier); no invalid tests (none in legacy)
#   2023-07-draft  statement/problem.en.md, output_validator/percent/ (problemtools reads the
#                  folder as a list of programs), limits.time_limit; no data/invalid_input, which
#                  problemtools rejects in this version ("Test data at top level can only have the
#                  groups sample and secret")
#   2025-09        statement/problem.en.md, output_validator/ as the one program folder,
#                  data/invalid_input/*.in, limits.time_limit
# Every version: problem.yaml, input_validators/percent/, data/sample and data/secret (LF tests
# with the reference answers), submissions/accepted and submissions/wrong_answer.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  echo "usage: $0 [--format legacy|2023-07-draft|2025-09] [--zip] [--build-dir <dir>] <out-dir>" >&2
  exit 64
}
format=legacy
zip=false
build=
while (($# > 1)); do
  case $1 in
    --format) format=$2 && shift 2 ;;
    --zip) zip=true && shift ;;
    --build-dir) build=$(cd "$2" && pwd) && shift 2 ;;
    *) usage ;;
  esac
done
(($# == 1)) || usage
case $format in legacy | 2023-07-draft | 2025-09) ;; *) usage ;; esac
out=$1
if [[ -e $out ]] && [[ -n $(ls -A "$out") ]]; then
  echo "$0: $out exists and is not empty" >&2
  exit 1
fi

wrong_solutions=(always-hundred stops-at-fifty zero-needs-hundred)
if [[ -z $build ]]; then
  (cd "$root" && cmake --preset host >/dev/null &&
    cmake --build --preset host --target validator solution generator single_header >/dev/null)
  build=$root/build/host
fi
validator=$build/validator/validator
solution=$build/solution/solution
generator=$build/generator/generator
single=$build/single/korvane
for program in "$validator" "$solution" "$generator"; do
  [[ -x $program ]] || { echo "$0: $program is not built" >&2 && exit 1; }
done
[[ -f $single ]] || { echo "$0: $single is not built" >&2 && exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
out=$(cd "$out" && pwd)

statement_dir=statement
output_validator=output_validator/percent
case $format in
  legacy) statement_dir=problem_statement output_validator=output_validators/percent ;;
  2025-09) output_validator=output_validator ;;
esac
mkdir -p "$out"/{"$statement_dir",data/sample,data/secret,input_validators/percent} \
  "$out"/{"$output_validator",submissions/accepted,submissions/wrong_answer}

# The problem's metadata. Limits in seconds and MiB; the rest of the limits are the defaults.
{
  echo "# The problem \"percent\" of korvane, in the $format version of the ICPC / Kattis format."
  echo "problem_format_version: $format"
  echo "type: pass-fail"
  if [[ $format == legacy ]]; then
    echo "name: Percent"
    echo "author: The korvane developers"
  else
    printf 'name:\n  en: Percent\ncredits:\n  authors: The korvane developers\n'
  fi
  echo "uuid: 3c1d6f8e-52a4-4e07-9d1b-7f0a9c2e4b61"
  echo "source: korvane"
  echo "license: cc by-sa"
  echo "rights_owner: The korvane developers"
  if [[ $format == legacy ]]; then
    echo "validation: custom"
    printf 'limits:\n  memory: 256\n  time_multiplier: 5\n  time_safety_margin: 2\n'
  else
    printf 'limits:\n  time_limit: 1\n  memory: 256\n'
  fi
} >"$out/problem.yaml"

# The statement: Markdown, or for legacy the same text as LaTeX (its sections are the Markdown's
# "## " lines; the text holds no character that LaTeX treats specially outside math).
statement=$root/problem/statement.en.md
if [[ $format == legacy ]]; then
  {
    echo '\problemname{Percent}'
    echo
    sed -E 's/^## (.*)$/\\section*{\1}/' "$statement"
  } >"$out/$statement_dir/problem.en.tex"
else
  cp "$statement" "$out/$statement_dir/problem.en.md"
fi

# A program folder: main.cpp, the single-file header, the bridge and the build and run scripts.
# write_program <folder> <main source> <input|output> <program name>
write_program() {
  local folder=$out/$1
  cp "$2" "$folder/main.cpp"
  cp "$single" "$folder/korvane"
  cp "$root/adapters/icpc/icpc_bridge.cpp" "$folder/"
  cat >"$folder/build" <<BUILD
#!/bin/sh
# Compiles the korvane $4 (main.cpp with the single-file header korvane) and the bridge that
# speaks the ICPC protocol for it, with \$CXX or the first of c++, g++ and clang++.
set -e
cd "\$(dirname "\$0")"
compiler=\${CXX:-}
if [ -z "\$compiler" ]; then
  for candidate in c++ g++ clang++; do
    if command -v "\$candidate" >/dev/null 2>&1; then
      compiler=\$candidate
      break
    fi
  done
fi
if [ -z "\$compiler" ]; then
  echo "build: no C++ compiler (set CXX)" >&2
  exit 1
fi
"\$compiler" -std=c++17 -O2 -I. -o $4 main.cpp
"\$compiler" -std=c++17 -O2 -o icpc_bridge icpc_bridge.cpp
BUILD
  cat >"$folder/run" <<RUN
#!/bin/sh
# Started by the judging system; the bridge runs the korvane $4 and speaks the ICPC protocol.
here=\$(dirname "\$0")
exec "\$here/icpc_bridge" $3 "\$here/$4" "\$@"
RUN
  chmod +x "$folder/build" "$folder/run"
}
write_program input_validators/percent "$root/validator/main.cpp" input validator
write_program "$output_validator" "$root/checker/main.cpp" output checker

# The package's validators built as a judge builds them, to run every test through.
cp -r "$out/input_validators/percent" "$work/input-validator"
"$work/input-validator/build"

# The tests, CR LF as the validator wants them.
mkdir "$work/tests"
bash "$root/tools/build-tests.sh" --generator "$generator" "$work/tests"
shopt -s nullglob
tests=("$work"/tests/*.in)
((${#tests[@]} > 0)) || { echo "$0: no tests" >&2 && exit 1; }
samples=("$root/problem/tests/01.in" "$root/problem/tests/06.in")

# export_test <crlf-test> <target without extension>: the LF test and the reference answer.
export_test() {
  local verdict
  if ! verdict=$("$validator" <"$1"); then
    echo "$0: $1 is no valid test: $verdict" >&2
    exit 1
  fi
  bash "$root/adapters/to-icpc-line-ends.sh" <"$1" >"$2.in"
  local status=0
  verdict=$("$work/input-validator/run" <"$2.in") || status=$?
  if ((status != 42)); then
    echo "$0: the package's input validator gives exit $status on $2.in: $verdict" >&2
    exit 1
  fi
  rm -rf "$work/run" && mkdir "$work/run"
  cp "$1" "$work/run/percent.in"
  (cd "$work/run" && "$solution")
  cp "$work/run/percent.out" "$2.ans"
}
index=0
for test in "${samples[@]}"; do
  index=$((index + 1))
  export_test "$test" "$out/data/sample/$index"
done
for test in "${tests[@]}"; do
  for sample in "${samples[@]}"; do
    if cmp -s "$test" "$sample"; then continue 2; fi
  done
  export_test "$test" "$out/data/secret/$(basename "$test" .in)"
done

# Invalid tests, where the version has them: each must get its own verdict line from the
# package's input validator.
if [[ $format == 2025-09 ]]; then
  mkdir "$out/data/invalid_input"
  for test in "$root"/problem/invalid/*.in; do
    target=$out/data/invalid_input/$(basename "$test")
    bash "$root/adapters/to-icpc-line-ends.sh" <"$test" >"$target"
    status=0
    verdict=$("$work/input-validator/run" <"$target" 2>/dev/null) || status=$?
    if ((status != 43)) || [[ $verdict != "$(cat "${test%.in}.verdict")" ]]; then
      echo "$0: $test in LF form gives exit $status and \"$verdict\", not its verdict" >&2
      exit 1
    fi
  done
fi

# Submissions: standard-input/standard-output twins of the file-based solutions.
twin() {  # twin <source> <target>
  {
    echo "// Generated by tools/export-icpc.sh from ${1#"$root"/}: the same program, reading"
    echo "// standard input and writing standard output."
    sed -E -e '/^[[:space:]]*std::freopen\("percent\.(in|out)", "[rw]t", std(in|out)\);[[:space:]]*$/d' \
      -e 's/std::freopen\("percent\.in", "rt", stdin\)/stdin/g' \
      -e 's/"percent\.in"/standard input/g' -e 's/"percent\.out"/standard output/g' \
      -e 's/percent\.in/standard input/g' -e 's/percent\.out/standard output/g' "$1"
  } >"$2"
  if grep -q freopen "$2"; then
    echo "$0: cannot make a standard-input twin of $1" >&2
    exit 1
  fi
}
twin "$root/solution/main.cpp" "$out/submissions/accepted/percent.cpp"
for wrong in "${wrong_solutions[@]}"; do
  twin "$root/solution/wrong/$wrong.cpp" "$out/submissions/wrong_answer/$wrong.cpp"
done

if $zip; then
  rm -f "$out.zip"
  (cd "$out" && zip -qr -X "$out.zip" .)
fi
echo "$out"
