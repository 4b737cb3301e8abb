# Checker registration and the help screen. The example checker compares one integer, run with
# real files for every form of its command line; checker_probe registers through
# registerChecker(count, ...) and shows what registration recorded and bound.
set(see_file [[\nSee file to check exit message\n]])
set(usage "FAIL Program must be run with the following arguments: <input-file> <output-file> <answer-file> [<report-file> [<-appes>]]")
set(usage_hint "${usage}\\nUse \"--help\" to get help information\\n")
set(usage "${usage}\\n")
set(xml "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = ")
set(golden ${CMAKE_CURRENT_LIST_DIR}/../golden)

if(TARGET example_checker)
  # Rows: name, arguments (a list), the contestant output, standard output, exit code, then
  # further korvane_case options. The files input.txt and answer.txt hold a test and its answer.
  function(checker name arguments output expected code)
    korvane_case(checker-${name} PROGRAM example_checker ARGS ${arguments}
                 FILES input.txt [[5\n]] answer.txt [[42\n]] output.txt "${output}"
                 STDOUT "${expected}" EXIT ${code} ${ARGN})
  endfunction()
  set(files "input.txt;output.txt;answer.txt")

  # --- Three files: the verdict on the console ---
  checker(accepted "${files}" [[42\n]] [[ok the answer is 42\n]] 0)
  checker(accepted-blanks-around "${files}" [[ \r\n 42 \t\r\n\r\n]] [[ok the answer is 42\n]] 0)
  checker(wrong-answer "${files}" [[41\n]] [[wrong answer expected 42, found 41\n]] 1)
  checker(presentation-error "${files}" [[4x\n]]
          [[wrong output format Expected integer, but "4x" found\n]] 2)
  checker(empty-output "${files}" "" [[wrong output format Unexpected end of file - int64 expected\n]] 2)
  checker(extra-output "${files}" [[42 43\n]]
          [[wrong output format Extra information in the output file\n]] 2)
  checker(missing-output "input.txt;none.txt;answer.txt" "" [[wrong output format File not found: "none.txt"\n]] 2)
  checker(missing-answer "input.txt;output.txt;none.txt" [[42\n]]
          [[FAIL Unexpected end of file - int64 expected (none.txt)\n]] 3)

  # --- A report file, plain and XML (both spellings of the switch) ---
  checker(report-plain-accepted "${files};report.txt" [[42\n]] "${see_file}" 0
          EXPECT_FILES report.txt "the answer is 42")
  checker(report-plain-wrong-answer "${files};report.txt" [[41\n]] "${see_file}" 1
          EXPECT_FILES report.txt "expected 42, found 41")
  checker(report-xml-wrong-answer "${files};report.txt;-appes" [[41\n]] "${see_file}" 1
          EXPECT_FILES report.txt "${xml}\"wrong-answer\">expected 42, found 41</result>\\n")
  checker(report-xml-upper-switch "${files};report.txt;-APPES" [[42\n]] "${see_file}" 0
          EXPECT_FILES report.txt "${xml}\"accepted\">the answer is 42</result>\\n")
  checker(report-xml-extra "${files};report.txt;-appes" [[42 x]] "${see_file}" 2
          EXPECT_FILES report.txt
          "${xml}\"presentation-error\">Extra information in the output file</result>\\n")
  # The report file is recorded before the files open, so these verdicts reach it too.
  checker(report-plain-missing-output "input.txt;none.txt;answer.txt;report.txt" "" "${see_file}" 2
          EXPECT_FILES report.txt [[File not found: "none.txt"]])
  checker(report-xml-missing-output "input.txt;none.txt;answer.txt;report.txt;-appes" ""
          "${see_file}" 2 EXPECT_FILES report.txt
          "${xml}\"presentation-error\">File not found: &quot\\x3bnone.txt&quot\\x3b</result>\\n")
  checker(report-xml-missing-answer "input.txt;output.txt;none.txt;report.txt;-appes" [[42\n]]
          "${see_file}" 3 EXPECT_FILES report.txt
          "${xml}\"fail\">Unexpected end of file - int64 expected (none.txt)</result>\\n")
  # An empty report name means no report file, with the switch as well. (A list cannot carry
  # an empty argument through a function, so these call korvane_case directly.)
  foreach(switch "" -appes)
    korvane_case(checker-report-empty-name${switch} PROGRAM example_checker
                 ARGS input.txt output.txt answer.txt "" ${switch}
                 FILES input.txt [[5\n]] answer.txt [[42\n]] output.txt [[41\n]]
                 STDOUT [[wrong answer expected 42, found 41\n]] EXIT 1)
  endforeach()

  # --- Help: "--help" exactly, as the first argument, whatever follows ---
  checker(help "--help" "" "" 0 STDOUT_FILE ${golden}/help_screen_example.txt)
  checker(help-before-files "--help;${files};report.txt;-appes" "" "" 0
          STDOUT_FILE ${golden}/help_screen_example.txt EXPECT_FILES report.txt <absent>)
  foreach(argument --HELP -help --help= --help-)
    checker(no-help-${argument} "${argument}" "" "${usage_hint}" 3)
  endforeach()
  checker(no-help-second "input.txt;--help" "" "${usage_hint}" 3)

  find_program(KORVANE_SCRIPT script)
  if(NOT CMAKE_CROSSCOMPILING AND KORVANE_SCRIPT)
    add_test(NAME checker-help-terminal-colours
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:example_checker>
                     -DSCRIPT=${KORVANE_SCRIPT} -DGOLDEN=${golden}/help_screen_example.txt
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/work/checker-help-terminal-colours
                     -P ${CMAKE_CURRENT_LIST_DIR}/checker_help_terminal.cmake)
  endif()

  # --- Usage failures: a wrong count with the hint, a wrong switch without it ---
  checker(no-arguments "" "" "${usage_hint}" 3)
  checker(one-argument "input.txt" "" "${usage_hint}" 3)
  checker(two-arguments "input.txt;output.txt" "" "${usage_hint}" 3)
  checker(six-arguments "${files};report.txt;-appes;more" [[42\n]] "${usage_hint}" 3
          EXPECT_FILES report.txt <absent>)
  foreach(switch -Appes --appes -appes= appes -xml)
    checker(bad-switch${switch} "${files};report.txt;${switch}" [[42\n]] "${usage}" 3
            EXPECT_FILES report.txt <absent>)
  endforeach()
