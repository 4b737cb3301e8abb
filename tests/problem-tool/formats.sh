#!/usr/bin/env bash
# korvane-problem on problem folders of every version of the package format, as setters keep
# them (the hand-written fixtures of fixtures/: circle, legacy with validator_flags and
# testdata.yaml; groupsum, 2023-07-draft with test groups and input_validator_args; tally, 2025-09
# with BAPCtools' generators.yaml), and the exports of each version checked by problemtools and
# BAPCtools.
#   formats.sh --list
#   formats.sh <row> <korvane-problem> <scratch folder> <cache folder> <source folder>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exported=(circle groupsum sum percent guess)
rows=(legacy-float draft-groups script-groups generators-yaml generators-yaml-outputs bapctools-problems
      bapctools-interactive "${exported[@]/#/export-problemtools-}" export-bapctools)
if [[ ${1:-} == --list ]]; then printf '%s\n' "${rows[@]}"; exit 0; fi
row=$1 tool=$2 work=$3 cache=$4 source=$5

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fail() { echo "FAILED ($row): $*" >&2; exit 1; }
limits=(-j 4 --time-limit 4)
kp() { "$tool" --problem "$problem" --cache "$cache" "${limits[@]}" "$@" >out 2>err; code=$?; }
expect_code() { [[ $code == "$1" ]] || fail "exit code $code, expected $1; stdout: $(cat out); stderr: $(cat err)"; }
expect_in() { grep -qF -- "$2" "$1" || fail "$1 lacks \"$2\": $(cat "$1")"; }
fixture() { cp -r "$here/fixtures/$1" . && problem=$1; }

# The problems the export rows take: the fixtures, a `new` problem (sum), and the project's percent
# (file I/O) and guess (interactive), copied with their symlinks' files, and generated.
exported_problem() {
  case $1 in
    circle|groupsum|tally) cp -r "$here/fixtures/$1" . ;;
    sum) "$tool" new sum >/dev/null || fail "new failed" ;;
    *) cp -rL "$source/problems/$1" . ;;
  esac
  problem=$1
  kp generate; expect_code 0
}

case $row in
legacy-float)  # no problem_format_version: legacy's layout and keys, its flags for the output
  fixture circle
  limits=(-j 4)  # the limit of .timelimit
  kp verify; expect_code 0
  expect_in out "accepted/area.c: AC 6;"
  expect_in out "accepted/area.py: AC 6;"
  expect_in out "wrong_answer/rough: WA 6;"
  # .timelimit gives the limit, and legacy's time_multiplier is 5 unless given.
  expect_in out "times ac_to_time_limit 5 is"
  expect_in out "within the time limit 2.000 s"
  # validator_flags (float_tolerance 1e-4) go to the default output validation: without them the
  # accepted submissions print too few digits.
  sed -i '/^validator_flags/d' circle/problem.yaml
  kp run; expect_code 1
  expect_in out "accepted/area.c: WA 6;"
  # A group's output_validator_flags follow validator_flags, a later flag replacing an earlier one.
  cp "$here/fixtures/circle/problem.yaml" circle/problem.yaml
  printf 'output_validator_flags: float_tolerance 1e-15\n' > circle/data/secret/large/testdata.yaml
  kp run; expect_code 1
  expect_in out "accepted/area.c: AC 3 WA 3;"
  rm circle/data/secret/large/testdata.yaml
  # The small group's input_validator_flags (max_r=10) reach the validator.
  printf '50\n' > circle/data/secret/small/03.in; cp circle/data/secret/small/01.ans circle/data/secret/small/03.ans
  kp validate; expect_code 1
  expect_in out "data/secret/small/03.in: rejected by input_validators/validate"
  mv circle/data/secret/small/03.in circle/data/secret/large/04.in
  mv circle/data/secret/small/03.ans circle/data/secret/large/04.ans
  kp validate; expect_code 0
  # legacy's own keys: a validation of another kind is refused, a key of later versions warned of.
  sed -i 's/^name: Circle$/name: Circle\nvalidation: custom score/' circle/problem.yaml
  kp validate; expect_code 2
  expect_in err 'problem.yaml: validation custom score: only pass-fail problems, custom interactive among them, are run'
  sed -i 's/^validation: custom score$/credits: Someone/' circle/problem.yaml
  kp validate; expect_code 0
  expect_in out "warning: problem.yaml: credits is not a key of version legacy: ignored"
  printf 'fast\n' > circle/.timelimit
  kp run; expect_code 2
  expect_in err '.timelimit holds "fast": it must be a number of seconds above 0 and at most 3600' ;;

