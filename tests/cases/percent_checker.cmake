# The percent checker on real files: every verdict, with and without a report file. The program
# and a prefix for the case names come from checker_program and case_prefix.
function(checker_case name output expected code)
  korvane_case(${case_prefix}package-checker-${name} PROGRAM ${checker_program} ARGS in.txt out.txt ans.txt ${ARGN}
               FILES in.txt [[25 25 25 25\r\n]] out.txt "${output}" ans.txt [[4\n]]
               STDOUT "${expected}" EXIT ${code})
endfunction()
checker_case(accepted [[4\n]] "ok the answer is 4\\n" 0)
checker_case(accepted-blanks-around [[ \t4\r\n\r\n]] "ok the answer is 4\\n" 0)
checker_case(wrong [[100\n]] "wrong answer expected 4, found 100\\n" 1)
checker_case(not-a-number [[four\n]]
             [[wrong output format Expected integer, but "four" found\n]] 2)
checker_case(empty-output "" "wrong output format Unexpected end of file - int32 expected\\n" 2)
checker_case(extra-output [[4 4\n]] "wrong output format Extra information in the output file\\n" 2)
korvane_case(${case_prefix}package-checker-xml-report PROGRAM ${checker_program} ARGS in.txt out.txt ans.txt report.xml -appes
             FILES in.txt [[25 25 25 25\r\n]] out.txt [[5\n]] ans.txt [[4\n]]
             STDOUT [[\nSee file to check exit message\n]] EXIT 1
             EXPECT_FILES report.xml
             [[<?xml version="1.0" encoding="windows-1251"?><result outcome = "wrong-answer">expected 4, found 5</result>\n]])
korvane_case(${case_prefix}package-checker-missing-output PROGRAM ${checker_program} ARGS in.txt out.txt ans.txt report.txt
             FILES in.txt [[25 25 25 25\r\n]] ans.txt [[4\n]]
             STDOUT [[\nSee file to check exit message\n]] EXIT 2
             EXPECT_FILES report.txt [[File not found: "out.txt"]])
