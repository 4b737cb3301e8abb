# The package format's default output validation: the team output on standard input, the
# verdict in the exit code (42 accepted, 43 wrong answer, 1 judge error) and the message in
# fb/judgemessage.txt. Rows: name, the output, the answer, the expected judgemessage.txt, exit
# code, then the flags.
function(default_output name output answer message code)
  korvane_case(default-output-${name} PROGRAM default-output-validator ARGS in.txt ans.txt fb ${ARGN}
               FILES in.txt [[1\n]] ans.txt "${answer}" fb/.keep "" STDIN "${output}"
               EXIT ${code} EXPECT_FILES fb/judgemessage.txt "${message}")
endfunction()
set(l1 "output line 1, answer line 1")

# --- Tokens, white space free, ASCII case free unless case_sensitive ---
default_output(accepted [[1\n2  3\t\x0b\x0c\r]] [[1 2\n3\n]] [[accepted, 3 tokens\n]] 42)
default_output(empty-both "" "" [[accepted, 0 tokens\n]] 42)
default_output(case-free [[YES Ab]] [[yes aB]] [[accepted, 2 tokens\n]] 42)
default_output(case-sensitive [[YES]] [[yes]] "${l1}, token 1: expected \"yes\", found \"YES\"\\n" 43 case_sensitive)
default_output(differs [[1 3]] [[1 2]] "${l1}, token 2: expected \"2\", found \"3\"\\n" 43)
default_output(line-numbers [[1\n\n2\n4]] [[1\n2\n3]] "output line 4, answer line 3, token 3: expected \"3\", found \"4\"\\n" 43)
default_output(empty-output "" [[1]] "${l1}, token 1: expected \"1\", found the end of the output (the output is empty)\\n" 43)
default_output(blank-output [[ \n]] [[1]] "output line 2, answer line 1, token 1: expected \"1\", found the end of the output (the output holds only white space)\\n" 43)
default_output(shorter [[1]] [[1 2]] "${l1}, token 2: expected \"2\", found the end of the output\\n" 43)
default_output(trailing [[1 2]] [[1]] "${l1}, token 2: expected the end of the output, found \"2\"\\n" 43)
# Only a token's bytes before a zero byte are compared (the files hold a\0b, a\0c and ab\0).
set(zero_bytes ${CMAKE_CURRENT_LIST_DIR}/data/default_output_zero)
korvane_case(default-output-zero-byte PROGRAM default-output-validator
             ARGS in.txt ${zero_bytes}_answer.txt fb FILES in.txt [[1\n]] fb/.keep ""
             STDIN_FILE ${zero_bytes}_same.txt EXIT 42
             EXPECT_FILES fb/judgemessage.txt [[accepted, 1 token\n]])
korvane_case(default-output-zero-byte-prefix PROGRAM default-output-validator
             ARGS in.txt ${zero_bytes}_answer.txt fb FILES in.txt [[1\n]] fb/.keep ""
             STDIN_FILE ${zero_bytes}_other.txt EXIT 43
             EXPECT_FILES fb/judgemessage.txt "${l1}, token 1: expected \"a\\x00b\", found \"ab\\x00\"\\n")

# --- space_change_sensitive: the same white space, byte for byte ---
default_output(space-same [[1 2\n]] [[1 2\n]] [[accepted, 2 tokens\n]] 42 space_change_sensitive)
default_output(space-more [[1  2\n]] [[1 2\n]] "${l1}: expected no white space, found a space\\n" 43 space_change_sensitive)
default_output(space-other [[1\t2\n]] [[1 2\n]] "${l1}: expected a space, found a tab\\n" 43 space_change_sensitive)
default_output(space-crlf [[1\r\n]] [[1\n]] "${l1}: expected a line feed, found a carriage return\\n" 43 space_change_sensitive)
default_output(space-none [[1 2\n]] [[1  2\n]] "${l1}: expected a space, found the byte 0x32\\n" 43 space_change_sensitive)
default_output(space-missing-end [[1 2]] [[1 2\n]] "${l1}: expected a line feed, found the end of the output\\n" 43 space_change_sensitive)
default_output(space-extra-end [[1\n\n]] [[1\n]] "output line 2, answer line 2: expected the end of the output, found a line feed\\n" 43 space_change_sensitive)
default_output(space-free-without-flag [[1\n\n]] [[1\n]] [[accepted, 1 token\n]] 42)

