#!/usr/bin/env bash
# `korvane-problem verify` beside BAPCtools' `bt run` on the same problem: problems/percent as it
# is kept, and its export in version 2025-09 for BAPCtools (which this tool reads too: its
# validator is then a build/run folder of three processes a test, not korvane's), or a problem
# folder given, the same for both. Both warm (programs built, BAPCtools' build cache filled),
# both with the same number of jobs, run in turn; the medians of wall and CPU time (user and
# system, children included), and the ratio of bt run's wall time to verify's against the target
# of 5. `run` alone, the like-for-like step, is timed beside them.
#   benchmarks/problem-tool-bapctools.sh [runs] [jobs] [problem folder]   (default 9 6 percent)
# The BAPCtools kit is tools/bapctools in KORVANE_SHARED_DIR (default ../shared).
set -euo pipefail
runs=${1:-9}
jobs=${2:-6}
root=$(cd "$(dirname "$0")/.." && pwd)
given=${3:+$(cd "$3" && pwd)}
build=$root/build/host
kit=${KORVANE_SHARED_DIR:-$root/../shared}/tools/bapctools
[[ -x $kit/bt ]] || { echo "no BAPCtools kit in $kit (set KORVANE_SHARED_DIR)" >&2; exit 1; }
cd "$root"
cmake --preset host >/dev/null
cmake --build --preset host --target korvane-problem >/dev/null
tool=$build/tools/korvane-problem/korvane-problem
work=$build/benchmarks/bapctools
rm -rf "$work/contest" "$work"/*.times && mkdir -p "$work/contest" && cd "$work"
export XDG_CONFIG_HOME=$work/xdg

if [[ -n $given ]]; then
  cp -rL "$given" contest/
  kept=contest/$(basename "$given")
else
  rm -rf percent && cp -rL "$root/problems/percent" .
  "$tool" --problem percent --cache cache generate >/dev/null
  "$tool" --problem percent --cache cache --format 2025-09 export contest/percent >/dev/null
  kept=percent
fi
problem=$(basename "$(ls -d contest/*/)")
kp=("$tool" --problem "$kept" --cache cache -j "$jobs")
exported=("$tool" --problem "contest/$problem" --cache cache -j "$jobs")
bt=("$kit/bt" run --no-bar -j "$jobs" --problem "$problem")
# Warm, and sound: both must judge every submission as its folder expects.
"${kp[@]}" verify >verify.txt 2>&1 || { cat verify.txt; echo "verify fails" >&2; exit 1; }
"${exported[@]}" verify >export.txt 2>&1 || { cat export.txt; echo "verify fails" >&2; exit 1; }
(cd contest && "${bt[@]}") >bt-run.txt 2>&1 || { cat bt-run.txt; echo "bt run fails" >&2; exit 1; }

# One timing: "<wall> <cpu>" in seconds, the command's output dropped.
timing() {
  local TIMEFORMAT='%R %U %S' line
  line=$({ time "$@" >/dev/null 2>&1; } 2>&1) || { echo "failed: $*" >&2; exit 1; }
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$line"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for ((i = 0; i < runs; ++i)); do
  timing "${kp[@]}" verify >>verify.times
  timing "${exported[@]}" verify >>export.times
  (cd contest && timing "${bt[@]}") >>bt-run.times
  timing "${kp[@]}" run >>run.times
done

echo "machine: $(nproc) cores; load average $(cut -d" " -f1-3 /proc/loadavg); $jobs jobs each"
echo "$problem: $(grep -E '^validated' verify.txt)"
echo "  $(grep -E '^mutants' verify.txt); $(grep -cE '^[^ ]+: .*; as expected' verify.txt) submissions"
printf '%-40s %9s %9s\n' "median of $runs runs" "wall s" "CPU s"
wall() { cut -d" " -f1 "$1.times" | median; }
row() { printf '%-40s %9.3f %9.3f\n' "$2" "$(wall "$1")" "$(cut -d" " -f2 "$1.times" | median)"; }
row verify "korvane-problem verify, $kept"
[[ $kept == "contest/$problem" ]] || row export "korvane-problem verify, contest/$problem"
row bt-run "bt run, contest/$problem"
row run "korvane-problem run, $kept"
awk -v v="$(wall verify)" -v e="$(wall export)" -v b="$(wall bt-run)" -v r="$(wall run)" 'BEGIN {
    met = b / v >= 5 ? "met" : "NOT met"
    printf "ratio bt run / verify: %.1f (target 5: %s); of the export: %.1f; bt run / run: %.1f\n",
           b / v, met, b / e, b / r }'