draft-groups)  # 2023-07-draft: test_group.yaml by validator name, and the script's group names
  fixture groupsum
  kp verify; expect_code 0
  expect_in out "generated 4 tests into data/secret, 1 hand-made tests beside them"
  for test in small/random-1 small/random-2 large/random-1 large/random-2; do
    [[ -s groupsum/data/secret/$test.in && -s groupsum/data/secret/$test.ans ]] || fail "no data/secret/$test"
  done
  expect_in out "validated 5 tests and 1 invalid tests with 1 validators: all as expected"
  # The invalid test holds six numbers, too many only for its folder's max_n=5.
  rm groupsum/data/invalid_input/test_group.yaml
  kp validate; expect_code 1
  expect_in out "data/invalid_input/six-in-small.in: an invalid test accepted by input_validators/validate"
  cp "$here/fixtures/groupsum/data/invalid_input/test_group.yaml" groupsum/data/invalid_input/
  # The map names validators: one it leaves out gets no arguments.
  printf 'input_validator_args:\n  other: [max_n=5]\n' > groupsum/data/invalid_input/test_group.yaml
  kp validate; expect_code 1
  expect_in out "data/invalid_input/six-in-small.in: an invalid test accepted by input_validators/validate"
  # A test's own .yaml replaces its group's arguments.
  printf 'input_validator_args: [max_n=5]\n' > groupsum/data/invalid_input/six-in-small.yaml
  kp validate; expect_code 0
  # A generated test too big for its group fails generate, naming the line.
  printf 'secret/small/random-3 gen 6\n' >> groupsum/generators/script.txt
  kp generate; expect_code 1
  expect_in err "generators/script.txt line 6 (secret/small/random-3 gen 6) writes a test that input_validators/validate rejects: FAIL Integer parameter [name=n] equals to 6, violates the range [1, 5]"
  # A malformed group file is named.
  sed -i '$d' groupsum/generators/script.txt
  printf 'input_validator_args: max_n=5\n' > groupsum/data/secret/small/test_group.yaml
  kp validate; expect_code 2
  expect_in err "data/secret/small/test_group.yaml: input_validator_args is not a sequence of texts" ;;

script-groups)  # names with folders in generators/script.txt
  "$tool" new p >/dev/null || fail "new failed"; problem=p
  printf 'secret/small/one gen 10 one\nsample/two gen 10 two\n' >> p/generators/script.txt
  kp generate; expect_code 0
  [[ -s p/data/secret/small/one.in && -s p/data/sample/two.ans ]] || fail "the named tests: $(find p/data)"
  # Generated again, they stay; a line that goes leaves its test to the setter.
  kp generate; expect_code 0
  for name in other/x secret/ secret/a/.b secret//c secret/gen-5 /secret/d; do
    cp p/generators/script.txt script.kept
    printf '%s gen 7\n' "$name" >> p/generators/script.txt
    kp generate; expect_code 2
    expect_in err "generators/script.txt line 10: $name is no test name of its own"
    mv script.kept p/generators/script.txt
  done
  printf 'secret/small/one gen 11 one\n' >> p/generators/script.txt
  kp generate; expect_code 2
  expect_in err "generators/script.txt line 10: secret/small/one is no test name of its own" ;;

