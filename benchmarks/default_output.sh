#!/usr/bin/env bash
# Times the default output validation against problemtools' default validator (built from its
# source with its own Makefile) on outputs of about 100 MB that equal their answers, so that both
# read and compare everything: integers and white space of every kind, words in a case-free
# comparison, and reals within a tolerance. Prints the median of the runs, MB/s and the ratio of
# the times (below 1: ours is faster).
#   benchmarks/default_output.sh [runs] [problemtools-dir]
set -euo pipefail
runs=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/benchmarks/configure.sh"
problemtools=${2:-$shared/tools/problemtools}
data=$build/data
cmake --build "$build" --target make_input default-output-validator >/dev/null
ours=$build/checkers/default-output-validator
mkdir -p "$data" "$build/problemtools" "$build/feedback"
cp "$problemtools/src/problemtools/support/default_validator/"{default_validator.cc,Makefile} \
  "$build/problemtools/"
make -s -C "$build/problemtools"
theirs=$build/problemtools/default_validator

make_input() {  # name kind count
  [ -s "$data/$1" ] || "$build/benchmarks/make_input" "$2" "$3" > "$data/$1"
}
make_input icpc-integers.txt lenient 9000000
make_input icpc-words.txt words 15500000
make_input icpc-reals.txt doubles 9500000
echo 1 > "$data/icpc-input.txt"

# Seconds of one accepted run.
measure() {  # program data flags...
  local program=$1 file=$2 start end code=0
  shift 2
  start=$(date +%s%N)
  "$program" "$data/icpc-input.txt" "$data/$file" "$build/feedback" "$@" < "$data/$file" || code=$?
  end=$(date +%s%N)
  if ((code != 42)); then
    echo "$program on $file: exit code $code, not 42" >&2
    exit 1
  fi
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Rows: label, data, flags.
rows=(
  "integers|icpc-integers.txt|"
  "integers, spaces kept|icpc-integers.txt|space_change_sensitive"
  "words|icpc-words.txt|"
  "reals 1e-6|icpc-reals.txt|float_tolerance 1e-6"
)
declare -A mine reference
for ((run = 0; run < runs; ++run)); do
  for row in "${rows[@]}"; do
    IFS='|' read -r label file flags <<< "$row"
    # shellcheck disable=SC2086  # the flags are words
    reference[$label]+="$(measure "$theirs" "$file" $flags) "
    # shellcheck disable=SC2086
    mine[$label]+="$(measure "$ours" "$file" $flags) "
  done
done

printf '%-24s %6s %12s %9s %12s %9s %7s\n' output MB problemtools MB/s korvane MB/s ratio
for row in "${rows[@]}"; do
  IFS='|' read -r label file _ <<< "$row"
  size=$(stat -c %s "$data/$file")
  a=$(tr ' ' '\n' <<< "${reference[$label]}" | grep . | median)
  b=$(tr ' ' '\n' <<< "${mine[$label]}" | grep . | median)
  awk -v label="$label" -v s="$size" -v a="$a" -v b="$b" 'BEGIN {
    printf "%-24s %6.0f %11.3fs %9.0f %11.3fs %9.0f %7.2f\n", label, s / 1e6, a, s / a / 1e6, b,
           s / b / 1e6, b / a }'
done
