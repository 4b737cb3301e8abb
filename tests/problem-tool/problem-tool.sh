#!/usr/bin/env bash
# The rows of korvane-problem's tests, each run on a problem made by `new` (and changed where the
# row says) in its own scratch folder, the programs shared through one build cache.
#   problem-tool.sh --list
#   problem-tool.sh <row> <korvane-problem> <scratch folder> <cache folder>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rows=(cache new-verify new-interactive build-error duplicate-tests generator-fails generator-invalid
      verdict-mismatch invalid-accepted validators-disagree malformed-yaml missing-program
      unreadable-folder lf-tests default-comparison format-programs expectation-unmet time-margin timing
      hostile-submissions box fork-limit interrupt colours usage report mutants stress stress-bisection
      coverage mutant-reads file-io korvane-keys script-generator long-arguments export export-file-io
      export-verifyproblem
      yaml-limits test-names cache-tamper folder-guard jury-limits jury-limits-programs)
if [[ ${1:-} == --list ]]; then printf '%s\n' "${rows[@]}"; exit 0; fi
row=$1 tool=$2 work=$3 cache=$4

rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fail() { echo "FAILED ($row): $*" >&2; exit 1; }
# Runs the tool on the problem p; its exit code in $code, its output in out and err. Four jobs,
# and a time limit far above the programs' times, so that a loaded machine changes no verdict; the
# rows that judge time set their own.
limits=(-j 4 --time-limit 4)
kp() { "$tool" --problem p --cache "$cache" "${limits[@]}" "$@" >out 2>err; code=$?; }
expect_code() { [[ $code == "$1" ]] || fail "exit code $code, expected $1; stdout: $(cat out); stderr: $(cat err)"; }
expect_in() { grep -qF -- "$2" "$1" || fail "$1 lacks \"$2\": $(cat "$1")"; }
# A fingerprint of the problem folder (its own build cache left out): nothing may be lost or
# half-written when a command fails.
fingerprint() { (cd p && find . -path ./.korvane -prune -o -type f -print0 | sort -z | xargs -0 sha256sum); }
fresh() { "$tool" new p >/dev/null || fail "new failed"; }
generated() { fresh; kp generate; expect_code 0; }
# Whether the tool can give a run a cgroup of its own here, as it looks for one: cgroup v2 with
# pids enabled for the children of this process's cgroup or an ancestor's, else the v1 pids
# hierarchy, where a folder can be made; that folder in cgroup_base.
cgroup_here() {
  local mount path
  mount=$(findmnt -rno TARGET -t cgroup2 | head -n 1)
  path=$(sed -n 's/^0:://p' /proc/self/cgroup)
  while [[ -n $mount && -n $path ]]; do
    if grep -qw pids "$mount${path%/}/cgroup.subtree_control" 2>/dev/null &&
        mkdir "$mount${path%/}/probe-$$" 2>/dev/null; then
      rmdir "$mount${path%/}/probe-$$"; cgroup_base=$mount${path%/}; return 0
    fi
    [[ $path == / ]] && break
    path=$(dirname "$path")
  done
  mount=$(findmnt -rno TARGET,VFS-OPTIONS,FS-OPTIONS -t cgroup | awk '$3 ~ /(^|,)pids(,|$)/ { print $1; exit }')
  path=$(sed -n 's/^[0-9]*:\([^:]*,\)\{0,1\}pids\(,[^:]*\)\{0,1\}://p' /proc/self/cgroup)
  [[ -n $mount ]] && mkdir "$mount${path%/}/probe-$$" 2>/dev/null && rmdir "$mount${path%/}/probe-$$" &&
    cgroup_base=$mount${path%/}
}

case $row in
cache)  # builds the skeleton's programs into the shared cache before the other rows
  fresh; kp build; expect_code 0; expect_in out "built 5 programs" ;;

new-verify)
  cache=$work/cache  # its own, which no other row adds to while this one looks at it
  fresh; kp verify; expect_code 0
  expect_in out "the problem is sound"
  expect_in out "wrong_answer/difference: AC 1 WA 6;"
  first=$(fingerprint)
  # A second verify rebuilds nothing and writes the same tests.
  before=$(ls "$cache" | sort)
  kp verify; expect_code 0
  [[ $(ls "$cache" | sort) == "$before" ]] || fail "the second verify compiled again"
  [[ $(fingerprint) == "$first" ]] || fail "the second verify wrote other tests" ;;

new-interactive)  # the interactive skeleton: sound at once, each part where the format puts it
  "$tool" new --type interactive p >/dev/null || fail "new failed"
  grep -q "^type: interactive$" p/problem.yaml || fail "no interactive type: $(cat p/problem.yaml)"
  [[ -f p/output_validator/interactor.cpp && ! -s p/data/sample/1.ans ]] ||
    fail "no interactor, or a sample answer that is not empty"
  kp verify; expect_code 0
  expect_in out "the problem is sound"
  expect_in out "wrong_answer/linear: AC "
  expect_in out "input_validators/validator x at stdin:int: 1 .. "
  # Its invalid tests are rejected with their exact lines.
  expect_in out "validated 6 tests and 2 invalid tests with 1 validators: all as expected" ;;
build-error)
  fresh
  printf 'int main() { return undeclared; }\n' > p/submissions/accepted/broken.cpp
  kp build; expect_code 1
  expect_in err "submissions/accepted/broken does not compile"
  expect_in err "undeclared"; expect_in err "was not declared in this scope" ;;

duplicate-tests)
  generated
  printf 'gen 1000 twice\ngen 5\ngen 1000 twice\n' >> p/generators/script.txt
  before=$(fingerprint)
  kp generate; expect_code 1
  expect_in err "generators/script.txt line 8 (gen 1000 twice) and generators/script.txt line 10 (gen 1000 twice) are the same test"
  [[ $(fingerprint) == "$before" ]] || fail "a failed generate changed the problem folder"
  # The sample and a generated test alike.
  sed -i '$d' p/generators/script.txt; printf 'gen 0\n' >> p/generators/script.txt
  cp p/data/secret/gen-001.in p/data/sample/2.in
  kp generate; expect_code 1
  expect_in err "data/sample/2.in and generators/script.txt line 2 (gen 0) are the same test" ;;

generator-fails)
  generated
  printf 'gen -5\n' >> p/generators/script.txt
  before=$(fingerprint)
  kp generate; expect_code 1
  expect_in err "generators/script.txt line 8 (gen -5) fails: exit code 3: FAIL max is from 0 to 10^9, not -5"
  [[ $(fingerprint) == "$before" ]] || fail "a failed generate changed the problem folder"
  printf 'nosuch 1\n' >> p/generators/script.txt
  kp generate; expect_code 2
  expect_in err "generators/script.txt line 9: no program nosuch in generators/" ;;

generator-invalid)
  generated
  printf 'print("1 2")\n' > p/generators/lf.py
  printf 'lf\n' >> p/generators/script.txt
  before=$(fingerprint)
  kp generate; expect_code 1
  expect_in err "generators/script.txt line 8 (lf) writes a test that input_validators/validator rejects: FAIL Expected EOLN (stdin)"
  [[ $(fingerprint) == "$before" ]] || fail "a failed generate changed the problem folder" ;;

verdict-mismatch)
  generated
  printf 'FAIL Expected EOF (stdin)\n' > p/data/invalid_input/lf-line-end.verdict
  kp validate; expect_code 1
  expect_in out 'data/invalid_input/lf-line-end.in: input_validators/validator printed "FAIL Expected EOLN (stdin)", expected "FAIL Expected EOF (stdin)"'
  # A verdict line right but for a missing line end is no match either: byte for byte.
  printf 'FAIL Expected EOLN (stdin)' > p/data/invalid_input/lf-line-end.verdict
  kp validate; expect_code 1
  expect_in out "data/invalid_input/lf-line-end.in: input_validators/validator printed" ;;

invalid-accepted)
  generated
  printf '5 6\r\n' > p/data/invalid_input/valid.in
  kp validate; expect_code 1
  expect_in out "data/invalid_input/valid.in: an invalid test accepted by input_validators/validator"
  printf '5 6\n' > p/data/secret/lf.in; printf '11\n' > p/data/secret/lf.ans
  kp validate; expect_code 1
  expect_in out "data/secret/lf.in: rejected by input_validators/validator: FAIL Expected EOLN (stdin)" ;;

validators-disagree)
  generated
  # A validator of the package format that accepts anything: exit 42. An invalid test needs one
  # validator to reject it, and such validators may each check a part: a warning. Values beyond
  # the korvane validator's bounds stay faults.
  printf 'import sys\nsys.stdin.read()\nsys.exit(42)\n' > p/input_validators/lenient.py
  kp validate; expect_code 1
  expect_in out "warning: data/invalid_input/lf-line-end.in: an invalid test accepted by input_validators/lenient, not on korvane, and rejected by input_validators/validator"
  ! grep -q "^data/invalid_input\|disagree" out || fail "an invalid test's split verdicts taken for a fault"
  expect_in out "data/secret/gen-001.in with a at its low bound 0 made -1: accepted by input_validators/lenient"
  # A mutant one validator rejects counts as rejected.
  expect_in out "mutants: 97 of 111 rejected"
  # Each acceptance of a byte after the end is warned of as its kind of validator takes it.
  expect_in out "warning: 7 tests with byte 26 after the end accepted by input_validators/validator, which takes that byte"
  expect_in out "warning: data/sample/1.in and 6 more tests with byte 26 after the end: accepted by input_validators/lenient, not on korvane"
  ! grep -q "^data/.* after the end: accepted" out || fail "two warnings made a fault"
  # A korvane validator that accepts an invalid test is a fault, whatever another does.
  printf 'import sys\nsys.exit(43 if sys.stdin.read().split()[0] == "777" else 42)\n' > p/input_validators/lenient.py
  printf '777 6\r\n' > p/data/invalid_input/only-foreign-rejects.in
  kp validate; expect_code 1
  expect_in out "data/invalid_input/only-foreign-rejects.in: an invalid test accepted by input_validators/validator"
  expect_in out "data/invalid_input/only-foreign-rejects.in: the validators disagree: input_validators/validator accept, input_validators/lenient reject"
  rm p/data/invalid_input/only-foreign-rejects.in
  # Accepted by none of them, an invalid test is a fault for each.
  printf 'import sys\nsys.stdin.read()\nsys.exit(42)\n' > p/input_validators/lenient.py
  printf '5 6\r\n' > p/data/invalid_input/valid.in
  kp validate; expect_code 1
  expect_in out "data/invalid_input/valid.in: an invalid test accepted by input_validators/lenient"
  expect_in out "data/invalid_input/valid.in: an invalid test accepted by input_validators/validator"
  printf 'import sys\nsys.exit(7)\n' > p/input_validators/lenient.py
  kp validate; expect_code 1
  expect_in out "data/sample/1.in: input_validators/lenient broke: exit code 7" ;;

