# The percent solution: "percent.in" to "percent.out".
function(solution_case name input answer)
  korvane_case(solution-${name} PROGRAM solution FILES percent.in "${input}" STDOUT ""
               EXPECT_FILES percent.out "${answer}\\n")
endfunction()

solution_case(first-hundred "100 0 0 0" 1)
solution_case(last-hundred "0 0 0 100" 1)
solution_case(halves "50 50 0 0" 2)
solution_case(quarters "25 25 25 25" 4)
solution_case(three-quarters "75 25 0 0" 4)
solution_case(fifths "40 40 20 0" 5)
solution_case(tenths "20 30 10 40" 10)
solution_case(twentieths "5 15 30 50" 20)
solution_case(ones "1 2 3 94" 100)
solution_case(thirds "33 33 33 1" 100)
solution_case(mixed "12 13 25 50" 100)
solution_case(over-lines [[25\n25\r\n 25\t\t25\n]] 4)

set(condition "Assertion.*a >= 0 && b >= 0 && c >= 0 && d >= 0 && a \\+ b \\+ c \\+ d == 100")
function(solution_rejects name input regex)
  korvane_case(solution-rejects-${name} PROGRAM solution FILES percent.in "${input}" STDOUT ""
               EXIT abnormal STDERR_REGEX "${regex}" EXPECT_FILES percent.out "")
endfunction()
solution_rejects(sum-80 "20 20 20 20" "${condition}")
solution_rejects(negative "-1 1 50 50" "${condition}")
# Four values whose 32-bit sum wraps to 100 are still a wrong sum.
solution_rejects(wrapping-sum "2147483647 2147483647 2 100" "${condition}")
solution_rejects(three-numbers "50 50 0" "percent.in must hold four integers")
solution_rejects(not-numbers "a b c d" "percent.in must hold four integers")
korvane_case(solution-rejects-missing-input PROGRAM solution STDOUT "" EXIT abnormal
             STDERR_REGEX "percent.in must hold four integers" EXPECT_FILES percent.out "")
