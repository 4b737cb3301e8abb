# The guess interactor alone, its dialogue fed from a file: what it writes to the solution (its
# standard output), its verdict line (standard error), its output file and its report file. Then
# the guess validator. Both run on every platform. The including file sets case_prefix,
# guess_interactor_program and guess_validator_program.
set(guess_test test.in [[10 7\n]])
set(guess_args test.in dialogue.txt)

# One case of the interactor: the name after "guess-interactor-", then korvane_case's options.
function(guess_interactor name)
  korvane_case(${case_prefix}guess-interactor-${name} PROGRAM ${guess_interactor_program} ${ARGN})
endfunction()

# Rows: name, the solution's side of the dialogue, what the interactor writes, exit code, the
# verdict line (a regular expression) and further korvane_case options.
function(guess_dialogue name replies written code verdict)
  guess_interactor(${name} ARGS ${guess_args} FILES ${guess_test} STDIN "${replies}"
                   STDOUT "${written}" EXIT ${code} STDERR_REGEX "${verdict}" ${ARGN})
endfunction()

guess_dialogue(answered [[? 5\n? 8\n? 6\n! 7\n]] [[10\n>\n<\n>\n]] 0
               "^ok 7 answered after 4 of 5 lines"
               EXPECT_FILES dialogue.txt [[? 5 >\n? 8 <\n? 6 >\n! 7\n]])
# The same dialogue arriving through a pipe, read as it comes.
guess_dialogue(answered-through-pipe [[? 5\n? 8\n? 6\n! 7\n]] [[10\n>\n<\n>\n]] 0
               "^ok 7 answered after 4 of 5 lines" PIPE)
guess_dialogue(found [[? 5\n? 8\n? 6\n? 7\n]] [[10\n>\n<\n>\n=\n]] 0
               "^ok 7 found after 4 of 5 lines"
               EXPECT_FILES dialogue.txt [[? 5 >\n? 8 <\n? 6 >\n? 7 =\n]])
guess_dialogue(lenient-blanks [[  ?   5 \r\n!\t7\r\n \n]] [[10\n>\n]] 0
               "^ok 7 answered after 2 of 5 lines")
guess_dialogue(last-allowed-line [[? 1\n? 2\n? 3\n? 4\n! 7\n]] [[10\n>\n>\n>\n>\n]] 0
               "^ok 7 answered after 5 of 5 lines")
guess_dialogue(one-line-too-many [[? 1\n? 2\n? 3\n? 4\n? 5\n? 6\n]] [[10\n>\n>\n>\n>\n>\n]] 1
               "^wrong answer line 6 is one more than the 5 allowed")
guess_dialogue(wrong-final-answer [[? 5\n! 6\n]] [[10\n>\n]] 1
               "^wrong answer answered 6, the secret is 7"
               EXPECT_FILES dialogue.txt [[? 5 >\n! 6\n]])
guess_dialogue(no-space-after-mark [[?5\n]] [[10\n]] 2
               "^wrong output format line 1: expected \"\\?\" or \"!\", found \"\\?5\"")
guess_dialogue(query-out-of-range [[? 11\n]] [[10\n]] 2
               "^wrong output format Integer parameter .name=y. equals to 11, violates the range")
guess_dialogue(query-not-a-number [[? five\n]] [[10\n]] 2
               "^wrong output format Expected integer, but \"five\" found")
guess_dialogue(silent [[]] [[10\n]] 2
               "^wrong output format Unexpected end of file - token expected")
guess_dialogue(ends-mid-query [[? 5\n?]] [[10\n>\n]] 2
               "^wrong output format Unexpected end of file - int32 expected")
guess_dialogue(writes-after-equals [[? 7\n! 7\n]] [[10\n=\n]] 2
               "^wrong output format Extra information in the output file")
guess_dialogue(writes-after-answer [[! 7\n? 1\n]] [[10\n]] 2
               "^wrong output format Extra information in the output file")