malformed-yaml)
  fresh; before=$(fingerprint)
  printf 'problem_format_version: 2025-09\nlimits: [time_limit: 1\n' > p/problem.yaml
  before=$(fingerprint)
  kp verify; expect_code 2
  expect_in err "korvane-problem: problem.yaml: line 3, column 1: "
  [[ $(fingerprint) == "$before" ]] || fail "a failed verify changed the problem folder"
  printf 'problem_format_version: 2025-09\nlimits:\n  time_limit: fast\n' > p/problem.yaml
  kp run; expect_code 2; expect_in err "problem.yaml: limits.time_limit is not a number"
  printf 'problem_format_version: 2023-07\n' > p/problem.yaml
  kp run; expect_code 2
  expect_in err 'problem.yaml: problem_format_version is "2023-07"; this tool reads versions legacy, 2023-07-draft and 2025-09'
  rm p/problem.yaml
  kp run; expect_code 2; expect_in err "p/problem.yaml does not exist" ;;

missing-program)
  fresh; rm p/input_validators/validator.cpp
  kp verify; expect_code 2
  expect_in err "input_validators/ holds no program: no test can be validated"
  fresh_again() { rm -rf p; fresh; }
  fresh_again; rm -r p/submissions/accepted
  kp generate; expect_code 2
  expect_in err "submissions/accepted holds no program: nothing can answer the tests"
  fresh_again; rm p/data/sample/1.ans
  kp run; expect_code 2
  expect_in err "data/sample/1 has no answer file: run generate first"
  kp run nosuch/solution; expect_code 2
  expect_in err "no submission nosuch/solution in submissions/" ;;

unreadable-folder)
  generated; before=$(fingerprint)
  if [[ $(id -u) != 0 ]]; then
    chmod 000 p/data/secret
    kp validate; chmod 755 p/data/secret; expect_code 2
    expect_in err "cannot read the folder p/data/secret"
  fi
  # A file where a folder belongs (permissions do not stop root).
  mv p/data/secret p/data/secret.kept && printf 'x' > p/data/secret
  kp validate; expect_code 2
  expect_in err "cannot read the folder p/data/secret: Not a directory"
  rm p/data/secret && mv p/data/secret.kept p/data/secret
  [[ $(fingerprint) == "$before" ]] || fail "a failed command changed the problem folder" ;;

lf-tests)
  # Tests with LF line ends, as the package format has them, declared so: a CR LF validator is
  # handed CR LF, a validator of LF data (_lf) the test as it is.
  generated; rm p/data/invalid_input/lf-line-end.*
  sed -i 's/\r$//' p/data/*/*.in p/data/*/*.ans
  sed -i 's/\\r\\n/\\n/' p/generators/gen.cpp
  # Never guessed from the tests: the validator reads CR LF, so every LF test is named.
  kp validate; expect_code 1
  expect_in out "data/sample/1.in: an LF line end, while the problem's tests end lines with CR LF (as its validators read them)"
  printf 'korvane:\n  line_ends: lf\n' >> p/problem.yaml
  kp verify; expect_code 0
  # One CR LF test among them, valid or not, changes no convention: an invalid one is as it is,
  # a valid one is named.
  printf '1 2\r\n' > p/data/invalid_input/crlf.in
  kp validate; expect_code 0
  printf '1 2\r\n' > p/data/secret/crlf.in
  kp validate; expect_code 1
  expect_in out "data/secret/crlf.in: CR LF line ends, while the problem's tests end lines with LF (by korvane.line_ends)"
  [[ $(grep -c "line ends, while\|line end, while" out) == 1 ]] || fail "more tests named: $(cat out)"
  rm p/data/secret/crlf.in p/data/invalid_input/crlf.in
  # Without the key, a validator of LF data declares LF.
  sed -i '/^korvane:$/d; /^  line_ends: lf$/d' p/problem.yaml
  sed -i 's/registerValidation(argc, argv);/registerValidation(argc, argv, _lf);/' p/input_validators/validator.cpp
  grep -q "_lf" p/input_validators/validator.cpp || fail "the validator not changed"
  kp verify; expect_code 0 ;;

default-comparison)
  generated; rm -r p/output_validator
  printf 'print(sum(map(int, input().split())), "\\n\\n")\n' > p/submissions/accepted/blanks.py
  printf 'print(sum(map(int, input().split())), 0)\n' > p/submissions/wrong_answer/extra.py
  kp run; expect_code 0
  expect_in out "accepted/blanks: AC 7;"
  expect_in out "wrong_answer/extra: WA 7;"
  # The format's rule rather than an exact comparison: words match whatever their case.
  sed -i 's/$/ DONE/' p/data/*/*.ans
  printf 'print(sum(map(int, input().split())), "done")\n' > p/submissions/accepted/lower.py
  kp run accepted/lower; expect_code 0
  expect_in out "accepted/lower: AC 7;" ;;

format-programs)
  generated
  # An output validator and an input validator of the package format, in Python.
  rm -r p/output_validator && mkdir p/output_validator
  cat > p/output_validator/validate.py <<'PY'
import sys
answer = open(sys.argv[2]).read().split()
found = sys.stdin.read().split()
if found == answer:
    sys.exit(42)
open(sys.argv[3] + "judgemessage.txt", "w").write("expected %s, found %s\n" % (answer, found))
sys.exit(43)
PY
  cat > p/input_validators/python.py <<'PY'
import re, sys
test = re.fullmatch(rb"(0|[1-9][0-9]{0,9}) (0|[1-9][0-9]{0,9})\r\n", sys.stdin.buffer.read())
sys.exit(42 if test and all(int(x) <= 10**9 for x in test.groups()) else 43)
PY
  kp verify; expect_code 0
  expect_in out "wrong_answer/difference: AC 1 WA 6;"
  # A C submission, and a korvane checker's presentation error.
  printf '#include <stdio.h>\nint main(void) { long long a, b; if (scanf("%%lld %%lld", &a, &b) != 2) return 1; printf("%%lld\\n", a + b); return 0; }\n' > p/submissions/accepted/sum-c.c
  kp run accepted/sum-c.c; expect_code 0; expect_in out "accepted/sum-c: AC 7;" ;;

expectation-unmet)
  generated
  cp p/submissions/accepted/sum.cpp p/submissions/wrong_answer/right.cpp
  mkdir p/submissions/time_limit_exceeded
  printf 'print("x")\n' > p/submissions/time_limit_exceeded/wrong.py
  printf 'a, b = map(int, input().split())\nprint(a + b, a)\n' > p/submissions/accepted/extra.py
  kp run; expect_code 1
  expect_in out "wrong_answer/right: AC 7; slowest"
  expect_in out "NOT as expected: expected WA on some test and AC on the others, accepted on every test"
  expect_in out "time_limit_exceeded/wrong: PE 7; slowest"
  expect_in out "NOT as expected: expected TLE on some test and AC on the others, got PE"
  expect_in out "accepted/extra: PE 7;"
  expect_in out "the submissions are NOT as expected" ;;

time-margin)
  generated; limits=()
  # The wall limit is twice the limit times time_limit_to_tle: at 10, the 0.6 s of CPU time below
  # fit in it on a machine loaded many times over, and only CPU time decides.
  sed -i 's/^  time_limit: 1.0$/  time_limit: 1.0\n  time_multipliers: {time_limit_to_tle: 10}/' p/problem.yaml
  # Accepted, but at 0.6 s of CPU time on a 1 s limit, more than half of it.
  cat > p/submissions/accepted/slow.c <<'C'
#include <stdio.h>
#include <time.h>
int main(void) {
  long long a, b;
  if (scanf("%lld %lld", &a, &b) != 2) return 1;
  while ((double)clock() / CLOCKS_PER_SEC < 0.6) {
  }
  printf("%lld\n", a + b);
  return 0;
}
C
  kp -j 2 run accepted/slow accepted/sum; expect_code 1
  expect_in out "accepted/slow: AC 7; slowest 0.6"
  expect_in out "slowest accepted: 0.6"
  expect_in out "(accepted/slow on "
  expect_in out ", NOT within the time limit 1.000 s"
  kp -j 2 --time-limit 2 run accepted/slow; expect_code 0
  expect_in out "within the time limit 2.000 s" ;;

timing)  # the time limit from the slowest accepted run, the margins' checks, wall-time kills
  generated; limits=(-j 4)
  rm p/data/secret/*
  # No time_limit: 0.6 s of CPU time times ac_to_time_limit 2, up to a whole second, is 2 s.
  sed -i '/^limits:$/d; /^  time_limit: 1.0$/d' p/problem.yaml
  spin() {  # spin <seconds of CPU time>: a C submission that answers after spinning so long
    printf '%s\n' '#include <stdio.h>' '#include <time.h>' 'int main(void) {' \
      '  long long a, b;' '  if (scanf("%lld %lld", &a, &b) != 2) return 1;' \
      "  while ((double)clock() / CLOCKS_PER_SEC < $1) {" '  }' \
      '  printf("%lld\n", a + b);' '  return 0;' '}'
  }
  spin 0.6 > p/submissions/accepted/spin.c
  mkdir -p p/submissions/time_limit_exceeded
  # Accepted with the margin's 3 s, over the limit of 2 s: sensitive to the limit.
  spin 2.4 > p/submissions/time_limit_exceeded/margin.c
  cat > p/submissions/time_limit_exceeded/sleeps.c <<'C'
#include <unistd.h>
int main(void) { sleep(60); return 0; }
C
  kp run; expect_code 0
  expect_in out "time limit 2.000 s: the slowest accepted time times ac_to_time_limit 2, up to a multiple of time_resolution 1 s"
  expect_in out "warning: time_limit_exceeded/margin is sensitive to the time limit: TLE at 2.000 s, AC at 3.000 s (times time_limit_to_tle)"
  expect_in out "warning: time_limit_exceeded/margin takes at most 2.4"
  # A sleeper is killed at the wall limit, twice the limit with the margin: wall time, not CPU.
  grep -Eq '^sample/1 .* TLE  6\.[0-9]w ' out || fail "no wall time in the matrix: $(cat out)"
  expect_in out "time_limit_exceeded/sleeps: TLE 1; slowest 0.0"
  expect_in out " of CPU time, 1 timed out on wall time (6."
  ! grep -q "sleeps takes at most" out || fail "a wall-time kill taken for a short run: $(cat out)"
  # The accepted ones timing out: never "within the time limit".
  kp --time-limit 0.3 run accepted/spin accepted/sum; expect_code 1
  expect_in out "slowest accepted: accepted/spin on sample/1 timed out ("
  # Of CPU time, or of wall time on a machine so loaded that the wall limit comes first.
  expect_in out "), NOT within the time limit 0.300 s"
  ! grep -q "[^T] within the time limit" out || fail "a timeout called within the limit: $(cat out)" ;;

hostile-submissions)
  generated; limits=()
  # A cache of this row's own, so that every process started from it can be found by its path.
  cache=$work/cache
  # Two seconds, so that on a loaded machine the endless writers and allocators meet their own
  # limits before the wall time limit (twice the limit times time_limit_to_tle).
  printf 'problem_format_version: 2025-09\nname: hostile\ntype: pass-fail\nlimits:\n  time_limit: 2\n  memory: 256\n' > p/problem.yaml
  rm -r p/submissions/wrong_answer
  mkdir -p p/submissions/time_limit_exceeded p/submissions/run_time_error p/submissions/wrong_answer
  cp "$here/hostile/sleeps.c" p/submissions/time_limit_exceeded/
  for s in allocates writes floods crashes; do cp "$here/hostile/$s.c" p/submissions/run_time_error/; done
  cp "$here/hostile/closes.c" p/submissions/wrong_answer/
  cp "$here/hostile/escapes.c" p/submissions/accepted/
  start=$SECONDS
  kp run; expect_code 0
  expect_in out "time_limit_exceeded/sleeps: TLE 7;"
  expect_in out "run_time_error/allocates: MLE 7;"
  expect_in out "run_time_error/writes: OLE 7;"
  expect_in out "run_time_error/floods: OLE 7;"
  expect_in out "run_time_error/crashes: RTE 7;"
  expect_in out "wrong_answer/closes: PE 7;"
  expect_in out "accepted/sum: AC 7;"
  expect_in out "accepted/escapes: AC 7;"
  left=$(for exe in /proc/[0-9]*/exe; do readlink "$exe" 2>/dev/null; done | grep -c "^$cache/" || true)
  [[ $left == 0 ]] || fail "$left processes of the submissions are left"
  ((SECONDS - start < 60)) || fail "the run took $((SECONDS - start)) s"
  # Unboxed and without a cgroup (an ordinary user's), what left its group is stopped as the tool
  # ends.
  if [[ $(id -u) == 0 ]] && id nobody >/dev/null 2>&1; then
    cache=$work/cache-nobody
    mkdir -p "$cache" && chown -R nobody p "$cache"
    setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
      "$tool" --problem p --cache "$cache" --unboxed run accepted/escapes >out 2>err; code=$?
    expect_code 0; expect_in out "accepted/escapes: AC 7;"
    left=$(for exe in /proc/[0-9]*/exe; do readlink "$exe" 2>/dev/null; done | grep -c "^$cache/" || true)
    [[ $left == 0 ]] || fail "$left processes of the submissions are left by an ordinary user's run"
  fi ;;

