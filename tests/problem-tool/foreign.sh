#!/usr/bin/env bash
# korvane-problem on problems kept as the package format allows, with no korvane program in them
# (foreign/): sum, a pass-fail problem validated by a checktestdata script, its output validator a
# folder with a build script, a submission in every language; guess, an interactive problem whose
# interactor is a C program of the format, its input validator a run script that finds its Python
# file in its working folder. Each row copies one and changes it where it says; the
# programs are shared through one build cache, which the row `cache` fills first.
#   foreign.sh --list
#   foreign.sh <row> <korvane-problem> <scratch folder> <cache folder>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rows=(cache sum-verify sum-validate sum-requirements unrunnable guess-verify guess-interactor-fails
      guess-python-interactor guess-interactor-boxed build-scripts jvm-memory bash-programs
      output-tests)
if [[ ${1:-} == --list ]]; then printf '%s\n' "${rows[@]}"; exit 0; fi
row=$1 tool=$2 work=$3 cache=$4

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fail() { echo "FAILED ($row): $*" >&2; exit 1; }
# As problem-tool.sh: four jobs and a time limit far above the programs' times (a JVM starts in a
# tenth of a second of CPU time), so that a loaded machine changes no verdict.
kp() { "$tool" --problem p --cache "$cache" -j 4 --time-limit 4 "$@" >out 2>err; code=$?; }
expect_code() { [[ $code == "$1" ]] || fail "exit code $code, expected $1; stdout: $(cat out); stderr: $(cat err)"; }
expect_in() { grep -qF -- "$2" "$1" || fail "$1 lacks \"$2\": $(cat "$1")"; }
copy() { cp -r "$here/foreign/$1" p || fail "cannot copy $1"; }

case $row in
cache)  # builds both problems' programs (checktestdata too, where the PATH has none)
  copy sum; kp build; expect_code 0; expect_in out "built 11 programs"
  rm -rf p; copy guess; kp build; expect_code 0; expect_in out "built 5 programs" ;;

sum-verify)
  copy sum; kp verify; expect_code 0
  expect_in out "validated 3 tests and 2 invalid tests with 1 validators: all as expected"
  # Names are unique: three programs share the stem ac and keep their extensions.
  expect_in out "test      accepted/Main  accepted/ac.c  accepted/ac.cpp  accepted/ac.py  accepted/pkg  accepted/pypy  accepted/sum  mixed/off_by_one  wrong_answer/wa"
  for name in Main ac.c ac.cpp ac.py pkg pypy sum; do expect_in out "accepted/$name: AC 3;"; done
  # wrong_answer/wa.py3 is WA on the sample; mixed/ has only submissions.yaml's requirement.
  expect_in out "wrong_answer/wa: AC 2 WA 1;"
  expect_in out "mixed/off_by_one: AC 2 WA 1;"
  expect_in out "the problem is sound"
  # The output validator's judgemessage.txt is each cell's message.
  kp report; expect_code 0
  expect_in p/.korvane/report.html "the sum is 3, not 4"
  # Each built program by name: a link to a binary, a launcher of a command line.
  for name in Main ac.c ac.cpp ac.py pkg pypy sum; do
    [[ $(echo '20 22' | p/.korvane/bin/submissions/accepted/$name) == 42 ]] ||
      fail ".korvane/bin/submissions/accepted/$name does not add"
  done
  [[ -L p/.korvane/bin/submissions/accepted/ac.c ]] || fail "ac.c's binary is not linked"
  [[ $(echo '1 2' | p/.korvane/bin/input_validators/sum; echo $?) == *"0" ]] ||
    fail ".korvane/bin/input_validators/sum does not run checktestdata" ;;

sum-validate)
  copy sum
  printf '0 7 \n' > p/data/secret/3.in
  printf '5 5\n' > p/data/invalid_input/valid.in
  kp validate; expect_code 1
  # checktestdata's own message, from its standard error.
  expect_in out "data/secret/3.in: rejected by input_validators/sum: ERROR: line 1 character"
  expect_in out "data/invalid_input/valid.in: an invalid test accepted by input_validators/sum"
  expect_in out "validated 3 tests and 3 invalid tests with 1 validators: 2 faults" ;;

