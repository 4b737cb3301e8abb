#!/usr/bin/env bash
# `korvane-problem verify` of problems/percent (its tests, every solution on each, the invalid
# tests and the mutants) with a warm build cache: the median wall time of several runs against
# the target of 1 s, and the median of each step run alone, to show where the time goes.
#   benchmarks/problem-tool-percent.sh [runs]      (default 9)
set -euo pipefail
runs=${1:-9}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/host
cd "$root"
cmake --preset host >/dev/null
cmake --build --preset host --target korvane-problem >/dev/null
tool=$build/tools/korvane-problem/korvane-problem
kp=("$tool" --problem "$root/problems/percent" --cache "$build/benchmarks/percent-cache")
# Warm: the programs compiled into the cache, the tests generated.
"${kp[@]}" verify >"$build/benchmarks/percent-verify.txt" ||
  { cat "$build/benchmarks/percent-verify.txt"; echo "verify fails" >&2; exit 1; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
microseconds() { local s; s=$(date +%s%N); "$@" >/dev/null; echo $((($(date +%s%N) - s) / 1000)); }
timed() {  # timed <runs> <command...>: the median in microseconds
  local n=$1 i; shift
  for ((i = 0; i < n; ++i)); do microseconds "$@"; done | median
}

tests=$(grep -c '^s[a-z]*/' "$build/benchmarks/percent-verify.txt")
submissions=$(ls "$root"/problems/percent/submissions/*/*.cpp | wc -l)
mutants=$(sed -n 's/^mutants: [0-9]* of \([0-9]*\) rejected$/\1/p' "$build/benchmarks/percent-verify.txt")
echo "machine: $(nproc) cores; load average $(cut -d" " -f1-3 /proc/loadavg)"
echo "problems/percent: $tests tests x $submissions submissions, $(ls "$root"/problems/percent/data/invalid_input/*.in | wc -l) invalid tests, $mutants mutants"
verify=$(timed "$runs" "${kp[@]}" verify)
printf '%-28s %9s\n' "median of $runs runs" seconds
for step in build generate validate run; do
  printf '%-28s %9.3f\n' "  $step alone" "$(awk -v us="$(timed "$runs" "${kp[@]}" "$step")" 'BEGIN { print us / 1e6 }')"
done
printf '%-28s %9.3f\n' "  verify, one job" "$(awk -v us="$(timed 3 "${kp[@]}" -j 1 verify)" 'BEGIN { print us / 1e6 }')"
awk -v us="$verify" 'BEGIN { printf "%-28s %9.3f\nratio to the 1 s target: %.3f (%s)\n", "verify", us / 1e6, us / 1e6, us < 1e6 ? "met" : "NOT met" }'