box)  # submissions that reach for what is outside their box: each judged by its folder, nothing
      # outside touched, nothing left running; as root and as an ordinary user
  generated; limits=()
  kp --unboxed run accepted/sum; expect_code 0
  expect_in out "unboxed: every program ran with the tool's own rights, files and network"
  cache=$work/cache
  printf 'problem_format_version: 2025-09\nname: box\ntype: pass-fail\nlimits:\n  time_limit: 1\n  memory: 64\n' > p/problem.yaml
  rm -r p/submissions/wrong_answer
  mkdir -p p/submissions/wrong_answer p/submissions/time_limit_exceeded
  for s in terminal network shares fills kills; do cp "$here/hostile/$s.c" p/submissions/accepted/; done
  cp "$here/hostile/spies.c" "$here/hostile/plants.c" p/submissions/wrong_answer/
  cp "$here/hostile/orphans.c" p/submissions/time_limit_exceeded/
  # Whether the user of "$@" may make memory cgroups (cgroup v1's hierarchy, or v2 with memory
  # delegated): then the files that fills writes count as its memory, which is MLE.
  memory_cgroups() {
    local v1 v2 path
    v1=$(findmnt -rn -t cgroup -o TARGET,OPTIONS | awk '$2 ~ /(^|,)memory(,|$)/ { print $1; exit }')
    path=$(awk -F: '$2 ~ /(^|,)memory(,|$)/ { print $3 }' /proc/self/cgroup)
    if [[ -n $v1 && -n $path ]]; then "$@" test -w "$v1$path"; return; fi
    v2=$(findmnt -rn -t cgroup2 -o TARGET | head -1)
    path=$(awk -F: '$1 == 0 { print $3 }' /proc/self/cgroup)
    [[ -n $v2 ]] && grep -qw memory "$v2$path/cgroup.subtree_control" 2>/dev/null && "$@" test -w "$v2$path"
  }
  boxed() {  # boxed [<command that runs the tool>...]
    local fills=AC
    if memory_cgroups "$@"; then fills=MLE; fi
    "$@" "$tool" --problem p --cache "$cache" build >/dev/null 2>&1 || fail "build failed"
    local before
    before=$(fingerprint; sha256sum "$cache"/*)
    # On a terminal of its own (script(1)), which the submissions must not reach.
    script -qec "$* $tool --problem p --cache $cache -j 4 run" /dev/null > tty.txt < /dev/null
    sed 's/\x1b\[[0-9;]*[mK]//g' tty.txt | tr -d '\r' > out
    # The progress line counts the runs done, however long they take.
    grep -ao 'running [0-9]*/[0-9]*' tty.txt | awk -F'[ /]' '$2 > $3 { beyond = 1 } END { exit beyond }' ||
      fail "a progress line counts beyond the runs: $(grep -ao 'running [0-9]*/[0-9]*' tty.txt | tail -1)"
    for s in terminal network shares kills sum; do expect_in out "accepted/$s: AC 7;"; done
    expect_in out "accepted/fills: $fills 7;"
    expect_in out "wrong_answer/spies: WA 7;"
    expect_in out "wrong_answer/plants: WA 7;"
    expect_in out "time_limit_exceeded/orphans: TLE 7;"
    [[ $(fingerprint; sha256sum "$cache"/*) == "$before" ]] || fail "a submission changed the problem or the cache"
    ! ls /tmp /dev/shm | grep -q korvane-fill || fail "a submission left files in /tmp or /dev/shm"
    local left
    left=$(for exe in /proc/[0-9]*/exe; do readlink "$exe" 2>/dev/null; done | grep -c "^$cache/" || true)
    [[ $left == 0 ]] || fail "$left processes of the submissions are left"
    # An interactive solution looking for its test in the interactor's command line, and one
    # forging the runner's verdict and feedback in its folder: the report shows the interactor's.
    "$@" "$tool" --problem guess --cache "$cache" -j 4 report >out 2>err; code=$?
    expect_code 0
    expect_in out "wrong_answer/peeks: PE 16;"
    expect_in out "wrong_answer/forges: PE 16;"
    ! grep -q forged guess/.korvane/report.html || fail "the report shows what a submission forged"
  }
  cp -r "$here/../../problems/guess" guess && rm -rf guess/.korvane
  cp "$here/hostile/peeks.c" "$here/hostile/forges.c" guess/submissions/wrong_answer/
  boxed
  as_nobody=(setpriv --reuid=nobody --regid="$(id -g nobody 2>/dev/null)" --clear-groups)
  if [[ $(id -u) == 0 ]] && id nobody >/dev/null 2>&1 && "${as_nobody[@]}" "$tool" --help >/dev/null 2>&1; then
    cache=$work/cache-nobody
    mkdir -p "$cache" && chown -R nobody p guess "$cache"
    boxed "${as_nobody[@]}"
  fi ;;

fork-limit)  # a fork bomb: a definite verdict, never more processes than the limit, none left
  generated; rm -r p/submissions/wrong_answer
  # Runs the bomb with two jobs, counting the submission's processes as it runs.
  bomb() {  # bomb <folder> <verdict> <most at once> [<command that runs the tool>...]
    local folder=$1 verdict=$2 most=$3 peak=0 n pid; shift 3
    rm -rf p/submissions/run_time_error p/submissions/time_limit_exceeded
    mkdir -p "p/submissions/$folder" && cp "$here/hostile/forks.c" "p/submissions/$folder/"
    "$@" "$tool" --problem p --cache "$cache" -j 2 --time-limit 0.5 run >out 2>err &
    pid=$!
    while kill -0 $pid 2>/dev/null; do
      n=$(pgrep -cf "^$cache/" || true); ((n > peak)) && peak=$n; sleep 0.01
    done
    wait $pid; code=$?
    expect_code 0; expect_in out "$folder/forks: $verdict 7;"
    ((peak <= most)) || fail "$peak processes of the submissions at once, at most $most expected"
    n=$(for exe in /proc/[0-9]*/exe; do readlink "$exe" 2>/dev/null; done | grep -c "^$cache/" || true)
    [[ $n == 0 ]] || fail "$n processes of the submissions are left"
  }
  cache=$work/cache
  # Unchecked, the bomb makes 4096 processes a run. In a cgroup it is killed at 64, RTE; by
  # RLIMIT_NPROC its forks fail and it sleeps to the time limit, TLE; in a user namespace of the
  # run's own, 64 a run, otherwise the runs share a margin of 4 times 64 over the user's count.
  most=$((2 * 64))
  if cgroup_here; then
    bomb run_time_error RTE $most
    # The message, which stress shows.
    "$tool" --problem p --cache "$cache" --draws 1 stress run_time_error/forks accepted/sum -- gen 10 >out 2>err
    expect_in out "run_time_error/forks fails on draw 1 (gen 10 stress-1): RTE: killed at the process limit"
    # An interactive one, with interact and the interactor in its cgroup.
    cp -r "$here/../../problems/guess" guess && rm -rf guess/.korvane
    cp "$here/hostile/forks.c" guess/submissions/run_time_error/
    "$tool" --problem guess --cache "$cache" -j 2 run run_time_error/forks >out 2>err; code=$?
    expect_code 0; expect_in out "run_time_error/forks: RTE 16;"
    # The cgroup of a tool killed before it removed it (its pid is gone), a process still in it:
    # the next tool kills it and removes the cgroup. Any tool that starts is the next, one of
    # another test too: the cgroup is filled under the name of this shell, alive, and only then
    # given the name of a gone tool.
    stale=$cgroup_base/korvane-problem-999999999-$$
    filling=$cgroup_base/korvane-problem-$$-0
    mkdir "$filling" || fail "cannot make $filling"
    (echo 0 > "$filling/cgroup.procs" && exec sleep 300) &
    sleeper=$!
    until grep -q . "$filling/cgroup.procs"; do sleep 0.01; done
    mv -T "$filling" "$stale" || fail "cannot rename $filling to $stale"
    "$tool" --problem p --cache "$cache" run accepted/sum >out 2>err; code=$?; expect_code 0
    [[ ! -e $stale ]] || { kill $sleeper; wait $sleeper; rmdir "$stale"; fail "a stale cgroup kept"; }
    wait $sleeper  # emptied: killed
  elif [[ $(id -u) != 0 ]]; then
    unshare -U true 2>/dev/null || most=$((4 * 64 + 16))
    bomb time_limit_exceeded TLE $most
  fi
  # Root: the same as an ordinary user, where one can run the tool from this build.
  as_nobody=(setpriv --reuid=nobody --regid="$(id -g nobody 2>/dev/null)" --clear-groups)
  if [[ $(id -u) == 0 ]] && id nobody >/dev/null 2>&1 && "${as_nobody[@]}" "$tool" --help >/dev/null 2>&1; then
    cache=$work/cache-nobody
    mkdir -p "$cache" && chown -R nobody p "$cache"
    most=$((2 * 64))
    "${as_nobody[@]}" unshare -U true 2>/dev/null || most=$((4 * 64 + 16))
    bomb time_limit_exceeded TLE $most "${as_nobody[@]}"
  fi ;;

interrupt)
  generated
  cache=$work/cache
  cp "$here/hostile/chain.c" p/submissions/accepted/
  "$tool" --problem p --cache "$cache" build >/dev/null || fail "build failed"
  # Ctrl-C (SIGINT) in the middle of a run with a limit far away stops every program at once.
  "$tool" --problem p --cache "$cache" --time-limit 100 run accepted/chain >out 2>err &
  pid=$!
  for _ in $(seq 100); do
    n=$(for exe in /proc/[0-9]*/exe; do readlink "$exe" 2>/dev/null; done | grep -c "^$cache/" || true)
    ((n >= 7 * 21)) && break
    sleep 0.1
  done
  kill -INT $pid
  start=$SECONDS
  wait $pid; code=$?
  expect_code 130
  expect_in err "korvane-problem: interrupted; every program stopped"
  ((SECONDS - start < 10)) || fail "the interrupt took $((SECONDS - start)) s"
  left=$(for exe in /proc/[0-9]*/exe; do readlink "$exe" 2>/dev/null; done | grep -c "^$cache/" || true)
  [[ $left == 0 ]] || fail "$left processes of the submission are left" ;;

colours)
  generated
  kp run; expect_code 0
  ! grep -q $'\033' out || fail "escape sequences in redirected output"
  # On a terminal: the coloured matrix (script(1) gives the pseudo-terminal).
  script -qec "$tool --problem p --cache $cache run" /dev/null > tty.txt < /dev/null
  grep -qF $'\033[32mAC' tty.txt || fail "no green AC on a terminal: $(cat -v tty.txt)"
  grep -qF $'\033[31mWA' tty.txt || fail "no red WA on a terminal: $(cat -v tty.txt)"
  grep -qF $'\r\033[Krunning ' tty.txt || fail "no progress line on a terminal: $(cat -v tty.txt)"
  ! grep -q "running " err || fail "a progress line in redirected standard error" ;;

