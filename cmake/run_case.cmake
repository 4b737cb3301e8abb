# Runs one black-box case of a program and compares what it did, byte for byte.
#
#   cmake -DCASE=<case file> -DPROGRAM=<path> [-DEMULATOR=<cmd>] [-DTEXT_CRLF=ON] -DWORK=<dir>
#         -P run_case.cmake
#
# The case file (written by korvane_case) sets ARG_COUNT and ARG_<i>, STDIN_TEXT or STDIN_FILE,
# FILE_COUNT with FILE_NAME_<i> and FILE_TEXT_<i>, STDOUT_TEXT or STDOUT_FILE, EXIT (a number,
# or "abnormal" for an abort), STDERR_REGEX or STDERR_TEXT, and EXPECT_COUNT with EXPECT_NAME_<i> and
# EXPECT_TEXT_<i> (the text "<absent>" means the file must not exist), and PIPE_STDIN to feed
# standard input through a pipe. Texts use the escapes
# \r \n \t \\ and \xHH. TEXT_CRLF expects every line feed of standard output as CR LF, as a
# program in text mode writes it on Windows; report files, also written in text mode, get the
# same treatment.

include(${CMAKE_CURRENT_LIST_DIR}/escapes.cmake)
include(${CASE})

function(fail what)
  message(FATAL_ERROR "${what}")
endfunction()

# Compares the file's bytes with an escaped text; crlf turns each expected line feed into CR LF.
function(compare_file label path escaped crlf)
  escaped_to_hex("${escaped}" expected)
  if(crlf)
    hex_lf_to_crlf("${expected}" expected)
  endif()
  file(READ "${path}" actual HEX)
  if(NOT actual STREQUAL expected)
    hex_to_escaped("${expected}" shown_expected)
    hex_to_escaped("${actual}" shown_actual)
    fail("${label} differs\n  expected: \"${shown_expected}\"\n  actual:   \"${shown_actual}\"")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

if(DEFINED FILE_COUNT)
  foreach(i RANGE 1 ${FILE_COUNT})
    escaped_to_hex("${FILE_TEXT_${i}}" hex)
    hex_write_file("${WORK}/${FILE_NAME_${i}}" "${hex}")
  endforeach()
endif()

set(input "${WORK}/.stdin")
if(DEFINED STDIN_FILE)
  set(input "${STDIN_FILE}")
else()
  escaped_to_hex("${STDIN_TEXT}" hex)
  hex_write_file("${input}" "${hex}")
endif()

# Every argument bracket-quoted, so that empty ones and blanks survive.
set(command "")
foreach(part ${EMULATOR})
  string(APPEND command " [==[${part}]==]")
endforeach()
string(APPEND command " [==[${PROGRAM}]==]")
if(ARG_COUNT GREATER 0)
  foreach(i RANGE 1 ${ARG_COUNT})
    string(APPEND command " [==[${ARG_${i}}]==]")
  endforeach()
endif()
if(PIPE_STDIN)
  set(feed "COMMAND [==[${CMAKE_COMMAND}]==] -E cat [==[${input}]==]")
else()
  set(feed "INPUT_FILE [==[${input}]==]")
endif()
cmake_language(EVAL CODE "
  execute_process(${feed} COMMAND ${command}
    WORKING_DIRECTORY [==[${WORK}]==]
    OUTPUT_FILE [==[${WORK}/.stdout]==]
    ERROR_FILE [==[${WORK}/.stderr]==]
    RESULT_VARIABLE result)")

file(READ "${WORK}/.stderr" stderr_text)
if(EXIT STREQUAL "abnormal")
  # An abort: SIGABRT on POSIX systems ("Subprocess aborted", "Child aborted" in older CMake),
  # exit code 3 from the Windows C runtime. Another signal, or a program that never started, is
  # no abort.
  if(NOT (result MATCHES "aborted$" OR (EMULATOR AND result EQUAL 3)))
    fail("exit: expected an abnormal end, got ${result}\nstderr: ${stderr_text}")
  endif()
elseif(NOT result STREQUAL EXIT)
  file(READ "${WORK}/.stdout" stdout_text)
  fail("exit code: expected ${EXIT}, got ${result}\nstdout: ${stdout_text}\nstderr: ${stderr_text}")
endif()

if(DEFINED STDOUT_FILE)
  file(READ "${STDOUT_FILE}" hex HEX)
  hex_to_escaped("${hex}" STDOUT_TEXT)
endif()
compare_file("standard output" "${WORK}/.stdout" "${STDOUT_TEXT}" "${TEXT_CRLF}")

if(DEFINED STDERR_REGEX AND NOT stderr_text MATCHES "${STDERR_REGEX}")
  fail("standard error does not match \"${STDERR_REGEX}\":\n${stderr_text}")
endif()
if(DEFINED STDERR_TEXT)
  compare_file("standard error" "${WORK}/.stderr" "${STDERR_TEXT}" "${TEXT_CRLF}")
endif()

if(DEFINED EXPECT_COUNT)
  foreach(i RANGE 1 ${EXPECT_COUNT})
    set(path "${WORK}/${EXPECT_NAME_${i}}")
    if(EXPECT_TEXT_${i} STREQUAL "<absent>")
      if(EXISTS "${path}")
        fail("${EXPECT_NAME_${i}} should not exist")
      endif()
    elseif(NOT EXISTS "${path}")
      fail("${EXPECT_NAME_${i}} was not written")
    else()
      compare_file("${EXPECT_NAME_${i}}" "${path}" "${EXPECT_TEXT_${i}}" "${TEXT_CRLF}")
    endif()
  endforeach()
endif()
