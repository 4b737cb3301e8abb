# Patterns as a program sees them: pattern_probe parses, matches and generates, and an illegal
# pattern or a failed generation ends with its verdict line. In probe arguments ~HH is a byte
# (~20 a blank, ~22 a double quote, ~3b a semicolon).
# Runs pattern_probe with every element of the list args as one argument, empty ones included
# (an unquoted list would lose them).
function(pattern_probe_case name args stdin expected code)
  set(call "korvane_case(${name} PROGRAM pattern_probe ARGS")
  foreach(arg IN LISTS args)
    string(APPEND call " [==[${arg}]==]")
  endforeach()
  string(APPEND call " STDIN [==[${stdin}]==] STDOUT [==[${expected}]==] EXIT ${code})")
  cmake_language(EVAL CODE "${call}")
endfunction()

# Rows: name, expected output, exit code, then the probe's arguments; <empty> stands for an
# empty argument.
function(pattern_case name expected code)
  set(args "")
  foreach(arg IN LISTS ARGN)
    if(arg STREQUAL "<empty>")
      set(arg "")
    endif()
    list(APPEND args "${arg}")
  endforeach()
  pattern_probe_case(pattern-${name} "${args}" "" "${expected}" ${code})
endfunction()

# --- Illegal patterns: the message names the part being built, blanks removed. ---
# Rows: name, pattern, part named.
function(illegal name text part)
  if(text STREQUAL "")
    set(text "<empty>")
  endif()
  string(REPLACE "\\" "\\\\" part "${part}")
  pattern_case(illegal-${name} "FAIL pattern: Illegal pattern (or part) \"${part}\"\\n" 3
               tree "${text}")
endfunction()

illegal(empty "" "")
illegal(blanks-only "~20~20" "")
illegal(empty-alternative "a||b" "")
illegal(trailing-bar "a|" "")
illegal(leading-bar "|a" "")
illegal(lone-bar "|" "")
illegal(empty-group "()" "")
illegal(empty-group-in-alternative "a|()" "")
illegal(repeated-group "(ab)*" "ab)*")
illegal(group-then-element "(ab)c" "ab)c")
illegal(group-inside-sequence "x(a|b)y" "a|b)y")
illegal(bar-inside-class "[a|b]" "[a")
illegal(parenthesis-inside-class "[(]|[)]" "|[)]")
illegal(hyphen-range-to-bracket "[a-]b" "[a-]b")
illegal(reversed-range "[z-a]" "[z-a]")
illegal(reversed-range-later "ab[z-a]" "[z-a]")
illegal(unterminated-class "[abc" "[abc")
illegal(unterminated-class-blank "[a~20b" "[ab")
illegal(escaped-class-end "[a\\]" "[a\\]")
illegal(unterminated-negated "[^" "[^")
illegal(brace-no-first "a{,5}" "a{,5}")
illegal(brace-empty "a{}" "a{}")
illegal(brace-only-comma "a{,}" "a{,}")
illegal(brace-three-counts "a{1,2,3}" "a{1,2,3}")
illegal(brace-reversed "a{3,2}" "a{3,2}")
illegal(brace-not-a-number "a{x}" "a{x}")
illegal(brace-sign-only "a{-}" "a{-}")
illegal(brace-unterminated "a{5" "a{5")
illegal(brace-escaped-end "a{5\\}" "a{5\\}")
illegal(brace-above-32-bits "a{2147483648}" "a{2147483648}")
illegal(brace-below-32-bits "a{-2147483649,0}" "a{-2147483649,0}")
illegal(brace-far-above-32-bits "a{99999999999999999999}" "a{99999999999999999999}")
illegal(brace-in-later-element "xya{,5}" "a{,5}")
illegal(unclosed-parenthesis "((a)" "((a)")
illegal(extra-close "a)" "a)")
illegal(close-then-open ")(" "(")
illegal(close-then-open-element ")(a" "(a")
illegal(element-opens "(a)b)(" "a)b)(")
illegal(unbalanced-whole "(a))(b)" "(a))(b)")
illegal(lone-backslash "ab\\" "\\")
illegal(lone-backslash-whole "\\" "\\")
illegal(percent-in-braces "a{%d}" "a{%d}")
illegal(percent-range "[z-%]" "[z-%]")
illegal(percent-signs "%s%n%%(" "%s%n%%(")
illegal(quote-in-part "~22(" "\"(")

