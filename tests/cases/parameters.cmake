# Parameters of validators and generators, and the constraints file, as a program sees them:
# parameter_probe registers with the arguments given and runs the operations named (see its
# header). Rows: name, kind, operations, arguments (a list), expected output, exit code.
function(parameter name kind operations arguments expected code)
  korvane_case(parameter-${name} PROGRAM parameter_probe ARGS ${kind} "${operations}" ${arguments}
               STDOUT "${expected}" STDERR "" EXIT ${code})
endfunction()

# --- Typed getters ---
parameter(int-given validation "int=n" "n=5" "int=5\\n" 0)
parameter(int-default-when-absent validation "int=n,7" "" "int=7\\n" 0)
parameter(int-given-beats-default validation "int=n,7" "n=3" "int=3\\n" 0)
parameter(int-negative validation "int=n" "n=-2147483648" "int=-2147483648\\n" 0)
parameter(int-missing validation "int=n" "m=1" "FAIL Parameter [name=n] is missing\\n" 3)
parameter(int-missing-is-not-prefix validation "int=n" "nn=1" "FAIL Parameter [name=n] is missing\\n" 3)
set(i 0)
foreach(text abc 05 -0 +5 1.0 "" " 5" 0x10)
  math(EXPR i "${i} + 1")
  parameter(int-malformed-${i} validation "int=n" "n=${text}"
            "FAIL Parameter [name=n] equals to \"${text}\", expected int32\\n" 3)
endforeach()
parameter(int-malformed-beats-default validation "int=n,7" "n=x"
          "FAIL Parameter [name=n] equals to \"x\", expected int32\\n" 3)
parameter(int-out-of-range validation "int=n" "n=2147483648"
          "FAIL Parameter [name=n] equals to \"2147483648\", out of the int32 range\\n" 3)
parameter(long-bounds validation "long=a;long=b" "a=-9223372036854775808;b=9223372036854775807"
          "long=-9223372036854775808\\nlong=9223372036854775807\\n" 0)
parameter(long-out-of-range validation "long=a" "a=9223372036854775808"
          "FAIL Parameter [name=a] equals to \"9223372036854775808\", out of the int64 range\\n" 3)
parameter(long-default validation "long=a,-5" "" "long=-5\\n" 0)
parameter(double-forms validation "double=p;double=q;double=r" "p=0.5;q=-1e-3;r=25"
          "double=0.5\\ndouble=-0.001\\ndouble=25\\n" 0)
set(i 0)
foreach(text nan inf .5 5. +1 1e 1,5 "")
  math(EXPR i "${i} + 1")
  parameter(double-malformed-${i} validation "double=p" "p=${text}"
            "FAIL Parameter [name=p] equals to \"${text}\", expected double\\n" 3)
endforeach()
parameter(double-out-of-range validation "double=p" "p=1e999"
          "FAIL Parameter [name=p] equals to \"1e999\", out of the double range\\n" 3)
parameter(double-default validation "double=p,0.25" "" "double=0.25\\n" 0)
parameter(string-values validation "string=a;string=b;string=c,x;string=d,x" "a=;b=x=y;d=z"
          "string=\\nstring=x=y\\nstring=x\\nstring=z\\n" 0)
parameter(string-missing validation "string=s" "" "FAIL Parameter [name=s] is missing\\n" 3)
parameter(has validation "has=a;has=b" "a=1" "has=1\\nhas=0\\n" 0)
parameter(name-characters validation "int=_a1;int=B" "_a1=1;B=2" "int=1\\nint=2\\n" 0)

# --- What a validator refuses at registration ---
parameter(unknown-word validation "" "group1" "FAIL Unknown argument \"group1\"\\n" 3)
parameter(unknown-flag validation "" "--verbose" "FAIL Unknown argument \"--verbose\"\\n" 3)
parameter(unknown-name-with-digit-first validation "" "1n=5" "FAIL Unknown argument \"1n=5\"\\n" 3)
parameter(unknown-empty-name validation "" "=5" "FAIL Unknown argument \"=5\"\\n" 3)
parameter(given-twice validation "" "n=1;n=2" "FAIL Parameter [name=n] is given twice\\n" 3)
parameter(flag-without-path validation "" "--constraints_file"
          "FAIL Argument --constraints_file needs a path\\n" 3)
