# Where a failing reader stood, and the readers of validators: the LF convention, vector reads,
# fixed-point reals, NaN out of range. Rows: name, setup, input, operations (a list), expected
# standard output, expected standard error (the position line, or nothing), exit code. Each row
# runs with the usual buffer and with blocks of one and of three bytes: the position line is the
# same whatever the blocks. Texts use the case runner's escapes, so a backslash shown in the
# position line is written \\.
function(where name setup input operations expected errors code)
  korvane_case(where-${name} PROGRAM stream_probe ARGS ${setup} ${operations} STDIN "${input}"
               STDOUT "${expected}" STDERR "${errors}" EXIT ${code})
  foreach(block 1 3)
    korvane_case(where-${name}-block${block} PROGRAM stream_probe
                 ARGS --block=${block} ${setup} ${operations} STDIN "${input}"
                 STDOUT "${expected}" STDERR "${errors}" EXIT ${code})
  endforeach()
endfunction()

set(in " (stdin)\\n")

# --- The position line ---
where(lf-where-crlf-is-due strict [[25 25 25 25\n]] "int;space;int;space;int;space;int;readeoln"
      "int=25\\nspace=32\\nint=25\\nspace=32\\nint=25\\nspace=32\\nint=25\\nFAIL Expected EOLN${in}"
      [[stdin:1:12: offset 11: "25 25 25 25" here "\\n"\n]] 3)
where(stray-cr-shown strict [[1 2\r\r\n]] "int;space;int;readeoln"
      "int=1\\nspace=32\\nint=2\\nFAIL Expected EOLN${in}"
      [[stdin:1:4: offset 3: "1 2" here "\\r\\r\\n"\n]] 3)
# The carriage return and the byte after it, which eoln() gives back in the reverse order, are
# shown as the file holds them: where the reader stands, and once it has read past them.
where(lone-cr-in-file-order strict [[25 25 25 25\rx]]
      "int;space;int;space;int;space;int;readeoln"
      "int=25\\nspace=32\\nint=25\\nspace=32\\nint=25\\nspace=32\\nint=25\\nFAIL Expected EOLN${in}"
      [[stdin:1:12: offset 11: "25 25 25 25" here "\\rx"\n]] 3)
where(lone-cr-passed-in-file-order strict [[7\rab 1x]] "int;eoln;next;next;next;space;int"
      "int=7\\neoln=0\\nnext=97\\nnext=13\\nnext=98\\nspace=32\\nFAIL Expected integer, but \"1x\" found${in}"
      [[stdin:1:8: offset 7: "7\\rab 1x" here ""\n]] 3)
where(third-line strict [[1 2\r\n3 4\r\n5 x\r\n]]
      "int;space;int;readeoln;int;space;int;readeoln;int;space;int"
      "int=1\\nspace=32\\nint=2\\nint=3\\nspace=32\\nint=4\\nint=5\\nspace=32\\nFAIL Expected integer, but \"x\" found${in}"
      [[stdin:3:4: offset 13: "5 x" here "\\r\\n"\n]] 3)
where(empty-line-at-line-start strict [[1\r\n\r\n]] "int;readeoln;int"
      "int=1\\nFAIL Unexpected white-space - token expected${in}"
      [[stdin:2:1: offset 3: "" here "\\r\\n"\n]] 3)
where(refused-byte-stands-at-position strict [[1\t2]] "int;space"
      "int=1\\nFAIL Unexpected character '\\t', but ' ' expected${in}"
      [[stdin:1:2: offset 1: "1" here "\\t2"\n]] 3)
where(empty-input strict "" "int" "FAIL Unexpected end of file - token expected${in}"
      [[stdin:1:1: offset 0: "" here ""\n]] 3)
where(dos-mark-refused strict [[7 \x1a]] "int;space;int"
      "int=7\\nspace=32\\nFAIL Unexpected end of file - token expected${in}"
      [[stdin:1:3: offset 2: "7 " here "\\x1a"\n]] 3)
