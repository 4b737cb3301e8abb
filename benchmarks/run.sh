#!/usr/bin/env bash
# Times korvane's readers against the reference parser, as a judge builds a user's program: the
# library is built with its release flags, and every program (the reference, the hand-written
# parsers and korvane's benchmark program) is compiled by g++ at -O2, korvane's twice: against
# the built library, and from the single-file header alone.
#
# Each row runs interleaved with the others, several times; the table prints the median wall time,
# its ratio to the row's baseline, the instructions counted by cachegrind on an input ten times
# smaller (they repeat exactly, whatever the machine is doing) and their ratio, the peak memory,
# and the target the row is held to. Rows whose baseline is no program print instructions a byte.
# The pairs rows also time the element loop that makes a vector a line, the one allocation the
# returning readInts cannot avoid, and the returning read against it.
#
# The reference (<reference-dir>, default bench/ in KORVANE_SHARED_DIR) is its hand.cpp, run
# on the inputs of its gen.py: (a) strict integers, (b) percent lines, (c) lenient integers, (d)
# reals. Without it those rows are skipped. A third argument runs only the rows whose label holds
# that text, and their baselines: "ref" for the reference rows, "tokens" for the long tokens.
#   benchmarks/run.sh [runs [reference-dir [only]]]
set -euo pipefail
runs=${1:-5}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
only=${3:-}
source "$root/benchmarks/configure.sh"
reference=${2:-$shared/bench}
data=$build/data
o2=$build/o2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BUILD_TESTS=OFF \
  -DKORVANE_BUILD_BENCHMARKS=ON -DKORVANE_SINGLE_HEADER=ON >/dev/null
cmake --build "$build" --target korvane single_header make_input >/dev/null
mkdir -p "$data/small" "$o2"

# The user's programs at -O2.
compile() {  # output source flags...
  local out=$1 source=$2
  shift 2
  g++ -O2 -std=c++17 "$source" "$@" -o "$out"
}
compile "$o2/korvane_lib" "$here/korvane_read.cpp" -I "$build/korvane/include" \
  "$build/korvane/libkorvane.a"
compile "$o2/korvane_single" "$here/korvane_read.cpp" -I "$build/single"
compile "$o2/handwritten" "$here/handwritten.cpp"
compile "$o2/korvane_patterns" "$here/korvane_patterns.cpp" -I "$build/korvane/include" \
  "$build/korvane/libkorvane.a"
patterns=$o2/korvane_patterns

# An input and its ten-times-smaller twin, made once.
make_input() {  # name kind count
  [ -s "$data/$1" ] || "$build/benchmarks/make_input" "$2" "$3" > "$data/$1"
  [ -s "$data/small/$1" ] || "$build/benchmarks/make_input" "$2" "$(($3 / 10))" > "$data/small/$1"
}
make_input strict.txt strict 10000000
make_input percent.txt percent 1000000
make_input words.txt words 1000000
make_input long-words.txt long-words 20
make_input pairs.txt pairs 1000000
for name in percent-lf.txt small/percent-lf.txt; do
  [ -s "$data/$name" ] || tr -d '\r' < "$data/${name%-lf.txt}.txt" > "$data/$name"
done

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
  valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null "$1" "$2" \
    < "$data/small/$3" 2>&1 >/dev/null | sed -n 's/.*I *refs: *\([0-9,]*\).*/\1/p' | tr -d ,
}

# Rows: label, program, mode, input, baseline label (none: instructions a byte), target.
lib=$o2/korvane_lib
single=$o2/korvane_single
rows=(
  "e tokens lib|$lib|tokens|long-words.txt||<= 8 instr/B"
  "e tokens single|$single|tokens|long-words.txt||<= 8 instr/B"
  "e pattern [a-z]+ lib|$lib|long-pattern-tokens|long-words.txt||<= 8 instr/B"
  "e pattern [a-z]+ single|$single|long-pattern-tokens|long-words.txt||<= 8 instr/B"
  "f pairs loop lib|$lib|pairs-loop|pairs.txt||"
  "f pairs loop+vector lib|$lib|pairs-loop-new-vector|pairs.txt|f pairs loop lib|"
  "f pairs readInts lib|$lib|pairs-vector|pairs.txt|f pairs loop lib|<= 1.1"
  "f pairs readInts/alloc lib|$lib|pairs-vector|pairs.txt|f pairs loop+vector lib|"
  "f pairs into lib|$lib|pairs-into|pairs.txt|f pairs loop lib|<= 1.1"
  "g strict hand|$o2/handwritten|strict|strict.txt||"
  "g strict lib|$lib|strict|strict.txt|g strict hand|"
  "g strict scanf|$o2/handwritten|scanf|strict.txt|g strict hand|"
  "g strict cin|$o2/handwritten|cin|strict.txt|g strict hand|"
  "g loop into vector lib|$lib|strict-loop-vector|strict.txt||"
  "g readInts(n) lib|$lib|strict-vector|strict.txt|g loop into vector lib|"
  "g percent lib|$lib|percent|percent.txt||"
  "g percent-lf lib|$lib|percent-lf|percent-lf.txt|g percent lib|"
  "g words tokens lib|$lib|tokens|words.txt||"
  "g words pattern lib|$lib|pattern-tokens|words.txt|g words tokens lib|"
  "g words pattern tree lib|$lib|pattern-tree-tokens|words.txt|g words tokens lib|"
  "g next built|$patterns|next-built|words.txt||"
  "g next by text|$patterns|next-text|words.txt|g next built|"
)

