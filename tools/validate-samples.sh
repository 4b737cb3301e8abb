#!/usr/bin/env bash
# Builds the percent validator and runs it on every sample test, printing each verdict.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake --preset host -S "$root" >/dev/null
cmake --build --preset host --target validator >/dev/null
validator="$root/build/host/validator/validator"
for test in "$root"/samples/*.in; do
  set +e
  verdict=$("$validator" < "$test")
  code=$?
  set -e
  printf '%-28s exit %d  %s\n' "$(basename "$test")" "$code" "${verdict:-accepted}"
done