# n = 1 allows one line; the largest n 31.
guess_interactor(single-candidate ARGS ${guess_args}
                 FILES test.in [[1 1\n]] STDIN [[! 1\n]] STDOUT [[1\n]]
                 STDERR_REGEX "^ok 1 answered after 1 of 1 lines")
guess_interactor(single-candidate-two-lines ARGS ${guess_args} FILES test.in [[1 1\n]]
                 STDIN [[? 1\n]] STDOUT [[1\n=\n]]
                 STDERR_REGEX "^ok 1 found after 1 of 1 lines")
guess_interactor(largest-limit ARGS ${guess_args}
                 FILES test.in [[1000000000 1\n]] STDIN [[! 2\n]] STDOUT [[1000000000\n]] EXIT 1
                 STDERR_REGEX "^wrong answer answered 2, the secret is 1")

# Report files: the verdict goes there and the console shows only the notice, on standard error;
# nothing of it reaches the solution.
set(xml "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = ")
guess_interactor(report-xml ARGS test.in dialogue.txt report.xml -appes FILES ${guess_test}
                 STDIN [[? 5\n! 6\n]] STDOUT [[10\n>\n]] EXIT 1
                 STDERR_REGEX "^.?.?See file to check exit message"
                 EXPECT_FILES report.xml
                 "${xml}\"wrong-answer\">answered 6, the secret is 7</result>\\n")
guess_interactor(report-plain ARGS test.in dialogue.txt report.txt FILES ${guess_test}
                 STDIN [[?5\n]] STDOUT [[10\n]] EXIT 2
                 EXPECT_FILES report.txt [[line 1: expected "?" or "!", found "?5"]])

# The command line.
set(usage "^FAIL Program must be run with the following arguments: ")
string(APPEND usage "<input-file> <output-file> .<report-file> .<-appes>..")
foreach(arguments "" "test.in" "test.in;a;b;-appes;c")
  string(REPLACE ";" "-" suffix "args${arguments}")
  guess_interactor(usage-${suffix} ARGS ${arguments}
                   FILES ${guess_test} STDOUT "" EXIT 3
                   STDERR_REGEX "${usage}.?.Use \"--help\" to get help information")
endforeach()
guess_interactor(usage-bad-switch ARGS test.in dialogue.txt report.xml -xml FILES ${guess_test}
                 STDOUT "" EXIT 3
                 STDERR_REGEX "${usage}[^U]*$" EXPECT_FILES report.xml <absent>)
guess_interactor(help ARGS --help test.in
                 STDOUT_FILE ${CMAKE_CURRENT_LIST_DIR}/../golden/help_screen_interactor.txt)
guess_interactor(unwritable-output ARGS test.in no-such-folder/dialogue.txt FILES ${guess_test}
                 STDOUT "" EXIT 3
                 STDERR_REGEX "^FAIL Can not write to Output file \"no-such-folder/dialogue.txt\"")
guess_interactor(missing-test ARGS none.in dialogue.txt
                 STDOUT "" EXIT 3
                 STDERR_REGEX "^FAIL Unexpected end of file - int32 expected \\(none.in\\)")

# The validator: strict, CR LF.
function(guess_validator name input code expected)
  korvane_case(${case_prefix}guess-validator-${name} PROGRAM ${guess_validator_program}
               STDIN "${input}" STDOUT "${expected}" EXIT ${code})
endfunction()
guess_validator(valid [[10 7\r\n]] 0 "")
guess_validator(largest [[1000000000 1000000000\r\n]] 0 "")
guess_validator(secret-above-n [[10 11\r\n]] 3
  [[FAIL Integer parameter [name=x] equals to 11, violates the range [1, 10] (stdin)\n]])
guess_validator(n-zero [[0 1\r\n]] 3
  [[FAIL Integer parameter [name=n] equals to 0, violates the range [1, 1000000000] (stdin)\n]])
guess_validator(lf-only [[10 7\n]] 3 [[FAIL Expected EOLN (stdin)\n]])
guess_validator(two-spaces [[10  7\r\n]] 3
  [[FAIL Unexpected white-space - token expected (stdin)\n]])
