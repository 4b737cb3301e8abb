# The stream readers as a program sees them: stream_probe runs the operations named and prints
# each result; an ending prints the verdict line. Rows: name, setup, input, operations (a list),
# expected output, exit code. Each row runs three times: with the usual buffer, and with blocks
# of one and of three bytes, where every token, number and line end crosses a block's edge.
function(probe name setup input operations expected code)
  korvane_case(stream-${name} PROGRAM stream_probe ARGS ${setup} ${operations} STDIN "${input}"
               STDOUT "${expected}" EXIT ${code})
  foreach(block 1 3)
    korvane_case(stream-${name}-block${block} PROGRAM stream_probe
                 ARGS --block=${block} ${setup} ${operations} STDIN "${input}"
                 STDOUT "${expected}" EXIT ${code})
  endforeach()
endfunction()

set(in " (stdin)\\n")

# --- Binding and opening ---
probe(validation-fields strict "" "fields" "fields=stdin,0,1,1,1,1\\n" 0)
probe(validation-failure-names-stdin strict "x" "readeof" "FAIL Expected EOF${in}" 3)
probe(reset-standard-handle strict "" "reset" "FAIL Can't reset standard handle\\n" 3)
probe(missing-output missing:output "" "token"
      [[wrong output format File not found: "no-such-file.txt"\n]] 2)
probe(missing-input-reads-empty missing:input "" "fields;eof;seekeof;eoln;seekeoln;next;int"
      "fields=no-such-file.txt,0,1,0,0,0\\neof=1\\nseekeof=1\\neoln=1\\nseekeoln=1\\nnext=-1\\nFAIL Unexpected end of file - int32 expected (no-such-file.txt)\\n"
      3)
probe(missing-answer-token missing:answer "" "token"
      "FAIL Unexpected end of file - token expected (no-such-file.txt)\\n" 3)
probe(missing-answer-char missing:answer "" "unread=65;space"
      "FAIL Unexpected character '\\xff', but ' ' expected (no-such-file.txt)\\n" 3)
probe(missing-input-line missing:input "" "line" "FAIL Expected line (no-such-file.txt)\\n" 3)
probe(missing-input-readeoln-readeof missing:input "" "readeoln;readeof;skip;blanks;cur"
      "cur=-1\\n" 0)
probe(unbound-reads-empty unbound "" "fields;eof;token"
      "fields=,0,0,0,0,0\\neof=1\\nFAIL Unexpected end of file - token expected ()\\n" 3)

# --- Characters ---
probe(cur-leaves-character lenient "ab" "cur;cur;next;next;next" "cur=97\\ncur=97\\nnext=97\\nnext=98\\nnext=-1\\n" 0)
probe(cur-consumes-byte-255 lenient [[\xffa]] "cur;cur" "cur=-1\\ncur=97\\n" 0)
probe(unread-two-in-a-row lenient "c" "unread=98;unread=97;rest" "rest=97,98,99,\\n" 0)
probe(unread-many lenient "z" "unread=1;unread=2;unread=3;unread=4;unread=5;unread=6;unread=7;unread=8;unread=9;unread=10;unread=11;unread=12;unread=13;unread=14;unread=15;unread=16;unread=17;unread=18;rest"
      "rest=18,17,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1,122,\\n" 0)
probe(unread-end-of-file-does-nothing lenient "a" "unread=-1;rest" "rest=97,\\n" 0)
probe(skip-blanks lenient [[ \t\r\n x]] "blanks;next" "next=120\\n" 0)
probe(eof-on-dos-mark-with-text lenient [[\x1aabc]] "eof;next" "eof=1\\nnext=97\\n" 0)
probe(eof-on-byte-255 strict [[\xff5]] "eof;next" "eof=1\\nnext=53\\n" 0)
probe(eof-false-keeps-character strict " " "eof;next" "eof=0\\nnext=32\\n" 0)
probe(eof-repeated-at-end strict "" "eof;eof" "eof=1\\neof=1\\n" 0)
probe(seek-eof-blanks lenient [[\r\n \t\r\n]] "seekeof" "seekeof=1\\n" 0)
probe(seek-eof-stops-at-text lenient [[ \n5]] "seekeof;next" "seekeof=0\\nnext=53\\n" 0)

