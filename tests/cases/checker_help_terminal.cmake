# On a terminal the help screen's banner and checker-name lines are bright cyan and the colour is
# reset before the rest; the bytes are otherwise the golden screen's, with the terminal's CR LF.
#   cmake -DPROGRAM=<checker> -DSCRIPT=<script(1)> -DGOLDEN=<golden screen> -DWORK=<folder>
#         -P checker_help_terminal.cmake
# Both texts are compared as bytes, through files: CMake's text reads drop carriage returns.
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${SCRIPT} -qec "'${PROGRAM}' --help" /dev/null
                OUTPUT_FILE "${WORK}/terminal" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "script(1) failed: ${result}")
endif()

file(READ "${GOLDEN}" screen)
string(REPLACE "\n" "\r\n" screen "${screen}")
string(FIND "${screen}" "\r\n" first)
math(EXPR second_start "${first} + 2")
string(SUBSTRING "${screen}" ${second_start} -1 after_first)
string(FIND "${after_first}" "\r\n" second)
math(EXPR split "${second_start} + ${second} + 2")
string(SUBSTRING "${screen}" 0 ${split} coloured)
string(SUBSTRING "${screen}" ${split} -1 rest)
string(ASCII 27 escape)
set(expected "${escape}[96m${coloured}${escape}[0m${rest}")

file(WRITE "${WORK}/expected" "${expected}")
file(READ "${WORK}/terminal" actual HEX)
file(READ "${WORK}/expected" expected HEX)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "the help screen on a terminal differs (bytes in hexadecimal)\n"
                      "expected: ${expected}\nactual:   ${actual}")
endif()