generators-yaml)  # BAPCtools' generators.yaml: nested groups, their settings, solutions, copies
  fixture tally
  kp verify; expect_code 0
  expect_in out "generated 6 tests, 0 hand-made tests beside them"
  for test in sample/1 secret/small/1-tiny secret/small/2-five secret/large/max secret/large/edge; do
    [[ -s tally/data/$test.in && -s tally/data/$test.ans ]] || fail "no data/$test: $(find tally/data)"
  done
  [[ $(cat tally/data/sample/1.in) == $'3\n-7 20 4' && $(cat tally/data/sample/1.ans) == 17 ]] || fail "the sample's texts"
  cmp -s tally/generators/manual/edge.in tally/data/secret/large/edge.in || fail "the copy differs"
  [[ -f tally/data/invalid_input/six.in && ! -e tally/data/invalid_input/six.ans ]] || fail "the invalid test"
  expect_in tally/data/secret/small/test_group.yaml "max_n=5"
  expect_in out "validated 5 tests and 1 invalid tests with 1 validators: all as expected"
  # {seed} comes from the command: generated again, the tests are the same.
  sum() { (cd tally/data && find . -name '*.in' | sort | xargs cat | sha256sum); }
  first=$(sum); kp generate; expect_code 0; [[ $(sum) == "$first" ]] || fail "the seeds changed"
  # include copies the tests made under the keys it names, a group's or a test's, into its
  # directory by their own names, and these are not the same test twice.
  sed -i 's|^        solution: /submissions/accepted/tally.py$|&\n        include: [small, "1"]|' tally/generators/generators.yaml
  kp generate; expect_code 0
  expect_in out "generated 9 tests, 0 hand-made tests beside them"
  for test in small/1-tiny small/2-five sample/1; do
    cmp -s tally/data/secret/$test.in tally/data/secret/large/${test#*/}.in 2>/dev/null ||
      cmp -s tally/data/$test.in tally/data/secret/large/${test#*/}.in || fail "no copy of $test"
  done
  # A key of no test read (of a part of the file this tool leaves out) is warned of.
  sed -i 's|include: \[small, "1"\]|include: [nothing]|' tally/generators/generators.yaml
  kp generate; expect_code 0
  expect_in out "warning: generators/generators.yaml: data.secret/large.include: nothing names no test read: left out"
  [[ ! -e tally/data/secret/large/1-tiny.in ]] || fail "the copy left out of the file stayed"
  sed -i '/include: \[nothing\]/d' tally/generators/generators.yaml
  # count makes a test a number; a test left out of the file goes.
  sed -i 's|^          edge:$|          counted:\n            generate: gen.py {count} 5\n            count: 3\n          edge:|' tally/generators/generators.yaml
  sed -i '/^          edge:$/,+1d' tally/generators/generators.yaml
  kp generate; expect_code 0
  [[ -f tally/data/secret/large/counted-3.in && $(head -1 tally/data/secret/large/counted-2.in) == 2 ]] || fail "count: $(find tally/data)"
  [[ ! -e tally/data/secret/large/edge.in && ! -e tally/data/secret/large/edge.ans ]] || fail "the stale test stayed"
  # The small group's max_n=5 holds for what its entries make.
  sed -i 's|^          - five: gen.py 5 {seed:2}$|&\n          - six: gen.py 6 {seed}|' tally/generators/generators.yaml
  kp generate; expect_code 1
  expect_in err "generators/generators.yaml secret/small/3-six writes a test that input_validators/validate rejects: FAIL Integer parameter [name=n] equals to 6, violates the range [1, 5]"
  sed -i '/- six: gen.py 6/d; s|^solution: .*|solution: /submissions/accepted/none.py|' tally/generators/generators.yaml
  kp generate; expect_code 2
  expect_in err "generators/generators.yaml secret/small/1-tiny: its solution submissions/accepted/none.py is no submission of the problem" ;;

generators-yaml-outputs)  # generators.yaml's tests of answers and outputs, an answer validator
  fixture tally
  mkdir tally/answer_validators
  # One number alone on its line.
  printf 'IFS= read -r line && [[ $line =~ ^-?[0-9]+$ ]] && exit 42 || exit 43\n' > tally/answer_validators/one.sh
  printf '2\n1 1\n' > tally/generators/manual/spaced.in
  printf '2\n' > tally/generators/manual/spaced.ans
  printf ' 2 \n' > tally/generators/manual/spaced.out
  cat >> tally/generators/generators.yaml <<'EOF'
  invalid_answer:
    data:
      two:
        in: "1\n5"
        ans: 5 5
  invalid_output:
    data:
      - off:
          in: "1\n5"
          out: "6"
  valid_output:
    data:
      spaced:
        copy: manual/spaced
EOF
  kp generate; expect_code 0
  expect_in out "generated 9 tests, 0 hand-made tests beside them"
  # The listed invalid output numbered after secret's listed tests, its answer the solution's.
  [[ $(cat tally/data/invalid_output/3-off.out) == 6 && $(cat tally/data/invalid_output/3-off.ans) == 5 ]] ||
    fail "the invalid output: $(find tally/data/invalid_output)"
  cmp -s tally/generators/manual/spaced.out tally/data/valid_output/spaced.out || fail "the copied output"
  [[ $(cat tally/data/invalid_answer/two.ans) == "5 5" && ! -e tally/data/invalid_answer/two.out ]] ||
    fail "the invalid answer: $(find tally/data/invalid_answer)"
  kp validate; expect_code 0
  expect_in out "checked 1 invalid answers, 1 invalid outputs and 1 valid outputs, the answers with 1 answer validators"
  sed -i '/out: "6"/d' tally/generators/generators.yaml
  kp generate; expect_code 2
  expect_in err "generators/generators.yaml: data.invalid_output/3-off: makes no output: give out, or copy a folder with a .out" ;;

bapctools-problems)  # BAPCtools' own test problems, read as they are (from a copy of the kit)
  source "$here/../support/bapctools.sh" "$source" >/dev/null
  cp -r "$bapctools_kit/src" bt && cd bt/test/problems || fail "cannot copy the kit"
  # A float tolerance in data/test_group.yaml, which judges every test.
  problem=fltcmp; kp run; expect_code 0
  expect_in out "accepted/fltcmp-test-correct: AC 3;"
  # Submissions named *.disabled (different's, in languages this tool does not run) and
  # *.template (generatorincludes') are set aside, as BAPCtools sets them aside.
  problem=different; kp verify; expect_code 0
  ! grep -q "disabled" out || fail "a disabled submission ran: $(cat out)"
  # The export's own check runs its checktestdata validator as checktestdata ends: 0 and 1.
  kp --format legacy export exported/different; expect_code 0
  [[ -f exported/different/input_validators/different.ctd ]] || fail "no checktestdata validator"
  # Its set-aside submissions stay behind, as BAPCtools' own export leaves them (a judge would run
  # them); the others go.
  [[ -f exported/different/submissions/accepted/different.c ]] || fail "no submission exported"
  [[ -z $(find exported/different/submissions -name '*.disabled') ]] ||
    fail "set-aside submissions exported: $(find exported/different/submissions -name '*.disabled')"
  # Their generators.yaml: nested groups with settings by validator name, lists, texts.
  problem=divsort; kp generate; expect_code 0
  expect_in out "generated 16 tests, 0 hand-made tests beside them"
  # Its tests of answers and outputs, each output its out's text.
  for test in invalid_answer/no_output_validator_args/capitals invalid_output/imprecise valid_output/valid; do
    [[ -f divsort/data/$test.in && -f divsort/data/$test.ans ]] || fail "divsort: no $test: $(find divsort/data)"
  done
  [[ $(cat divsort/data/invalid_output/imprecise.out) == "3.33 abcd" ]] || fail "divsort's invalid output"
  # A valid test that an invalid test's group includes is an invalid one there.
  [[ -f divsort/data/invalid_input/integers/small_floats.in && ! -e divsort/data/invalid_input/integers/small_floats.ans ]] ||
    fail "divsort's include: $(find divsort/data)"
  expect_in divsort/data/secret/general/nested_2/test_group.yaml "integers: []"
  # A list's test cases numbered across the file, the keys of a map in their order, as BAPCtools
  # numbers them: the sample's is 1.
  for test in sample/1 secret/general/nested_2/2-tiny_floats secret/integers/4-unsorted-integer \
      secret/tolerant/6-tiny_floats; do
    [[ -f divsort/data/$test.in ]] || fail "divsort: no $test: $(find divsort/data)"
  done
  # Its two validators each check a part, so one rejecting an invalid test is enough; mutants
  # that both take are spellings the problem allows.
  kp validate; expect_code 0
  # Its invalid answers rejected by its answer validator (one through its answer_validator_args),
  # its outputs judged by the default output validation with their group's float_tolerance.
  expect_in out "checked 3 invalid answers, 1 invalid outputs and 1 valid outputs, the answers with 1 answer validators"
  expect_in out "warning: data/invalid_input/integers/ints_expected.in: an invalid test accepted by input_validators/strings, not on korvane, and rejected by input_validators/integers"
  expect_in out "warning: data/sample/1.in and 6 more tests with a plus sign on the first number: accepted by input_validators/integers, input_validators/strings, not on korvane"
  # So does the check of its export.
  kp --format 2025-09 export exported/divsort; expect_code 0
  # Its tests of answers and outputs, their settings and its answer validator go with it, as
  # BAPCtools reads them.
  for file in data/invalid_answer/no_output_validator_args/capitals.ans data/invalid_output/imprecise.out \
      data/valid_output/valid.out answer_validators/format/answer_format.py; do
    [[ -f exported/divsort/$file ]] || fail "the export lacks $file"
  done
  expect_in exported/divsort/data/valid_output/test_group.yaml 'output_validator_args: ["float_tolerance", "1e-2"]'
  expect_in exported/divsort/data/invalid_answer/with_answer_validator_args/imprecise.yaml 'answer_validator_args: ["--forbid_abcd"]'
  # Its includes: a sample's tests in two groups, a group's in another.
  problem=generatorincludes; kp verify; expect_code 0
  expect_in out "generated 16 tests, 0 hand-made tests beside them"
  expect_in out "accepted/th: AC 16;"
  cmp -s generatorincludes/data/sample/2.in generatorincludes/data/secret/2-general/2.in &&
    cmp -s generatorincludes/data/secret/1-small/1-positive/1-sm-all-pos.in \
      generatorincludes/data/secret/2-general/1-sm-all-pos.in || fail "generatorincludes' copies"
  # Submissions in C++, Java, Kotlin and Python, one a folder, beside each other.
  problem=helloproblemtools; kp verify; expect_code 0
  for verdict in accepted/hello.cc accepted/hello.java accepted/hello.kt accepted/hello.py accepted/hello_alarm; do
    expect_in out "$verdict: AC 1;"
  done
  expect_in out "wrong_answer/hello: WA 1;"
  # Its answer validator, a Bash file, checks the sample's answer.
  expect_in out "checked 0 invalid answers, 0 invalid outputs and 0 valid outputs, the answers with 1 answer validators"
  # An input validator that is a Bash file alone.
  problem=hellounix; kp verify; expect_code 0
  for verdict in test-memsize_512 test-sigfpe test-sigsegv; do expect_in out "run_time_error/$verdict: RTE 1;"; done ;;