# --- Line ends ---
probe(strict-eoln-crlf strict [[\r\nx]] "eoln;next" "eoln=1\\nnext=120\\n" 0)
probe(strict-eoln-lone-lf strict [[\n]] "eoln;next" "eoln=0\\nnext=10\\n" 0)
probe(strict-eoln-at-end strict "" "eoln" "eoln=0\\n" 0)
probe(strict-eoln-dos-mark strict [[\x1a]] "eoln;next" "eoln=0\\nnext=26\\n" 0)
probe(strict-eoln-cr-then-x strict [[\rxy]] "eoln;rest" "eoln=0\\nrest=120,13,121,\\n" 0)
probe(strict-eoln-cr-at-end strict [[\r]] "eoln;rest" "eoln=0\\nrest=13,\\n" 0)
probe(lenient-eoln-lf lenient [[\nx]] "eoln;next" "eoln=1\\nnext=120\\n" 0)
probe(lenient-eoln-crlf lenient [[\r\nx]] "eoln;next" "eoln=1\\nnext=120\\n" 0)
probe(lenient-eoln-end lenient "" "eoln" "eoln=1\\n" 0)
probe(lenient-eoln-dos-mark lenient [[\x1ax]] "eoln;next" "eoln=1\\nnext=120\\n" 0)
probe(lenient-eoln-cr-then-x lenient [[\rx]] "eoln;rest" "eoln=0\\nrest=120,13,\\n" 0)
probe(lenient-eoln-other lenient "a" "eoln;next" "eoln=0\\nnext=97\\n" 0)
probe(seek-eoln-blanks-crlf strict [[  \t\r\n]] "seekeoln;rest" "seekeoln=1\\nrest=\\n" 0)
probe(seek-eoln-lenient lenient [[  \t\r\n]] "seekeoln" "seekeoln=1\\n" 0)
probe(seek-eoln-text strict "  x" "seekeoln;next" "seekeoln=0\\nnext=120\\n" 0)
probe(seek-eoln-strict-lone-lf strict [[ \n]] "seekeoln;next" "seekeoln=0\\nnext=10\\n" 0)

# --- Tokens ---
probe(strict-double-space strict "1  2" "token;space;token"
      "token=1\\nspace=32\\nFAIL Unexpected white-space - token expected${in}" 3)
probe(lenient-double-space lenient "1  2" "token;space;token" "token=1\\nspace=32\\ntoken=2\\n" 0)
probe(strict-token-at-end strict "" "token" "FAIL Unexpected end of file - token expected${in}" 3)
probe(strict-token-at-dos-mark strict [[\x1a]] "token"
      "FAIL Unexpected end of file - token expected${in}" 3)
probe(lenient-token-after-blanks-at-end lenient [[  \r\n]] "token"
      "FAIL Unexpected end of file - token expected${in}" 3)
probe(token-ends-at-byte-255 lenient [[ab\xffcd]] "token;next" "token=ab\\nnext=99\\n" 0)
probe(token-holds-dos-mark lenient [[ab\x1ac d]] "token;token" "token=ab\\x1ac\\ntoken=d\\n" 0)
probe(token-leaves-line-end strict [[12\r\n]] "token;readeoln;readeof" "token=12\\n" 0)
probe(word-is-token lenient "  w x" "word" "word=w\\n" 0)
probe(output-token-keeps-outcome output "" "token"
      "wrong output format Unexpected end of file - token expected\\n" 2)

# --- Lines ---
probe(strict-line-crlf strict [[abc\r\nd]] "line;next" "line=abc\\nnext=100\\n" 0)
probe(strict-line-lone-lf strict [[abc\n]] "line" "FAIL Expected EOLN${in}" 3)
probe(strict-line-no-end strict "abc" "line" "FAIL Expected EOLN${in}" 3)
probe(lenient-line-ends lenient [[a\nb\r\nc]] "line;line;line;line;line"
      "line=a\\nline=b\\nline=c\\nline=\\nline=\\n" 0)
probe(lenient-line-lone-cr lenient [[ab\rcd\n]] "line;line;line"
      "line=ab\\nline=c\\nline=d\\n" 0)
# A carriage return with nothing, or a second one, after it still moves the reader on. The
# carriage return given back behind the c ends a third, empty line.
probe(lenient-line-cr-at-end lenient [[ab\r]] "line;eof" "line=ab\\neof=1\\n" 0)
probe(lenient-line-cr-cr lenient [[ab\r\r\nc]] "line;line;line;eof"
      "line=ab\\nline=\\nline=c\\neof=1\\n" 0)
