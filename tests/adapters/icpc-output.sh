#!/usr/bin/env bash
# The ICPC / Kattis output validator adapter: every ending of a korvane checker.
source "$(dirname "$0")/common.sh" "$@"

# name | checker | input | answer | team output (stdin) | exit | judgemessage.txt (regex for ~)
rows=(
  'ok|outcome|ok all fine\n|x\n||42|accepted: all fine\n'
  'ok-blank-output|outcome|ok all fine\n|x\n| \t\r\n\n|42|accepted: all fine\n'
  'extra|outcome|ok all fine\n|x\n|4\n|43|presentation-error: Extra information in the output file\n'
  'wa|outcome|wa expected 4, found 5\n|x\n||43|wrong-answer: expected 4, found 5\n'
  'pe|outcome|pe Expected integer, but "four" found\n|x\n||43|presentation-error: Expected integer, but "four" found\n'
  'pc-7|outcome|pc 7 seven of ten\n|x\n||43|partially-correct (7 points): seven of ten\n'
  'pc-0-is-no-accept|outcome|pc 0 nothing\n|x\n||43|partially-correct (0 points): nothing\n'
  'pc-2-is-no-pe|outcome|pc 2 two\n|x\n||43|partially-correct (2 points): two\n'
  'pc-300|outcome|pc 300 wraps in the exit code\n|x\n||43|partially-correct (300 points): wraps in the exit code\n'
  'xml-escapes-undone|outcome|wa a<b & "c" > d\t!\n|x\n||43|wrong-answer: a<b & "c" > d.!\n'
  'escaped-text-kept|outcome|wa &lt; &amp;\n|x\n||43|wrong-answer: &lt; &amp;\n'
  'fail|outcome|fail jury answer broken\n|x\n||1|fail: jury answer broken\n'
  'abort|outcome|abort\n|x\n||2|~^broken: checker .*: exit status 134 \(signal 6\) without a report file\n'
  'sigkill|outcome|kill\n|x\n||2|~^broken: checker .*: exit status 137 \(signal 9\) without a report file\n'
  'returns-without-verdict|outcome|return\n|x\n||2|~^broken: checker .*: exit status 0 without a report file\n$'
  'exit-42-without-report|outcome|exit 42\n|x\n||2|~^broken: checker .*: exit status 42 without a report file\n$'
  'garbled-report|outcome|garble\n|x\n||2|~^broken: checker .*: exit status 0 with a garbled report file: <result outcome'
  'report-contradicts-exit|outcome|lie\n|x\n||2|~^broken: checker .*: exit status 1 contradicts the reported outcome accepted\n$'
  'missing-checker|missing|ok\n|x\n||2|~^broken: checker .*: exit status 127 without a report file\n'
  'percent-accepted|percent|25 25 25 25\r\n|4\n|4\n|42|accepted: the answer is 4\n'
  'percent-wrong|percent|25 25 25 25\r\n|4\n|100\n|43|wrong-answer: expected 4, found 100\n'
  'percent-not-a-number|percent|25 25 25 25\r\n|4\n|four\n|43|presentation-error: Expected integer, but "four" found\n'
  'percent-empty|percent|25 25 25 25\r\n|4\n||43|presentation-error: Unexpected end of file - int32 expected\n'
  'percent-extra|percent|25 25 25 25\r\n|4\n|4 4\n|43|presentation-error: Extra information in the output file\n'
  'percent-bad-answer|percent|25 25 25 25\r\n|x\n|4\n|1|~^fail: Expected integer, but "x" found \(.*ans\.txt\)\n$'
)

for row in "${rows[@]}"; do
  IFS='|' read -r name checker input answer output code message <<<"$row"
  dir=$work/$name
  mkdir -p "$dir/feedback"
  printf '%b' "$input" >"$dir/in.txt"
  printf '%b' "$answer" >"$dir/ans.txt"
  if [[ $checker == missing ]]; then path=$dir/no-such-checker; else path=$(checker_path "$checker"); fi
  printf '%b' "$output" | icpc_output "$path" "$dir/in.txt" \
    "$dir/ans.txt" "$dir/feedback" case_sensitive >"$dir/stdout" 2>"$dir/stderr"
  actual=$?
  expect "$name" "exit code" "$code" "$actual"
  got=$(contents "$dir/feedback/judgemessage.txt"; echo .)
  got=${got%.}
  expect_text "$name" judgemessage.txt "$message" "$got"
  expect "$name" "standard output" "" "$(contents "$dir/stdout")"
  printf '%-28s exit %-3s %s\n' "$name" "$actual" "$(head -n1 <<<"$got")"
done

# Misuse: too few arguments, or no feedback directory.
icpc_output "$outcome_checker" in ans </dev/null 2>/dev/null
expect usage "exit code" 64 $?
icpc_output "$outcome_checker" in ans "$work/none" </dev/null 2>/dev/null
expect no-feedback-dir "exit code" 64 $?
finish