usage)
  "$tool" --help >out 2>err; code=$?; expect_code 0
  expect_in out "Usage: korvane-problem [options] <command> [arguments]"
  "$tool" frobnicate >out 2>err; code=$?; expect_code 2
  expect_in err "korvane-problem: unknown command frobnicate (see --help)"
  "$tool" >out 2>err; code=$?; expect_code 2; expect_in err "no command given"
  "$tool" --jobs >out 2>err; code=$?; expect_code 2; expect_in err "--jobs needs a value"
  "$tool" --time-limit -1 run >out 2>err; code=$?; expect_code 2
  expect_in err "--time-limit needs a positive number"
  "$tool" --zip run >out 2>err; code=$?; expect_code 2; expect_in err "--zip belongs to export"
  "$tool" --type interactive run >out 2>err; code=$?; expect_code 2
  expect_in err "--type belongs to new"
  "$tool" new --type scoring q >out 2>err; code=$?; expect_code 2
  expect_in err "--type is pass-fail or interactive, not scoring"
  mkdir taken && touch taken/file
  "$tool" new taken >out 2>err; code=$?; expect_code 2; expect_in err "taken exists and is not empty" ;;

report)  # the HTML report, rendered by headless Chromium and read back
  generated
  printf 'print("x")\n' > p/submissions/wrong_answer/"x&<y>".py
  # Limit lines 5 % apart and a dozen submissions, one with a long name: labels that met before.
  sed -i 's/^  time_limit: 1.0$/  time_limit: 1.0\n  time_multipliers: {time_limit_to_tle: 1.05}/' p/problem.yaml
  for i in 1 2 3 4 5 6 7 8; do cp p/submissions/wrong_answer/difference.py p/submissions/wrong_answer/d$i.py; done
  cp p/submissions/wrong_answer/difference.py p/submissions/wrong_answer/a-wrong-solution-with-a-rather-long-name-indeed.py
  kp report "$work/report.html"; expect_code 0
  expect_in out "report written to $work/report.html"
  browser=(chromium --headless --disable-gpu --no-first-run --disable-background-networking
           --disable-component-update --disable-sync --user-data-dir="$work/browser")
  [[ $(id -u) == 0 ]] && browser+=(--no-sandbox)
  timeout 120 "${browser[@]}" --dump-dom "file://$work/report.html" > dom.html 2>browser.err ||
    fail "chromium failed: $(cat browser.err)"
  python3 "$here/read_report.py" dom.html out "$work/report.html" || fail "the rendered report differs"
  python3 "$here/chart_labels.py" make "$work/report.html" labels.html || fail "no chart"
  timeout 120 "${browser[@]}" --virtual-time-budget=5000 --dump-dom "file://$work/labels.html" \
    > labels-dom.html 2>browser.err || fail "chromium failed: $(cat browser.err)"
  python3 "$here/chart_labels.py" read labels-dom.html > labels.out 2>&1 || fail "$(cat labels.out)"
  rm -rf "$work/browser"
  timeout 120 "${browser[@]}" --window-size=1000,1100 --screenshot="$work/../report.png" \
    "file://$work/report.html" 2>browser.err || fail "no screenshot: $(cat browser.err)"
  [[ -s $work/../report.png ]] || fail "an empty screenshot" ;;

mutants)  # one-defect variants of every valid test, each of which must be rejected
  generated
  kp validate; expect_code 0
  expect_in out "mutants: 97 of 111 rejected"
  expect_in out "warning: 7 tests with byte 26 after the end accepted by input_validators/validator, which takes that byte for the end of the file"
  # A validator not on korvane that reads numbers as Python does lets most spellings through:
  # each is a warning naming it, as the problem may allow it (checktestdata's INT takes -0).
  rm -r p/data/invalid_input
  cat > p/input_validators/lenient.py <<'PY'
import sys
try:
    a, b = map(int, sys.stdin.buffer.read().split())
    sys.exit(42 if 0 <= a <= 10**9 and 0 <= b <= 10**9 else 43)
except ValueError:
    sys.exit(43)
PY
  kp validate; expect_code 0
  for defect in "LF for the first CR LF" "no final line end" "an empty line at the end" \
      "a space at the start" "a tab for the first space" "a leading zero on the first number" \
      "a plus sign on the first number"; do
    expect_in out "warning: data/sample/1.in and 6 more tests with $defect: accepted by input_validators/lenient, not on korvane: the problem must allow that spelling"
  done
  expect_in out "warning: data/secret/gen-001.in with -0 for the first 0: accepted by input_validators/lenient, not on korvane"
  ! grep -q "^data/" out || fail "a fault for spellings that only a validator not on korvane takes"
  # A value beyond its read's bound is wrong in every spelling: a fault for any validator.
  sed -i 's/0 <= a <= 10\*\*9 and/-1 <= a <= 10**9 and/' p/input_validators/lenient.py
  kp validate; expect_code 1
  expect_in out "with a at its low bound 0 made -1: accepted by input_validators/lenient"
  # The same spellings taken by a korvane validator are faults.
  rm p/input_validators/lenient.py
  cat > p/input_validators/sloppy.cpp <<'CPP'
#include <korvane>
int main() {
  registerValidation();
  inputFile.readLine();
  inputFile.readEof();
}
CPP
  kp validate; expect_code 1
  expect_in out "data/sample/1.in with a leading zero on the first number: accepted by input_validators/sloppy"
  ! grep -q "not on korvane" out || fail "a korvane validator's acceptance taken for a warning" ;;

stress)  # draws until a solution fails, shrinks the test, saves it with its command line
  generated
  cat > p/submissions/wrong_answer/big.c <<'C'
#include <stdio.h>
int main(void) {
  long long a, b;
  if (scanf("%lld %lld", &a, &b) != 2) return 1;
  printf("%lld\n", a + b + (a >= 500));
  return 0;
}
C
  kp --draws 30 stress accepted/sum accepted/sum -- gen 1000; expect_code 0
  expect_in out "accepted/sum agrees with accepted/sum on 30 drawn tests"
  kp stress wrong_answer/big accepted/sum -- gen 1000; expect_code 1
  expect_in out "wrong_answer/big fails on draw "
  expect_in out "saved stress/wrong_answer-big-1.in (and .ans, .txt)"
  # The smallest failing test: a from 500 to 999 (half of it would pass), b cut to 0.
  read -r a b < <(tr -d "\r" < p/stress/wrong_answer-big-1.in)
  ((a >= 500 && a < 1000)) && [[ $b == 0 ]] || fail "not shrunk: $(cat p/stress/wrong_answer-big-1.in)"
  [[ $(cat p/stress/wrong_answer-big-1.ans) == $((a + b)) ]] || fail "a wrong saved answer"
  expect_in p/stress/wrong_answer-big-1.txt "# wrong_answer/big on this test: WA: expected $a, found $((a + 1))"
  # Its command line, with a smaller maximum, reproduces a failing test.
  line=$(tail -n 1 p/stress/wrong_answer-big-1.txt)
  [[ $line =~ ^gen\ ([0-9]+)\ stress-[0-9]+$ ]] && ((BASH_REMATCH[1] < 1000)) || fail "no smaller command line: $line"
  kp stress wrong_answer/big accepted/sum -- nosuch 1; expect_code 2
  expect_in err "no program nosuch in generators/"
  kp stress wrong_answer/big accepted/sum gen 1; expect_code 2
  expect_in err "usage: korvane-problem stress <solution> <reference> -- <generator> [<argument>...]" ;;

