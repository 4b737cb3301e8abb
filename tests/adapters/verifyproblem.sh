#!/usr/bin/env bash
# The ICPC / Kattis export checked by the reference verifier, problemtools' verifyproblem, in each
# format version it knows (legacy, 2023-07-draft; it has no 2025-09): 0 errors, and no warning
# but those listed below with their reasons. Then the proof that korvane's programs are the ones
# that judged: a package whose checker turns every verdict around, and one whose validator wants
# another sum, must each fail verification. Where pandoc and LuaLaTeX are installed, the Markdown
# statement must render too.
#
#   verifyproblem.sh <source-dir> <build-dir>
#
# problemtools and its Python are found by tests/support/problemtools.sh; without them the test
# is skipped (exit 77).
export LC_ALL=C
root=$1
build=$2
source "$(dirname "$0")/../support/checks.sh"

# The warnings kept, a line each: "<format>|<warning text>|<why it is acceptable>".
kept=(
  "2023-07-draft|Support for version 2023-07-draft is very incomplete. Verification may not work as expected.|problemtools says so of every package of that version"
)

source "$root/tests/support/problemtools.sh"
kit=$problemtools_kit

verify() {  # verify <package> <log>: verifyproblem's exit status at the end of the log
  "$kit/verifyproblem" "$1" -p config data validators submissions >"$2" 2>&1
  echo "exit status $?" >>"$2"
}
summary() { grep '^percent tested: ' "$1"; }
# variant <format> <name> <file in the package> <sed expression>: a copy of the package, changed.
variant() {
  mkdir -p "$work/$1-$2" && cp -r "$work/$1/percent" "$work/$1-$2/"
  sed -i "$4" "$work/$1-$2/percent/$3"
  cmp -s "$work/$1/percent/$3" "$work/$1-$2/percent/$3" && fail "$1: cannot change $3 for $2"
}

# Every package and its variants at once: each verification compiles and runs for a while.
formats=(legacy 2023-07-draft)
for format in "${formats[@]}"; do
  if ! bash "$root/tools/export-icpc.sh" --format "$format" --build-dir "$build" \
    "$work/$format/percent" >"$work/export.log" 2>&1; then
    cat "$work/export.log"
    echo "the $format export failed"
    exit 1
  fi
  checker=output_validator/percent/main.cpp
  [[ $format == legacy ]] && checker=output_validators/percent/main.cpp
  # A checker that turns its verdicts around, and a validator that wants a sum of 99.
  variant "$format" turned "$checker" 's/if (found != expected)/if (found == expected)/'
  variant "$format" sum-99 input_validators/percent/main.cpp 's/if (sum != 100)/if (sum != 99)/'
  for package in "$format" "$format-turned" "$format-sum-99"; do
    verify "$work/$package/percent" "$work/$package.log" &
  done
done
wait

for format in "${formats[@]}"; do
  log=$work/$format.log
  echo "$format: $(summary "$log")"
  grep -qx 'exit status 0' "$log" || fail "$format: verifyproblem $(tail -n1 "$log")"
  [[ $(summary "$log") == 'percent tested: 0 errors, '* ]] || fail "$format: $(summary "$log")"
  grep '^ERROR' "$log" | sed "s/^/$format: /"
  while IFS= read -r warning; do
    reason=
    for row in "${kept[@]}"; do
      IFS='|' read -r kept_format kept_text kept_reason <<<"$row"
      [[ $kept_format == "$format" && $warning == "WARNING $kept_text" ]] && reason=$kept_reason
    done
    if [[ -n $reason ]]; then
      echo "  kept: $warning ($reason)"
    else
      fail "$format: unexpected $warning"
    fi
  done < <(grep '^WARNING' "$log")
  grep -q '^   AC submission percent.cpp (C++) OK: AC' "$log" ||
    fail "$format: the accepted submission was not judged accepted"

  # The turned checker rejects the accepted submission: verifyproblem saw the korvane checker's
  # verdicts, not its own default comparison.
  log=$work/$format-turned.log
  echo "  checker turned around: $(summary "$log")"
  grep -qx 'exit status 1' "$log" || fail "$format, checker turned around: $(tail -n1 "$log")"
  grep -q '^ERROR AC submission percent.cpp (C++) got WA' "$log" ||
    fail "$format: a turned checker does not reject the accepted submission"
  # The validator for another sum rejects every test, the samples first.
  log=$work/$format-sum-99.log
  echo "  validator for a sum of 99: $(summary "$log")"
  grep -qx 'exit status 1' "$log" || fail "$format, validator for a sum of 99: $(tail -n1 "$log")"
  grep -q '^ERROR Input format validator .* did not accept input .*sample/01.in, exit code: 43' \
    "$log" || fail "$format: a validator for a sum of 99 accepts the samples"
done

# The statement, where its toolchain is installed (pandoc and LuaLaTeX; problemtools' HTML of a
# LaTeX statement needs plasTeX, which Debian lacks, so only the Markdown one): PDF and HTML.
if command -v pandoc >/dev/null && command -v lualatex >/dev/null; then
  mkdir "$work/statement" && cp -r "$work/2023-07-draft/percent" "$work/statement/"
  PT_KIT_STATEMENT=1 "$kit/verifyproblem" "$work/statement/percent" \
    -p statement >"$work/statement.log" 2>&1 || fail "statement: $(tail -n 20 "$work/statement.log")"
  echo "2023-07-draft statement: $(summary "$work/statement.log")"
else
  echo "statement not rendered: no pandoc and LuaLaTeX here"
fi

finish
