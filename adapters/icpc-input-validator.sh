#!/usr/bin/env bash
# A korvane validator as an input validator of the ICPC / Kattis problem package format.
#
#   icpc-input-validator.sh [--lf] <korvane-validator> [<arg>...] < test-input
#
# Test files of that format end their lines with LF, while a korvane validator may demand CR LF.
# Every LF is therefore handed to the validator as CR LF; a CR that is not followed by LF stays as
# it is, and a CR LF arrives as CR CR LF. So the validator sees the CR LF file from which the test
# was made by turning each CR LF into LF, and judges it as it judges that file. With --lf the
# validator reads LF line ends itself (registerValidation(argc, argv, _lf)) and is given the test
# unchanged. A test that holds a byte 26 or 0xFF anywhere is rejected before the validator runs:
# a korvane reading ends there, while a contestant's program reads on.
#
# Exit 42: valid. Exit 43: invalid, with the validator's "FAIL ..." line on standard output and
# what it wrote to standard error (the line saying where the test is wrong) on standard error, or
# with the line that names the first byte 26 or 0xFF and its offset (counted from 0) on standard
# output.
# Exit 1: the validator ended in any other way (crash, signal, unknown exit code or output).
# Exit 64: this script was called wrongly. Further arguments are passed to the validator.
export LC_ALL=C

convert=1
if [[ ${1-} == --lf ]]; then
  convert=0
  shift
fi
if (($# < 1)); then
  echo "usage: $0 [--lf] <korvane-validator> [<arg>...] < test-input" >&2
  exit 64
fi
validator=$1
shift

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
perl -0777 -e '
  my $test = <STDIN> // "";
  if ($test =~ /[\x1a\xff]/) {
    printf "Byte 0x%02x at offset %d: a korvane validator reads no further, a contestant%ss program does\n",
      ord($&), $-[0], chr(39);
    exit 43;
  }
  $test =~ s/\n/\r\n/g if $ARGV[0];
  print $test or exit 1;' "$convert" >"$work/input"
case $? in
  0) ;;
  43)
    cat "$work/input"
    exit 43
    ;;
  *)
    echo "$0: cannot read the test input" >&2
    exit 1
    ;;
esac
# The group's redirection also takes the shell's own notice of a validator ended by a signal.
{ "$validator" "$@" <"$work/input"; } >"$work/verdict" 2>"$work/errors"
status=$?
verdict=
IFS= read -r -d '' verdict <"$work/verdict"
errors=
IFS= read -r -d '' errors <"$work/errors"

if ((status == 0)) && [[ -z $verdict && -z $errors ]]; then
  exit 42
fi
if ((status == 3)) && [[ $verdict =~ ^FAIL\ [^$'\n']*$'\n'$ ]]; then
  printf '%s' "$verdict"
  printf '%s' "$errors" | head -c 4096 >&2
  exit 43
fi
echo "$0: validator $validator ended with exit status $status and printed:" >&2
printf '%s%s' "$verdict" "$errors" | head -c 4096 | tr -c '[:print:]\t\n' '?' >&2
exit 1