stress-bisection)  # shrinking by binary search and by halves of the lines, in few checks
  fresh
  # Tests of one integer a line, from 0 to 10^6; the answer is their sum. C programs: each check
  # runs five.
  rm -r p/input_validators/* p/generators/* p/submissions/*
  cat > p/input_validators/lines.c <<'C'
#include <stdio.h>
int main(void) {
  int c, digits = 0, lines = 0;
  long value = 0;
  while ((c = getchar()) != EOF) {
    if (c == '\n' && digits > 0) {
      digits = 0, value = 0, ++lines;
    } else if (c >= '0' && c <= '9' && !(digits == 1 && value == 0)) {
      value = value * 10 + (c - '0'), ++digits;
      if (value > 1000000) return 43;
    } else {
      return 43;
    }
  }
  return digits == 0 && lines > 0 ? 42 : 43;
}
C
  mkdir -p p/submissions/accepted p/submissions/wrong_answer
  # The sum; wrong from 37 on, which is monotone in the value; wrong on 777 alone, below which
  # no value fails.
  for s in accepted/total:0 wrong_answer/from37:'x >= 37' wrong_answer/on777:'x == 777'; do
    cat > "p/submissions/${s%%:*}.c" <<C
#include <stdio.h>
int main(void) {
  long long x, sum = 0;
  int wrong = 0;
  while (scanf("%lld", &x) == 1) sum += x, wrong |= ${s#*:};
  printf("%lld\n", sum + wrong);
  return 0;
}
C
  done
  # value <n> [<tag>]: the one line n. needle <count> [<tag>]: count lines drawn from 0 to 1000,
  # and 777 on line k (from 200 to 399, drawn from the tag) when there are that many.
  printf '#include <stdio.h>\nint main(int argc, char* argv[]) { (void)argc; printf("%%s\\n", argv[1]); return 0; }\n' > p/generators/value.c
  cat > p/generators/needle.c <<'C'
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char* argv[]) {
  unsigned seed = 1;
  for (const char* c = argv[argc - 1]; *c; ++c) seed = seed * 31 + (unsigned char)*c;
  srand(seed);
  const int count = atoi(argv[1]), k = 200 + rand() % 200;
  for (int line = 1; line <= count; ++line) {
    int x = rand() % 1001;
    printf("%d\n", line == k ? 777 : x == 777 ? 0 : x);
  }
  return 0;
}
C
  kp stress wrong_answer/from37 accepted/total -- value 1000000; expect_code 1
  expect_in out "wrong_answer/from37 fails on draw 1 (value 1000000 stress-1)"
  [[ $(tail -n 1 p/stress/wrong_answer-from37-1.txt) == "value 37 stress-1" ]] ||
    fail "not bisected to 37: $(cat p/stress/wrong_answer-from37-1.txt)"
  [[ $(cat p/stress/wrong_answer-from37-1.in) == 37 ]] || fail "not 37: $(cat p/stress/wrong_answer-from37-1.in)"
  # 20 halvings of 10^6, a few greedy candidates, then the input's number; greedy steps of 0, 1,
  # half and one less take over a hundred.
  checks=$(sed -n 's/.* in \([0-9]*\) checks: .*/\1/p' out)
  ((checks <= 40)) || fail "shrunk in $checks checks: $(cat out)"
  kp stress wrong_answer/on777 accepted/total -- needle 500; expect_code 1
  expect_in out "wrong_answer/on777 fails on draw 1 (needle 500 stress-1)"
  [[ $(cat p/stress/wrong_answer-on777-1.in) == 777 ]] ||
    fail "not the one line 777: $(head -c 200 p/stress/wrong_answer-on777-1.in)"
  # The count bisected to the line of 777, which is then the last of hundreds.
  line=$(tail -n 1 p/stress/wrong_answer-on777-1.txt)
  [[ $line =~ ^needle\ ([0-9]+)\ stress-1$ ]] && ((BASH_REMATCH[1] >= 200 && BASH_REMATCH[1] < 400)) ||
    fail "the count not bisected: $line"
  expect_in out "bytes, cut from the generated "
  # Lines one at a time would take a check each of hundreds.
  checks=$(sed -n 's/.* in \([0-9]*\) checks: .*/\1/p' out)
  ((checks <= 60)) || fail "shrunk in $checks checks: $(cat out)" ;;

coverage)  # bound coverage from the validators' constraints files, merged over the tests
  generated
  kp validate; expect_code 0
  # The skeleton's validator registers with its arguments: gen 0 writes 0 0, no test reaches 10^9.
  expect_in out "input_validators/validator a at stdin:int: 0 .. "
  expect_in out "bound coverage: 2 of 4 ends of bounds reached by no test"
  # Registered without its arguments, it writes none.
  sed -i 's/registerValidation(argc, argv);/registerValidation();/' p/input_validators/validator.cpp
  kp validate; expect_code 0
  expect_in out "bound coverage: no validator wrote a constraints file"
  cat > p/input_validators/bounds.py <<'PY'
import re, sys
test = re.fullmatch(rb"(0|[1-9][0-9]{0,9}) (0|[1-9][0-9]{0,9})\r\n", sys.stdin.buffer.read())
if not test:
    sys.exit(43)
a, b = map(int, test.groups())
if "--constraints_file" in sys.argv:
    with open(sys.argv[sys.argv.index("--constraints_file") + 1], "a") as out:
        for name, value in ("a", a), ("b", b):
            out.write(f"bounds.py:{name} {name} {int(value == 0)} {int(value == 10**9)} {value} {value} 0 1000000000\n")
        out.write("a line of another form\n")
sys.exit(42 if 0 <= a <= 10**9 and 0 <= b <= 10**9 else 43)
PY
  rm -r p/data/invalid_input
  kp validate; expect_code 0
  # gen 0 writes 0 0; no test reaches 10^9.
  expect_in out "input_validators/bounds a at bounds.py: 0 .. "
  expect_in out "of [0, 1000000000]; the high end NOT reached"
  [[ $(grep -c "the high end NOT reached" out) == 2 ]] || fail "two bounds, both short of 10^9: $(cat out)"
  expect_in out "bound coverage: 2 of 4 ends of bounds reached by no test"
  printf '1000000000 1000000000\r\n' > p/data/secret/top.in; printf '2000000000\n' > p/data/secret/top.ans
  kp validate; expect_code 0
  [[ $(grep -c "both ends reached" out) == 2 ]] || fail "a test at 10^9 reaches both: $(cat out)"
  expect_in out "input_validators/bounds b at bounds.py: 0 .. 1000000000 of [0, 1000000000]; both ends reached"
  # A bound one too wide is caught by the mutant that pushes the korvane validator's read of a
  # beyond its bound.
  sed -i 's/registerValidation();/registerValidation(argc, argv);/' p/input_validators/validator.cpp
  sed -i 's/sys.exit(42 if 0 <= a <= 10\*\*9 and/sys.exit(42 if 0 <= a <= 10**9 + 1 and/' p/input_validators/bounds.py
  kp validate; expect_code 1
  expect_in out "data/secret/top.in with a at its high bound 1000000000 made 1000000001: accepted by input_validators/bounds"
  ! grep -q "made 1000000001: accepted by input_validators/bounds, input_validators/validator" out ||
    fail "the korvane validator took 10^9 + 1"
  ! grep -q "with b at its high bound 1000000000 made 1000000001: accepted" out ||
    fail "b's bound, which both check, reported" ;;