korvane_case(parameter-no-arguments-reads-as-before PROGRAM parameter_probe
             ARGS validation "readint=1,5,;eoln;eof" STDIN [[3\r\n]] STDOUT "" STDERR "" EXIT 0)
korvane_case(parameter-lf-convention PROGRAM parameter_probe
             ARGS validation-lf "int=n;readint=1,5,;eoln;eof" n=1 STDIN [[3\n]] STDOUT "int=1\\n"
             STDERR "" EXIT 0)
korvane_case(parameter-never-read PROGRAM parameter_probe
             ARGS validation "int=n;readint=1,5,;eoln;eof" n=1 m=2 STDIN [[3\r\n]]
             STDOUT "int=1\\nFAIL Parameter [name=m] is given but never read\\n" STDERR "" EXIT 3)
korvane_case(parameter-has-counts-as-read PROGRAM parameter_probe
             ARGS validation "has=m;readint=1,5,;eoln;eof" m=2 STDIN [[3\r\n]]
             STDOUT "has=1\\n" STDERR "" EXIT 0)

# --- Generators: every argument still in the seed, positional ones ignored by the getters ---
parameter(gen-seed-unchanged gen "int=n;seed" "10;n=3" "int=3\\nseed=268428954373075\\n" 0)
parameter(gen-seed-without-arguments gen "seed" "" "seed=165151356488275\\n" 0)
parameter(gen-positional-only gen "int=n,4" "10;20" "int=4\\n" 0)
parameter(gen-unknown-words-allowed gen "int=n" "--fast;n=2;1n=5" "int=2\\n" 0)
parameter(gen-twice-only-when-read gen "seed;int=m,1;int=n" "n=1;n=2"
          "seed=118218597136867\\nint=1\\nFAIL Parameter [name=n] is given twice\\n" 3)
parameter(gen-missing gen "int=n" "10" "FAIL Parameter [name=n] is missing\\n" 3)
parameter(gen-malformed gen "long=k" "k=1e5"
          "FAIL Parameter [name=k] equals to \"1e5\", expected int64\\n" 3)

# --- The constraints file ---
# Rows: name, operations, input, the file's text before the run, its text after, output, exit
# code. The file is named by --constraints_file (--constraints-file in the second row).
function(constraints name operations input before after expected code)
  set(flag --constraints_file)
  if(name MATCHES "dash")
    set(flag --constraints-file)
  endif()
  korvane_case(constraints-${name} PROGRAM parameter_probe
               ARGS validation "${operations}" ${flag} c.txt STDIN "${input}"
               FILES c.txt "${before}" STDOUT "${expected}" EXIT ${code}
               EXPECT_FILES c.txt "${after}")
endfunction()
# The text before has no line end of its own, which would differ between the platforms.
constraints(appends "readint=1,10,n;space;readint=1,10,n;eoln" [[1 5\r\n]] "kept "
            [[kept stdin:int:n n 1 0 1 5 1 10\n]] "" 0)
constraints(dash-spelling "readint=1,10,n" "10" "" [[stdin:int:n n 0 1 10 10 1 10\n]] "" 0)
constraints(neither-bound-hit "readint=1,10,n" "5" "" [[stdin:int:n n 0 0 5 5 1 10\n]] "" 0)
constraints(unnamed-reads-left-out "readint=1,10,;space;readint=1,10,k" "1 2" ""
            [[stdin:int:k k 0 0 2 2 1 10\n]] "" 0)
constraints(order-of-first-read "readint=0,9,b;space;readint=0,9,a;space;readint=0,9,b" "1 2 3" ""
            [[stdin:int:b b 0 0 1 3 0 9\nstdin:int:a a 0 0 2 2 0 9\n]] "" 0)
# A bound counts as hit against its own read's bound; the line shows the widest bounds.
constraints(bounds-per-read "readint=1,10,n;space;readint=2,20,n" "5 2" ""
            [[stdin:int:n n 1 0 2 5 1 20\n]] "" 0)
constraints(kinds "readlong=-5,5000000000,k;space;readdouble=0,1,p;space;readfixed=1,2,0,1,q"
            "5000000000 0.1 0.25" ""
            [[stdin:long:k k 0 1 5000000000 5000000000 -5 5000000000\nstdin:double:p p 0 0 0.1 0.1 0 1\nstdin:fixed:q q 0 0 0.25 0.25 0 1\n]]
            "" 0)
