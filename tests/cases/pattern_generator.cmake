# The example generator: the same command line always writes the same test, pinned here byte for
# byte with its CR LF line ends on every platform, and every other command line another one. The
# program and a prefix for the case names come from example_generator_program and case_prefix.
if(TARGET ${example_generator_program})
  function(generator_case name expected)
    korvane_case(${case_prefix}pattern-generator-${name} PROGRAM ${example_generator_program} ARGS ${ARGN}
                 STDOUT "${expected}" BINARY)
  endfunction()

  generator_case(default-pattern
                 "5\\r\\ngdvqj 943\\r\\nxnkyp 114\\r\\ndxss 253\\r\\nihnw 458\\r\\neojmnpd 905\\r\\n4 3 1 5 2\\r\\n"
                 5)
  generator_case(pattern-given
                 "5\\r\\nnbp 403\\r\\nhbrgn 104\\r\\nwwnglg 287\\r\\nxeezauv 835\\r\\nqdbb 223\\r\\n1 5 3 2 4\\r\\n"
                 5 "[a-z]{3,8}")
  generator_case(extra-argument
                 "5\\r\\nxzy 241\\r\\niqielv 863\\r\\nagk 548\\r\\njoi 584\\r\\nojehue 196\\r\\n1 5 2 3 4\\r\\n"
                 5 "[a-z]{3,8}" x)
  generator_case(capitalised "3\\r\\nQqclk 289\\r\\nFmvx 685\\r\\nIkl 641\\r\\n2 1 3\\r\\n" 3
                 "[A-Z][a-z]{1,4}")
  # The verdict line comes before any output, in text mode.
  korvane_case(${case_prefix}pattern-generator-n-out-of-range PROGRAM ${example_generator_program}
               ARGS 0 STDOUT "FAIL n must lie in 1..100000, not \"0\"\\n" EXIT 3)
endif()
