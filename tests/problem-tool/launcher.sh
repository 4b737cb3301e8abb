#!/usr/bin/env bash
# Ready-made programs (--programs) and a launcher (--launcher), as the Windows build of percent is
# judged under Wine, on a problem made by `new`: each given program is the one that runs, one
# missing is named, and every run starts through the launcher, with its words as given.
#   launcher.sh <korvane-problem> <scratch folder> <cache folder>
set -uo pipefail
tool=$1 work=$2 cache=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fail() { echo "FAILED: $*" >&2; exit 1; }
kp() { "$tool" --problem p --cache "$cache" -j 4 --time-limit 4 "$@" >out 2>err; code=$?; }
expect_code() { [[ $code == "$1" ]] || fail "exit code $code, expected $1; stdout: $(cat out); stderr: $(cat err)"; }
expect_in() { grep -qF -- "$2" "$1" || fail "$1 lacks \"$2\": $(cat "$1")"; }

"$tool" new p >/dev/null || fail "new failed"
kp build; expect_code 0
# The programs ready-made: the built ones (a binary each, the Python submission a script), copied.
cp -rL p/.korvane/bin given
rm -r p/.korvane

# Used as they are: nothing is built. A binary runs in the box as a built one does (the Python
# script would not: the box shows it, not the source it names).
kp --unboxed --programs given verify; expect_code 0
expect_in out "the problem is sound"
[[ ! -e p/.korvane/cache ]] || [[ -z $(ls p/.korvane/cache) ]] || fail "a program was built"
kp --programs given run accepted/sum; expect_code 0
expect_in out "accepted/sum: AC 7;"

# The given program is the one that runs: a wrong one in the reference's place fails its folder.
mv given/submissions/accepted/sum sum
cp given/submissions/wrong_answer/difference given/submissions/accepted/sum
kp --unboxed --programs given run; expect_code 1
expect_in out "accepted/sum: AC 1 WA 6;"
mv sum given/submissions/accepted/sum

# A Windows build's name, <name>.exe, is found too, and its text is written in text mode: its
# verdict lines and its report, each line ended in CR LF, read as a Linux program's.
mv given/input_validators/validator validator
mv given/output_validator checker
cat >given/input_validators/validator.exe <<SH
#!/bin/sh
verdict=\$("$work/validator" "\$@"); code=\$?
[ -z "\$verdict" ] || printf '%s\r\n' "\$verdict"
exit \$code
SH
cat >given/output_validator.exe <<SH
#!/bin/sh
"$work/checker" "\$@"; code=\$?
sed -i 's/\$/\r/' "\$4"
exit \$code
SH
chmod +x given/input_validators/validator.exe given/output_validator.exe
kp --unboxed --programs given verify; expect_code 0
expect_in out "validated 7 tests and 2 invalid tests with 1 validators: all as expected"
expect_in out "accepted/sum: AC 7;"
# A program given under neither name is named.
mv given/generators/gen gen
kp --programs given verify; expect_code 2
expect_in err "korvane-problem: --programs $work/given holds no generators/gen (nor generators/gen.exe)"
mv gen given/generators/gen

# Every run through the launcher, its words split at blanks; only outside the box.
cat >launch.sh <<'SH'
#!/bin/sh
echo "$*" >>"$(dirname "$0")/launched"
shift
exec "$@"
SH
chmod +x launch.sh
kp --programs given --launcher "$work/launch.sh tagged" verify; expect_code 2
expect_in err "korvane-problem: --launcher needs --unboxed (see --help)"
kp --unboxed --programs given --launcher "$work/launch.sh  tagged " verify; expect_code 0
expect_in out "the problem is sound"
[[ -s launched ]] || fail "nothing ran through the launcher"
grep -v "^tagged $work/given/" launched && fail "a run not started through the launcher as given"
for program in input_validators/validator.exe output_validator.exe generators/gen \
               submissions/accepted/sum submissions/wrong_answer/difference; do
  grep -q "^tagged $work/given/$program\( \|$\)" launched || fail "$program never ran launched"
done
kp --unboxed --launcher "$work/launch.sh" export out; expect_code 2
expect_in err "korvane-problem: --launcher does not apply to export (see --help)"
kp --unboxed --launcher " " verify; expect_code 2
expect_in err "korvane-problem: --launcher needs a command"
echo "given programs and the launcher: as expected"