mutant-reads)  # a mutant pushes the value of one named read beyond that read's bound, taken per test
  fresh
  rm -r p/data/invalid_input p/data/sample/* p/input_validators/*
  cat > p/input_validators/reads.cpp <<'CPP'
#include <korvane>
int main(int argc, char* argv[]) {
  registerValidation(argc, argv);
  const int n = inputFile.readInt(2, 10, "n");
  inputFile.readEoln();
  for (int i = 0; i < n; ++i) {
    if (i > 0) inputFile.readSpace();
    inputFile.readInt(1, 10, "a_i");
  }
  inputFile.readEoln();
  inputFile.readInt(1, n, "u");
  inputFile.readEoln();
  inputFile.readEof();
}
CPP
  # The first 2 is an a_i, which may be 1; n's own bound 2 is reached by no test.
  printf '3\r\n2 1 10\r\n3\r\n' > p/data/sample/1.in
  printf '5\r\n2 2 2 2 2\r\n4\r\n' > p/data/sample/2.in
  kp validate; expect_code 0
  ! grep -q "made" out || fail "a mutant accepted: $(cat out)"
  expect_in out "input_validators/reads n at stdin:int: 3 .. 5 of [2, 10]; neither end reached"
  expect_in out "input_validators/reads a_i at stdin:int: 1 .. 10 of [1, 10]; both ends reached"
  expect_in out "input_validators/reads u at stdin:int: 3 .. 4 of [1, 3 .. 5]; the low end NOT reached"
  # Each pushed value is the read's own: a_i from 1 to 0 and 10 to 11, u from 3 to 4 in 1.in.
  cat > p/input_validators/loose.py <<'PY'
import sys
n, *rest = map(int, sys.stdin.buffer.read().split())
a, u = rest[:n], rest[n]
sys.exit(42 if 2 <= n <= 10 and len(rest) == n + 1 and 1 <= u <= 10 else 43)
PY
  kp validate; expect_code 1
  expect_in out "data/sample/1.in with a_i at its low bound 1 made 0: accepted by input_validators/loose"
  expect_in out "data/sample/1.in with a_i at its high bound 10 made 11: accepted by input_validators/loose"
  expect_in out "data/sample/1.in with u at its high bound 3 made 4: accepted by input_validators/loose"
  [[ $(grep -c "made" out) == 3 ]] || fail "other mutants reported: $(cat out)"
  # LF tests, which the CR LF validator is handed as CR LF: each value found where it lies in the
  # test itself.
  sed -i 's/\r$//' p/data/sample/*.in
  printf 'korvane:\n  line_ends: lf\n' >> p/problem.yaml
  kp validate; expect_code 1
  expect_in out "data/sample/1.in with a_i at its high bound 10 made 11: accepted by input_validators/loose"
  expect_in out "data/sample/1.in with u at its high bound 3 made 4: accepted by input_validators/loose"
  [[ $(grep -c "made" out) == 3 ]] || fail "other mutants reported: $(cat out)" ;;

file-io)  # korvane.input_file and output_file: the test alone in the run's folder, the output a file
  fresh
  printf 'korvane:\n  input_file: sum.in\n  output_file: sum.out\n' >> p/problem.yaml
  cat > p/submissions/accepted/sum.py <<'PY'
a, b = map(int, open("sum.in").read().split())
open("sum.out", "w").write("%d\n" % (a + b))
PY
  cat > p/submissions/accepted/alone.py <<'PY'
import os, sys
if os.listdir(".") != ["sum.in"] or sys.stdin.read() != "":
    sys.exit(1)
PY
  cat >> p/submissions/accepted/alone.py < p/submissions/accepted/sum.py
  rm p/submissions/accepted/sum.cpp
  printf 'a, b = map(int, open("sum.in").read().split())\nopen("sum.out", "w").write("%%d\\n" %% (a - b))\n' > p/submissions/wrong_answer/difference.py
  printf 'a, b = map(int, open("sum.in").read().split())\nprint(a + b)\n' > p/submissions/wrong_answer/stdout.py
  mkdir p/submissions/run_time_error
  printf 'a, b = map(int, input().split())\nprint(a + b)\n' > p/submissions/run_time_error/stdin.py
  # C, since Python ignores the signal of a write beyond the file size limit.
  printf '#include <stdio.h>\nint main(void) {\n  FILE* out = fopen("sum.out", "w");\n  for (;;) fputs("1111111111111111", out);\n}\n' > p/submissions/run_time_error/floods.c
  kp verify; expect_code 0
  expect_in out "accepted/alone: AC 7;"
  expect_in out "wrong_answer/difference: AC 1 WA 6;"
  expect_in out "wrong_answer/stdout: WA 7;"
  expect_in out "run_time_error/stdin: RTE 7;"
  expect_in out "run_time_error/floods: OLE 7;"
  # The reference answered every test through its files.
  read -r a b < <(tr -d '\r' < p/data/secret/gen-004.in)
  [[ $(cat p/data/secret/gen-004.ans) == $((a + b)) ]] || fail "a wrong answer: $(cat p/data/secret/gen-004.ans)"
  kp --draws 4 stress accepted/alone accepted/sum -- gen 1000; expect_code 0
  kp --draws 4 stress wrong_answer/stdout accepted/sum -- gen 1000; expect_code 1
  expect_in out "WA: no output file sum.out written"
  # A reference that writes no output file answers no test.
  cp p/submissions/wrong_answer/stdout.py p/submissions/accepted/0-stdout.py
  before=$(fingerprint)
  kp generate; expect_code 1
  expect_in err "the reference solution submissions/accepted/0-stdout fails on generators/script.txt line "
  expect_in err "it wrote no sum.out"
  [[ $(fingerprint) == "$before" ]] || fail "a failed generate changed the problem folder" ;;

korvane-keys)  # each malformed korvane key of problem.yaml, named before anything runs
  fresh
  base=$(cat p/problem.yaml)
  while IFS='|' read -r keys message; do
    printf '%s\n%b' "$base" "$keys" > p/problem.yaml
    kp run; expect_code 2; expect_in err "korvane-problem: problem.yaml: $message"
  done <<'ROWS'
korvane:\n  input_file: sum.in\n|korvane.input_file and korvane.output_file come together
korvane:\n  input_file: ../sum.in\n  output_file: sum.out\n|korvane file name "../sum.in" is not a plain file name
korvane:\n  input_file: sum\n  output_file: sum\n|korvane.input_file and korvane.output_file are one file
korvane:\n  input_file: [a, b]\n  output_file: sum.out\n|korvane.input_file is not a text
korvane:\n  input_flie: sum.in\n|korvane.input_flie is not one of korvane's keys (input_file, output_file, script_generator, line_ends)
korvane:\n  line_ends: CRLF\n|korvane.line_ends is "CRLF", not lf or crlf
korvane: [input_file]\n|korvane is not a map
korvane:\n  script_generator: nosuch\n|korvane.script_generator: no program nosuch in generators/
ROWS
  printf '%s\n' "$base" | sed 's/type: pass-fail/type: interactive/' > p/problem.yaml
  printf 'korvane:\n  input_file: a\n  output_file: b\n' >> p/problem.yaml
  cp p/input_validators/validator.cpp p/output_validator/checker.cpp  # an interactor of korvane
  kp run; expect_code 2
  expect_in err "problem.yaml: korvane.input_file and korvane.output_file are for pass-fail problems" ;;

script-generator)  # korvane.script_generator: lines of arguments alone make the same tests
  generated
  for f in p/data/secret/*; do cp "$f" "$work/$(basename "$f")"; done
  sed -i 's/^gen //' p/generators/script.txt
  printf 'korvane:\n  script_generator: gen\n' >> p/problem.yaml
  kp generate; expect_code 0
  expect_in out "generated 6 tests into data/secret"
  for f in p/data/secret/*; do cmp -s "$f" "$work/$(basename "$f")" || fail "$f differs"; done
  # Each line, whatever its first word, is the generator's arguments: "gen 5" is a maximum of
  # "gen", which the generator reads as 0, and so the test of the line "0".
  printf 'gen 5\n' >> p/generators/script.txt
  kp generate; expect_code 1
  expect_in err "generators/script.txt line 2 (0) and generators/script.txt line 8 (gen 5) are the same test" ;;
long-arguments)  # a generator's argument of 100 kB reaches it whole through the box; a line the
                 # box cannot carry fails with its reason
  fresh
  printf 'printf "%%s 1\\r\\n" "${#1}"\n' > p/generators/length.sh
  long=$(head -c 100000 /dev/zero | tr '\0' 7)
  printf 'secret/long length %s\n' "$long" > p/generators/script.txt
  kp generate; expect_code 0
  [[ $(cat p/data/secret/long.in) == $'100000 1\r' ]] || fail "the generator saw $(cat p/data/secret/long.in)"
  printf 'secret/longer length %s\n' "$long$long" >> p/generators/script.txt
  kp generate; expect_code 1
  expect_in err "Argument list too long" ;;
export)  # the package in each version: its tree, problem.yaml, tests, programs as sources, the zip
  generated
  printf '\n## Notes\n\n- 50%% of *all* tests & `a_b`\n- x ≤ 10 and **y** < 3\n\nEnd.\n' >> p/statement/problem.en.md
  for format in legacy 2023-07-draft 2025-09; do
    kp --format $format export out-$format/sum; expect_code 0
    expect_in out "exported p in version $format to $work/out-$format/sum: 7 tests and 2 invalid tests judged by its own input validators"
    pkg=out-$format/sum
    case $format in
      legacy) statement=problem_statement/problem.en.tex checker=output_validators/sum ;;
      2023-07-draft) statement=statement/problem.en.md checker=output_validator/sum ;;
      2025-09) statement="statement/problem.en.md statement/problem.en.tex" checker=output_validator ;;
    esac
    expected="data/sample/1.ans data/sample/1.in $(for i in 1 2 3 4 5 6; do echo data/secret/gen-00$i.ans data/secret/gen-00$i.in; done)"
    for program in input_validators/validator $checker; do
      expected+=" $program/build $program/icpc_bridge.cpp $program/korvane $program/main.cpp $program/run"
    done
    expected+=" problem.yaml $statement submissions/accepted/sum.cpp submissions/wrong_answer/difference.py"
    [[ $format == 2025-09 ]] && expected+=" data/invalid_input/above-bound.in data/invalid_input/lf-line-end.in"
    [[ $format == legacy ]] && expected+=" .timelimit"
    actual=$(cd $pkg && find . -type f | sed 's|^\./||' | sort)
    [[ $actual == "$(tr ' ' '\n' <<<"$expected" | sort)" ]] || fail "$format: the files $(echo $actual)"
    # The tests with LF, the LF invalid test with CR LF: wrong for the package format as it was for
    # the validator of CR LF.
    [[ $(od -An -c $pkg/data/sample/1.in | tr -s ' ') == " 1 2 \n" ]] || fail "$format: sample $(od -c $pkg/data/sample/1.in)"
    cmp -s p/data/secret/gen-003.ans $pkg/data/secret/gen-003.ans || fail "$format: an answer changed"
    cmp -s p/input_validators/validator.cpp $pkg/input_validators/validator/main.cpp || fail "$format: the validator changed"
    expect_in $pkg/input_validators/validator/run 'exec "$here/icpc_bridge" input "$here/validator" "$@"'
    expect_in $pkg/$checker/run 'exec "$here/icpc_bridge" output "$here/checker" "$@"'
    ! grep -q korvane: $pkg/problem.yaml || fail "$format: korvane's keys in problem.yaml"
    expect_in $pkg/problem.yaml "problem_format_version: $format"
  done
  [[ $(od -An -c out-2025-09/sum/data/invalid_input/lf-line-end.in | tr -s ' ') == " 1 2 \r \n" ]] ||
    fail "the invalid LF test: $(od -c out-2025-09/sum/data/invalid_input/lf-line-end.in)"
  expect_in out-legacy/sum/problem.yaml "validation: custom"
  ! grep -q "time_limit" out-legacy/sum/problem.yaml || fail "legacy has no time_limit"
  [[ $(cat out-legacy/sum/.timelimit) == 1 ]] || fail "legacy's .timelimit: $(cat out-legacy/sum/.timelimit)"
  expect_in out-2025-09/sum/problem.yaml "  time_limit: 1.0"
  expect_in out-legacy/sum/problem_statement/problem.en.tex '\problemname{p}'
  expect_in out-legacy/sum/problem_statement/problem.en.tex '\section*{Input}'
  ! grep -q '^# Sum' out-legacy/sum/problem_statement/problem.en.tex || fail "the LaTeX repeats the title"
  notes='\section*{Notes}
\begin{itemize}
\item 50\% of \emph{all} tests \& \texttt{a\_b}
\item x $\le$ 10 and \textbf{y} \textless{} 3
\end{itemize}
End.'
  [[ $(sed -n '/^\\section\*{Notes}$/,$p' out-legacy/sum/problem_statement/problem.en.tex | sed '/^$/d') == "$notes" ]] ||
    fail "the notes in LaTeX: $(cat out-legacy/sum/problem_statement/problem.en.tex)"
  cmp -s p/statement/problem.en.md out-2025-09/sum/statement/problem.en.md || fail "the Markdown changed"
  # The zip holds the package at its root, its scripts executable.
  kp --format 2025-09 --zip export zipped/sum; expect_code 0
  expect_in out "and $work/zipped/sum.zip"
  mkdir unzipped && (cd unzipped && unzip -q ../zipped/sum.zip) || fail "cannot unzip"
  diff -r zipped/sum unzipped >/dev/null || fail "the zip differs from the package"
  [[ -x unzipped/input_validators/validator/build ]] || fail "build is not executable in the zip"
  # problem.yaml's keys in legacy's form.
  cp p/problem.yaml problem.yaml.kept
  cat >> p/problem.yaml <<'YAML'
credits:
  authors: [Ada Lovelace <ada@example.org>, {name: Alan Turing, email: alan@example.org}]
source: {name: An Open, url: https://example.org/open}
keywords: [sums, easy]
korvane:
  input_file: sum.in
  output_file: sum.out
YAML
  sed -i 's/^  time_limit: 1.0$/  time_limit: 1.0\n  memory: 512\n  time_multipliers: {ac_to_time_limit: 3, time_limit_to_tle: 2.5}\n  time_resolution: 0.5/' p/problem.yaml
  kp export meta/sum; expect_code 0
  expect_in out "warning: limits.time_resolution has no form in version legacy: left out"
  legacy_yaml='type: pass-fail
name: p
uuid: UUID
license: unknown
limits:
  memory: 512
  time_multiplier: 3
  time_safety_margin: 2.5
author: Ada Lovelace <ada@example.org>, Alan Turing <alan@example.org>
source: An Open
source_url: https://example.org/open
keywords: sums easy
validation: custom'
  [[ $(sed -n '/^problem_format_version: legacy$/,$p' meta/sum/problem.yaml | sed 1d | sed 's/^uuid: .*/uuid: UUID/') == "$legacy_yaml" ]] ||
    fail "legacy problem.yaml: $(cat meta/sum/problem.yaml)"
  mv problem.yaml.kept p/problem.yaml; rm -r meta
  # Programs of the package format go as they are; the export runs each as the tool does.
  cp -r p/output_validator checker.kept
  rm -r p/output_validator && mkdir p/output_validator
  printf 'import sys\nsys.exit(42 if open(sys.argv[2]).read().split() == sys.stdin.read().split() else 43)\n' > p/output_validator/validate.py
  cat > p/input_validators/lf.py <<'PY'
