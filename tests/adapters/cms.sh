#!/usr/bin/env bash
# The CMS checker adapter: every ending of a korvane checker as a score and a message.
source "$(dirname "$0")/common.sh" "$@"

# name | options | checker | input | correct output | contestant output | exit | stdout | stderr
# (stderr: ~ starts a regex)
rows=(
  'ok||outcome|ok all fine\n|x\n||0|1.0\n|accepted: all fine\n'
  'extra||outcome|ok all fine\n|x\n|4\n|0|0.0\n|presentation-error: Extra information in the output file\n'
  'wa||outcome|wa expected 4, found 5\n|x\n||0|0.0\n|wrong-answer: expected 4, found 5\n'
  'pe||outcome|pe bad format\n|x\n||0|0.0\n|presentation-error: bad format\n'
  'pc-7||outcome|pc 7 seven\n|x\n||0|0.070000\n|partially-correct (7 points): seven\n'
  'pc-0||outcome|pc 0 none\n|x\n||0|0.000000\n|partially-correct (0 points): none\n'
  'pc-100||outcome|pc 100 all\n|x\n||0|1.000000\n|partially-correct (100 points): all\n'
  'pc-250-clamped||outcome|pc 250 too many\n|x\n||0|1.000000\n|partially-correct (250 points): too many\n'
  'pc-7-of-8|--pc-max 8|outcome|pc 7 seven of eight\n|x\n||0|0.875000\n|partially-correct (7 points): seven of eight\n'
  'pc-1-of-3|--pc-max 3|outcome|pc 1 a third\n|x\n||0|0.333333\n|partially-correct (1 points): a third\n'
  'fail||outcome|fail jury answer broken\n|x\n||1||fail: jury answer broken\n'
  'abort||outcome|abort\n|x\n||1||~^broken: .*exit status 134 \(signal 6\) without a report file\n'
  'sigkill||outcome|kill\n|x\n||1||~^broken: .*exit status 137 \(signal 9\) without a report file\n'
  'returns-without-verdict||outcome|return\n|x\n||1||~^broken: .*exit status 0 without a report file\n$'
  'garbled-report||outcome|garble\n|x\n||1||~^broken: .*exit status 0 with a garbled report file'
  'report-contradicts-exit||outcome|lie\n|x\n||1||~^broken: .*exit status 1 contradicts the reported outcome accepted\n$'
  'percent-accepted||percent|25 25 25 25\r\n|4\n|4\n|0|1.0\n|accepted: the answer is 4\n'
  'percent-wrong||percent|25 25 25 25\r\n|4\n|100\n|0|0.0\n|wrong-answer: expected 4, found 100\n'
  'percent-extra||percent|25 25 25 25\r\n|4\n|4 4\n|0|0.0\n|presentation-error: Extra information in the output file\n'
  'percent-bad-answer||percent|25 25 25 25\r\n|x\n|4\n|1||~^fail: Expected integer, but "x" found \(.*correct\.txt\)\n$'
)

for row in "${rows[@]}"; do
  IFS='|' read -r name options checker input correct output code stdout stderr <<<"$row"
  dir=$work/$name
  mkdir -p "$dir"
  printf '%b' "$input" >"$dir/in.txt"
  printf '%b' "$correct" >"$dir/correct.txt"
  printf '%b' "$output" >"$dir/contestant.txt"
  # shellcheck disable=SC2086
  bash "$adapters/cms-checker.sh" $options "$(checker_path "$checker")" "$dir/in.txt" \
    "$dir/correct.txt" "$dir/contestant.txt" >"$dir/stdout" 2>"$dir/stderr"
  actual=$?
  expect "$name" "exit code" "$code" "$actual"
  expect_outputs "$name" score "$stdout" "$stderr" "$dir"
  printf '%-26s exit %-2s score %-9s %s\n' "$name" "$actual" "$(contents "$dir/stdout")" \
    "$(head -n1 "$dir/stderr")"
done

for options in "" "--pc-max" "--pc-max 0" "--pc-max x" "--pc-max 1000000000"; do
  # shellcheck disable=SC2086
  bash "$adapters/cms-checker.sh" $options "$outcome_checker" a b </dev/null >"$work/stdout" 2>/dev/null
  expect "usage '$options'" "exit code" 64 $?
  expect "usage '$options'" "score" "" "$(contents "$work/stdout")"
done
finish
