# The install tree holds exactly the documented files, nothing more:
#   include/korvane, lib/libkorvane.a, lib/cmake/korvane/ (the package),
#   share/korvane/single/korvane, share/korvane/adapters/ (a copy of adapters/),
#   libexec/korvane/percent/{validator,solution,checker,generator}<exe suffix>,
#   libexec/korvane/checkers/ (the ready-made checkers and the default output validation);
#   with PROBLEM_TOOL (host builds), bin/korvane-problem and its header,
#   share/korvane-problem/include/korvane, the interactive runner libexec/korvane/interact and
#   the box's launcher libexec/korvane/korvane-box.
#   cmake -DPREFIX=<prefix> -DSOURCE_DIR=<source tree> [-DEXE=.exe] [-DPROBLEM_TOOL=ON]
#         -P check_layout.cmake

file(GLOB_RECURSE adapters RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/adapters/*)
set(expected include/korvane lib/libkorvane.a lib/cmake/korvane/korvaneConfig.cmake
             lib/cmake/korvane/korvaneConfigVersion.cmake lib/cmake/korvane/korvaneTargets.cmake
             lib/cmake/korvane/korvaneTargets-CONFIG.cmake share/korvane/single/korvane)
foreach(file IN LISTS adapters)
  list(APPEND expected share/korvane/${file})
endforeach()
foreach(program validator solution checker generator)
  list(APPEND expected libexec/korvane/percent/${program}${EXE})
endforeach()
foreach(program tokens tokens-nocase yes-no int64 reals-1e-4 reals-1e-6 reals-1e-9 lines
                default-output-validator)
  list(APPEND expected libexec/korvane/checkers/${program}${EXE})
endforeach()
if(PROBLEM_TOOL)
  list(APPEND expected bin/korvane-problem share/korvane-problem/include/korvane
                       libexec/korvane/interact libexec/korvane/korvane-box)
endif()
list(SORT expected)

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(TRANSFORM installed REPLACE "korvaneTargets-[a-z]+\\.cmake$" "korvaneTargets-CONFIG.cmake")
list(SORT installed)
if(NOT installed STREQUAL expected)
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  set(lacking ${expected})
  list(REMOVE_ITEM lacking ${installed})
  message(FATAL_ERROR "the install tree in ${PREFIX} is not the documented one\n"
                      "  not documented: ${extra}\n  missing: ${lacking}")
endif()
message(STATUS "the install tree in ${PREFIX} is the documented one")
