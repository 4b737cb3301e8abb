# Whether a program holds the rand/srand guards, judged by their message text in its binary.
#   cmake -DPROGRAM=<path> -DEXPECT=present|absent -P format_guards_linked.cmake
file(STRINGS "${PROGRAM}" hits REGEX "Don't use s?rand\\(\\)")
if(EXPECT STREQUAL "present" AND NOT hits)
  message(FATAL_ERROR "${PROGRAM} does not hold the guards")
elseif(EXPECT STREQUAL "absent" AND hits)
  message(FATAL_ERROR "${PROGRAM} holds the guards: ${hits}")
endif()
