#!/usr/bin/env bash
# Every submission of the guess problem on every test through the runner: prints the table of
# verdicts (AC WA PE TLE RTE, JE for a judge error) and compares it with the pinned one, and
# checks each submission against its folder: accepted ones accepted everywhere, the others'
# first rejection of their folder's kind (a wrong answer or wrong output format for
# wrong_answer).
#   guess-table.sh <interact> <guess_interactor> <submissions-bin> <problem-dir> <golden> [<limit>]
set -uo pipefail
interact=$1 interactor=$2 bin=$3 problem=$4 golden=$5 limit=${6:-0.5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
submissions=(accepted/binary_search wrong_answer/too_many_queries wrong_answer/wrong_final_answer
  wrong_answer/malformed_query wrong_answer/exits_early wrong_answer/writes_after_end
  time_limit_exceeded/never_answers run_time_error/crashes)
tests=("$problem"/data/sample/*.in "$problem"/data/secret/*.in)

short() {
  case $1 in
    accepted:*) echo AC ;;
    wrong-answer:*) echo WA ;;
    presentation-error:*) echo PE ;;
    time-limit-exceeded:*) echo TLE ;;
    runtime-error:*) echo RTE ;;
    *) echo JE ;;
  esac
}

# One submission on every test, in the background: one verdict line a test.
for submission in "${submissions[@]}"; do
  name=${submission#*/}
  (
    for test in "${tests[@]}"; do
      "$interact" --time-limit "$limit" "$interactor" "$test" "$work/$name.dialogue" \
        "$bin/$name" 2>/dev/null
    done >"$work/$name.lines"
  ) &
done
wait

failures=0
{
  printf '%-35s' submission
  for test in "${tests[@]}"; do
    base=$(basename "$test" .in)
    printf ' %-3s' "${base%%-*}"
  done
  printf '\n'
  for submission in "${submissions[@]}"; do
    name=${submission#*/}
    printf '%-35s' "$submission"
    while IFS= read -r line; do printf ' %-3s' "$(short "$line")"; done <"$work/$name.lines"
    printf '\n'
  done
} | sed 's/ *$//' >"$work/table.txt"
cat "$work/table.txt"
if ! diff "$golden" "$work/table.txt"; then
  echo "FAIL the table differs from $golden (< pinned, > this run)"
  failures=$((failures + 1))
fi

for submission in "${submissions[@]}"; do
  name=${submission#*/} folder=${submission%%/*}
  verdicts=$(while IFS= read -r line; do short "$line"; done <"$work/$name.lines" | tr '\n' ' ')
  first=$(for v in $verdicts; do [[ $v != AC ]] && { echo "$v"; break; }; done)
  case $folder in
    accepted) [[ -z $first ]] ;;
    wrong_answer) [[ $first == WA || $first == PE ]] ;;
    time_limit_exceeded) [[ $first == TLE ]] ;;
    run_time_error) [[ $first == RTE ]] ;;
  esac || {
    echo "FAIL $submission: verdicts $verdicts do not fit its folder"
    failures=$((failures + 1))
  }
  if ((failures)); then sed "s|^|  $name: |" "$work/$name.lines"; fi
done
# The sample's interaction is the reference's dialogue on it: n, then each line with its reply.
sample=$problem/data/sample/1
"$interact" --time-limit "$limit" "$interactor" "$sample.in" "$work/sample.dialogue" \
  "$bin/binary_search" >/dev/null 2>&1
{
  read -r n _ <"$sample.in"
  echo "<$n"
  while read -r kind y reply; do
    echo ">$kind $y"
    [[ -n $reply ]] && echo "<$reply"
  done <"$work/sample.dialogue"
} >"$work/sample.interaction"
if ! diff "$sample.interaction" "$work/sample.interaction"; then
  echo "FAIL $sample.interaction is not the reference's dialogue (> this run)"
  failures=$((failures + 1))
fi
((failures == 0))