probe(lenient-line-cr-then-text-at-end lenient [[ab\rc\r]] "line;line;line;eof"
      "line=ab\\nline=c\\nline=\\neof=1\\n" 0)
probe(lenient-line-dos-mark lenient [[ab\x1acd]] "line;line" "line=ab\\nline=cd\\n" 0)
probe(next-line lenient [[skip\nkeep]] "nextline;line" "line=keep\\n" 0)

# --- Exact characters ---
probe(space-on-tab lenient [[\t]] "space" "FAIL Unexpected character '\\t', but ' ' expected${in}" 3)
probe(space-on-cr strict [[\r]] "space" "FAIL Unexpected character #13, but ' ' expected${in}" 3)
probe(space-on-lf strict [[\n]] "space" "FAIL Unexpected character #10, but ' ' expected${in}" 3)
probe(char-at-end strict "" "char=44" "FAIL Unexpected character '\\xff', but ',' expected${in}" 3)
probe(char-matches strict ",x" "char=44;next" "char=44\\nnext=120\\n" 0)
probe(strict-readeoln-lone-lf strict [[\n]] "readeoln" "FAIL Expected EOLN${in}" 3)
probe(lenient-readeoln-at-end lenient "" "readeoln;eof" "eof=1\\n" 0)
probe(lenient-readeoln-trailing-space lenient [[ \n]] "readeoln" "FAIL Expected EOLN${in}" 3)
probe(readeof-before-line-end strict [[5\r\n]] "int;readeof" "int=5\\nFAIL Expected EOF${in}" 3)
probe(readeof-lenient-before-line-end lenient [[5\r\n]] "int;readeof" "int=5\\nFAIL Expected EOF${in}" 3)
probe(readeof-after-line-end strict [[5\r\n]] "int;readeoln;readeof" "int=5\\n" 0)

# --- Numbers ---
# Rows "text|result": the value the reader gives, or the kind of conversion message it fails with
# (integer, int64, double).
function(conversion_cases reader)
  set(i 0)
  foreach(row IN LISTS ARGN)
    math(EXPR i "${i} + 1")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 text)
    list(GET row 1 result)
    if(result MATCHES "^(integer|int64|double)$")
      probe(${reader}-${i} output "${text}" ${reader}
            "wrong output format Expected ${result}, but \"${text}\" found\\n" 2)
    else()
      probe(${reader}-${i} output "${text}" ${reader} "${reader}=${result}\\n" 0)
    endif()
  endforeach()
endfunction()

conversion_cases(long
  "0|0" "-0|integer" "00|integer" "007|integer" "-01|integer" "+5|integer" "1a|integer"
  "-|integer" "--5|integer" "9223372036854775807|9223372036854775807"
  "-9223372036854775808|-9223372036854775808" "9223372036854775808|integer"
  "-9223372036854775809|integer" "10000000000000000000|integer"
  "18446744073709551615|integer" "18446744073709551616|int64" "99999999999999999999|int64"
  "-9999999999999999999|integer" "123456789012345678901|integer" "1000000000000000000|1000000000000000000"
  "-5|-5")
probe(int-max output "2147483647 -2147483648" "int;int" "int=2147483647\\nint=-2147483648\\n" 0)
probe(int-over output "2147483648" "int" [[wrong output format Expected int32, but "2147483648" found\n]] 2)
probe(int-int64-message-first output "99999999999999999999" "int"
      [[wrong output format Expected int64, but "99999999999999999999" found\n]] 2)
probe(lenient-int-only-blanks lenient [[  \r\n]] "int"
      "FAIL Unexpected end of file - int32 expected${in}" 3)
probe(strict-int-only-blanks strict [[  \r\n]] "int"
      "FAIL Unexpected white-space - token expected${in}" 3)
probe(lenient-long-at-end output "" "long" "wrong output format Unexpected end of file - int64 expected\\n" 2)
probe(lenient-double-at-end output [[\x1a]] "double"
      "wrong output format Unexpected end of file - double expected\\n" 2)
probe(lenient-int-mixed-blanks output [[ 1\t2\r\n3\n\n -4 ]] "int;int;int;int;seekeof"
      "int=1\\nint=2\\nint=3\\nint=-4\\nseekeof=1\\n" 0)