import re, sys
test = re.fullmatch(rb"(0|[1-9][0-9]{0,9}) (0|[1-9][0-9]{0,9})\n", sys.stdin.buffer.read())
sys.exit(42 if test and all(int(x) <= 10**9 for x in test.groups()) else 43)
PY
  for format in legacy 2025-09; do
    kp --format $format export format-$format/sum; expect_code 0
  done
  cmp -s p/input_validators/lf.py format-2025-09/sum/input_validators/lf.py || fail "lf.py changed"
  cmp -s p/output_validator/validate.py format-2025-09/sum/output_validator/validate.py || fail "validate.py changed"
  cmp -s p/output_validator/validate.py format-legacy/sum/output_validators/sum/validate.py || fail "legacy validate.py"
  # One that rejects the tests of the package stops the export.
  sed -i 's/\\n", sys.stdin/\\r\\n", sys.stdin/' p/input_validators/lf.py
  kp export format-broken; expect_code 1
  expect_in err "data/sample/1.in: input_validators/lf.py gives exit code 43, not exit code 42"
  rm -r p/output_validator p/input_validators/lf.py format-*; mv checker.kept p/output_validator
  # An out-dir that holds something, an unknown version, a missing out-dir.
  kp export out-legacy; expect_code 2; expect_in err "out-legacy exists and is not empty"
  kp --format 2020-01 export other; expect_code 2
  expect_in err "--format 2020-01: the versions are legacy, 2023-07-draft and 2025-09"
  kp export; expect_code 2; expect_in err "usage: korvane-problem export [--format legacy|2023-07-draft|2025-09] [--zip] <out-dir>"
  # A test the package's validator rejects (as the folder's does): nothing written, not even a part.
  before=$(ls -A)
  printf '1  2\r\n' > p/data/secret/two-spaces.in; printf '3\n' > p/data/secret/two-spaces.ans
  kp --zip export broken; expect_code 1
  expect_in err "data/secret/two-spaces.in: input_validators/validator gives exit code 43, not exit code 42 (FAIL Unexpected white-space - token expected (stdin))"
  [[ $(ls -A) == "$before" ]] || fail "a failed export left $(ls -A)"
  # A .verdict line that the package's validator does not print.
  rm p/data/secret/two-spaces.*
  printf 'FAIL Expected EOF (stdin)\n' > p/data/invalid_input/lf-line-end.verdict
  kp export broken; expect_code 1
  expect_in err 'data/invalid_input/lf-line-end.in: input_validators/validator printed "FAIL Expected EOLN (stdin)", expected "FAIL Expected EOF (stdin)"'
  # Tests without answers.
  rm p/data/secret/gen-002.ans
  kp export broken; expect_code 2; expect_in err "data/secret/gen-002 has no answer file: run generate first"
  [[ $(ls -A) == "$before" ]] || fail "a failed export left $(ls -A)" ;;

export-file-io)  # submissions that read and write files become standard-input twins
  generated
  printf 'korvane:\n  input_file: sum.in\n  output_file: sum.out\n' >> p/problem.yaml
  cat > p/submissions/accepted/sum.cpp <<'CPP'
// Reads "sum.in", writes sum.out.
#include <cstdio>