sum-requirements)
  # submissions.yaml: a folder's default changed (its other key kept), a pattern's own
  # requirement, and braces that match two files.
  copy sum
  cat > p/submissions/submissions.yaml <<'EOF'
accepted/pypy.py:
  language: pypy3
wrong_answer:
  required: [RTE]
mixed:
  permitted: [AC, TLE]
accepted/{ac.c,ac.cpp}:
  permitted: [WA]
EOF
  kp run; expect_code 1
  expect_in out "wrong_answer/wa: AC 2 WA 1; slowest"
  expect_in out "NOT as expected: expected verdicts in [AC, WA], one at least in [RTE] (submissions.yaml: wrong_answer), got none of those"
  expect_in out "; NOT as expected: expected verdicts in [AC, TLE] (submissions.yaml: mixed), got WA"
  for name in ac.c ac.cpp; do
    grep -qF "accepted/$name: AC 3; slowest" out && grep -F "accepted/$name: AC 3;" out |
      grep -qF "NOT as expected: expected verdicts in [WA] (submissions.yaml: accepted/{ac.c,ac.cpp}), got AC" ||
      fail "accepted/$name is not held to its pattern: $(cat out)"
  done
  expect_in out "accepted/ac.py: AC 3; slowest"
  grep -F "accepted/ac.py:" out | grep -qF "; as expected" || fail "ac.py matched the braces"
  expect_in out "the submissions are NOT as expected"
  # Requirements of test groups hold for their tests alone.
  cat > p/submissions/submissions.yaml <<'EOF'
accepted/pypy.py:
  language: pypy3
mixed:
  permitted: [AC, WA]
mixed/off_by_one.c:
  sample:
    permitted: [AC]
  secret/{2,3}:
    required: [TLE]
wrong_answer/wa.py3:
  sample:
    permitted: [WA]
EOF
  kp run mixed/off_by_one wrong_answer/wa; expect_code 1
  expect_in out "mixed/off_by_one: AC 2 WA 1; slowest"
  expect_in out "; NOT as expected: expected verdicts in [AC, WA, TLE, RTE], one at least in [TLE] (submissions.yaml: mixed/off_by_one.c: secret/{2,3}), got none of those"
  grep -F "wrong_answer/wa:" out | grep -qF "; as expected" || fail "wa is held to more than the sample: $(cat out)" ;;

unrunnable)
  # A submission the tool cannot run fails the load, naming it.
  cases=(
    "solve.rb|submissions/accepted/solve.rb is a submission in no language this tool runs"
    "yaml-language|submissions/accepted/ac.py: submissions.yaml gives the language ruby, which this tool does not run"
    "two-java|submissions/accepted/two holds several Java files and no Main.java"
    "mixed-folder|submissions/accepted/both mixes the sources of two languages"
    "yaml-entry|submissions/accepted/pkg: no entrypoint file start.py"
  )
  for c in "${cases[@]}"; do
    name=${c%%|*} message=${c#*|}
    rm -rf p; copy sum
    case $name in
      solve.rb) printf 'puts 1\n' > p/submissions/accepted/solve.rb ;;
      yaml-language) printf 'accepted/ac.py:\n  language: ruby\n' > p/submissions/submissions.yaml ;;
      two-java) mkdir p/submissions/accepted/two
        printf 'class A {}\n' > p/submissions/accepted/two/A.java
        printf 'class B {}\n' > p/submissions/accepted/two/B.java ;;
      mixed-folder) mkdir p/submissions/accepted/both
        printf 'int main(void) { return 0; }\n' > p/submissions/accepted/both/a.c
        printf 'print(1)\n' > p/submissions/accepted/both/b.py ;;
      yaml-entry) printf 'accepted/pkg:\n  entrypoint: start.py\n' > p/submissions/submissions.yaml ;;
    esac
    kp run; [[ $code == 2 ]] || fail "$name: exit code $code, expected 2: $(cat out err)"
    grep -qF -- "$message" err || fail "$name: stderr lacks \"$message\": $(cat err)"
  done ;;