conversion_cases(double "1.5|1.5" "5|5" "-2.5|-2.5" "+1|1" ".5|0.5" "5.|5" "1e10|10000000000"
  "1E-3|0.001" "1e400|inf" "-1e400|-inf" "1e-400|0" "0.1|0.10000000000000001"
  "1.5x|double" "abc|double" "1,5|double" ".|double" "+-1|double" "1e|double" "1e+|double" "--1|double"
  "\\x0b1.5|1.5" "1.5\\x0c|1.5" "\\x0c\\x0b-2\\x0b\\x0c|-2" "\\x0b+.5|0.5" "\\x0b|double"
  "-\\x0b1|double" "1.5\\x0bx|double" "1\\x0be5|double" "1e\\x0b|double")

# --- Range-checked reads ---
probe(range-bounds strict "0 100" "int=0,100;space;int=0,100" "int=0\\nspace=32\\nint=100\\n" 0)
probe(range-above strict "101" "int=0,100" "FAIL Integer 101 violates the range [0, 100]${in}" 3)
probe(range-below strict "-1" "int=0,100" "FAIL Integer -1 violates the range [0, 100]${in}" 3)
probe(range-named output "3" "int=1,2,n"
      "wrong output format Integer parameter [name=n] equals to 3, violates the range [1, 2]\\n" 2)
probe(range-number-message-first strict "007" "int=0,100"
      [[FAIL Expected integer, but "007" found (stdin)\n]] 3)
probe(range-long-named output "11" "long=1,10,k"
      "wrong output format Integer parameter [name=k] equals to 11, violates the range [1, 10]\\n" 2)
probe(range-long-extremes output "-9223372036854775808" "long=0,1"
      "wrong output format Integer -9223372036854775808 violates the range [0, 1]\\n" 2)
probe(range-double-six-digits output "1.0000001" "double=0,1,p"
      "wrong output format Double parameter [name=p] equals to 1, violates the range [0, 1]\\n" 2)
probe(range-double-bounds output "1 0" "double=0,1;double=0,1" "double=1\\ndouble=0\\n" 0)
probe(range-double-below output "-0.5" "double=0,1"
      "wrong output format Double -0.5 violates the range [0, 1]\\n" 2)
probe(range-double-exponent output "1234567" "double=0,1"
      "wrong output format Double 1.23457e+06 violates the range [0, 1]\\n" 2)
probe(range-double-small output "0.00001" "double=1,2"
      "wrong output format Double 1e-05 violates the range [1, 2]\\n" 2)
probe(range-empty output "5" "int=6,4" "wrong output format Integer 5 violates the range [6, 4]\\n" 2)
probe(range-int-min output "-2147483648" "int=0,1"
      "wrong output format Integer -2147483648 violates the range [0, 1]\\n" 2)

# --- Endings ---
probe(quit-ok-on-unregistered-output strict "" "globalquit=0,done" "FAIL done ()\\n" 3)
probe(quit-wa-on-unregistered-output strict "" "globalquit=1,done" "FAIL done ()\\n" 3)
probe(quit-ok-on-input strict "" "quit=0,done" "FAIL done (stdin)\\n" 3)
probe(quit-ok-output-blanks-left output [[ \t\r\n]] "quit=0,fine" "ok fine\\n" 0)
probe(quit-ok-output-extra output [[ 5]] "quit=0,fine"
      "wrong output format Extra information in the output file\\n" 2)
probe(quit-wa output "" "quit=1,no" "wrong answer no\\n" 1)
probe(quit-pe output "" "quit=2,bad" "wrong output format bad\\n" 2)
probe(quit-fail-keeps-message strict "" "quit=3,broken" "FAIL broken\\n" 3)
probe(quit-extra output "" "quit=4,more" "wrong output format more\\n" 2)
probe(quit-pc-0 output "" "quit=5,zero" "partially correct (0) zero\\n" 0)
probe(quit-pc-7 output "" "quit=12,seven" "partially correct (7) seven\\n" 7)
probe(quit-negative output "" "quit=-1,lost" "FAIL What is the code ??? \\n" 3)
probe(quit-message-percent output "" "quit=1,100%d%s" "wrong answer 100%d%s\\n" 1)