int main() {
  std::freopen("sum.out", "w", stdout);
  long long a = 0, b = 0;
  if (!std::freopen("sum.in", "r", stdin) || std::scanf("%lld %lld", &a, &b) != 2) return 1;
  std::printf("%lld\n", a + b);
  std::fprintf(stderr, "%s\n", "sum.in read");
}
CPP
  printf 'import sys\n# Reads sum.in.\na, b = map(int, sys.stdin.readline().split())\nprint(a - b)\n' > p/submissions/wrong_answer/difference.py
  kp --format 2025-09 export pkg/sum; expect_code 0
  twin=pkg/sum/submissions/accepted/sum.cpp
  expect_in $twin "// Made by korvane-problem export from submissions/accepted/sum.cpp:"
  expect_in $twin "// the same program, reading standard input and writing standard output."
  expect_in $twin "// Reads standard input, writes standard output."
  expect_in $twin 'if (!stdin || std::scanf("%lld %lld", &a, &b) != 2) return 1;'
  expect_in $twin '"standard input read"'
  ! grep -q freopen $twin || fail "the twin still opens a file: $(cat $twin)"
  expect_in pkg/sum/submissions/wrong_answer/difference.py "# Reads standard input."
  g++ -std=c++17 -Wall -Wextra -Werror -o twin $twin || fail "the twin does not compile"
  for test in pkg/sum/data/s*/*.in; do
    [[ $(./twin < $test 2>/dev/null) == $(cat ${test%.in}.ans) ]] || fail "the twin is wrong on $test"
  done
  # A file opened in any other way cannot be rewritten: the export fails, naming the line.
  printf 'import sys\nsys.stdin = open("sum.in")\nprint(sum(map(int, input().split())))\n' > p/submissions/accepted/opens.py
  kp export broken; expect_code 1
  expect_in err 'cannot make a standard-input twin of submissions/accepted/opens.py: "sys.stdin = open("sum.in")" still names sum.in'
  [[ ! -e broken ]] || fail "a failed export left broken/" ;;

export-verifyproblem)  # problemtools' verifyproblem on the package in each version it reads
  source "$here/../support/problemtools.sh" >/dev/null
  generated
  # problemtools runs Python 3 with PyPy; python3 does here.
  mkdir -p xdg/problemtools
  printf "python3:\n  compile: 'python3 -m py_compile {files}'\n  run: 'python3 \"{mainfile}\"'\n" > xdg/problemtools/languages.yaml
  for format in legacy 2023-07-draft; do
    kp --format $format export $format/sum; expect_code 0
    XDG_CONFIG_HOME=$work/xdg "$problemtools_kit/verifyproblem" $format/sum -p config data validators submissions > $format.log 2>&1 ||
      fail "$format: verifyproblem failed: $(grep -E '^(ERROR|WARNING)' $format.log)"
    expect_in $format.log "sum tested: 0 errors"
    expect_in $format.log "AC submission sum.cpp (C++) OK: AC"
    expect_in $format.log "WA submission difference.py (Python 3 (w/PyPy3)) OK: WA"
    # The only warnings: an unknown license (new writes one), and problemtools' own of 2023-07-draft.
    unexpected=$(grep '^WARNING' $format.log | grep -v "^WARNING License is 'unknown'$" |
                 grep -v '^WARNING Support for version 2023-07-draft is very incomplete')
    [[ -z $unexpected ]] || fail "$format: $unexpected"
  done ;;

yaml-limits)  # problem.yaml read like input: each limit finite and in its range, each key once
  fresh
  head=$(sed '/^limits:/,$d' p/problem.yaml)  # five lines
  seconds="a number of seconds above 0 and at most 3600"
  mib="a whole number of MiB from 1 to 1048576"
  while IFS='|' read -r yaml message; do
    printf '%s\n%b' "$head" "$yaml" > p/problem.yaml
    kp build; expect_code 2; expect_in err "korvane-problem: problem.yaml: $message"
  done <<ROWS
limits:\n  time_limit: .nan\n|limits.time_limit is .nan: it must be $seconds
limits:\n  time_limit: .inf\n|limits.time_limit is .inf: it must be $seconds
limits:\n  validation_time: -.inf\n|limits.validation_time is -.inf: it must be $seconds
limits:\n  time_resolution: 0\n|limits.time_resolution is 0: it must be $seconds
limits:\n  time_limit: 3601\n|limits.time_limit is 3601: it must be $seconds
limits:\n  memory: 9223372036854775807\n|limits.memory is 9223372036854775807: it must be $mib
limits:\n  memory: 9223372036854775808\n|limits.memory is 9223372036854775808: it must be $mib
limits:\n  output: -8\n|limits.output is -8: it must be $mib
limits:\n  validation_memory: 1048577\n|limits.validation_memory is 1048577: it must be $mib
limits:\n  validation_output: 1.5\n|limits.validation_output is 1.5: it must be $mib
limits:\n  time_multipliers:\n    ac_to_time_limit: 0.5\n|limits.time_multipliers.ac_to_time_limit is 0.5: it must be a number from 1 to 100
limits:\n  time_multipliers:\n    time_limit_to_tle: .nan\n|limits.time_multipliers.time_limit_to_tle is .nan: it must be a number from 1 to 100
limits:\n  time_multipliers: 2\n|limits.time_multipliers is not a map
limits:\n  time_limit: 1\n  time_limit: 2\n|line 8: limits.time_limit is given twice
limits:\n  time_limit: 1\nlimits:\n  memory: 9223372036854775807\n|line 8: limits is given twice
name: again\n|line 6: name is given twice
credits:\n  authors: [{name: A, name: B}]\n|line 7: credits.authors[0].name is given twice
limits: {}\n---\nlimits: {}\n|line 7: a second document follows the first
ROWS
  # Unknown keys are warned of, by name, and the command goes on.
  printf '%s\nlimit:\n  time_limit: 1\nlimits:\n  memroy: 512\n  time_multipliers: {ac_to_tl: 3}\n' "$head" > p/problem.yaml
  kp build; expect_code 0; expect_in out "built 5 programs"
  for key in limit limits.memroy limits.time_multipliers.ac_to_tl; do
    expect_in out "warning: problem.yaml: $key is not a key of version 2025-09: ignored"
  done
  [[ $(grep -c warning out) == 3 && ! -s err ]] || fail "other warnings: $(cat out err)"
  # The highest values of every limit, which no product of the runs overflows.
  printf '%s\nlimits:\n  time_limit: 3600\n  memory: 1048576\n  output: 1048576\n  validation_time: 3600\n  validation_memory: 1048576\n  validation_output: 1048576\n  time_multipliers: {ac_to_time_limit: 100, time_limit_to_tle: 100}\n' "$head" > p/problem.yaml
  limits=(-j 4)
  kp run accepted/sum; expect_code 0; expect_in out "accepted/sum: AC 1;"
  kp --time-limit 3601 run; expect_code 2
  expect_in err "korvane-problem: --time-limit is at most 3600 seconds, as limits.time_limit is"
  # A problem.yaml beyond 1 MiB is refused before it is read; one just within it is read.
  printf '%s\n#' "$head" > p/problem.yaml; head -c 1048000 /dev/zero | tr '\0' x >> p/problem.yaml
  kp build; expect_code 0
  head -c 1000 /dev/zero | tr '\0' x >> p/problem.yaml
  kp build; expect_code 2
  expect_in err "korvane-problem: problem.yaml holds $(stat -c %s p/problem.yaml) bytes, more than the 1048576 (1 MiB) this tool reads" ;;

test-names)  # a test named with control bytes is printed with them escaped, everywhere
  generated
  odd=$'odd\033[31m\nname' shown='odd\x1b[31m\x0aname'
  cp p/data/sample/1.in "p/data/secret/$odd.in"
  kp generate; expect_code 1
  expect_in err "data/sample/1.in and data/secret/$shown.in are the same test"
  printf '2 2\r\n' > "p/data/secret/$odd.in"; printf '4\n' > "p/data/secret/$odd.ans"
  kp run; expect_code 0
  expect_in out "secret/$shown  AC "
  printf '1  2\r\n' > p/data/secret/$'bad\a\x7f.in'; printf '3\n' > p/data/secret/$'bad\a\x7f.ans'
  kp validate; expect_code 1
  expect_in out 'data/secret/bad\x07\x7f.in: rejected by input_validators/validator: FAIL'
  kp report "$work/report.html"; expect_code 1
  expect_in report.html "<td class=\"test\">secret/$shown</td>"
  for file in out err report.html; do
    ! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' $file || fail "a control byte in $file: $(cat -v $file)"
  done ;;

cache-tamper)  # a cached binary changed after its build is found by its digest and built again
  generated
  cache=$work/cache  # its own, whose binaries the row changes
  printf '#include <cstdio>\nint main() {\n  long long a, b;\n  if (std::scanf("%%lld %%lld", &a, &b) != 2) return 1;\n  std::printf("%%lld\\n", a - b);\n}\n' > p/submissions/wrong_answer/minus.cpp
  kp build; expect_code 0
  sum='' minus=''
  for binary in "$cache"/*; do
    [[ $binary == *.digest ]] && continue
    case $(timeout 5 "$binary" <<< '1 2' 2>/dev/null) in 3) sum=$binary ;; -1) minus=$binary ;; esac
  done
  [[ -n $sum && -n $minus ]] || fail "the binaries of sum and minus not found in $(ls "$cache")"
  # The wrong solution in the reference's place would be AC on every test.
  cp "$minus" "$sum"
  kp run accepted/sum; expect_code 0; expect_in out "accepted/sum: AC 7;"
  expect_in out "warning: the build cache's submissions/accepted/sum, $sum, changed since it was built: built again"
  kp run accepted/sum; expect_code 0
  ! grep -q warning out || fail "a rebuilt binary warned of again: $(cat out)"
  # A binary without its digest, as an older cache holds it, is built again without a warning.
  rm "$sum.digest" && cp "$minus" "$sum"
  kp run accepted/sum; expect_code 0; expect_in out "accepted/sum: AC 7;"
  ! grep -q warning out && [[ -s $sum.digest ]] || fail "no digest written, or a warning: $(cat out)" ;;

folder-guard)  # data/ changes only by the command's own renames: what a program wrote there goes
  # (the box gives no program a way there; unboxed, the guard is what holds)
  generated
  # A generator that writes a test into the problem folder by the path it is given.
  printf 'import sys\nopen(sys.argv[1], "w").write("5 5\\r\\n")\nprint("1 1\\r")\nsys.exit(int(sys.argv[2]))\n' > p/generators/plant.py
  for status in 0 3; do
    sed -i '/^plant /d' p/generators/script.txt
    printf 'plant %s %s\n' "$PWD/p/data/secret/planted.in" $status >> p/generators/script.txt
    before=$(fingerprint)
    kp --unboxed generate; expect_code 1
    expect_in err "a program wrote into data/ behind the command, which changes it only by renaming its own files into place:"
    expect_in err $'\n  data/secret/planted.in appeared: removed'
    [[ $(fingerprint) == "$before" ]] || fail "a failed generate changed the problem folder"
  done
  expect_in err "generators/script.txt line 8 (plant $PWD/p/data/secret/planted.in 3) fails: exit code 3: 1 1"
  # Boxed, the generator finds no such folder.
  before=$(fingerprint)
  kp generate; expect_code 1
  expect_in err "generators/script.txt line 8 (plant $PWD/p/data/secret/planted.in 3) fails: exit code 1"
  [[ $(fingerprint) == "$before" ]] || fail "a boxed generator changed the problem folder"
  # A test written over cannot be restored: named.
  sed -i "s|^plant .*|plant $PWD/p/data/sample/1.in 0|" p/generators/script.txt
  kp --unboxed generate; expect_code 1; expect_in err "  data/sample/1.in changed: its old bytes are lost"
  printf '1 2\r\n' > p/data/sample/1.in
  sed -i '/^plant /d' p/generators/script.txt && rm p/generators/plant.py
  # An input validator that plants an invalid test as it accepts.
  printf 'import sys\nopen(%s, "w").write("x")\nsys.exit(42)\n' "'$PWD/p/data/invalid_input/planted.in'" > p/input_validators/plant.py
  before=$(fingerprint)
  kp --unboxed validate; expect_code 1; expect_in err "  data/invalid_input/planted.in appeared: removed"
  [[ $(fingerprint) == "$before" ]] || fail "validate left the planted test"
  rm p/input_validators/plant.py
  # The answers of hand-made tests appear together with the generated tests or not at all: the
  # reference fails on the second, and the first gets none.
  printf '3 4\r\n' > p/data/secret/a.in; printf 'x\r\n' > p/data/secret/b.in
  before=$(fingerprint)
  kp generate; expect_code 1
  expect_in err "the reference solution submissions/accepted/sum fails on data/secret/b: exit code 1"
  [[ $(fingerprint) == "$before" ]] || fail "a failed generate wrote an answer" ;;

jury-limits)  # validators under limits.validation_time and validation_memory, each limit named
  generated
  sed -i 's/^  time_limit: 1.0$/&\n  validation_time: 1\n  validation_memory: 64/' p/problem.yaml
  cat > p/input_validators/hostile.c <<'C'
/* Accepts every test but three: "spin" spins on the CPU, "sleep" sleeps, "eat" allocates. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
int main(void) {
  char word[8] = "";
  if (scanf("%7s", word) == 1 && strcmp(word, "spin") == 0)
    for (volatile unsigned long i = 0;; ++i) {
    }
  if (strcmp(word, "sleep") == 0) pause();
  while (strcmp(word, "eat") == 0) {
    char* block = malloc(1 << 20);
    if (!block) abort();
    memset(block, 1, 1 << 20);
  }
  return 42;
}
C
  for word in spin sleep eat; do printf '%s\r\n' $word > p/data/secret/$word.in; printf '0\n' > p/data/secret/$word.ans; done
  kp validate; expect_code 1
  # On a loaded machine the spinning one may meet the wall limit, twice the CPU limit, first.
  grep -qE "^data/secret/spin.in: input_validators/hostile broke: timed out at its limit of (1 s of CPU|2 s of wall) time$" out ||
    fail "the spinning validator not timed out: $(cat out)"
  expect_in out "data/secret/sleep.in: input_validators/hostile broke: timed out at its limit of 2 s of wall time"
  expect_in out "data/secret/eat.in: input_validators/hostile broke: ran out of memory at its limit of 64 MiB" ;;

jury-limits-programs)  # a generator and a checker under limits.validation_time, the limit named
  generated
  sed -i 's/^  time_limit: 1.0$/&\n  validation_time: 1/' p/problem.yaml
  cp "$here/hostile/sleeps.c" p/generators/
  printf 'sleeps\n' >> p/generators/script.txt
  kp generate; expect_code 1
  expect_in err "generators/script.txt line 8 (sleeps) fails: timed out at its limit of 2 s of wall time"
  kp --draws 1 stress wrong_answer/difference accepted/sum -- sleeps; expect_code 1
  expect_in err "the generator fails on sleeps stress-1: timed out at its limit of 2 s of wall time"
  sed -i '$d' p/generators/script.txt
  # A checker of the package format that spins on the test whose answer is 0 (gen 0 writes 0 0).
  rm p/output_validator/checker.cpp
  cat > p/output_validator/checker.c <<'C'
#include <stdio.h>
int main(int argc, char* argv[]) {
  long long expected, found;
  FILE* answer = argc > 3 ? fopen(argv[2], "r") : NULL;
  if (!answer || fscanf(answer, "%lld", &expected) != 1) return 1;
  while (expected == 0) {
  }
  return scanf("%lld", &found) == 1 && found == expected ? 42 : 43;
}
C
  kp run; expect_code 1
  expect_in out "accepted/sum: AC 6 JE 1; slowest"
  [[ $(grep -cE "NOT judged: judge error on secret/gen-001: the checker timed out at its limit of (1 s of CPU|2 s of wall) time$" out) == 2 ]] ||
    fail "the spinning checker not timed out on both submissions: $(cat out)" ;;

*) fail "no row $row" ;;
esac
echo "ok ($row)"
