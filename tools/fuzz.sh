#!/usr/bin/env bash
# Runs every fuzz target for the given number of seconds, in parallel, and prints per target the
# executions, the coverage reached and the findings.
#
#   tools/fuzz.sh <seconds> [jobs [target...]]
#
# jobs (default: the number of cores) fuzzer processes share out among the targets (all of them
# unless named), at least one each; the workers of a target share its corpus. A worker that finds a crash restarts until the
# time is up, so the count of executions goes on. Builds the fuzz preset first (clang with
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer). Everything lands in build/fuzz/run:
#   corpus/<target>    the corpus grown from fuzz/corpus/<target>
#   findings/<target>  crashing, leaking, slow or memory-hungry inputs (crash-*, leak-*, ...)
#   logs/<target>-<n>.log
# Commit a finding, once fixed, to fuzz/corpus/<target> as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: tools/fuzz.sh <seconds> [jobs [target...]]}
jobs=${2:-$(nproc)}
targets=(streams numbers pattern report icpc_reals interactor arguments)
if (($# > 2)); then targets=("${@:3}"); fi
# Shares of the workers, by how slow an execution of each target is.
declare -A weight=([streams]=6 [numbers]=2 [pattern]=5 [report]=2 [icpc_reals]=2 [interactor]=3 [arguments]=2)
declare -A max_len=([streams]=512 [numbers]=128 [pattern]=512 [report]=1024 [icpc_reals]=128 [interactor]=512 [arguments]=256)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

run=build/fuzz/run
mkdir -p "$run"
# Each ending writes a small report file: keep it in memory, not on the disk.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

total_weight=0
for target in "${targets[@]}"; do total_weight=$((total_weight + weight[$target])); done

# One worker: the fuzzer again and again until the time is up.
worker() {
  local target=$1 n=$2 deadline=$3
  local log=$run/logs/$target-$n.log
  : >"$log"
  while ((SECONDS < deadline)); do
    build/fuzz/fuzz/${target}_fuzz -max_total_time=$((deadline - SECONDS)) -timeout=10 \
      -rss_limit_mb=2048 -max_len="${max_len[$target]}" -use_value_profile=1 \
      -print_final_stats=1 -close_fd_mask=1 -reload=30 \
      -artifact_prefix="$run/findings/$target/" "$run/corpus/$target" "fuzz/corpus/$target" \
      >>"$log" 2>&1 || true
  done
}

deadline=$((SECONDS + seconds))
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$run/corpus/$target" "$run/findings/$target" "$run/logs"
  rm -f "$run/logs/$target"-*.log  # a run counts its own executions only
  workers=$((jobs * weight[$target] / total_weight))
  ((workers >= 1)) || workers=1
  for ((n = 1; n <= workers; ++n)); do
    worker "$target" "$n" "$deadline" &
    pids+=($!)
  done
  echo "$target: $workers workers"
done
for pid in "${pids[@]}"; do wait "$pid"; done

printf '%-8s %14s %8s %8s %s\n' target executions cov corpus findings
status=0
idle=()
for target in "${targets[@]}"; do
  executions=$(cat "$run"/logs/"$target"-*.log |
    sed -n 's/^stat::number_of_executed_units: \([0-9]*\)$/\1/p' | awk '{s += $1} END {print s + 0}')
  cov=$(cat "$run"/logs/"$target"-*.log | sed -n 's/^#[0-9]*.* cov: \([0-9]*\) .*/\1/p' |
    sort -n | tail -1)
  corpus=$(find "$run/corpus/$target" -type f | wc -l)
  findings=$(find "$run/findings/$target" -type f | wc -l)
  printf '%-8s %14s %8s %8s %s\n' "$target" "$executions" "${cov:-0}" "$corpus" "$findings"
  ((findings == 0)) || status=1
  ((executions > 0)) || idle+=("$target")
done
# A fuzzer that never ran (it did not start, or failed on its options) found nothing either.
for target in "${idle[@]}"; do
  echo "$target: no executions, see $run/logs/$target-*.log"
  status=1
done
exit $status