bapctools-interactive)  # the kit's interactive problems: a build/run interactor in C, one in Python
  source "$here/../support/bapctools.sh" "$source" >/dev/null
  cp -r "$bapctools_kit/src" bt && cd bt/test/problems || fail "cannot copy the kit"
  problem=boolfind; kp verify; expect_code 0
  for verdict in "accepted/BoolfindTestCorrect: AC 1;" "accepted/boolfind-test-correct.c: AC 1;" \
      "time_limit_exceeded/boolfind-test-loop: TLE 1;" "wrong_answer/boolfind-test-no-output: WA 1;"; do
    expect_in out "$verdict"
  done
  # Its large test takes a Python interactor seconds of CPU time on a loaded machine, and it has
  # no submission that must time out: a limit far above that.
  problem=pseudointeraction; limits=(-j 4 --time-limit 30); kp verify; expect_code 0
  expect_in out "accepted/eof: AC 3;"
  expect_in out "wrong_answer/trailing: WA 3;" ;;

export-problemtools-*)  # every version problemtools reads: 0 errors, its version notice alone
  source "$here/../support/problemtools.sh" "$source" >/dev/null
  exported_problem "${row#export-problemtools-}"
  # problemtools runs Python with PyPy; where there is none, python3.
  mkdir -p xdg/problemtools
  if ! command -v pypy3 >/dev/null; then
    printf "python3:\n  compile: 'python3 -m py_compile {files}'\n  run: 'python3 \"{mainfile}\"'\n" > xdg/problemtools/languages.yaml
  fi
  for format in legacy 2023-07-draft; do
    kp --format $format export $format/$problem; expect_code 0
    log=$format.log
    XDG_CONFIG_HOME=$work/xdg "$problemtools_kit/verifyproblem" $format/$problem -j 4 -p config data validators submissions > $log 2>&1 ||
      fail "$format: verifyproblem failed: $(grep -E '^(ERROR|WARNING)' $log)"
    expect_in $log "$problem tested: 0 errors"
    unexpected=$(grep -E '^(ERROR|WARNING)' $log | grep -v "^WARNING License is 'unknown'$" |
                 grep -v '^WARNING Support for version 2023-07-draft is very incomplete')
    [[ -z $unexpected ]] || fail "$format: $unexpected"
  done
  case $problem in
    circle)
      expect_in legacy.log "AC submission area.c (C) OK: AC"
      [[ $(cat legacy/circle/.timelimit) == 2 ]] || fail "the legacy export's .timelimit"
      expect_in legacy/circle/data/sample/testdata.yaml "output_validator_flags: float_tolerance 1e-4"
      expect_in 2023-07-draft/circle/data/secret/small/test_group.yaml 'output_validator_args: ["float_tolerance", "1e-4"]' ;;
    groupsum)
      expect_in legacy/groupsum/data/secret/small/testdata.yaml "input_validator_flags: max_n=5"
      [[ ! -e legacy/groupsum/data/secret/small/test_group.yaml ]] || fail "legacy holds test_group.yaml" ;;
  esac ;;