guess-verify)
  copy guess; kp verify; expect_code 0
  expect_in out "accepted/Search: AC 3;"
  expect_in out "accepted/search: AC 3;"
  expect_in out "wrong_answer/one: AC 1 WA 2;"
  expect_in out "the problem is sound"
  kp report; expect_code 0
  expect_in p/.korvane/report.html "wrong-answer: wrong number" ;;

guess-interactor-fails)
  # Neither 42 nor 43: a judge error, naming the exit code.
  copy guess
  sed -i 's/judge(argv\[3\], 1, "found")/7/' p/output_validator/interactor.c
  kp run accepted/search; expect_code 1
  expect_in out "NOT judged: judge error on sample/1: fail: the interactor exited with code 7, neither 42 nor 43" ;;

guess-python-interactor)
  # An interactor of several words on its command line (python3 and the file).
  copy guess
  rm p/output_validator/interactor.c
  cat > p/output_validator/interactor.py <<'EOF'
import sys

n, x = map(int, open(sys.argv[1]).read().split())
print(n, flush=True)
for asked in range(31):
    kind, y = input().split()
    if kind == "!":
        open(sys.argv[3] + "judgemessage.txt", "w").write("found" if int(y) == x else "wrong number")
        sys.exit(42 if int(y) == x else 43)
    print("<" if int(y) < x else ">" if int(y) > x else "=", flush=True)
sys.exit(43)
EOF
  kp run accepted/search wrong_answer/one; expect_code 0
  expect_in out "accepted/search: AC 3;"
  expect_in out "wrong_answer/one: AC 1 WA 2;" ;;

guess-interactor-boxed)
  # The interactor in a box of its own: it sees neither the problem folder beside it nor anything
  # to write there, and rejects every solution when it does; unboxed, it does.
  copy guess
  rm p/output_validator/interactor.c
  cat > p/output_validator/interactor.py <<'EOF'
import os, sys

here = os.path.dirname(os.path.abspath(sys.argv[0]))
reached = []
try:
    open(os.path.join(here, "planted"), "w").write("planted")
    reached.append("wrote beside itself")
except OSError:
    pass
if os.path.exists(os.path.join(here, "..", "problem.yaml")):
    reached.append("saw problem.yaml")
n, x = map(int, open(sys.argv[1]).read().split())
print(n, flush=True)
for asked in range(31):
    kind, y = input().split()
    if kind == "!":
        found = int(y) == x and not reached
        open(sys.argv[3] + "judgemessage.txt", "w").write(", ".join(reached) or "found")
        sys.exit(42 if found else 43)
    print("<" if int(y) < x else ">" if int(y) > x else "=", flush=True)
sys.exit(43)
EOF
  kp run accepted/search; expect_code 0
  expect_in out "accepted/search: AC 3;"
  [[ ! -e p/output_validator/planted ]] || fail "the boxed interactor wrote into the problem folder"
  kp --unboxed run accepted/search; expect_code 1
  expect_in out "accepted/search: WA 3;" ;;

build-scripts)
  # A build script that fails, and one that leaves no run program.
  copy sum
  printf '#!/bin/sh\necho cannot build >&2\nexit 3\n' > p/output_validator/build
  kp build; expect_code 1
  expect_in err "output_validator does not build"; expect_in err "cannot build"
  printf '#!/bin/sh\ncc -o checker check.c\n' > p/output_validator/build
  kp build; expect_code 1
  expect_in err "output_validator has no executable run script after its build"
  # A run script alone: the folder as it is, its own files beside it.
  rm p/output_validator/build
  printf '#!/bin/sh\nexec python3 "$(dirname "$0")/check.py" "$@"\n' > p/output_validator/run
  chmod +x p/output_validator/run
  printf 'import sys\nsys.exit(42 if sys.stdin.read().split() == open(sys.argv[2]).read().split() else 43)\n' \
    > p/output_validator/check.py
  kp run accepted/ac.c wrong_answer/wa; expect_code 0
  expect_in out "wrong_answer/wa: AC 2 WA 1; slowest" ;;