endif()

# registerChecker(count, ...). Rows: name, count and strings (a list), standard output, exit
# code, then further options. The files in, out and ans exist.
function(register name arguments expected code)
  korvane_case(checker-register-${name} PROGRAM checker_probe ARGS ${arguments}
               FILES in "1" out "2" ans "3" STDOUT "${expected}" EXIT ${code} ${ARGN})
endfunction()
set(bound "input=in,0,1,0,1\\noutput=out,1,1,0,1\\nanswer=ans,2,1,0,1\\n")
register(three "variadic;3;in;out;ans" "report= appes=0\\n${bound}" 0)
register(four "variadic;4;in;out;ans;rep" "report=rep appes=0\\n${bound}" 0)
register(five "variadic;5;in;out;ans;rep;-APPES" "report=rep appes=1\\n${bound}" 0)
korvane_case(checker-register-five-empty-report PROGRAM checker_probe
             ARGS variadic 5 in out ans "" -appes FILES in "1" out "2" ans "3"
             STDOUT "report= appes=1\\n${bound}")
korvane_case(checker-register-command-empty-report PROGRAM checker_probe
             ARGS command in out ans "" FILES in "1" out "2" ans "3"
             STDOUT "report= appes=0\\n${bound}")
register(bad-switch "variadic;5;in;out;ans;rep;-Appes" "${usage}" 3)
foreach(count 0 1 2 6)
  register(count-${count} "variadic;${count};in;out;ans;rep;-appes;x" "${usage}" 3)
endforeach()
register(help "variadic;3;--help;x;y" "" 0 STDOUT_FILE ${golden}/help_screen_untitled.txt)
register(missing-output-reaches-report "variadic;5;in;none;ans;rep;-appes" "${see_file}" 2
         EXPECT_FILES rep "${xml}\"presentation-error\">File not found: &quot\\x3bnone&quot\\x3b</result>\\n")
# registerCheckerCmd with a null program name.
register(command-null-name "command;in;out;ans;rep" "report=rep appes=0\\n${bound}" 0)
register(command-help "command;--help" "" 0 STDOUT_FILE ${golden}/help_screen_untitled.txt)
register(command-no-files "command" "${usage_hint}" 3)