where(value-out-of-range strict [[5 101 7\r\n]] "int;space;int=0,100"
      "int=5\\nspace=32\\nFAIL Integer 101 violates the range [0, 100]${in}"
      [[stdin:1:6: offset 5: "5 101" here " 7\\r\\n"\n]] 3)
where(long-line-before strict "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\n" "line"
      "FAIL Expected EOLN${in}"
      [[stdin:1:45: offset 44: "...aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" here "\\n"\n]] 3)
where(long-line-after strict "xbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb\\r\\n" "space"
      "FAIL Unexpected character 'x', but ' ' expected${in}"
      [[stdin:1:1: offset 0: "" here "xbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb..."\n]] 3)
where(bytes-escaped strict [[a"\\\x01\x7f\xfe\n]] "space"
      "FAIL Unexpected character 'a', but ' ' expected${in}"
      [[stdin:1:1: offset 0: "" here "a\\"\\\\\\x01\\x7f\\xfe\\n"\n]] 3)
where(line-starts-after-lf lenient [[10\n20\n30 x]] "int;int;int;int"
      "int=10\\nint=20\\nint=30\\nFAIL Expected integer, but \"x\" found${in}"
      [[stdin:3:5: offset 10: "30 x" here ""\n]] 3)
where(output-keeps-outcome output [[1 2 z\n]] "int;int;int"
      "int=1\\nint=2\\nwrong output format Expected integer, but \"z\" found\\n"
      [[stdin:1:6: offset 5: "1 2 z" here "\\n"\n]] 2)
where(missing-file missing:input "" "line" "FAIL Expected line (no-such-file.txt)\\n"
      [[no-such-file.txt:1:1: offset 0: "" here ""\n]] 3)
where(fail-here strict "12 34" "int;here=too big" "int=12\\nFAIL too big${in}"
      [[stdin:1:3: offset 2: "12" here " 34"\n]] 3)
where(valid-says-nothing strict [[1 2\r\n]] "int;space;int;readeoln;readeof"
      "int=1\\nspace=32\\nint=2\\n" "" 0)
where(own-quit-says-nothing strict "5" "int;globalquit=3,sum" "int=5\\nFAIL sum\\n" "" 3)

# --- The LF convention ---
where(lf-valid lf [[1 2\n3\n]] "int;space;int;readeoln;int;readeoln;readeof"
      "int=1\\nspace=32\\nint=2\\nint=3\\n" "" 0)
where(lf-crlf-fails-at-cr lf [[1 2\r\n]] "int;space;int;readeoln"
      "int=1\\nspace=32\\nint=2\\nFAIL Expected EOLN${in}"
      [[stdin:1:4: offset 3: "1 2" here "\\r\\n"\n]] 3)
where(lf-eoln-leaves-cr lf [[\r\nx]] "eoln;next;next" "eoln=0\\nnext=13\\nnext=10\\n" "" 0)
where(lf-line-with-cr lf [[ab\r\n]] "line" "FAIL Expected EOLN${in}"
      [[stdin:1:3: offset 2: "ab" here "\\r\\n"\n]] 3)
where(lf-line-holds-dos-mark lf [[a\x1ab\n]] "line;readeof" "line=a\\x1ab\\n" "" 0)
where(lf-token-holds-bytes lf [[\x1a\xff7 x\n]] "token;space;token;readeoln;readeof"
      "token=\\x1a\\xff7\\nspace=32\\ntoken=x\\n" "" 0)
where(lf-readeof-on-dos-mark lf [[5\n\x1a]] "int;readeoln;readeof"
      "int=5\\nFAIL Expected EOF${in}" [[stdin:2:1: offset 2: "" here "\\x1a"\n]] 3)
where(lf-readeof-on-byte-255 lf [[5\n\xff]] "int;readeoln;readeof"
      "int=5\\nFAIL Expected EOF${in}" [[stdin:2:1: offset 2: "" here "\\xff"\n]] 3)
where(lf-eof-keeps-byte-255 lf [[\xff]] "eof;cur;eof;skip;eof" "eof=0\\ncur=-1\\neof=0\\neof=1\\n" "" 0)
where(lf-int-with-byte-255 lf [[12\xff\n]] "int"
      "FAIL Expected integer, but \"12\\xff\" found${in}"
      [[stdin:1:4: offset 3: "12\\xff" here "\\n"\n]] 3)
where(lf-char-255-not-at-end lf "" "char=-1"
      "FAIL Unexpected character '\\xff', but '\\xff' expected${in}"
      [[stdin:1:1: offset 0: "" here ""\n]] 3)
where(lf-char-255-is-a-byte lf [[\xff]] "char=-1;readeof" "char=-1\\n" "" 0)
where(lf-seek-eof-on-byte-255 lf [[\n\xff]] "seekeof;next" "seekeof=0\\nnext=-1\\n" "" 0)
where(lf-cr-ends-no-line lf [[1\r2\n]] "int;readeoln" "int=1\\nFAIL Expected EOLN${in}"
      [[stdin:1:2: offset 1: "1" here "\\r2\\n"\n]] 3)

# --- Vector reads (indices from 1) ---
where(ints-strict strict [[3 1 2 3\r\n]] "int;space;ints=3,1,3,a;readeoln;readeof"
      "int=3\\nspace=32\\nints=1,2,3\\n" "" 0)
where(ints-index-in-message lf [[5 1 2 3 0 4\n]] "int;space;ints=5,1,9,a"
      "int=5\\nspace=32\\nFAIL Integer parameter [name=a[4]] equals to 0, violates the range [1, 9]${in}"
      [[stdin:1:10: offset 9: "5 1 2 3 0" here " 4\\n"\n]] 3)
where(ints-unnamed-short-form strict "1 7" "ints=2,1,5"
      "FAIL Integer 7 violates the range [1, 5]${in}" [[stdin:1:4: offset 3: "1 7" here ""\n]] 3)
where(ints-single-spaces strict "1  2" "ints=2,1,5,a"
      "FAIL Unexpected white-space - token expected${in}"
      [[stdin:1:3: offset 2: "1 " here " 2"\n]] 3)
where(ints-nothing-after-last strict "1 2 3" "ints=2,1,5,a;next" "ints=1,2\\nnext=32\\n" "" 0)
where(ints-lenient-blanks lenient [[1 \n 2\t3]] "ints=3,1,5,a" "ints=1,2,3\\n" "" 0)
where(ints-none strict "x" "ints=0,1,5,a;next" "ints=\\nnext=120\\n" "" 0)
where(ints-negative-count strict "1" "ints=-1,1,5,a" "FAIL readInts(n, ...): n is negative\\n" "" 3)
# Into a caller's vector: emptied first, its storage kept while it has room, the same messages.
where(ints-into-reuses strict [[1 2 3\r\n4 5\r\n]]
      "ints-into=3,1,9,a;readeoln;ints-into=2,1,9,a;readeoln;ints-into=0,1,9,a;readeof"
      "ints-into=1,2,3\\nreused=0\\nints-into=4,5\\nreused=1\\nints-into=\\nreused=0\\n" "" 0)
where(ints-into-index-in-message lf [[5 1 2 3 0 4\n]] "int;space;ints-into=5,1,9,a"
      "int=5\\nspace=32\\nFAIL Integer parameter [name=a[4]] equals to 0, violates the range [1, 9]${in}"
      [[stdin:1:10: offset 9: "5 1 2 3 0" here " 4\\n"\n]] 3)
where(ints-into-single-spaces strict "1  2" "ints-into=2,1,5,a"
      "FAIL Unexpected white-space - token expected${in}"
      [[stdin:1:3: offset 2: "1 " here " 2"\n]] 3)
where(ints-into-negative-count strict "1" "ints-into=-1,1,5,a"
      "FAIL readInts(n, ...): n is negative\\n" "" 3)
# Up to eight values are read inline and more by the general read: the same elements, separators
# and messages on either side of that edge, for both forms; a kept vector is rewritten in place
# while its lines keep one length and keeps its storage as they shrink.
where(ints-eight-then-nine strict "1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8"
      "ints=9,1,9,a;space;ints=8,1,9,a;next"
      "ints=1,2,3,4,5,6,7,8,9\\nspace=32\\nints=1,2,3,4,5,6,7,8\\nnext=-1\\n" "" 0)
where(ints-eighth-out-of-range strict "1 2 3 4 5 6 7 10" "ints=8,1,9,a"
      "FAIL Integer parameter [name=a[8]] equals to 10, violates the range [1, 9]${in}"
      [[stdin:1:17: offset 16: "1 2 3 4 5 6 7 10" here ""\n]] 3)
where(ints-ninth-out-of-range strict "1 2 3 4 5 6 7 8 10" "ints=9,1,9,a"
      "FAIL Integer parameter [name=a[9]] equals to 10, violates the range [1, 9]${in}"
      [[stdin:1:19: offset 18: "1 2 3 4 5 6 7 8 10" here ""\n]] 3)
where(ints-eighth-separator strict "1 2 3 4 5 6 7\t8" "ints=8,1,9,a"
      "FAIL Unexpected character '\\t', but ' ' expected${in}"
      [[stdin:1:14: offset 13: "1 2 3 4 5 6 7" here "\\t8"\n]] 3)
where(ints-into-lengths lf [[1 2\n3 4\n5 6 7\n8 9\n1 2 3 4 5 6 7 8 9\n]]
      "ints-into=2,1,9,a;readeoln;ints-into=2,1,9,a;readeoln;ints-into=3,1,9,a;readeoln;ints-into=2,1,9,a;readeoln;ints-into=9,1,9,a;readeoln;readeof"
      "ints-into=1,2\\nreused=0\\nints-into=3,4\\nreused=1\\nints-into=5,6,7\\nreused=0\\nints-into=8,9\\nreused=1\\nints-into=1,2,3,4,5,6,7,8,9\\nreused=0\\n"
      "" 0)
where(longs-eight-and-nine lenient "-1 2 3 4 5 6 7 8\n-1 2 3 4 5 6 7 8 9"
      "longs=8,-9,9,k;longs-into=9,-9,9,k;longs-into=0,-9,9,k;seekeof"
      "longs=-1,2,3,4,5,6,7,8\\nlongs-into=-1,2,3,4,5,6,7,8,9\\nreused=0\\nlongs-into=\\nreused=0\\nseekeof=1\\n"
      "" 0)
where(longs-into-index lenient "5000000000 -1 7" "longs-into=1,0,9000000000,k;longs-into=2,0,9,k"
      "longs-into=5000000000\\nreused=0\\nFAIL Integer parameter [name=k[1]] equals to -1, violates the range [0, 9]${in}"
      [[stdin:1:14: offset 13: "5000000000 -1" here " 7"\n]] 3)
where(doubles-into-negative-count strict "1" "doubles-into=-2,0,1,p"
      "FAIL readDoubles(n, ...): n is negative\\n" "" 3)
where(doubles-into-strict strict "0.5 1e-1" "doubles-into=2,0,1,p"
      "doubles-into=0.5,0.10000000000000001\\nreused=0\\n" "" 0)
where(longs-index lenient "5000000000 -1" "longs=2,0,9000000000,k"
      "FAIL Integer parameter [name=k[2]] equals to -1, violates the range [0, 9000000000]${in}"
      [[stdin:1:14: offset 13: "5000000000 -1" here ""\n]] 3)
where(doubles-nan-index lenient "0.5 nan" "doubles=2,0,1,p"
      "FAIL Double parameter [name=p[2]] equals to nan, violates the range [0, 1]${in}"
      [[stdin:1:8: offset 7: "0.5 nan" here ""\n]] 3)
where(doubles-strict strict "0.5 1e-1" "doubles=2,0,1,p" "doubles=0.5,0.10000000000000001\\n" "" 0)
where(tokens-index strict "ab A" "tokens=2,w,[a-z]+"
      "FAIL Token parameter [name=w[2]] equals to \"A\", doesn't correspond to pattern \"[a-z]+\"${in}"
      [[stdin:1:5: offset 4: "ab A" here ""\n]] 3)
where(tokens-unnamed strict "ab A" "tokens=2,,[a-z]+"
      "FAIL Token \"A\" doesn't correspond to pattern \"[a-z]+\"${in}"
      [[stdin:1:5: offset 4: "ab A" here ""\n]] 3)
where(tokens-pattern-first strict "" "tokens=1,w,[a-"
      "FAIL pattern: Illegal pattern (or part) \"[a-\"\\n" "" 3)

# --- NaN lies in no range ---
where(double-nan-out-of-range lenient "nan" "double=0,1,p"
      "FAIL Double parameter [name=p] equals to nan, violates the range [0, 1]${in}"
      [[stdin:1:4: offset 3: "nan" here ""\n]] 3)
where(double-capital-nan-out-of-range lenient "NaN" "double=0,1,"
      "FAIL Double nan violates the range [0, 1]${in}" [[stdin:1:4: offset 3: "NaN" here ""\n]] 3)
where(double-negative-nan-out-of-range lenient " -nan" "double=-1,1,p"
      "FAIL Double parameter [name=p] equals to -nan, violates the range [-1, 1]${in}"
      [[stdin:1:6: offset 5: " -nan" here ""\n]] 3)

# --- Fixed-point reals ---
# Rows "text|decimals|value or failure": the value printed, "form" for the malformed-text message,
# "range" for the range message. The range is [-10, 10].
set(fixed_rows
  "0|0,0|0" "5|0,2|5" "5.0|0,2|5" "-2.25|1,2|-2.25" "0.125|3,3|0.125" "-0.5|1,1|-0.5"
  "10.00|2,2|10" "0.0|1,1|0"
  "5.|0,2|form" ".5|0,2|form" "+1.0|1,1|form" "05|0,0|form" "00.5|1,1|form" "-0|0,0|form"
  "-0.0|1,1|form" "-0.000|1,3|form" "1e3|0,0|form" "1.5e3|1,1|form" "1.5|2,3|form"
  "1.1234|1,3|form" "1,5|1,1|form" "-|0,0|form" "1.-5|1,1|form" "nan|0,0|form" "inf|0,0|form"
  "10.01|2,2|range" "-11|0,0|range")
set(i 0)
foreach(row IN LISTS fixed_rows)
  math(EXPR i "${i} + 1")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 text)
  list(GET row 1 decimals)
  list(GET row 2 result)
  string(REPLACE "," ";" bounds "${decimals}")
  list(GET bounds 0 least)
  list(GET bounds 1 most)
  string(LENGTH "${text}" length)
  math(EXPR column "${length} + 1")
  set(errors "stdin:1:${column}: offset ${length}: \"${text}\" here \"\"\\n")
  if(result STREQUAL "form")
    set(expected "FAIL Expected fixed-point real with ${least} to ${most} decimals, but \"${text}\" found${in}")
    set(code 3)
  elseif(result STREQUAL "range")
    set(expected "FAIL Double parameter [name=x] equals to ${text}, violates the range [-10, 10]${in}")
    set(code 3)
  else()
    set(expected "fixed=${result}\\n")
    set(errors "")
    set(code 0)
  endif()
  where(fixed-${i} strict "${text}" "fixed=${least},${most},-10,10,x" "${expected}" "${errors}" ${code})
endforeach()
where(fixed-lenient-at-end lenient [[ \r\n]] "fixed=0,2,0,1,x"
      "FAIL Unexpected end of file - double expected${in}" [[stdin:2:1: offset 3: "" here ""\n]] 3)