jvm-memory)
  # A JVM's heap is capped by the memory limit (its address space is not): 300 MiB fit in
  # 512 MiB and fail in 256.
  copy sum
  rm -r p/submissions/accepted/* p/submissions/mixed p/submissions/wrong_answer p/submissions/submissions.yaml
  mkdir p/submissions/run_time_error
  cat > p/submissions/accepted/Main.java <<'EOF'
public class Main {
  public static void main(String[] args) {
    java.util.Scanner in = new java.util.Scanner(System.in);
    long a = in.nextLong(), b = in.nextLong();
    byte[] big = new byte[300 << 20];
    big[big.length - 1] = 1;
    System.out.println(a + b + big[0]);
  }
}
EOF
  printf 'problem_format_version: 2025-09\nname: Sum\nlimits:\n  memory: 512\n' > p/problem.yaml
  kp run; expect_code 0; expect_in out "accepted/Main: AC 3;"
  printf 'problem_format_version: 2025-09\nname: Sum\nlimits:\n  memory: 256\n' > p/problem.yaml
  kp run; expect_code 1; expect_in out "accepted/Main: RTE 3;" ;;

bash-programs)  # an input validator, an output validator and an interactor, each one Bash file
  copy sum
  rm p/input_validators/sum.ctd p/output_validator/*
  cat > p/input_validators/sum.sh <<'EOF'
# One line of two numbers from 0 to 1000, without leading zeros.
IFS= read -r line || exit 43
[[ $line =~ ^(0|[1-9][0-9]*)\ (0|[1-9][0-9]*)$ ]] || exit 43
((${#line} <= 9 && BASH_REMATCH[1] <= 1000 && BASH_REMATCH[2] <= 1000)) || exit 43
IFS= read -r -d '' rest
[[ -z $rest ]] && exit 42 || exit 43
EOF
  cat > p/output_validator/check.sh <<'EOF'
# check <input> <answer> <feedback_dir> < output: the answer's number, blanks around it allowed.
read -r expected < "$2"
if [[ $(cat) =~ ^[[:space:]]*([0-9]+)[[:space:]]*$ && ${BASH_REMATCH[1]} == "$expected" ]]; then
  echo "the right sum" > "$3judgemessage.txt"; exit 42
fi
echo "not the sum $expected" > "$3judgemessage.txt"; exit 43
EOF
  # Two folders of one stem, named whole: a Bash one that starts from main.sh, a Python one.
  mkdir p/submissions/accepted/{add.sh,add.py}
  printf 'source "$(dirname "$0")/sum.sh"\n' > p/submissions/accepted/add.sh/main.sh
  printf 'read -r a b\necho $((a + b))\n' > p/submissions/accepted/add.sh/sum.sh
  printf 'print(sum(map(int, input().split())))\n' > p/submissions/accepted/add.py/__main__.py
  kp verify; expect_code 0
  expect_in out "validated 3 tests and 2 invalid tests with 1 validators: all as expected"
  expect_in out "accepted/add.sh: AC 3;"
  expect_in out "accepted/add.py: AC 3;"
  expect_in out "accepted/ac.c: AC 3;"
  expect_in out "wrong_answer/wa: AC 2 WA 1;"
  kp report; expect_code 0
  expect_in p/.korvane/report.html "not the sum 3"
  printf '5 5\n' > p/data/invalid_input/valid.in
  kp validate; expect_code 1
  expect_in out "data/invalid_input/valid.in: an invalid test accepted by input_validators/sum"
  rm -rf p; copy guess
  rm p/output_validator/interactor.c
  cat > p/output_validator/interactor.sh <<'EOF'
# interactor <input> <answer> <feedback_dir>: n to the solution, then "<", ">" or "=" to each
# "? y", at most 30 times, until "! x".
read -r n x < "$1"
echo "$n"
for ((asked = 0; ; ++asked)); do
  read -r kind y || { echo "no question or answer" > "$3judgemessage.txt"; exit 43; }
  if [[ $kind == "!" ]]; then
    [[ $y == "$x" ]] && { echo found > "$3judgemessage.txt"; exit 42; }
    echo "wrong number" > "$3judgemessage.txt"; exit 43
  fi
  ((asked < 30)) || exit 43
  if ((y < x)); then echo "<"; elif ((y > x)); then echo ">"; else echo "="; fi
done
EOF
  kp run; expect_code 0
  expect_in out "accepted/search: AC 3;"
  expect_in out "wrong_answer/one: AC 1 WA 2;" ;;

output-tests)  # data/invalid_answer, invalid_output and valid_output, and an answer validator
  # Each case: the files it writes (path=text), then the exit code and a line validate prints.
  cases=(
    "|0|checked 1 invalid answers, 1 invalid outputs and 1 valid outputs, the answers with 1 answer validators"
    "invalid_output/same.out=4|1|data/invalid_output/same.out: an invalid output accepted by output_validator"
    "valid_output/spaced.out=5|1|data/valid_output/spaced.out: a valid output rejected by output_validator"
    "invalid_answer/four.ans=4|1|data/invalid_answer/four.ans: an invalid answer accepted by answer_validators/sum, output_validator"
    "secret/2.ans=7|1|data/secret/2.ans: rejected by answer_validators/sum"
    "valid_output/spaced.in=1001 2|1|data/valid_output/spaced.in: rejected by input_validators/sum: ERROR"
    "invalid_output/none.in=1 2|1|data/invalid_output/none has no output file (.out)"
  )
  for c in "${cases[@]}"; do
    IFS='|' read -r files expected_code line <<<"$c"
    rm -rf p; copy sum
    mkdir -p p/answer_validators p/data/{invalid_answer,invalid_output,valid_output}
    # The sum of the input's two numbers, alone on its line.
    printf 'read -r a b < "$1"
[[ $(cat) == "$((a + b))" ]] && exit 42 || exit 43
' > p/answer_validators/sum.sh
    printf '1 3
' | tee p/data/invalid_answer/four.in p/data/invalid_output/same.in > p/data/valid_output/spaced.in
    printf '5
' > p/data/invalid_answer/four.ans
    printf '4
' | tee p/data/invalid_output/same.ans > p/data/valid_output/spaced.ans
    printf '3
' > p/data/invalid_output/same.out
    printf '  4 
' > p/data/valid_output/spaced.out
    [[ -z $files ]] || printf '%s
' "${files#*=}" > "p/data/${files%%=*}"
    [[ $files != invalid_output/none.in* ]] || printf '3
' > p/data/invalid_output/none.ans
    kp validate
    [[ $code == "$expected_code" ]] || fail "$files: exit code $code, expected $expected_code: $(cat out err)"
    grep -qF -- "$line" out || fail "$files: stdout lacks \"$line\": $(cat out)"
  done
  # The default output validation, with its group's arguments; an interactive problem's outputs
  # are not checked.
  rm -rf p/output_validator p/data/invalid_answer p/data/invalid_output/none.*
  printf '4 
' > p/data/invalid_output/same.out
  kp validate; expect_code 1
  expect_in out "data/invalid_output/same.out: an invalid output accepted by the default output validation"
  printf 'output_validator_args: [space_change_sensitive]
' > p/data/invalid_output/test_group.yaml
  kp validate; expect_code 0
  rm -rf p; copy guess; mkdir p/data/valid_output; cp p/data/sample/1.* p/data/valid_output/
  kp validate; expect_code 0
  expect_in out "warning: data/valid_output is for pass-fail problems, whose output is one file: its 1 tests are not checked" ;;

*) fail "no row $row" ;;
esac
echo "ok ($row)"
