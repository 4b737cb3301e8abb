# The ready-made checkers on real files. Rows: name, checker (its program name), the contestant
# output, the jury answer, standard output, exit code.
function(ready name checker output answer expected code)
  korvane_case(ready-${checker}-${name} PROGRAM korvane-checker-${checker}
               ARGS in.txt out.txt ans.txt FILES in.txt [[1\n]] out.txt "${output}" ans.txt "${answer}"
               STDOUT "${expected}" EXIT ${code})
endfunction()
set(long_a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")

# --- tokens: exactly, blanks between them free ---
ready(blanks-free tokens [[ a\tb\r\n\r\nc ]] [[a b c\n]] [[ok 3 tokens\n]] 0)
ready(one-token tokens [[x]] [[x\n]] [[ok 1 token\n]] 0)
ready(both-empty tokens "" "" [[ok 0 tokens\n]] 0)
ready(differs tokens [[a abd c]] [[a abc c]] [[wrong answer token 2: expected "abc", found "abd"\n]] 1)
ready(case-differs tokens [[a B]] [[a b]] [[wrong answer token 2: expected "b", found "B"\n]] 1)
ready(prefix-token tokens [[ab]] [[abc]] [[wrong answer token 1: expected "abc", found "ab"\n]] 1)
ready(empty-output tokens "" [[a\n]] [[wrong answer token 1: expected "a", found the end of the output\n]] 1)
ready(blank-output tokens [[ \r\n\t]] [[a\n]] [[wrong answer token 1: expected "a", found the end of the output\n]] 1)
ready(shorter tokens [[a b]] [[a b c]] [[wrong answer token 3: expected "c", found the end of the output\n]] 1)
ready(longer tokens [[a b c d]] [[a b c]] [[wrong answer token 4: expected the end of the output, found "d"\n]] 1)
ready(output-only tokens [[a]] "" [[wrong answer token 1: expected the end of the output, found "a"\n]] 1)
ready(long-token-shortened tokens "${long_a}b" "${long_a}c"
      "wrong answer token 1: expected \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...aaaaaaaaaaaaaaaaaaaaaaaaaaaaaac\", found \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab\"\\n" 1)
ready(high-bytes tokens [[\xc3\xa9 \xff]] [[\xc3\xa9]] [[ok 1 token\n]] 0)
korvane_case(ready-tokens-missing-output PROGRAM korvane-checker-tokens ARGS in.txt none.txt ans.txt
             FILES in.txt [[1\n]] ans.txt [[a\n]]
             STDOUT [[wrong output format File not found: "none.txt"\n]] EXIT 2)
korvane_case(ready-tokens-missing-answer PROGRAM korvane-checker-tokens ARGS in.txt out.txt none.txt
             FILES in.txt [[1\n]] out.txt [[a\n]]
             STDOUT [[FAIL File not found: "none.txt" (none.txt)\n]] EXIT 3)
korvane_case(ready-tokens-report-plain PROGRAM korvane-checker-tokens ARGS in.txt out.txt ans.txt report.txt
             FILES in.txt [[1\n]] out.txt [[a c]] ans.txt [[a b]]
             STDOUT [[\nSee file to check exit message\n]] EXIT 1
             EXPECT_FILES report.txt [[token 2: expected "b", found "c"]])
korvane_case(ready-tokens-report-xml PROGRAM korvane-checker-tokens ARGS in.txt out.txt ans.txt report.xml -appes
             FILES in.txt [[1\n]] out.txt [[a c]] ans.txt [[a b]]
             STDOUT [[\nSee file to check exit message\n]] EXIT 1
             EXPECT_FILES report.xml
             [[<?xml version="1.0" encoding="windows-1251"?><result outcome = "wrong-answer">token 2: expected &quot;b&quot;, found &quot;c&quot;</result>\n]])
korvane_case(ready-tokens-report-xml-accepted PROGRAM korvane-checker-tokens ARGS in.txt out.txt ans.txt report.xml -appes
             FILES in.txt [[1\n]] out.txt [[a b]] ans.txt [[a b]]
             STDOUT [[\nSee file to check exit message\n]] EXIT 0
             EXPECT_FILES report.xml
             [[<?xml version="1.0" encoding="windows-1251"?><result outcome = "accepted">2 tokens</result>\n]])

# --- tokens-nocase: ASCII letters in any case ---
ready(case-free tokens-nocase [[yES Abc]] [[Yes aBC]] [[ok 2 tokens\n]] 0)
ready(differs tokens-nocase [[Abd]] [[abc]] [[wrong answer token 1: expected "abc", found "Abd"\n]] 1)
ready(non-ascii-case tokens-nocase [[\xc3\x89]] [[\xc3\xa9]] "wrong answer token 1: expected \"\\xc3\\xa9\", found \"\\xc3\\x89\"\\n" 1)
ready(punctuation tokens-nocase "@" "`" [[wrong answer token 1: expected "`", found "@"\n]] 1)
ready(shorter tokens-nocase [[A]] [[a b]] [[wrong answer token 2: expected "b", found the end of the output\n]] 1)
ready(longer tokens-nocase [[A b]] [[a]] [[wrong answer token 2: expected the end of the output, found "b"\n]] 1)

# --- yes-no: one word each, any case ---
ready(accepted yes-no [[YES\nno\nYeS\n]] [[yes\nNo\nyes\n]] [[ok 3 words\n]] 0)
ready(differs yes-no [[yes\nyes\n]] [[yes\nNO\n]] [[wrong answer word 2: expected "NO", found "yes"\n]] 1)
ready(not-a-word yes-no [[yes\nmaybe\n]] [[yes\nno\n]] [[wrong output format word 2: expected "yes" or "no", found "maybe"\n]] 2)
ready(y-is-no-word yes-no [[y\n]] [[yes\n]] [[wrong output format word 1: expected "yes" or "no", found "y"\n]] 2)
ready(bad-answer yes-no [[yes\n]] [[yes\nperhaps\n]] [[FAIL word 2: expected "yes" or "no", found "perhaps" (ans.txt)\n]] 3)
ready(shorter yes-no [[yes\n]] [[yes\nno\n]] [[wrong answer word 2: expected "no", found the end of the output\n]] 1)
ready(longer yes-no [[yes\nno\n]] [[yes\n]] [[wrong answer word 2: expected the end of the output, found "no"\n]] 1)

# --- int64: values compared ---
ready(values int64 [[-0 +7 007\n]] [[0 7 7\n]] [[ok 3 integers\n]] 0)
ready(extremes int64 [[9223372036854775807 -9223372036854775808]] [[9223372036854775807 -9223372036854775808]] [[ok 2 integers\n]] 0)
ready(differs int64 [[1 11]] [[1 10]] [[wrong answer integer 2: expected 10, found 11\n]] 1)
ready(differs-as-written int64 [[+010]] [[9]] [[wrong answer integer 1: expected 9, found +010\n]] 1)
ready(beyond-max int64 [[9223372036854775808]] [[1]] [[wrong output format integer 1: expected a 64-bit integer, found "9223372036854775808"\n]] 2)
ready(beyond-min int64 [[-9223372036854775809]] [[1]] [[wrong output format integer 1: expected a 64-bit integer, found "-9223372036854775809"\n]] 2)
ready(huge int64 [[123456789012345678901234567890]] [[1]] [[wrong output format integer 1: expected a 64-bit integer, found "123456789012345678901234567890"\n]] 2)
ready(real int64 [[1.5]] [[1]] [[wrong output format integer 1: expected a 64-bit integer, found "1.5"\n]] 2)
ready(sign-alone int64 [[-]] [[1]] [[wrong output format integer 1: expected a 64-bit integer, found "-"\n]] 2)
ready(bad-answer int64 [[1 2]] [[1 x]] [[FAIL integer 2: expected a 64-bit integer, found "x" (ans.txt)\n]] 3)
ready(bad-answer-output-short int64 [[1]] [[1 x]] [[FAIL integer 2: expected a 64-bit integer, found "x" (ans.txt)\n]] 3)
ready(shorter int64 [[1]] [[1 2]] [[wrong answer integer 2: expected 2, found the end of the output\n]] 1)
ready(longer int64 [[1 2]] [[1]] [[wrong answer integer 2: expected the end of the output, found "2"\n]] 1)
ready(empty-output int64 "" [[5]] [[wrong answer integer 1: expected 5, found the end of the output\n]] 1)

# --- reals: within the tolerance absolutely or relatively, ties included ---
ready(absolute-tie reals-1e-4 [[0.0001 -0.0001]] [[0 0]] [[ok 2 reals\n]] 0)
# Each of these ties lies a little beyond the tolerance in doubles.
ready(relative-tie reals-1e-4 [[1.50015 3.0003 1000.1 -3.0003]] [[1.5 3 1000 -3]] [[ok 4 reals\n]] 0)
ready(minus-zero reals-1e-4 [[-0 0 -0.0]] [[0 -0 0]] [[ok 3 reals\n]] 0)
ready(forms reals-1e-4 [[.5 5. +1e-3 1E2]] [[0.5 5 0.001 100]] [[ok 4 reals\n]] 0)
ready(beyond-absolute reals-1e-4 [[0.00010001]] [[0]] [[wrong answer real 1: expected 0, found 0.00010001, error 0.00010001 (tolerance 1e-4)\n]] 1)
ready(beyond-relative reals-1e-4 [[1000.1001]] [[1000]] [[wrong answer real 1: expected 1000, found 1000.1001, error 0.0001001 (tolerance 1e-4)\n]] 1)
ready(relative-tie reals-1e-6 [[2.000002 1000000.000001e0 1e300]] [[2 1000000 1.000001e300]] [[ok 3 reals\n]] 0)
ready(absolute-tie reals-1e-6 [[0.000001 0.500001]] [[0 0.5]] [[ok 2 reals\n]] 0)
ready(beyond reals-1e-6 [[2.0000021]] [[2]] [[wrong answer real 1: expected 2, found 2.0000021, error 1.05e-06 (tolerance 1e-6)\n]] 1)
ready(ties reals-1e-9 [[1.000000001 0.000000001 123456.000123456]] [[1 0 123456]] [[ok 3 reals\n]] 0)
ready(beyond reals-1e-9 [[1.0000000011]] [[1]] [[wrong answer real 1: expected 1, found 1.0000000011, error 1.1e-09 (tolerance 1e-9)\n]] 1)
ready(sign-wrong reals-1e-9 [[-1]] [[1]] [[wrong answer real 1: expected 1, found -1, error 2 (tolerance 1e-9)\n]] 1)
ready(underflow-is-zero reals-1e-9 [[1e-400]] [[0]] [[ok 1 real\n]] 0)
ready(huge-output reals-1e-9 [[1e400]] [[1e308]] [[wrong answer real 1: expected 1e308, found 1e400, error inf (tolerance 1e-9)\n]] 1)
ready(huge-answer reals-1e-9 [[1]] [[-1e400]] [[FAIL real 1: -1e400 is beyond the range of doubles (ans.txt)\n]] 3)
ready(nan-output reals-1e-6 [[nan]] [[1]] [[wrong output format real 1: expected a real number, found "nan"\n]] 2)
ready(inf-output reals-1e-6 [[inf]] [[1e400]] [[FAIL real 1: 1e400 is beyond the range of doubles (ans.txt)\n]] 3)
ready(infinity-output reals-1e-6 [[-infinity]] [[1]] [[wrong output format real 1: expected a real number, found "-infinity"\n]] 2)
ready(nan-answer reals-1e-6 [[1]] [[NaN]] [[FAIL real 1: expected a real number, found "NaN" (ans.txt)\n]] 3)
ready(hexadecimal reals-1e-6 [[0x1p3]] [[8]] [[wrong output format real 1: expected a real number, found "0x1p3"\n]] 2)
ready(exponent-alone reals-1e-6 [[1e]] [[1]] [[wrong output format real 1: expected a real number, found "1e"\n]] 2)
ready(comma reals-1e-6 [[1,5]] [[1.5]] [[wrong output format real 1: expected a real number, found "1,5"\n]] 2)
ready(point-alone reals-1e-6 [[.]] [[0]] [[wrong output format real 1: expected a real number, found "."\n]] 2)
ready(shorter reals-1e-6 [[1]] [[1 2.5]] [[wrong answer real 2: expected 2.5, found the end of the output\n]] 1)
ready(longer reals-1e-6 [[1 2.5]] [[1]] [[wrong answer real 2: expected the end of the output, found "2.5"\n]] 1)

# --- lines: exactly, trailing blanks and blank lines at the end free ---
ready(trailing-blanks lines [[a b  \nc\t\n]] [[a b\nc]] [[ok 2 lines\n]] 0)
ready(line-ends lines [[a\r\nb]] [[a\nb\n]] [[ok 2 lines\n]] 0)
ready(blank-lines-at-end lines [[a\n\n \n\t\n]] [[a\n]] [[ok 1 line\n]] 0)
ready(answer-blank-lines-at-end lines [[a]] [[a\n\n\n]] [[ok 1 line\n]] 0)
ready(both-empty lines "" "" [[ok 0 lines\n]] 0)
ready(differs lines [[a\nbxd\n]] [[a\nbcd\n]] [[wrong answer line 2, character 2: expected "bcd", found "bxd"\n]] 1)
ready(leading-blank lines [[ a\n]] [[a\n]] [[wrong answer line 1, character 1: expected "a", found " a"\n]] 1)
ready(inner-blanks lines [[a  b\n]] [[a b\n]] [[wrong answer line 1, character 3: expected "a b", found "a  b"\n]] 1)
ready(prefix-line lines [[ab\n]] [[abc\n]] [[wrong answer line 1, character 3: expected "abc", found "ab"\n]] 1)
ready(blank-line-inside lines [[a\nb\n]] [[a\n\nb\n]] [[wrong answer line 2, character 1: expected "", found "b"\n]] 1)
ready(shorter lines [[a\n]] [[a\n\nb\n]] [[wrong answer line 3: expected "b", found the end of the output\n]] 1)
ready(longer lines [[a\n\nz]] [[a\n]] [[wrong answer line 3: expected the end of the output, found "z"\n]] 1)
ready(empty-output lines "" [[a\n]] [[wrong answer line 1: expected "a", found the end of the output\n]] 1)