constraints(vector-elements "readints=3,1,3,a" "3 1 2" "" [[stdin:int:a a 1 1 1 3 1 3\n]] "" 0)
constraints(written-on-failure "readint=1,10,n;space;readint=1,10,n" "3 11" ""
            [[stdin:int:n n 0 0 3 3 1 10\n]]
            "FAIL Integer parameter [name=n] equals to 11, violates the range [1, 10] (stdin)\\n" 3)
constraints(written-when-nothing-read "" "" "kept" "kept" "" 0)
constraints(blanks-in-names "readint=1,10,a b" "1" "" [[stdin:int:a_b a_b 1 0 1 1 1 10\n]] "" 0)

# The positions file: where the first value at each end of a read's bounds ends, with that
# bound, "-" for an end no value hit. Rows: name, operations, input, the file's text after.
function(positions name operations input after)
  korvane_case(positions-${name} PROGRAM parameter_probe
               ARGS validation "${operations}" --positions_file p.txt STDIN "${input}"
               STDOUT "" EXIT 0 EXPECT_FILES p.txt "${after}")
endfunction()
# n's 2 ends at offset 1; the a at the low end (1, ending at 5) is the second a, not the first.
positions(first-hit-per-end
          "readint=2,10,n;space;readint=1,10,a;space;readint=1,10,a;space;readint=1,10,a"
          "2 3 1 10" [[stdin:int:n n 1 2 - -\nstdin:int:a a 5 1 8 10\n]])
# A bound that varies with the read: each hit carries the bound of its own read.
positions(bound-of-its-read "readint=1,5,a;space;readint=1,3,a;space;readint=1,9,a" "4 3 1"
          [[stdin:int:a a 5 1 3 3\n]])
positions(no-end-hit "readint=1,10,n" "5" [[stdin:int:n n - - - -\n]])
positions(reals "readdouble=0,1,p" "1.0" [[stdin:double:p p - - 3 1\n]])
korvane_case(positions-unwritable PROGRAM parameter_probe
             ARGS validation "readint=1,10,n" --positions-file folder STDIN "5"
             FILES folder/kept "" STDOUT [[FAIL Can not write to positions file "folder"\n]]
             STDERR "" EXIT 3)

# A file that cannot be written fails the run, which would otherwise end well; a verdict found
# before stands, and the failure goes to standard error. Rows: name, operations, input, path,
# output, standard error, exit code.
function(unwritable_constraints name operations input path expected errors code)
  korvane_case(constraints-unwritable-${name} PROGRAM parameter_probe
               ARGS validation "${operations}" --constraints_file ${path} STDIN "${input}"
               FILES output.txt "" folder/kept "" STDOUT "${expected}" STDERR "${errors}"
               EXIT ${code})
endfunction()
unwritable_constraints(missing-folder "readint=1,10,n" "5" no-such-folder/c.txt
                       [[FAIL Can not write to constraints file "no-such-folder/c.txt"\n]] "" 3)
unwritable_constraints(folder "readint=1,10,n" "5" folder
                       [[FAIL Can not write to constraints file "folder"\n]] "" 3)
unwritable_constraints(nothing-noted "" "" folder
                       [[FAIL Can not write to constraints file "folder"\n]] "" 3)
unwritable_constraints(after-a-fail "readint=1,10,n" "11" folder
  [[FAIL Integer parameter [name=n] equals to 11, violates the range [1, 10] (stdin)\n]]
  [[stdin:1:3: offset 2: "11" here ""\nCan not write to constraints file "folder"\n]] 3)
unwritable_constraints(ok-becomes-fail "readint=1,10,n;output;quit=0" "5" folder
                       [[FAIL Can not write to constraints file "folder"\n]] "" 3)
unwritable_constraints(wrong-answer-stands "readint=1,10,n;output;quit=1" "5" folder
                       [[wrong answer ended\n]] [[Can not write to constraints file "folder"\n]] 1)
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND EXISTS /dev/full)
  # The line is buffered: the full disk shows when the file is closed.
  unwritable_constraints(full-disk "readint=1,10,n" "5" /dev/full
                         [[FAIL Can not write to constraints file "/dev/full"\n]] "" 3)
  # Nothing to write, nothing lost.
  unwritable_constraints(full-disk-nothing-to-write "" "" /dev/full "" "" 0)
endif()
