#!/usr/bin/env bash
# Builds the percent validator and runs it on every test of problems/percent/validator-samples,
# printing each verdict.
#
#   tools/validate-samples.sh [--windows]
#
# --windows takes the 32-bit Windows validator of the windows preset and runs it under Wine. Its
# standard output is in text mode, so a verdict line must end in CR LF; the CR is checked and
# dropped, and the table reads exactly as the Linux one. CI compares the table with
# tests/golden/sample-verdicts.txt, the verdict each sample must get.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=host
if (($#)); then
  [[ $1 == --windows && $# == 1 ]] || { echo "usage: $0 [--windows]" >&2; exit 2; }
  preset=windows
fi
cmake --preset "$preset" -S "$root" >/dev/null
cmake --build --preset "$preset" --target validator >/dev/null
if [[ $preset == host ]]; then
  run=("$root/build/host/validator/validator")
else
  run=(bash "$root/tools/wine-env.sh" run "$root/build/windows/wine-prefix"
       "$root/build/windows/validator/validator.exe")
fi
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for test in "$root"/problems/percent/validator-samples/*.in; do
  set +e
  "${run[@]}" < "$test" > "$output"
  code=$?
  set -e
  verdict=$(cat "$output")
  if [[ $preset == windows && -s $output ]]; then
    if [[ $(tail -c 2 "$output" | od -An -tx1 | tr -d ' \n') != 0d0a ]]; then
      echo "$(basename "$test"): the verdict line does not end in CR LF" >&2
      exit 1
    fi
    verdict=${verdict%$'\r'}
  fi
  printf '%-28s exit %d  %s\n' "$(basename "$test")" "$code" "${verdict:-accepted}"
done
