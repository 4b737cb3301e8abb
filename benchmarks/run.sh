#!/usr/bin/env bash
# Times korvane's readers against the baselines, side by side: builds with the release flags,
# makes the inputs, runs every program several times interleaved, and prints the medians, the
# throughput, the ratios to the hand-written parser (wall time, and instructions counted by
# valgrind, which repeat exactly) and the peak memory.
# Then the same against the reference baseline in <reference-dir> (default bench/ in
# KORVANE_SHARED_DIR; skipped when missing): its hand-written parser, built and run from there on
# its own inputs (gen.py), beside the korvane program of each of its four modes; wall times are the
# medians of the interleaved runs, instructions are counted by cachegrind on inputs ten times
# smaller, as its README says.
# A third argument runs only the rows whose label holds that text (and the rows they are compared
# with): "ref" for the reference rows alone, "ref b" for one of them.
#   benchmarks/run.sh [runs [reference-dir [only]]]
set -euo pipefail
runs=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
only=${3:-}
source "$root/benchmarks/configure.sh"
reference=${2:-$shared/bench}
data=$build/data
cmake --build "$build" --target make_input handwritten korvane_read korvane_patterns >/dev/null
bin=$build/benchmarks
mkdir -p "$data"

make_input() {  # name kind count
  [ -s "$data/$1" ] || "$bin/make_input" "$2" "$3" > "$data/$1"
}
make_input strict.txt strict 10000000
make_input percent.txt percent 1000000
make_input lenient.txt lenient 10000000
make_input doubles.txt doubles 1000000
make_input words.txt words 1000000
[ -s "$data/percent-lf.txt" ] || tr -d '\r' < "$data/percent.txt" > "$data/percent-lf.txt"

# Seconds (from the clock, to the nanosecond) and peak kilobytes of one run.
measure() {  # program mode input
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$data/time" "$1" "$2" < "$data/$3" 2>/dev/null >/dev/null || {
    echo "$1 $2 failed" >&2
    exit 1
  }
  end=$(date +%s%N)
  echo "$(awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }') $(tail -n 1 "$data/time")"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
