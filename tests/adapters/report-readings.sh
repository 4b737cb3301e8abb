#!/usr/bin/env bash
# The readers of the XML report file against one table of reports,
# tests/golden/report-readings.txt: the shell's (adapters/lib/korvane-judge.sh), the C++ one
# (adapters/lib/korvane_judge.h, through report_reading), and the POSIX sh one of
# adapters/icpc-interactor.sh, which a package ships alone (around a stand-in interactor that
# leaves the row's file as its report and ends with the row's exit code).
#
#   report-readings.sh <source-dir> <report_reading>
source "$(dirname "$0")/common.sh" "$1"
report_reading=$2
source "$root/adapters/lib/korvane-judge.sh"
declaration='<?xml version="1.0" encoding="windows-1251"?>'

# The shell reader's verdict in the table's words.
shell_reading() {
  KORVANE_OUTCOME=broken KORVANE_POINTS='' KORVANE_MESSAGE=''
  korvane_read_report "$1" "$2"
  case $KORVANE_OUTCOME:$KORVANE_MESSAGE in
    broken:*" without a report file") echo missing ;;
    broken:*" with a garbled report file: "*) echo garbled ;;
    broken:*" contradicts the reported outcome "*) echo contradicted ;;
    broken:*) echo "unknown: $KORVANE_MESSAGE" ;;
    partially-correct:*) echo "partially-correct $KORVANE_POINTS: $KORVANE_MESSAGE" ;;
    *) echo "$KORVANE_OUTCOME: $KORVANE_MESSAGE" ;;
  esac
}

# The stand-in interactor: <input> <output> <report> -appes, its input naming the file to leave
# and the exit code.
stand_in=$work/stand-in
printf '#!/bin/sh\nread -r file code <"$1"\n[ "$file" = none ] || cp "$file" "$3"\nexit "$code"\n' \
  >"$stand_in"
chmod +x "$stand_in"

# The interactor adapter's verdict in the table's words; it tells no missing report from a
# garbled one.
interactor_reading() {
  printf '%s %s\n' "${1:-none}" "$2" >"$work/stand-in.in"
  rm -rf "$work/feedback" && mkdir "$work/feedback"
  sh "$root/adapters/icpc-interactor.sh" "$stand_in" "$work/stand-in.in" /dev/null \
    "$work/feedback" </dev/null >/dev/null 2>&1
  local line
  line=$(cat "$work/feedback/judgemessage.txt")
  case $line in
    "broken: "*" and no readable report") echo "missing or garbled" ;;
    "broken: "*", which contradicts its report "*) echo contradicted ;;
    "partially-correct ("*) sed 's/^partially-correct (\([0-9]*\) points)/partially-correct \1/' <<<"$line" ;;
    *) echo "$line" ;;
  esac
}

rows=0
while IFS='|' read -r code file reading; do
  [[ -z $code || $code == '#'* ]] && continue
  rows=$((rows + 1))
  report=$work/report-$rows.xml
  if [[ $file != none ]]; then
    [[ $file == D* ]] && file=$declaration${file#D}
    printf '%b' "$file" >"$report"
  fi
  expect "row $rows" "the shell's reading" "$reading" "$(shell_reading "$report" "$code")"
  expect "row $rows" "the C++ reading" "$reading" "$("$report_reading" "$report" "$code")"
  sh_reading=$reading
  [[ $reading == missing || $reading == garbled ]] && sh_reading="missing or garbled"
  [[ -f $report ]] || report=
  expect "row $rows" "the interactor adapter's reading" "$sh_reading" \
    "$(interactor_reading "$report" "$code")"
done <"$root/tests/golden/report-readings.txt"
((rows >= 30)) || expect table rows "at least 30" "$rows"
finish
