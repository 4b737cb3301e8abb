#!/usr/bin/env bash
# Both readers of the XML report file, the shell's (adapters/lib/korvane-judge.sh) and the C++
# one (adapters/lib/korvane_judge.h, through report_reading), against one table of reports:
# tests/golden/report-readings.txt.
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
done <"$root/tests/golden/report-readings.txt"
((rows >= 30)) || expect table rows "at least 30" "$rows"
finish
