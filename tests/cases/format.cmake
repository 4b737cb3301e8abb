# The message helpers and the rand/srand guards as a program sees them. Rows of format_probe:
# name, operations (a list), standard output, exit code.
function(format_case name operations expected code)
  korvane_case(format-${name} PROGRAM format_probe ARGS ${operations} STDOUT "${expected}"
               EXIT ${code} ${ARGN})
endfunction()

# format() fills at most the 2 MiB scratch buffer: 2,097,151 bytes and the terminating zero. A
# longer text is cut to that length, its end marked with the number of bytes left out.
format_case(length-empty "length=0" [[length=0 kept=0 rest=\n]] 0)
format_case(length-one-below-limit "length=2097150" [[length=2097150 kept=2097150 rest=\n]] 0)
format_case(length-at-limit "length=2097151" [[length=2097151 kept=2097151 rest=\n]] 0)
format_case(length-one-over-limit "length=2097152"
            [[length=2097151 kept=2097133 rest=... [19 bytes cut]\n]] 0)
format_case(length-far-over-limit "length=6291456"
            [[length=2097151 kept=2097128 rest=... [4194328 bytes cut]\n]] 0)

# quitf formats once; a finished text with percent signs is printed as it is.
format_case(quitf-percent-directive "output;quitf=50" [[wrong answer 50%\n]] 1)
format_case(quitf-finished-text-unchanged "output;quitftext=100%d%s%n%%" [[wrong answer 100%d%s%n%%\n]] 1)
format_case(quitf-unregistered-output-is-fail "quitf=7" [[FAIL 7% ()\n]] 3)
format_case(quitf-text-ends-at-zero-byte "output;quitfzero" [[wrong answer a\n]] 1)

# ensuref: a true condition formats nothing; a false one ends with _fail and no suffix.
format_case(ensuref-true-returns "ensuretrue;print=next" [[ensuref returned\nnext\n]] 0)
format_case(ensuref-false-fails "ensurefalse=a%sb%%;print=unreached" [[FAIL value 7 is a%sb%%\n]] 3)
format_case(ensuref-false-registered-output "output;ensurefalse=x" [[FAIL value 7 is x\n]] 3)

# failWith takes its message literally.
format_case(failwith-literal "failwith=[a-z]%d{1,5}%s" [[FAIL [a-z]%d{1,5}%s\n]] 3)
format_case(failwith-registered-output "output;failwith=broken" [[FAIL broken\n]] 3)

format_case(setname-formats "setname=my %s checker" [[name=my %s checker #2\n]] 0)

# startTest: standard output goes to the file named by the number, replacing what it held.
format_case(starttest-redirects "print=before;starttest=12;print=after" [[before\n]] 0
            FILES 12 "an earlier and longer output\n" EXPECT_FILES 12 [[after\n]])
format_case(starttest-twice "starttest=3;print=three;starttest=4;print=four" "" 0
            EXPECT_FILES 3 [[three\n]] 4 [[four\n]])
format_case(starttest-verdict-follows "output;starttest=7;quitf=1" "" 1
            EXPECT_FILES 7 [[wrong answer 1%\n]])

# The guards end every form of call, whichever header comes first.
set(rand_message [[FAIL Don't use rand(), use rnd.next()\n]])
set(srand_message
    [[FAIL Don't use srand(), you should use 'registerGen(argc, argv)\x3b' to initialize generator seed\n]])
foreach(program guard_probe guard_probe_cstdlib_first)
  foreach(form rand std-rand global-rand)
    korvane_case(format-${program}-${form} PROGRAM ${program} ARGS ${form}
                 STDOUT "${rand_message}" EXIT 3)
  endforeach()
  foreach(form srand std-srand global-srand)
    korvane_case(format-${program}-${form} PROGRAM ${program} ARGS ${form}
                 STDOUT "${srand_message}" EXIT 3)
  endforeach()
  korvane_case(format-${program}-no-call PROGRAM ${program} ARGS none
               STDOUT [[still running 0\n]] EXIT 0)
endforeach()

# The guards' object is taken only by programs that call rand() or srand().
foreach(check guard_probe:present format_probe:absent example_checker:absent)
  string(REPLACE ":" ";" check "${check}")
  list(GET check 0 program)
  list(GET check 1 expect)
  if(TARGET ${program})
    add_test(NAME format-guards-${expect}-in-${program}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DEXPECT=${expect}
                     -P ${CMAKE_CURRENT_LIST_DIR}/format_guards_linked.cmake)
  endif()
endforeach()