# --- Reals: an answer real needs an output real within a tolerance ---
default_output(real-within [[1.0000005 2]] [[1 2.0]] [[accepted, 2 tokens\n]] 42 float_tolerance 1e-6)
default_output(real-beyond [[1.000002]] [[1]] "${l1}, token 1: expected 1, found 1.000002, absolute error 2e-06 (tolerance 1e-06), relative error 2e-06 (tolerance 1e-06)\\n" 43 float_tolerance 1e-6)
default_output(real-beyond-zero [[0.5]] [[0]] "${l1}, token 1: expected 0, found 0.5, absolute error 0.5 (tolerance 0.1), relative error undefined (tolerance none)\\n" 43 float_absolute_tolerance 0.1)
default_output(real-relative [[1000.5]] [[1000]] [[accepted, 1 token\n]] 42 float_relative_tolerance 0.001)
default_output(real-zero-tolerance [[1.0e0]] [[1]] [[accepted, 1 token\n]] 42 float_tolerance 0)
default_output(real-not-a-real [[abc]] [[1.5]] "${l1}, token 1: expected the real 1.5, found \"abc\"\\n" 43 float_tolerance 1e-6)
default_output(real-nan-output [[nan]] [[1.5]] "${l1}, token 1: expected the real 1.5, found \"nan\"\\n" 43 float_tolerance 1e-6)
default_output(real-without-flag [[1.0]] [[1]] "${l1}, token 1: expected \"1\", found \"1.0\"\\n" 43)
default_output(real-negative-tolerance [[1.0]] [[1]] "${l1}, token 1: expected \"1\", found \"1.0\"\\n" 43 float_tolerance -1)
# The C library's scan takes "1e", "0x1p" and "0x." for reals; an infinity is compared as a word.
default_output(real-exponent-alone [[1]] [[1e]] [[accepted, 1 token\n]] 42 float_tolerance 1e-6)
default_output(real-hexadecimal [[8 0]] [[0x1p3 0x.]] [[accepted, 2 tokens\n]] 42 float_tolerance 1e-6)
default_output(real-infinity-as-word [[INF]] [[inf]] [[accepted, 1 token\n]] 42 float_tolerance 1e-6)
default_output(real-overflow-as-word [[2e999]] [[1e999]] "${l1}, token 1: expected \"1e999\", found \"2e999\"\\n" 43 float_tolerance 1e-6)
default_output(tolerance-blanks [[1.0000005]] [[1]] [[accepted, 1 token\n]] 42 float_tolerance " 1e-6 ")
default_output(later-flag-wins [[1.5]] [[1]] "${l1}, token 1: expected 1, found 1.5, absolute error 0.5 (tolerance 0.4), relative error 0.5 (tolerance 0.1)\\n" 43 float_tolerance 1 float_relative_tolerance 0.1 float_absolute_tolerance 0.1 float_absolute_tolerance 0.4)

# --- Judge errors: exit code 1, the reason in judgemessage.txt once it is open ---
default_output(unknown-flag [[1]] [[1]] "judge error: unknown flag \"CASE_SENSITIVE\"\\nusage: default-output-validator <input> <answer> <feedback-dir> [case_sensitive] [space_change_sensitive] [float_absolute_tolerance <e>] [float_relative_tolerance <e>] [float_tolerance <e>] < output\\n" 1 CASE_SENSITIVE)
default_output(missing-value [[1]] [[1]] "judge error: float_tolerance needs a value\\nusage: default-output-validator <input> <answer> <feedback-dir> [case_sensitive] [space_change_sensitive] [float_absolute_tolerance <e>] [float_relative_tolerance <e>] [float_tolerance <e>] < output\\n" 1 float_tolerance)
default_output(bad-value [[1]] [[1]] "judge error: float_relative_tolerance: \"nan\" is no real\\nusage: default-output-validator <input> <answer> <feedback-dir> [case_sensitive] [space_change_sensitive] [float_absolute_tolerance <e>] [float_relative_tolerance <e>] [float_tolerance <e>] < output\\n" 1 float_relative_tolerance nan)
korvane_case(default-output-missing-answer PROGRAM default-output-validator ARGS in.txt none.txt fb
             FILES in.txt [[1\n]] fb/.keep "" STDIN [[1]] EXIT 1
             EXPECT_FILES fb/judgemessage.txt [[judge error: cannot open the answer "none.txt"\n]])
korvane_case(default-output-no-arguments PROGRAM default-output-validator ARGS in.txt ans.txt
             FILES in.txt [[1\n]] ans.txt [[1\n]] STDIN [[1]] EXIT 1 STDERR_REGEX "^usage: default-output-validator")
