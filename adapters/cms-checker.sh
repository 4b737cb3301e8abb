#!/usr/bin/env bash
# A korvane checker as a CMS checker.
#
#   cms-checker.sh [--pc-max <m>] <korvane-checker> <input> <correct-output> <contestant-output>
#
# CMS calls its checker with the last three arguments; a one-line wrapper supplies the rest. The
# score goes to standard output, the message to standard error:
#   accepted                            1.0
#   wrong answer, presentation error    0.0
#   partially correct with n points     n / m, at most 1 (m is 100 unless --pc-max says otherwise),
#                                       written with six decimals
#   fail, or a checker that crashed, was killed or left no readable report: no score, exit 1
# Exit 64: this script was called wrongly.
source "$(dirname "${BASH_SOURCE[0]}")/lib/korvane-judge.sh"

usage() {
  echo "usage: $0 [--pc-max <m>] <korvane-checker> <input> <correct-output> <contestant-output>" >&2
  exit 64
}

maximum=100
if [[ ${1-} == --pc-max ]]; then
  [[ ${2-} =~ ^[1-9][0-9]{0,8}$ ]] || usage
  maximum=$2
  shift 2
fi
(($# == 4)) || usage
checker=$1 input=$2 correct=$3 contestant=$4

korvane_judge "$checker" "$input" "$contestant" "$correct"
case $KORVANE_OUTCOME in
  accepted) score=1.0 ;;
  wrong-answer | presentation-error) score=0.0 ;;
  partially-correct)
    # Millionths in integers: the points have at most ten digits, the maximum at most nine.
    millionths=$((KORVANE_POINTS * 1000000 / maximum))
    if ((millionths > 1000000)); then millionths=1000000; fi
    score=$(printf '%d.%06d' $((millionths / 1000000)) $((millionths % 1000000)))
    ;;
  *)
    korvane_verdict_line >&2
    exit 1
    ;;
esac
echo "$score"
korvane_verdict_line >&2