declare -A times memory count
# Keeps the rows whose label holds $only, and the baselines they name.
select_rows() {
  [ -n "$only" ] || return 0
  local row label baseline kept=() wanted=()
  for row in "${rows[@]}"; do
    IFS='|' read -r label _ _ _ baseline _ <<< "$row"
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

# Runs the rows interleaved and prints their table.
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

  printf '%-26s %9s %7s %13s %8s %9s  %s\n' program median ratio instructions ratio "peak KB" \
    target
  for row in "${rows[@]}"; do
    IFS='|' read -r label program mode input baseline target <<< "$row"
    time=$(tr ' ' '\n' <<< "${times[$label]}" | grep . | median)
    count[$label]=$(instructions "$program" "$mode" "$input")
    ratio=- iratio=-
    if [ -n "$baseline" ]; then
      base=$(tr ' ' '\n' <<< "${times[$baseline]}" | grep . | median)
      ratio=$(awk -v a="$time" -v b="$base" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
      iratio=$(awk -v a="${count[$label]}" -v b="${count[$baseline]}" 'BEGIN { printf "%.2f", a / b }')
    elif [ -n "$target" ]; then
      size=$(stat -L -c %s "$data/small/$input")
      iratio=$(awk -v a="${count[$label]}" -v s="$size" 'BEGIN { printf "%.2f/B", a / s }')
    fi
    printf '%-26s %8ss %7s %13s %8s %9s  %s\n' "$label" "$time" "$ratio" "${count[$label]}" \
      "$iratio" "${memory[$label]}" "$target"
  done
}
echo "korvane's own inputs; instructions on inputs ten times smaller"
table

if [ -f "$reference/hand.cpp" ]; then
  echo
  echo "against the reference parser ($reference/hand.cpp, -O2); targets wall / instructions"
  compile "$o2/reference_hand" "$reference/hand.cpp"
  ref=$data/reference
  [ -s "$ref/MANIFEST" ] || python3 "$reference/gen.py" "$ref" --only a,b,c,d >/dev/null
  if [ ! -s "$ref/small/MANIFEST" ]; then
    python3 "$reference/gen.py" "$ref/small" --only a,b,c,d --n-big 1000000 --lines 100000 \
      --n-lenient 1000000 --n-doubles 100000 >/dev/null
  fi
  for input in a_big b_lines c_lenient d_doubles; do
    ln -sf "$ref/$input.txt" "$data/ref-$input.txt"
    ln -sf "$ref/small/$input.txt" "$data/small/ref-$input.txt"
  done
  hand=$o2/reference_hand
  rows=(
    "ref a strict hand|$hand|a|ref-a_big.txt||"
    "ref a strict lib|$lib|strict|ref-a_big.txt|ref a strict hand|<= 0.40 / <= 0.85"
    "ref a strict single|$single|strict|ref-a_big.txt|ref a strict hand|<= 0.40 / <= 0.85"
    "ref b percent hand|$hand|b|ref-b_lines.txt||"
    "ref b percent lib|$lib|percent-checked|ref-b_lines.txt|ref b percent hand|<= 0.50 / <= 1.1"
    "ref b percent single|$single|percent-checked|ref-b_lines.txt|ref b percent hand|<= 0.50 / <= 1.1"
    "ref c lenient hand|$hand|c|ref-c_lenient.txt||"
    "ref c lenient lib|$lib|lenient|ref-c_lenient.txt|ref c lenient hand|<= 0.45 / <= 0.75"
    "ref c lenient single|$single|lenient|ref-c_lenient.txt|ref c lenient hand|<= 0.45 / <= 0.75"
    "ref d doubles hand|$hand|d|ref-d_doubles.txt||"
    "ref d doubles lib|$lib|doubles|ref-d_doubles.txt|ref d doubles hand|<= 0.70 / <= 1.1"
    "ref d doubles single|$single|doubles|ref-d_doubles.txt|ref d doubles hand|<= 0.70 / <= 1.1"
  )
  table
else
  echo "no reference parser in $reference: its rows are skipped"
fi

# ----- The generator benchmarks, when they are there (benchmarks/generators.sh). -----
if [ -f "$here/generators.sh" ]; then
  echo
  bash "$here/generators.sh"
fi
