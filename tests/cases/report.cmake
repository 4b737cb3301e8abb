# The report file and the console beside it. report_probe names the report file, sets its form
# and ends through quit with the outcome and message given; the contestant output is its
# standard input, and message.txt holds bytes that an argument cannot carry.
set(see_file [[\nSee file to check exit message\n]])
set(message_file [[a\nb\tc&d"e<f>g'h\x7f\x80\xff\r\n]])

# Plain form. Rows: name, outcome, message, standard input, exit code, report bytes.
function(report_plain name outcome message input code expected)
  korvane_case(report-plain-${name} PROGRAM report_probe
               ARGS report.txt plain ${outcome} "${message}" STDIN "${input}"
               FILES message.txt "${message_file}" STDOUT "${see_file}" EXIT ${code}
               EXPECT_FILES report.txt "${expected}")
endfunction()

# XML form. Rows: name, outcome, message, standard input, exit code, the attributes of the
# opening element, the escaped message.
function(report_xml name outcome message input code attributes body)
  set(expected "<?xml version=\"1.0\" encoding=\"windows-1251\"?>")
  string(APPEND expected "<result ${attributes}>${body}</result>\\n")
  korvane_case(report-xml-${name} PROGRAM report_probe
               ARGS report.txt xml ${outcome} "${message}" STDIN "${input}"
               FILES message.txt "${message_file}" STDOUT "${see_file}" EXIT ${code}
               EXPECT_FILES report.txt "${expected}")
endfunction()

# --- Plain form: the message and nothing else, no line end ---
report_plain(wrong-answer 1 "5 is not 6" "" 1 "5 is not 6")
report_plain(accepted-with-blanks-left 0 "fine" [[ \r\n\t]] 0 "fine")
report_plain(empty-message 2 "" "" 2 "")
report_plain(keeps-every-character 1 @message.txt "" 1 "${message_file}")
report_plain(extra 0 "fine" "junk" 2 "Extra information in the output file")
report_plain(negative-outcome -1 "dropped" "" 3 "What is the code ??? ")
report_plain(partially-correct 8 "some" "" 3 "some")

# --- XML form: declaration, element by outcome, escaped message, closing element, line end ---
set(pc "outcome = \"partially-correct\" pctype =")
report_xml(accepted 0 "fine" "" 0 [[outcome = "accepted"]] "fine")
report_xml(wrong-answer 1 "5 is not 6" "" 1 [[outcome = "wrong-answer"]] "5 is not 6")
report_xml(presentation-error 2 "bad" "" 2 [[outcome = "presentation-error"]] "bad")
report_xml(fail 3 "broken" "" 3 [[outcome = "fail"]] "broken")
report_xml(extra-from-ok 0 "fine" "junk" 2 [[outcome = "presentation-error"]]
           "Extra information in the output file")
report_xml(extra-outcome 4 "more" "" 2 [[outcome = "presentation-error"]] "more")
report_xml(partially-correct-0 5 "half" "" 0 "${pc} \"0\"" "half")
report_xml(partially-correct-3 8 "some" "" 3 "${pc} \"3\"" "some")
report_xml(partially-correct-90 95 "most" "" 90 "${pc} \"90\"" "most")
report_xml(negative-outcome -1 "dropped" "" 3 [[outcome = "fail"]] "What is the code ??? ")
report_xml(empty-message 1 "" "" 1 [[outcome = "wrong-answer"]] "")
report_xml(escapes 1 @message.txt "" 1 [[outcome = "wrong-answer"]]
           [[a.b.c&amp\x3bd&quot\x3be&lt\x3bf&gt\x3bg'h\x7f\x80\xff..]])

# Every byte from 0 to 255 in order, the zero byte included: in XML 0 to 31 as full stops, four
# escapes and the rest as themselves; in the plain form all of them as themselves.
set(every_byte "")
set(every_byte_escaped "")
foreach(code RANGE 0 255)
  math(EXPR high "${code} / 16")
  math(EXPR low "${code} % 16")
  string(SUBSTRING "0123456789abcdef" ${high} 1 h)
  string(SUBSTRING "0123456789abcdef" ${low} 1 l)
  string(APPEND every_byte "\\x${h}${l}")
  if(code LESS 32)
    string(APPEND every_byte_escaped ".")
  elseif(code EQUAL 34)
    string(APPEND every_byte_escaped "&quot\\x3b")
  elseif(code EQUAL 38)
    string(APPEND every_byte_escaped "&amp\\x3b")
  elseif(code EQUAL 60)
    string(APPEND every_byte_escaped "&lt\\x3b")
  elseif(code EQUAL 62)
    string(APPEND every_byte_escaped "&gt\\x3b")
  else()
    string(APPEND every_byte_escaped "\\x${h}${l}")
  endif()
endforeach()
report_plain(every-byte 1 "#bytes" "" 1 "${every_byte}")
report_xml(every-byte 1 "#bytes" "" 1 [[outcome = "wrong-answer"]] "${every_byte_escaped}")

# The file is replaced, not appended to.
korvane_case(report-replaces-earlier-content PROGRAM report_probe ARGS report.txt plain 1 "new"
             FILES report.txt "an earlier and longer report" STDOUT "${see_file}" EXIT 1
             EXPECT_FILES report.txt "new")

# No report file: an empty name writes nothing, also in XML form, and the verdict line shows.
korvane_case(report-empty-name-xml PROGRAM report_probe ARGS "" xml 1 "5 is not 6"
             STDOUT [[wrong answer 5 is not 6\n]] EXIT 1)
korvane_case(report-empty-name-plain PROGRAM report_probe ARGS "" plain 0 "fine"
             STDOUT [[ok fine\n]] EXIT 0)

# A report that cannot be written is tried twice, then the fail goes to the console alone.
set(cannot_write [[FAIL Can not write to Result file\n]])
korvane_case(report-folder-missing PROGRAM report_probe ARGS missing/report.txt xml 1 "x"
             STDOUT "${cannot_write}" EXIT 3 EXPECT_FILES missing/report.txt <absent>)
korvane_case(report-path-is-folder PROGRAM report_probe ARGS folder plain 0 "x"
             FILES folder/kept "kept" STDOUT "${cannot_write}" EXIT 3
             EXPECT_FILES folder/kept "kept")
# A full device: a small report fails when the file is closed, a large one while it is written,
# with nothing left for the close to flush.
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING AND EXISTS /dev/full)
  string(REPEAT "a" 10000 large)
  korvane_case(report-full-device-small PROGRAM report_probe ARGS /dev/full plain 1 "x"
               STDOUT "${cannot_write}" EXIT 3)
  korvane_case(report-full-device-large PROGRAM report_probe ARGS /dev/full plain 1 "${large}"
               STDOUT "${cannot_write}" EXIT 3)
  korvane_case(report-full-device-large-xml PROGRAM report_probe ARGS /dev/full xml 1 "${large}"
               STDOUT "${cannot_write}" EXIT 3)
endif()
