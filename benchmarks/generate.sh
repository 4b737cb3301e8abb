#!/usr/bin/env bash
# Times the generator toolbox against hand-written baselines of the same work: builds with the
# release flags, runs every program several times interleaved with its output to /dev/null, and
# prints the medians, the ratios to the baseline (wall time, and instructions counted by
# valgrind, which repeat exactly) and the peak memory.
#   benchmarks/generate.sh [runs]
set -euo pipefail
runs=${1:-11}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/benchmarks/configure.sh"
cmake --build "$build" --target generate_korvane generate_handwritten >/dev/null
bin=$build/benchmarks
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Seconds and peak kilobytes of one run.
measure() {  # program mode
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$scratch/time" "$1" "$2" >/dev/null
  end=$(date +%s%N)
  echo "$(awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }') $(tail -n 1 "$scratch/time")"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
instructions() {  # program mode
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" "$2" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

modes=(ranges tree tree-mixed distinct graph graph-mixed)
targets=(1.1 1.2 1.2 1.2 1.2 1.2)
declare -A times memory
for ((run = 0; run < runs; ++run)); do
  for mode in "${modes[@]}"; do
    for program in handwritten korvane; do
      read -r seconds kilobytes <<< "$(measure "$bin/generate_$program" "$mode")"
      times[$program $mode]+="$seconds "
      memory[$program $mode]=$kilobytes
    done
  done
done

printf '%-12s %10s %10s %7s %7s %14s %14s %7s %9s %9s\n' mode hand korvane ratio target \
  "hand instr" "korvane instr" ratio "hand KB" "korvane KB"
for i in "${!modes[@]}"; do
  mode=${modes[$i]}
  hand=$(tr ' ' '\n' <<< "${times[handwritten $mode]}" | grep . | median)
  ours=$(tr ' ' '\n' <<< "${times[korvane $mode]}" | grep . | median)
  hand_count=$(instructions "$bin/generate_handwritten" "$mode")
  ours_count=$(instructions "$bin/generate_korvane" "$mode")
  printf '%-12s %9ss %9ss %7s %7s %14s %14s %7s %9s %9s\n' "$mode" "$hand" "$ours" \
    "$(awk -v a="$ours" -v b="$hand" 'BEGIN { printf "%.2f", a / b }')" "${targets[$i]}" \
    "$hand_count" "$ours_count" \
    "$(awk -v a="$ours_count" -v b="$hand_count" 'BEGIN { printf "%.2f", a / b }')" \
    "${memory[handwritten $mode]}" "${memory[korvane $mode]}"
done