export-bapctools)  # version 2025-09, which BAPCtools reads: bt validate and bt run, all clean
  source "$here/../support/bapctools.sh" "$source" >/dev/null
  mkdir contest
  for name in "${exported[@]}" tally; do
    exported_problem $name
    kp --format 2025-09 export contest/$problem; expect_code 0
  done
  [[ -f contest/sum/statement/problem.en.tex ]] || fail "no LaTeX statement"
  [[ ! -s contest/guess/data/secret/01-one.ans && -f contest/guess/data/sample/1.in.download ]] ||
    fail "the interactive answers are not empty, or the sample has no download files"
  expect_in contest/groupsum/data/secret/small/test_group.yaml 'input_validator_args: ["max_n=5"]'
  for command in validate run; do
    # Its own register of uuids, which a copy of the same problem elsewhere would be in.
    # Under CI=true bt leaves its colour codes in: they are taken out.
    (cd contest && XDG_CONFIG_HOME=$work/xdg "$bapctools_kit/bt" $command --no-bar) > bt.log 2>&1 ||
      fail "bt $command failed: $(cat bt.log)"
    sed 's/\x1b\[[0-9;]*m//g' bt.log > bt-$command.log
    # Every line is a heading, a log line, a step done or a verdict as expected.
    unexpected=$(grep -vE '^$|^(PROBLEM|CONTEST) |^LOG: |: Done$|^Run: using timelimit' bt-$command.log |
                 grep -vE '^[^ ]+: +(AC|WA|TLE|RTE) +[0-9.]+s @ [^ ]+ *$')
    [[ -z $unexpected ]] || fail "bt $command: $unexpected"
  done
  for verdict in "accepted/area.c: +AC" "accepted/area.py: +AC" "accepted/percent.cpp: +AC" \
      "accepted/binary_search.cpp: +AC" "time_limit_exceeded/never_answers.cpp: TLE" \
      "wrong_answer/first.py: +WA" "accepted/sum.cpp: +AC"; do
    grep -qE "^$verdict" bt-run.log || fail "bt run: no \"$verdict\": $(cat bt-run.log)"
  done
  # This tool takes its own export as it is: with no script there, the tests the script made are
  # hand-made ones, and stay.
  tests=$(find contest/percent/data -name '*.in' | sort)
  problem=contest/percent; kp verify; expect_code 0
  [[ $(find contest/percent/data -name '*.in' | sort) == "$tests" ]] || fail "verify changed the tests"
  expect_in out "$(grep -cE "/(sample|secret)/" <<<"$tests") hand-made tests beside them" ;;
esac
exit 0
