#!/usr/bin/env bash
# korvane-problem verify on a copy of the guess problem: it must pass, every submission with its
# folder's verdicts, the generated tests keeping their answers; the run matrix, turned into the
# interactive runner's table (a submission a row, a test a column named by its number), must be
# the pinned one; submissions that spin or allocate without end get TLE and MLE; and one that
# closes its output, or ends and leaves a process holding it, gets the interactor's verdict with
# no process of it left.
#   guess-verify.sh <korvane-problem> <problem-dir> <golden-table> <work> <cache>
set -uo pipefail
tool=$1 problem=$2 golden=$3 work=$4 cache=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cp -r "$problem" "$work/guess"
rm -rf "$work/guess/.korvane"

"$tool" --problem "$work/guess" --cache "$cache" verify >"$work/verify.txt" 2>&1
status=$?
cat "$work/verify.txt"
failures=0
if ((status != 0)); then
  echo "FAIL verify exits with $status"
  failures=$((failures + 1))
fi

# The matrix: a header "test <submission>...", then a row a test, "<folder>/<name> <verdict> <time>...".
awk -v golden="$golden" '
  $1 == "test" && !header { header = 1; for (i = 2; i <= NF; ++i) name[i - 1] = $i; count = NF - 1; next }
  header && $1 ~ /^(sample|secret)\// {
    ++tests
    label = $1; sub(/^.*\//, "", label); sub(/-.*/, "", label); labels[tests] = label
    for (s = 1; s <= count; ++s) verdict[name[s], tests] = $(2 * s)
    next
  }
  header && tests { header = 0 }
  END {
    line = sprintf("%-35s", "submission")
    for (t = 1; t <= tests; ++t) line = line sprintf(" %-3s", labels[t])
    sub(/ +$/, "", line); print line
    while ((getline row < golden) > 0) {
      split(row, words, " ")
      if (words[1] == "submission") continue
      line = sprintf("%-35s", words[1])
      for (t = 1; t <= tests; ++t) line = line sprintf(" %-3s", verdict[words[1], t])
      sub(/ +$/, "", line); print line
    }
  }' "$work/verify.txt" >"$work/table.txt"
if ! diff "$golden" "$work/table.txt"; then
  echo "FAIL the run matrix differs from $golden (< pinned, > this run)"
  failures=$((failures + 1))
fi

# The submission's own limits hold in the dialogue: CPU time and memory. 32 MiB of memory take a
# few hundredths of a second of CPU time to fill, so the allocator meets that limit long before
# the wall limit, even with a small share of a loaded machine.
sed -i 's/^  memory: 256$/  memory: 32/' "$work/guess/problem.yaml"
grep -qx '  memory: 32' "$work/guess/problem.yaml" ||
  { echo "FAIL no memory limit of 256 MiB to lower in problem.yaml"; failures=$((failures + 1)); }
cat >"$work/guess/submissions/time_limit_exceeded/spins.cpp" <<'CPP'
int main() {
  for (volatile unsigned long i = 0;; ++i) {
  }
}
CPP
cat >"$work/guess/submissions/run_time_error/allocates.cpp" <<'CPP'
#include <cstdlib>
#include <cstring>
int main() {
  for (;;) {
    void* block = std::malloc(1 << 20);
    if (!block) std::abort();
    std::memset(block, 1, 1 << 20);
  }
}
CPP
"$tool" --problem "$work/guess" --cache "$cache" run time_limit_exceeded/spins \
  run_time_error/allocates >"$work/limits.txt" 2>&1
for line in "time_limit_exceeded/spins: TLE 16;" "run_time_error/allocates: MLE 16;"; do
  grep -qF "$line" "$work/limits.txt" ||
    { echo "FAIL no \"$line\" in:"; cat "$work/limits.txt"; failures=$((failures + 1)); }
done
rm "$work/guess/submissions/time_limit_exceeded/spins.cpp" \
  "$work/guess/submissions/run_time_error/allocates.cpp"

# The end of the solution's output reaches the interactor when the solution closes it, or when
# the solution ends, whatever it left behind: the interactor's verdict, not the time limit, from
# the runner alone and through the box.
cp "$here/hostile/closes_output.c" "$here/hostile/leaves_session.c" "$work/guess/submissions/wrong_answer/"
for boxing in --unboxed ""; do
  "$tool" --problem "$work/guess" --cache "$cache" $boxing run wrong_answer/closes_output \
    wrong_answer/leaves_session >"$work/closes.txt" 2>&1
  for line in "wrong_answer/closes_output: PE 16;" "wrong_answer/leaves_session: PE 16;"; do
    grep -qF "$line" "$work/closes.txt" ||
      { echo "FAIL ${boxing:-boxed}: no \"$line\" in:"; cat "$work/closes.txt"; failures=$((failures + 1)); }
  done
done
left=$(for exe in /proc/[0-9]*/exe; do readlink "$exe" 2>/dev/null; done | grep -c "^$cache/" || true)
if ((left != 0)); then
  echo "FAIL $left processes of the submissions are left"
  failures=$((failures + 1))
fi
rm "$work/guess/submissions/wrong_answer/closes_output.c" \
  "$work/guess/submissions/wrong_answer/leaves_session.c"

# The generated tests are the ones in the source folder, and keep their answers.
for test in "$problem"/data/secret/*.in; do
  for file in "$test" "${test%.in}.ans"; do
    cmp -s "$file" "$work/guess/data/secret/$(basename "$file")" ||
      { echo "FAIL verify changed data/secret/$(basename "$file")"; failures=$((failures + 1)); }
  done
done
((failures == 0))
