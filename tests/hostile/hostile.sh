#!/usr/bin/env bash
# Hostile-input rows: each generates its input on the fly (nothing huge is kept), runs a judging
# program on it and checks the exit code, the standard output and, where memory must stay
# bounded, the peak resident size (/usr/bin/time -f %M, in KiB).
#
#   hostile.sh --list
#   hostile.sh <row> <hostile_probe> <stream_probe> <work-folder>
set -uo pipefail

#  row                      expects
rows=(
  token-1g-lenient        # a 1 GiB token read leniently: its length, _ok; memory <= 2 x token
  token-1g-strict         # the same strictly, then EOF: its length, exit 0; memory <= 2 x token
  line-1g-lenient         # a 1 GiB line without a line end: its length, _ok; memory <= 2 x line
  line-1g-strict          # a 1 GiB line and CR LF, then EOF: its length, exit 0; memory <= 2 x line
  number-1g-int           # a 1 GiB integer token, strict readInt: the integer message cut to
                          # 2,097,151 bytes and marked, then " (stdin)", _fail; memory < 64 MiB
  number-1g-ints-output   # the same as the second of readInts in a contestant output: _pe
  number-1g-double        # 1 GiB of digits, readDouble: inf, and the next number; memory < 64 MiB
  number-1g-double-wrong  # the same with a letter last: the double message cut, _fail
  number-1g-fixed         # a fixed-point real with 1 GiB of decimals: its value; memory < 64 MiB
  blanks-1e8-number       # 10^8 blanks then 42, lenient: 42, _ok; memory < 64 MiB
  blanks-1e8-strict       # the same strictly: "Unexpected white-space - token expected", _fail
  cr-1e7-number           # 10^7 carriage returns then 5, lenient: 5, _ok; memory < 64 MiB
  cr-1e7-strict-eoln      # 10^7 carriage returns, strict readEoln: "Expected EOLN", _fail
  cr-1e7-line             # 10^7 carriage returns, lenient readLine: an empty line each, 3 lines
  odd-bytes               # bytes 0, 26, 255 before and after a token at every reader entry point,
                          # strict and lenient: no signal, exit code 0, 2 or 3, a verdict line
  tokens-1e8-vs-1         # output 10^8 tokens against an answer of one: the _ok rule's seekEof
                          # answers at once: _pe "Extra information in the output file", < 5 s
  pattern-1e6             # a pattern of 10^6 characters: it parses and matches its text
  pattern-nested-1e4      # 10^4 nested groups: they parse and match; one "(" more is illegal
  report-missing-folder   # a report path in a folder that does not exist: _fail "Can not write
                          # to Result file" on the console, exit code 3
  output-is-folder        # the output file is a folder: it reads as empty, _pe
  stdin-closed            # a validator with standard input closed: an empty input, _fail
  stdout-closed           # a validator with standard output closed: exit codes 0 and 3 kept
  stdout-full             # a validator writing to /dev/full: exit codes 0 and 3 kept
)

if [[ ${1:-} == --list ]]; then
  printf '%s\n' "${rows[@]}"
  exit 0
fi

row=$1
probe=$2
stream_probe=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

# The giant texts: 1 GiB, less under the sanitizers (whose shadow memory comes on top).
GiB=${HOSTILE_GIANT:-$((1 << 30))}
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# check <what> <exit wanted> <exit got> <stdout wanted> [<peak KiB allowed>]
check() {
  local what=$1 want_exit=$2 got_exit=$3 want_out=$4 limit=${5:-}
  local got_out
  got_out=$(cat out)
  [[ $got_exit == "$want_exit" ]] || fail "$what: exit code $got_exit, wanted $want_exit"
  [[ $got_out == "$want_out" ]] || fail "$what: output [${got_out:0:300}], wanted [$want_out]"
  if [[ -n $limit ]]; then
    local peak
    peak=$(tail -1 mem)
    echo "$what: peak $peak KiB (allowed $limit)"
    ((peak <= limit)) || fail "$what: peak memory $peak KiB over $limit"
  fi
}

# check_bytes <what> <exit wanted> <exit got> <peak KiB allowed>: the same against the bytes of
# the file want, for outputs too long to hold in a shell word.
check_bytes() {
  local what=$1 want_exit=$2 got_exit=$3 limit=$4 peak
  [[ $got_exit == "$want_exit" ]] || fail "$what: exit code $got_exit, wanted $want_exit"
  cmp -s out want || fail "$what: output differs from the wanted $(wc -c <want) bytes:" \
    "$(cmp out want 2>&1 | head -c 300) [$(head -c 100 out)...$(tail -c 100 out)]"
  peak=$(tail -1 mem)
  echo "$what: peak $peak KiB (allowed $limit)"
  ((peak <= limit)) || fail "$what: peak memory $peak KiB over $limit"
}

