#!/usr/bin/env bash
# Times the generator toolbox against the hand-written generator baselines (default
# bench/generators in KORVANE_SHARED_DIR): the library is built and installed with the
# release flags, and each task's korvane program (benchmarks/generators.cpp) and baseline are
# compiled with g++ -O2 as a judge compiles them, the korvane one also against the single-file
# header. Every output is checked by the baselines' verify; the programs run several times
# interleaved, output to a file, and the wall medians and instructions (cachegrind) are printed
# as ratios to the baseline with the target beside them.
#   benchmarks/generators.sh [runs [baseline-dir]]
set -euo pipefail
runs=${1:-7}
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/benchmarks/configure.sh"
hand=${2:-$shared/bench/generators}
[ -f "$hand/hand.h" ] || {
  echo "no generator baselines in $hand" >&2
  exit 1
}
build=$root/build/bench-generators
prefix=$build/install
bin=$build/bin
cmake -S "$root" -B "$build/library" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DKORVANE_BUILD_TESTS=OFF -DKORVANE_BUILD_BENCHMARKS=OFF \
  -DKORVANE_BUILD_PROGRAMS=OFF -DKORVANE_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build/library" --target install >/dev/null
mkdir -p "$bin"
cxx=(g++ -O2 -std=c++17)
"${cxx[@]}" -I "$prefix/include" "$root/benchmarks/generators.cpp" -o "$bin/korvane" \
  -L "$prefix/lib" -lkorvane
"${cxx[@]}" -I "$prefix/share/korvane/single" "$root/benchmarks/generators.cpp" \
  -o "$bin/single"
for task in t1_hand t2_hand t3_hand_prufer t4_hand t5_hand verify; do
  "${cxx[@]}" "$hand/$task.cpp" -o "$bin/$task"
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Rows: label, target, baseline and its arguments, korvane task and its arguments, verify kind.
rows=(
  "ints 10^7|-|t1_hand 10000000|ints 10000000|ints 10000000"
  "permutation 10^6|-|t2_hand 1000000|perm 1000000|perm 1000000"
  "tree 10^6, default layout|1.1|t3_hand_prufer 1000000|tree 1000000|tree 1000000"
  "tree 10^6, kept|-|t3_hand_prufer 1000000|tree-kept 1000000|tree 1000000"
  "graph 10^5/10^6, default layout|1.1|t4_hand 100000 1000000|graph 100000 1000000|graph 100000 1000000"
  "graph 10^5/10^6, kept|1.1|t4_hand 100000 1000000|graph-kept 100000 1000000|graph 100000 1000000"
  "strings pattern::next(text)|1.2|t5_hand 1000000|strings-text 1000000|strings 1000000"
  "strings pattern.next|1.2|t5_hand 1000000|strings-built 1000000|strings 1000000"
  "strings randomString|1.2|t5_hand 1000000|strings-random 1000000|strings 1000000"
)
programs=(korvane single)

# Seconds of one run, output to a file.
seconds() {  # command...
  local start end
  start=$(date +%s%N)
  "$@" >"$scratch/out"
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }'
}
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
instructions() {  # command...
  valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null "$@" 2>&1 \
    >/dev/null | sed -n 's/.*I *refs: *\([0-9,]*\).*/\1/p' | tr -d ,
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Each output once through verify, so that a fast program is also a right one.
for row in "${rows[@]}"; do
  IFS='|' read -r label target baseline task kind <<<"$row"
  for program in "${programs[@]}"; do
    # shellcheck disable=SC2086
    "$bin/$program" $task >"$scratch/out"
    # shellcheck disable=SC2086
    "$bin/verify" ${kind%% *} "$scratch/out" ${kind#* } >/dev/null ||
      { echo "$program $task: wrong output" >&2; exit 1; }
  done
done

declare -A times
for ((run = 0; run < runs; ++run)); do
  for row in "${rows[@]}"; do
    IFS='|' read -r label target baseline task kind <<<"$row"
    # shellcheck disable=SC2086
    times[$label hand]+="$(seconds "$bin"/$baseline) "
    for program in "${programs[@]}"; do
      # shellcheck disable=SC2086
      times[$label $program]+="$(seconds "$bin/$program" $task) "
    done
  done
done

printf '%-34s %8s %8s %6s %8s %6s | %7s %7s %6s %7s %6s | %6s\n' task hand korvane ratio single \
  ratio "hand MI" "korv MI" ratio "sing MI" ratio target
for row in "${rows[@]}"; do
  IFS='|' read -r label target baseline task kind <<<"$row"
  hand_wall=$(median <<<"${times[$label hand]}")
  # shellcheck disable=SC2086
  hand_count=$(instructions "$bin"/$baseline)
  line=$(printf '%-34s %7ss' "$label" "$hand_wall")
  counts=$(printf '%7.1f' "$(awk -v c="$hand_count" 'BEGIN { print c / 1e6 }')")
  for program in "${programs[@]}"; do
    wall=$(median <<<"${times[$label $program]}")
    # shellcheck disable=SC2086
    count=$(instructions "$bin/$program" $task)
    line+=$(printf ' %7ss %6s' "$wall" "$(ratio "$wall" "$hand_wall")")
    counts+=$(printf ' %7.1f %6s' "$(awk -v c="$count" 'BEGIN { print c / 1e6 }')" \
      "$(ratio "$count" "$hand_count")")
  done
  printf '%s | %s | %6s\n' "$line" "$counts" "$target"
done
echo "wall: medians of $runs interleaved runs; MI: millions of instructions (cachegrind);"
echo "ratios to the hand-written baseline; target: the most a korvane ratio may be, both columns"
