#!/usr/bin/env bash
# The ICPC / Kattis input validator adapter and the line-end conversion of the export: the percent
# validator judges each exported test exactly as it judges the original.
source "$(dirname "$0")/common.sh" "$@"

validate() {  # validate <validator> <file>: sets status and verdict
  icpc_input "$1" <"$2" >"$work/verdict" 2>"$work/stderr"
  status=$?
  verdict=$(contents "$work/verdict"; echo .)
  verdict=${verdict%.}
}

# A stand-in validator that keeps what it was given.
cat >"$work/keep" <<KEEP
#!/bin/sh
cat >"$work/given"
KEEP
chmod +x "$work/keep"

printf '%-32s %-6s %s\n' test exit "verdict through the adapter"
# Valid tests: the ICPC form is valid, the CR LF original is not.
# The hand-made ones: the generated tests of data/secret exist only after a generate in place.
for test in "$root"/problems/percent/data/{sample,secret}/[0-9]*.in; do
  name=valid-$(basename "$test" .in)
  bash "$adapters/to-icpc-line-ends.sh" <"$test" >"$work/icpc.in"
  expect "$name" "ICPC form has no CR" "" "$(tr -cd '\r' <"$work/icpc.in")"
  validate "$percent_validator" "$work/icpc.in"
  expect "$name" "exit code" 42 "$status"
  expect "$name" "verdict" "" "$verdict"
  printf '%-32s %-6s %s\n' "$name" "$status" "valid"
  validate "$percent_validator" "$test"
  expect "$name-crlf" "exit code" 43 "$status"
  expect "$name-crlf" "verdict" $'FAIL Expected EOLN (stdin)\n' "$verdict"
  printf '%-32s %-6s %s' "$name-kept-crlf" "$status" "$verdict"
done

# Invalid tests: the ICPC form gets the very verdict line of the original, and where the original
# has no bare LF the validator is handed the original byte for byte.
for test in "$root"/problems/percent/data/invalid_input/*.in; do
  name=invalid-$(basename "$test" .in)
  bash "$adapters/to-icpc-line-ends.sh" <"$test" >"$work/icpc.in"
  validate "$percent_validator" "$work/icpc.in"
  expect "$name" "exit code" 43 "$status"
  expect "$name" "verdict" "$(contents "${test%.in}.verdict"; echo .)" "$verdict."
  # A reader's failure says where it stood on standard error, passed on; the sum check does not.
  if [[ $verdict == *' (stdin)'$'\n' ]]; then
    expect_match "$name" "standard error" '^stdin:[0-9]+:[0-9]+: offset [0-9]+: ".*" here ".*"'$'\n''\.$' \
      "$(contents "$work/stderr"; echo .)"
  else
    expect "$name" "standard error" "" "$(contents "$work/stderr")"
  fi
  if [[ -z $(perl -0777 -ne 'print "bare" if /(?<!\r)\n/' "$test") ]]; then
    icpc_input "$work/keep" <"$work/icpc.in" >/dev/null 2>&1
    expect "$name" "bytes given to the validator" "$(od -An -c "$test")" "$(od -An -c "$work/given")"
  fi
  printf '%-32s %-6s %s' "$name" "$status" "$verdict"
done

# The bare-LF test keeps a wrong line end: CR LF in the ICPC form.
bash "$adapters/to-icpc-line-ends.sh" <"$root/problems/percent/data/invalid_input/01-lf-line-end.in" >"$work/icpc.in"
expect lf-line-end "ICPC form" "$(printf '25 25 25 25\r\n' | od -An -c)" "$(od -An -c "$work/icpc.in")"

# A byte 26 or 0xFF anywhere rejects the test before the validator runs, naming the first such
# byte and its offset; the stand-in validator shows that it never ran.
stop_rows=(
  'byte-26-after-test|25 25 25 25\n\x1ajunk|Byte 0x1a at offset 12'
  'byte-ff-after-test|25 25 25 25\n\xff|Byte 0xff at offset 12'
  'byte-26-first|\x1a|Byte 0x1a at offset 0'
  'first-of-both|1\xff\x1a|Byte 0xff at offset 1'
  'byte-26-inside|25 25\x1a 25 25\n|Byte 0x1a at offset 5'
)
for row in "${stop_rows[@]}"; do
  IFS='|' read -r name bytes message <<<"$row"
  printf '%b' "$bytes" >"$work/stop.in"
  rm -f "$work/given"
  validate "$work/keep" "$work/stop.in"
  expect "$name" "exit code" 43 "$status"
  expect "$name" "verdict" \
    "$message: a korvane validator reads no further, a contestant's program does"$'\n' "$verdict"
  expect "$name" "validator ran" no "$([[ -e $work/given ]] && echo yes || echo no)"
  expect "$name" "standard error" "" "$(contents "$work/stderr")"
  printf '%-32s %-6s %s' "$name" "$status" "$verdict"
done

# Validators that end in other ways are judge errors.
fake() {  # fake <name> <shell body>
  printf '#!/bin/sh\n%s\n' "$2" >"$work/$1"
  chmod +x "$work/$1"
}
fake crash 'kill -ABRT $$'
fake killed 'kill -KILL $$'
fake silent-fail 'exit 3'
fake two-lines 'printf "FAIL a\nFAIL b\n"; exit 3'
fake talks-when-valid 'echo fine; exit 0'
fake wrong-code 'exit 1'
fake exit-42 'exit 42'
printf '1 2 3 94\n' >"$work/valid.in"
for name in crash killed silent-fail two-lines talks-when-valid wrong-code exit-42 missing; do
  validate "$work/$name" "$work/valid.in"
  expect "validator-$name" "exit code" 1 "$status"
  expect "validator-$name" "standard output" "" "$verdict"
  expect_match "validator-$name" "standard error" "ended with exit status" "$(contents "$work/stderr")"
  printf '%-32s %-6s %s\n' "validator-$name" "$status" "$(head -n1 "$work/stderr")"
done
icpc_input </dev/null 2>/dev/null
expect usage "exit code" 64 $?
finish
