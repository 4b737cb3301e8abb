#!/usr/bin/env bash
# korvane-problem's own cost and its scaling, on a trivial problem made by `new`: tests drawn by
# its generator, submissions that are copies of one C solution, the skeleton's korvane checker.
#   1. the tool's own cost per run: `run -j 1` of one submission, boxed and --unboxed (a run is two
#      programs, the submission and the checker, each in a box of its own, so a boxed program costs
#      half the run's own cost), against
#      spawn_baseline doing the same runs and checks with nothing else (no limits, group, box or
#      verdict);
#   2. the scaling: every submission on every test with 1, 2, 4, ... jobs up to the cores.
#   benchmarks/problem-tool-scaling.sh [tests] [submissions] [jobs...]      (default 1000 10)
# With job counts given, only the scaling runs, with those counts.
set -euo pipefail
tests=${1:-1000}
submissions=${2:-10}
shift $(($# < 2 ? $# : 2))
job_counts=("$@")
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/host
cd "$root"
cmake --preset host >/dev/null
cmake --build --preset host --target korvane-problem spawn_baseline >/dev/null
tool=$build/tools/korvane-problem/korvane-problem
work=$build/benchmarks/problem-tool
rm -rf "$work" && mkdir -p "$work" && cd "$work"

"$tool" new p >/dev/null
rm -r p/submissions/wrong_answer
{
  echo "# $tests tests"
  for i in $(seq "$tests"); do echo "gen 1000000000 t$i"; done
} > p/generators/script.txt
cat > p/submissions/accepted/sum-1.c <<'C'
#include <stdio.h>
int main(void) {
  long long a, b;
  if (scanf("%lld %lld", &a, &b) != 2) return 1;
  printf("%lld\n", a + b);
  return 0;
}
C
rm p/submissions/accepted/sum.cpp
for i in $(seq 2 "$submissions"); do
  { echo "/* copy $i */"; cat p/submissions/accepted/sum-1.c; } > "p/submissions/accepted/sum-$i.c"
done
"$tool" --problem p generate >/dev/null
count=$(ls p/data/secret/*.in p/data/sample/*.in | wc -l)
# The baseline runs the same programs, compiled the same way.
submission=$work/sum
checker=$work/checker
gcc -std=c11 -O2 -static p/submissions/accepted/sum-1.c -o "$submission"
g++ -std=c++17 -O2 -static -I "$build/single" p/output_validator/checker.cpp -o "$checker"
# The baseline writes its outputs where the tool does: in memory when there is /dev/shm.
scratch=$(mktemp -d "${TMPDIR:-$([[ -w /dev/shm ]] && echo /dev/shm || echo /tmp)}/spawn-baseline-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
pairs=$work/pairs
for input in p/data/sample/*.in p/data/secret/*.in; do echo "$PWD/$input $PWD/${input%.in}.ans"; done > "$pairs"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() { local s; s=$(date +%s%N); "$@" >/dev/null; echo $((($(date +%s%N) - s) / 1000)); }

echo "machine: $(nproc) cores, $(uname -r); $count tests; load average $(cut -d" " -f1-3 /proc/loadavg) (other work on the machine takes cores from the scaling)"
if ((${#job_counts[@]} == 0)); then
  echo "== the tool's own cost per run (median of 5, one job)"
  base=() boxed=() unboxed=()
  for _ in 1 2 3 4 5; do
    base+=("$("$build/benchmarks/spawn_baseline" "$submission" "$checker" "$scratch" < "$pairs" | awk '{ printf "%d", $2 * 1e6 }')")
    boxed+=("$(seconds "$tool" --problem p -j 1 run accepted/sum-1)")
    unboxed+=("$(seconds "$tool" --problem p -j 1 --unboxed run accepted/sum-1)")
  done
  b=$(printf '%s\n' "${base[@]}" | median)
  t=$(printf '%s\n' "${boxed[@]}" | median)
  u=$(printf '%s\n' "${unboxed[@]}" | median)
  awk -v b="$b" -v t="$t" -v u="$u" -v n="$count" 'BEGIN {
    printf "spawn and check alone:        %.3f ms a run\n", b / n / 1000
    printf "korvane-problem run, boxed:   %.3f ms a run, its own cost %.3f ms: %.3f ms a boxed program (target <= 3 ms), %.3f ms of it the box\n", t / n / 1000, (t - b) / n / 1000, (t - b) / n / 1000 / 2, ((t - b) - (u - b)) / n / 1000 / 2
    printf "korvane-problem run, unboxed: %.3f ms a run, its own cost %.3f ms\n", u / n / 1000, (u - b) / n / 1000 }'
fi
echo "== scaling: $submissions submissions x $count tests = $((submissions * count)) runs"
printf '%6s %10s %10s %8s\n' jobs seconds runs/s speedup
if ((${#job_counts[@]} == 0)); then
  for ((jobs = 1; jobs < $(nproc); jobs *= 2)); do job_counts+=("$jobs"); done
  job_counts+=("$(nproc)")
fi
one=
for jobs in "${job_counts[@]}"; do
  us=$(seconds "$tool" --problem p -j "$jobs" run)
  one=${one:-$us}
  awk -v j="$jobs" -v us="$us" -v one="$one" -v runs=$((submissions * count)) \
    'BEGIN { printf "%6d %10.2f %10.0f %8.2f\n", j, us / 1e6, runs / (us / 1e6), one / us }'
done
