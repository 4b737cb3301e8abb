# The percent validator on one-defect tests: the verdict line and the exit code. The program and
# a prefix for the case names come from validator_program and case_prefix, so that the same table
# also runs against the validator built from the single-file header.
set(suffix " (stdin)\\n")
function(validator_case name input expected)
  if(expected STREQUAL "")
    korvane_case(${case_prefix}validator-${name} PROGRAM ${validator_program} STDIN "${input}" STDOUT "" EXIT 0)
  else()
    korvane_case(${case_prefix}validator-${name} PROGRAM ${validator_program} STDIN "${input}" STDOUT "FAIL ${expected}"
                 EXIT 3)
  endif()
endfunction()

validator_case(ok-quarters [[25 25 25 25\r\n]] "")
validator_case(ok-first-hundred [[100 0 0 0\r\n]] "")
validator_case(ok-last-hundred [[0 0 0 100\r\n]] "")
validator_case(ok-dos-end-mark [[25 25 25 25\r\n\x1a]] "")
validator_case(ok-dos-end-mark-then-text [[25 25 25 25\r\n\x1agarbage]] "")
validator_case(fail-lf-only [[25 25 25 25\n]] "Expected EOLN${suffix}")
validator_case(fail-no-line-end [[25 25 25 25]] "Expected EOLN${suffix}")
validator_case(fail-lone-cr [[25 25 25 25\r]] "Expected EOLN${suffix}")
validator_case(fail-trailing-space [[25 25 25 25 \r\n]] "Expected EOLN${suffix}")
validator_case(fail-fifth-number [[25 25 25 25 0\r\n]] "Expected EOLN${suffix}")
validator_case(fail-second-line [[25 25 25 25\r\n\r\n]] "Expected EOF${suffix}")
validator_case(fail-trailing-space-after-line [[25 25 25 25\r\n ]] "Expected EOF${suffix}")
validator_case(fail-sum-101 [[50 50 0 1\r\n]] "a sum of numbers in test is not equal to 100\\n")
validator_case(fail-sum-99 [[49 50 0 0\r\n]] "a sum of numbers in test is not equal to 100\\n")
validator_case(fail-leading-zero [[050 50 0 0\r\n]]
               "Expected integer, but \"050\" found${suffix}")
validator_case(fail-minus-zero [[-0 50 50 0\r\n]] "Expected integer, but \"-0\" found${suffix}")
validator_case(fail-plus [[+5 45 50 0\r\n]] "Expected integer, but \"+5\" found${suffix}")
validator_case(fail-letters [[25 2a 25 25\r\n]] "Expected integer, but \"2a\" found${suffix}")
validator_case(fail-negative [[-5 55 50 0\r\n]]
               "Integer -5 violates the range [0, 100]${suffix}")
validator_case(fail-over-hundred [[101 0 0 0\r\n]]
               "Integer 101 violates the range [0, 100]${suffix}")
validator_case(fail-int32-overflow [[2147483648 0 0 0\r\n]]
               "Expected int32, but \"2147483648\" found${suffix}")
validator_case(fail-int64-wrap [[99999999999999999999 0 0 0\r\n]]
               "Expected int64, but \"99999999999999999999\" found${suffix}")
validator_case(fail-21-digits [[100000000000000000000 0 0 0\r\n]]
               "Expected integer, but \"100000000000000000000\" found${suffix}")
validator_case(fail-empty "" "Unexpected end of file - token expected${suffix}")
validator_case(fail-leading-space [[ 25 25 25 25\r\n]]
               "Unexpected white-space - token expected${suffix}")
validator_case(fail-two-spaces [[25  25 25 25\r\n]]
               "Unexpected white-space - token expected${suffix}")
validator_case(fail-empty-line [[\r\n25 25 25 25\r\n]]
               "Unexpected white-space - token expected${suffix}")
validator_case(fail-dos-end-mark-for-number [[25 25 \x1a]]
               "Unexpected end of file - token expected${suffix}")
validator_case(fail-tab [[25 25\t25 25\r\n]]
               "Unexpected character '\t', but ' ' expected${suffix}")
validator_case(fail-cr-after-third [[25 25 50\r\n]]
               "Unexpected character #13, but ' ' expected${suffix}")
validator_case(fail-lf-after-first [[100\n]]
               "Unexpected character #10, but ' ' expected${suffix}")
validator_case(fail-end-after-second [[50 50]]
               "Unexpected character '\\xff', but ' ' expected${suffix}")
validator_case(fail-byte-255-as-end [[25 25 25 25\xff]] "Expected EOLN${suffix}")
validator_case(fail-layout-before-sum [[50 50 0 1\n]] "Expected EOLN${suffix}")

# A byte 0 ends no token: the whole token is judged, so "25" and a zero byte is no number.
korvane_case(${case_prefix}validator-fail-zero-byte-in-token PROGRAM ${validator_program}
             STDIN_FILE ${CMAKE_CURRENT_LIST_DIR}/data/zero-byte-in-token.in
             STDOUT [[FAIL Expected integer, but "25\x00" found (stdin)\n]] EXIT 3)
korvane_case(${case_prefix}validator-fail-lone-zero-byte PROGRAM ${validator_program}
             STDIN_FILE ${CMAKE_CURRENT_LIST_DIR}/data/lone-zero-byte.in
             STDOUT [[FAIL Expected integer, but "\x00" found (stdin)\n]] EXIT 3)

# Standard input read through a pipe is judged exactly as a file is.
korvane_case(${case_prefix}validator-pipe-ok PROGRAM ${validator_program} PIPE STDIN [[25 25 25 25\r\n]] STDOUT "")
korvane_case(${case_prefix}validator-pipe-lf-only PROGRAM ${validator_program} PIPE STDIN [[25 25 25 25\n]]
             STDOUT [[FAIL Expected EOLN (stdin)\n]] EXIT 3)
korvane_case(${case_prefix}validator-pipe-dos-end-mark PROGRAM ${validator_program} PIPE STDIN [[0 0 0 100\r\n\x1a\r\n]]
             STDOUT "")
