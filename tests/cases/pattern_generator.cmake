# The example generator: the same command line always writes the same test, pinned here byte for
# byte, and every other command line another one. The program and a prefix for the case names
# come from example_generator_program and case_prefix.
if(TARGET ${example_generator_program})
  function(generator_case name expected code)
    korvane_case(${case_prefix}pattern-generator-${name} PROGRAM ${example_generator_program} ARGS ${ARGN}
                 STDOUT "${expected}" EXIT ${code})
  endfunction()

  set(default_five "5\\ngdvqj 943\\nxnkyp 114\\ndxss 253\\nihnw 458\\neojmnpd 905\\n4 3 1 5 2\\n")
  generator_case(default-pattern "${default_five}" 0 5)
  generator_case(pattern-given
                 "5\\nnbp 403\\nhbrgn 104\\nwwnglg 287\\nxeezauv 835\\nqdbb 223\\n1 5 3 2 4\\n" 0
                 5 "[a-z]{3,8}")
  generator_case(extra-argument
                 "5\\nxzy 241\\niqielv 863\\nagk 548\\njoi 584\\nojehue 196\\n1 5 2 3 4\\n" 0
                 5 "[a-z]{3,8}" x)
  generator_case(capitalised "3\\nQqclk 289\\nFmvx 685\\nIkl 641\\n2 1 3\\n" 0 3 "[A-Z][a-z]{1,4}")
  generator_case(n-out-of-range "FAIL n must lie in 1..100000, not \"0\"\\n" 3 0)
endif()
