#!/usr/bin/env bash
# The ejudge checker adapter: every ending of a korvane checker as an ejudge exit code.
source "$(dirname "$0")/common.sh" "$@"

# name | checker | input | output | correct | exit | stdout | stderr (~ starts a regex)
rows=(
  'ok|outcome|ok all fine\n||x\n|0||accepted: all fine\n'
  'extra|outcome|ok all fine\n|4\n|x\n|4||presentation-error: Extra information in the output file\n'
  'wa|outcome|wa expected 4, found 5\n||x\n|5||wrong-answer: expected 4, found 5\n'
  'pe|outcome|pe bad format\n||x\n|4||presentation-error: bad format\n'
  'pc-7|outcome|pc 7 seven\n||x\n|7|7\n|partially-correct (7 points): seven\n'
  'pc-0|outcome|pc 0 none\n||x\n|7|0\n|partially-correct (0 points): none\n'
  'pc-5|outcome|pc 5 not wa\n||x\n|7|5\n|partially-correct (5 points): not wa\n'
  'fail|outcome|fail jury answer broken\n||x\n|6||fail: jury answer broken\n'
  'abort|outcome|abort\n||x\n|6||~^broken: .*exit status 134 \(signal 6\) without a report file\n'
  'sigkill|outcome|kill\n||x\n|6||~^broken: .*exit status 137 \(signal 9\) without a report file\n'
  'returns-without-verdict|outcome|return\n||x\n|6||~^broken: .*exit status 0 without a report file\n$'
  'garbled-report|outcome|garble\n||x\n|6||~^broken: .*exit status 0 with a garbled report file'
  'report-contradicts-exit|outcome|lie\n||x\n|6||~^broken: .*exit status 1 contradicts the reported outcome accepted\n$'
  'percent-accepted|percent|25 25 25 25\r\n|4\n|4\n|0||accepted: the answer is 4\n'
  'percent-wrong|percent|25 25 25 25\r\n|100\n|4\n|5||wrong-answer: expected 4, found 100\n'
  'percent-not-a-number|percent|25 25 25 25\r\n|four\n|4\n|4||presentation-error: Expected integer, but "four" found\n'
  'percent-bad-answer|percent|25 25 25 25\r\n|4\n|x\n|6||~^fail: Expected integer, but "x" found \(.*correct\.txt\)\n$'
)

for row in "${rows[@]}"; do
  IFS='|' read -r name checker input output correct code stdout stderr <<<"$row"
  dir=$work/$name
  mkdir -p "$dir"
  printf '%b' "$input" >"$dir/in.txt"
  printf '%b' "$output" >"$dir/out.txt"
  printf '%b' "$correct" >"$dir/correct.txt"
  bash "$adapters/ejudge-checker.sh" "$(checker_path "$checker")" "$dir/in.txt" "$dir/out.txt" \
    "$dir/correct.txt" >"$dir/stdout" 2>"$dir/stderr"
  actual=$?
  expect "$name" "exit code" "$code" "$actual"
  expect_outputs "$name" points "$stdout" "$stderr" "$dir"
  printf '%-26s exit %-2s points %-3s %s\n' "$name" "$actual" "$(contents "$dir/stdout")" \
    "$(head -n1 "$dir/stderr")"
done

bash "$adapters/ejudge-checker.sh" "$outcome_checker" a b </dev/null 2>/dev/null
expect usage "exit code" 6 $?
finish
