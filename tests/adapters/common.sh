# shellcheck shell=bash
# Shared by the adapter test scripts: the programs under test and a table runner.
#
#   <script> <source-dir> <outcome-checker> <percent-checker> <percent-validator> [<icpc-bridge>]
#
# With <icpc-bridge> (adapters/icpc/icpc_bridge.cpp, built), the ICPC tables run against that
# program instead of the bash adapters, which it must match byte for byte.
# Table rows are fields separated by "|"; file contents and expected texts take printf %b escapes.
export LC_ALL=C
root=$1
outcome_checker=$2
percent_checker=$3
percent_validator=$4
icpc_bridge=${5-}
adapters=$root/adapters
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

checker_path() {
  case $1 in
    outcome) echo "$outcome_checker" ;;
    percent) echo "$percent_checker" ;;
    *) echo "unknown checker $1" >&2 && exit 2 ;;
  esac
}

# The ICPC adapters, as scripts or as the bridge program of the exported package.
icpc_input() {
  if [[ -n $icpc_bridge ]]; then "$icpc_bridge" input "$@"; else bash "$adapters/icpc-input-validator.sh" "$@"; fi
}
icpc_output() {
  if [[ -n $icpc_bridge ]]; then "$icpc_bridge" output "$@"; else bash "$adapters/icpc-output-validator.sh" "$@"; fi
}

# expect <case> <what> <expected> <actual>
expect() {
  if [[ $3 == "$4" ]]; then return 0; fi
  printf 'FAILED %s: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3" "$4"
  failures=$((failures + 1))
}

# expect_match <case> <what> <extended-regex> <actual>
expect_match() {
  if [[ $4 =~ $3 ]]; then return 0; fi
  printf 'FAILED %s: %s\n  expected to match: %s\n  actual: %q\n' "$1" "$2" "$3" "$4"
  failures=$((failures + 1))
}

# expect_text <case> <what> <expected> <actual>: the expected text with printf's %b escapes, or,
# after a leading "~", an extended regex that the actual text must match.
expect_text() {
  local wanted
  if [[ $3 == '~'* ]]; then
    printf -v wanted '%b' "${3#\~}"
    expect_match "$1" "$2" "$wanted" "$4"
  else
    printf -v wanted '%b' "$3"
    expect "$1" "$2" "$wanted" "$4"
  fi
}

# expect_outputs <case> <what> <stdout> <stderr> <dir>: the standard output a run left in
# <dir>/stdout against the expected text (printf's %b escapes), called <what>, and its standard
# error in <dir>/stderr as expect_text takes it.
expect_outputs() {
  local got wanted
  printf -v wanted '%b' "$3"
  got=$(contents "$5/stdout"; echo .)
  expect "$1" "$2" "$wanted" "${got%.}"
  got=$(contents "$5/stderr"; echo .)
  expect_text "$1" "message" "$4" "${got%.}"
}

# The whole file, trailing line ends included.
contents() {
  local text=
  [[ -f $1 ]] && IFS= read -r -d '' text <"$1"
  printf '%s' "$text"
}

finish() {
  if ((failures > 0)); then
    echo "$failures failed"
    exit 1
  fi
  echo "all rows passed"
}