# message_cut <message bytes>: how a message that long is shown, cut to 2,097,151 bytes: the
# number of its first bytes kept, and the mark after them, "... [<bytes left out> bytes cut]".
message_cut() {
  local total=$1 digits=1 kept left
  while :; do
    kept=$((2097151 - 16 - digits))
    left=$((total - kept))
    ((${#left} == digits)) && break
    digits=$((digits + 1))
  done
  echo "$kept ... [$left bytes cut]"
}

# repeat <byte> <count>: the byte count times on standard output.
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }

timed() { /usr/bin/time -f %M -o mem "$@"; }

# Twice the text and 256 MiB more, in KiB: a string that doubles as it grows has touched at most
# twice its final length when that length is a power of two.
twice=$((2 * GiB / 1024 + 256 * 1024))
small=$((64 * 1024))

case $row in
  token-1g-lenient)
    repeat a $GiB | timed "$probe" lenient token >out
    check "$row" 0 "${PIPESTATUS[1]}" "token $GiB"$'\nok done' $twice
    ;;
  token-1g-strict)
    repeat a $GiB | timed "$probe" strict token eof >out
    check "$row" 0 "${PIPESTATUS[1]}" "token $GiB" $twice
    ;;
  line-1g-lenient)
    repeat ' ' $GiB | timed "$probe" lenient line >out
    check "$row" 0 "${PIPESTATUS[1]}" "line $GiB"$'\nok done' $twice
    ;;
  line-1g-strict)
    { repeat x $GiB; printf '\r\n'; } | timed "$probe" strict line eof >out
    check "$row" 0 "${PIPESTATUS[1]}" "line $GiB" $twice
    ;;
  number-1g-int | number-1g-ints-output)
    # "Expected integer, but \"" is 23 bytes, "\" found" 7.
    read -r kept mark <<<"$(message_cut $((23 + GiB + 7)))"
    if [[ $row == number-1g-int ]]; then
      { printf 1; repeat 7 $((GiB - 1)); } | timed "$stream_probe" strict int >out
      code=${PIPESTATUS[1]}
      { printf 'FAIL Expected integer, but "1'; repeat 7 $((kept - 24))
        printf '%s (stdin)\n' "$mark"; } >want
      check_bytes "$row" 3 $code $small
    else
      { printf '5 1'; repeat 7 $((GiB - 1)); } | timed "$stream_probe" output ints=2,0,9 >out
      code=${PIPESTATUS[1]}
      { printf 'wrong output format Expected integer, but "1'; repeat 7 $((kept - 24))
        printf '%s\n' "$mark"; } >want
      check_bytes "$row" 2 $code $small
    fi
    ;;
  number-1g-double)
    { printf 1; repeat 9 $((GiB - 1)); printf ' 5'; } |
      timed "$stream_probe" lenient double int >out
    check "$row" 0 "${PIPESTATUS[1]}" $'double=inf\nint=5' $small
    ;;
  number-1g-double-wrong)
    # "Expected double, but \"" is 22 bytes.
    read -r kept mark <<<"$(message_cut $((22 + GiB + 1 + 7)))"
    { repeat 9 $GiB; printf x; } | timed "$stream_probe" strict double >out
    code=${PIPESTATUS[1]}
    { printf 'FAIL Expected double, but "'; repeat 9 $((kept - 22))
      printf '%s (stdin)\n' "$mark"; } >want
    check_bytes "$row" 3 $code $small
    ;;
  number-1g-fixed)
    { printf 0.; repeat 5 $GiB; } | timed "$stream_probe" strict fixed=1,2000000000,0,1 >out
    check "$row" 0 "${PIPESTATUS[1]}" "fixed=0.55555555555555558" $small
    ;;
  blanks-1e8-number)
    { repeat ' ' 100000000; printf '42'; } | timed "$probe" lenient int >out
    check "$row" 0 "${PIPESTATUS[1]}" $'int 42\nok done' $small
    ;;
  blanks-1e8-strict)
    { repeat ' ' 100000000; printf '42'; } | timed "$probe" strict int >out
    check "$row" 3 "${PIPESTATUS[1]}" \
      "FAIL Unexpected white-space - token expected (stdin)" $small
    ;;
  cr-1e7-number)
    { repeat '\r' 10000000; printf '5'; } | timed "$probe" lenient int >out
    check "$row" 0 "${PIPESTATUS[1]}" $'int 5\nok done' $small
    ;;
  cr-1e7-strict-eoln)
    repeat '\r' 10000000 | timed "$probe" strict eoln >out
    check "$row" 3 "${PIPESTATUS[1]}" "FAIL Expected EOLN (stdin)" $small
    ;;
  cr-1e7-line)
    repeat '\r' 10000000 | timed "$probe" lenient line line line >out
    check "$row" 0 "${PIPESTATUS[1]}" $'line 0\nline 0\nline 0\nok done' $small
    ;;
  odd-bytes)
    operations=(cur next read skip blanks eof seekeof eoln seekeoln token word line nextline space
                readeoln readeof int long double char=0 char=26 char=-1 unread=0 "int=0,9,n"
                "long=0,9" "double=0,9")
    for byte in 00 1a ff; do
      for shape in "\\x$byte" "\\x${byte}7" "7\\x$byte" " \\x$byte\\r\\n"; do
        printf "$shape" >input
        for setup in strict lenient output; do
          for operation in "${operations[@]}"; do
            "$stream_probe" "$setup" "$operation" "$operation" <input >out 2>err
            code=$?
            last=$(tail -c 300 out | tail -1)
            case $code in
              0 | 2 | 3) ;;
              *) fail "$setup $operation on $shape: exit code $code" ;;
            esac
            if ((code != 0)) && ! [[ $last =~ ^(FAIL|wrong\ output\ format)\  ]]; then
              fail "$setup $operation on $shape: no verdict line, [$last]"
            fi
            # A failing reader says where it stood, in one line on standard error.
            if ((code == 0)); then
              [[ ! -s err ]] || fail "$setup $operation on $shape: $(head -c 300 err)"
            elif [[ $(wc -l <err) != 1 ]] ||
              ! grep -Eq '^stdin:[0-9]+:[0-9]+: offset [0-9]+: "[ -~]*" here "[ -~]*"$' err; then
              fail "$setup $operation on $shape: position line [$(head -c 300 err)]"
            fi
          done
        done
      done
    done
    ;;
  tokens-1e8-vs-1)
    printf '1\n' >input
    printf '1\n' >answer
    mkfifo output
    # The writer blocks until the checker opens the pipe; killing it (also when the checker never
    # opened it) ends the pipeline, yes by SIGPIPE.
    yes 1 2>/dev/null | head -n 100000000 >output 2>/dev/null &
    writer=$!
    start=$SECONDS
    timed "$probe" checker input output answer -- int answer >out
    code=$?
    kill "$writer" 2>/dev/null
    wait "$writer" 2>/dev/null
    check "$row" 2 $code $'int 1\nanswer 1\nwrong output format Extra information in the output file' \
      $small
    ((SECONDS - start < 5)) || fail "$row: $((SECONDS - start)) s"
    ;;
  pattern-1e6)
    { repeat a 1000000; printf '\n'; repeat a 1000000; printf '\n'; } |
      timed "$probe" lenient pattern >out
    check "$row" 0 "${PIPESTATUS[1]}" $'matches 1\nok done'
    ;;
  pattern-nested-1e4)
    { repeat '(' 10000; printf 'a'; repeat ')' 10000; printf '\na\n'; } |
      timed "$probe" lenient pattern >out
    check "$row" 0 "${PIPESTATUS[1]}" $'matches 1\nok done'
    { repeat '(' 10001; printf 'a'; repeat ')' 10000; printf '\na\n'; } |
      "$probe" lenient pattern >out
    code=${PIPESTATUS[1]}
    [[ $code == 3 ]] || fail "$row: unbalanced, exit code $code"
    grep -q '^FAIL pattern: Illegal pattern (or part) "(((' out ||
      fail "$row: unbalanced, [$(head -c 200 out)]"
    ;;
  report-missing-folder)
    printf '1\n' >input
    printf '1\n' >output
    printf '1\n' >answer
    "$probe" checker input output answer no-such-folder/report.txt -- int >out
    check "$row" 3 $? $'int 1\nFAIL Can not write to Result file'
    ;;
  output-is-folder)
    printf '1\n' >input
    printf '1\n' >answer
    mkdir output
    "$probe" checker input output answer -- int >out
    check "$row" 2 $? "wrong output format Unexpected end of file - int32 expected"
    ;;
  stdin-closed)
    "$probe" strict int <&- >out
    check "$row" 3 $? "FAIL Unexpected end of file - token expected (stdin)"
    ;;
  stdout-closed)
    printf '5' | "$probe" strict int eof >&-
    code=${PIPESTATUS[1]}
    [[ $code == 0 ]] || fail "$row: valid input, exit code $code"
    printf 'x' | "$probe" strict int >&-
    code=${PIPESTATUS[1]}
    [[ $code == 3 ]] || fail "$row: invalid input, exit code $code"
    ;;
  stdout-full)
    printf '5' | "$probe" strict int eof >/dev/full
    code=${PIPESTATUS[1]}
    [[ $code == 0 ]] || fail "$row: valid input, exit code $code"
    printf 'x' | "$probe" strict int >/dev/full
    code=${PIPESTATUS[1]}
    [[ $code == 3 ]] || fail "$row: invalid input, exit code $code"
    ;;
  *)
    echo "unknown row $row"
    exit 2
    ;;
esac

if ((failures)); then exit 1; fi
echo "$row: passed"