# --- Legal patterns the probe prints, as a program sees them. ---
pattern_case(tree-blanks "'a'1..1('b'1..1)\\n" 0 tree "a~20b")
pattern_case(tree-group-in-sequence "'x'1..1(''0..0(''0..0('a'1..1 | 'b'1..1)))\\n" 0
             tree "x(a|b)")
pattern_case(match-table "1\\n0\\n1\\n1\\n0\\n" 0 match "a|ab" "a" "b" "ab" "a" "abb")
pattern_case(match-high-bytes "1\\n0\\n" 0 match "[~e9-~ff]+" "~e9~f0~ff" "~e9a")

# --- Generation from the initial state of rnd, and after registerGen. ---
pattern_case(gen-class-counts "ac\\nbab\\nca\\nac\\n" 0 gen "[a-c]{2,3}" 4)
pattern_case(gen-group "xa\\n" 0 gen "x(a|b)" 1)
pattern_case(gen-five-letters "mzbmw\\n" 0 gen "[a-z]{5}" 1)
pattern_case(gen-unmatched-by-itself "ma\\n" 0 gen "[a-z]{0,3}a" 1)
pattern_case(gen-nothing "\\n\\n" 0 gen "a{0}" 2)
pattern_case(gen-empty-class-zero "\\n" 0 gen "[]{0}" 1)
pattern_case(gen-negated-class "G~06~d9~bc~a8gGz\\n" 0 gen "[^a]{8}" 1)
pattern_case(seeded-no-arguments "mzbmw\\n" 0 seeded "[a-z]{5}" 1)
pattern_case(seeded-one "ywjjb\\nrapvs\\n" 0 seeded "[a-z]{5}" 2 1)
pattern_case(seeded-empty-argument "ttldi\\n" 0 seeded "[a-z]{5}" 1 <empty>)
pattern_case(seeded-high-bytes "amfmc\\n" 0 seeded "[a-z]{5}" 1 "~e9t~e9")

# --- Generation failures: the partial result is lost. ---
set(unbounded "FAIL pattern::next(random_t& rnd): can't process character '*' for generation\\n")
set(bound "FAIL random_t::next(int n): n must be positive\\n")
pattern_case(gen-plus "${unbounded}" 3 gen "a+" 1)
pattern_case(gen-star "${unbounded}" 3 gen "a*" 1)
pattern_case(gen-explicit-unbounded "${unbounded}" 3 gen "a{1,2147483647}" 1)
pattern_case(gen-unbounded-after-text "${unbounded}" 3 gen "xya*" 1)
pattern_case(gen-unbounded-alternative-chosen "a\\n${unbounded}" 3 gen "a|b*" 5)
pattern_case(gen-empty-class "${bound}" 3 gen "[]" 1)
pattern_case(gen-empty-class-drawn-count "\\n${bound}" 3 gen "[]{0,1}" 6)
pattern_case(gen-count-span-beyond-32-bits "${bound}" 3 gen "a{-2147483648,1}" 1)
pattern_case(gen-count-span-of-2-to-31 "${bound}" 3 gen "a{-2,2147483646}" 1)
pattern_case(next-zero "3\\n6\\n${bound}" 3 next 10 10 0)
pattern_case(next-negative "${bound}" 3 next -5)

# --- Long and deep texts: parsed, matched, copied and generated without deep recursion. ---
pattern_case(deep-sequence
             "nodes=100000 depth=100000\\nmatched=1 unmatched=0\\ngenerated=100000 baaaaaba...abababbb matches=1\\n"
             0 deep sequence 100000)
pattern_case(deep-groups
             "nodes=10003 depth=10002\\nmatched=1 unmatched=0\\ngenerated=1 b...b matches=1\\n"
             0 deep groups 10000)
pattern_case(deep-chain
             "nodes=20001 depth=20001\\nmatched=1 unmatched=0\\ngenerated=10001 xxxxxxxx...xxxxxxxa matches=1\\n"
             0 deep chain 10000)
pattern_case(deep-choices
             "nodes=30001 depth=20001\\nmatched=1 unmatched=0\\ngenerated=1 a...a matches=1\\n"
             0 deep choices 10000)
pattern_case(deep-groups-wide
             "nodes=100003 depth=100002\\nmatched=1 unmatched=0\\ngenerated=1 a...a matches=1\\n"
             0 deep groups 100000)
pattern_case(deep-empty-innermost-group "FAIL pattern: Illegal pattern (or part) \"\"\\n" 3
             deep empty 10000)
pattern_case(deep-brace-in-last-element "FAIL pattern: Illegal pattern (or part) \"a{,5}\"\\n" 3
             deep brace 100000)
