# korvane_case(<name> PROGRAM <target> [ARGS <arg>...] [STDIN <text> | STDIN_FILE <path>]
#              [FILES <name> <text>...] [STDOUT <text> | STDOUT_FILE <path>] [EXIT <code>]
#              [STDERR_REGEX <regex> | STDERR <text>] [EXPECT_FILES <name> <text>...] [PIPE]
#              [BINARY])
#
# A black-box case: runs the program in a fresh folder with the files and standard input given,
# then compares its exit code (0 by default, "abnormal" for an abort), its standard output and
# the files named, byte for byte. Texts use the escapes \r \n \t \\ and \xHH; write them as
# bracket arguments so that CMake leaves the backslashes alone. An expected file whose text is
# "<absent>" must not exist after the run. PIPE feeds standard input through a pipe instead of
# a file. STDERR compares standard error byte for byte, as standard output. BINARY expects
# standard output byte for byte on Windows too, for programs that write it in binary mode.

set(KORVANE_RUN_CASE ${CMAKE_CURRENT_LIST_DIR}/run_case.cmake)

function(korvane_case name)
  cmake_parse_arguments(PARSE_ARGV 1 CASE "PIPE;BINARY"
    "PROGRAM;STDIN;STDIN_FILE;STDOUT;STDOUT_FILE;EXIT;STDERR_REGEX;STDERR" "ARGS;FILES;EXPECT_FILES")
  if(NOT CASE_PROGRAM)
    message(FATAL_ERROR "korvane_case(${name}): PROGRAM is required")
  endif()
  if(NOT DEFINED CASE_EXIT)
    set(CASE_EXIT 0)
  endif()

  set(script "")
  list(LENGTH CASE_ARGS count)
  string(APPEND script "set(ARG_COUNT ${count})\n")
  set(i 0)
  foreach(arg IN LISTS CASE_ARGS)
    math(EXPR i "${i} + 1")
    string(APPEND script "set(ARG_${i} [==[${arg}]==])\n")
  endforeach()
  foreach(key STDIN_TEXT:STDIN STDIN_FILE:STDIN_FILE STDOUT_TEXT:STDOUT STDOUT_FILE:STDOUT_FILE
              EXIT:EXIT STDERR_REGEX:STDERR_REGEX STDERR_TEXT:STDERR)
    string(REPLACE ":" ";" key "${key}")
    list(GET key 0 variable)
    list(GET key 1 option)
    if(DEFINED CASE_${option})
      string(APPEND script "set(${variable} [==[${CASE_${option}}]==])\n")
    endif()
  endforeach()
  foreach(kind FILE:FILES EXPECT:EXPECT_FILES)
    string(REPLACE ":" ";" kind "${kind}")
    list(GET kind 0 prefix)
    list(GET kind 1 option)
    list(LENGTH CASE_${option} length)
    if(length EQUAL 0)
      continue()
    endif()
    math(EXPR last "${length} - 1")
    set(n 0)
    foreach(j RANGE 0 ${last} 2)
      math(EXPR n "${n} + 1")
      math(EXPR k "${j} + 1")
      list(GET CASE_${option} ${j} file_name)
      list(GET CASE_${option} ${k} file_text)
      string(APPEND script "set(${prefix}_NAME_${n} [==[${file_name}]==])\n")
      string(APPEND script "set(${prefix}_TEXT_${n} [==[${file_text}]==])\n")
    endforeach()
    string(APPEND script "set(${prefix}_COUNT ${n})\n")
  endforeach()

  if(CASE_PIPE)
    string(APPEND script "set(PIPE_STDIN ON)\n")
  endif()

  set(case_file ${CMAKE_CURRENT_BINARY_DIR}/cases/${name}.cmake)
  file(WRITE ${case_file} "${script}")
  set(crlf OFF)
  if(WIN32 AND NOT CASE_BINARY)
    set(crlf ON)
  endif()
  add_test(NAME ${name}
    COMMAND ${CMAKE_COMMAND} -DCASE=${case_file} -DPROGRAM=$<TARGET_FILE:${CASE_PROGRAM}>
            "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}" -DTEXT_CRLF=${crlf}
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/work/${name} -P ${KORVANE_RUN_CASE})
endfunction()