instructions() {  # program mode input
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" "$2" < "$data/$3" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# Rows: label, program, mode, input, baseline label.
rows=(
  "a strict hand|$bin/handwritten|strict|strict.txt|"
  "a strict korvane|$bin/korvane_read|strict|strict.txt|a strict hand"
  "a strict scanf|$bin/handwritten|scanf|strict.txt|a strict hand"
  "a strict cin|$bin/handwritten|cin|strict.txt|a strict hand"
  "a loop korvane|$bin/korvane_read|strict-loop-vector|strict.txt|"
  "a vector korvane|$bin/korvane_read|strict-vector|strict.txt|a loop korvane"
  "b percent hand|$bin/handwritten|percent|percent.txt|"
  "b percent korvane|$bin/korvane_read|percent|percent.txt|b percent hand"
  "b percent-lf korvane|$bin/korvane_read|percent-lf|percent-lf.txt|b percent korvane"
  "c lenient hand|$bin/handwritten|lenient|lenient.txt|"
  "c lenient korvane|$bin/korvane_read|lenient|lenient.txt|c lenient hand"
  "d doubles hand|$bin/handwritten|doubles|doubles.txt|"
  "d doubles korvane|$bin/korvane_read|doubles|doubles.txt|d doubles hand"
  "e tokens korvane|$bin/korvane_read|tokens|words.txt|"
  "e pattern korvane|$bin/korvane_read|pattern-tokens|words.txt|e tokens korvane"
  "e pattern tree korvane|$bin/korvane_read|pattern-tree-tokens|words.txt|e tokens korvane"
  "f next built korvane|$bin/korvane_patterns|next-built|words.txt|"
  "f next by text korvane|$bin/korvane_patterns|next-text|words.txt|f next built korvane"
)

# Instructions by cachegrind on the small input beside the timed one (reference rows).
small_instructions() {  # program mode input
  valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null "$1" "$2" \
    < "$data/$3" 2>&1 >/dev/null | sed -n 's/.*I *refs: *\([0-9,]*\).*/\1/p' | tr -d ,
}

declare -A times memory count
# Keeps the rows whose label holds $only, and the baselines they name.
select_rows() {
  [ -n "$only" ] || return 0
  local row label baseline kept=() wanted=()
  for row in "${rows[@]}"; do
    IFS='|' read -r label _ _ _ baseline <<< "$row"
    if [[ $label == *"$only"* ]]; then
      wanted+=("$label")
      [ -n "$baseline" ] && wanted+=("$baseline")
    fi
  done
  for row in "${rows[@]}"; do
    IFS='|' read -r label _ <<< "$row"
    for name in "${wanted[@]}"; do
      if [ "$name" = "$label" ]; then
        kept+=("$row")
        break
      fi
    done
  done
  rows=("${kept[@]}")
}

# table <instruction counter>: runs the rows interleaved and prints their table.
table() {
  select_rows
  ((${#rows[@]})) || return 0
  for ((run = 0; run < runs; ++run)); do
    for row in "${rows[@]}"; do
      IFS='|' read -r label program mode input _ <<< "$row"
      read -r seconds kilobytes <<< "$(measure "$program" "$mode" "$input")"
      times[$label]+="$seconds "
      memory[$label]=$kilobytes
    done
  done

  printf '%-22s %9s %9s %9s %13s %9s %9s\n' program median MB/s ratio instructions ratio "peak KB"
  for row in "${rows[@]}"; do
    IFS='|' read -r label program mode input baseline <<< "$row"
    time=$(tr ' ' '\n' <<< "${times[$label]}" | grep . | median)
    size=$(stat -L -c %s "$data/$input")
    local counted=$input
    [ "$1" = small_instructions ] && counted=small/$input
    count[$label]=$("$1" "$program" "$mode" "$counted")
    ratio=- iratio=-
    if [ -n "$baseline" ]; then
      base=$(tr ' ' '\n' <<< "${times[$baseline]}" | grep . | median)
      ratio=$(awk -v a="$time" -v b="$base" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
      iratio=$(awk -v a="${count[$label]}" -v b="${count[$baseline]}" 'BEGIN { printf "%.2f", a / b }')
    fi
    mbs=$(awk -v s="$size" -v t="$time" 'BEGIN { printf "%.0f", (t > 0 ? s / t / 1e6 : 0) }')
    printf '%-22s %8ss %9s %9s %13s %9s %9s\n' "$label" "$time" "$mbs" "$ratio" "${count[$label]}" \
      "$iratio" "${memory[$label]}"
  done
}
table instructions

if [ ! -f "$reference/hand.cpp" ]; then
  echo "no reference baseline in $reference: its rows are skipped"
  exit 0
fi
echo
echo "against the reference baseline ($reference), instructions on inputs ten times smaller:"
g++ -O2 -std=c++17 "$reference/hand.cpp" -o "$build/reference_hand"
ref=$data/reference
if [ ! -s "$ref/MANIFEST" ]; then
  python3 "$reference/gen.py" "$ref" --only a,b,c,d >/dev/null
fi
if [ ! -s "$ref/small/MANIFEST" ]; then
  python3 "$reference/gen.py" "$ref/small" --only a,b,c,d --n-big 1000000 --lines 100000 \
    --n-lenient 1000000 --n-doubles 100000 >/dev/null
fi
mkdir -p "$data/small"
for input in a_big b_lines c_lenient d_doubles; do
  ln -sf "$ref/$input.txt" "$data/ref-$input.txt"
  ln -sf "$ref/small/$input.txt" "$data/small/ref-$input.txt"
done
rows=(
  "ref a strict hand|$build/reference_hand|a|ref-a_big.txt|"
  "ref a strict korvane|$bin/korvane_read|strict|ref-a_big.txt|ref a strict hand"
  "ref b percent hand|$build/reference_hand|b|ref-b_lines.txt|"
  "ref b percent korvane|$bin/korvane_read|percent-checked|ref-b_lines.txt|ref b percent hand"
  "ref c lenient hand|$build/reference_hand|c|ref-c_lenient.txt|"
  "ref c lenient korvane|$bin/korvane_read|lenient|ref-c_lenient.txt|ref c lenient hand"
  "ref d doubles hand|$build/reference_hand|d|ref-d_doubles.txt|"
  "ref d doubles korvane|$bin/korvane_read|doubles|ref-d_doubles.txt|ref d doubles hand"
)
table small_instructions
