# Installs the build into a fresh prefix, then builds a validator against the installed files
# twice, through the CMake package and with the bare compiler line, and runs both.
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -DSOURCE=<consumer dir> -DCXX=<compiler>
#         -P check_install.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${out}")
  endif()
endfunction()

function(expect_verdict program input expected_code expected_output)
  file(WRITE ${WORK}/input.txt "${input}")
  execute_process(COMMAND ${program} INPUT_FILE ${WORK}/input.txt RESULT_VARIABLE code
                  OUTPUT_VARIABLE out)
  if(NOT code EQUAL expected_code OR NOT out STREQUAL expected_output)
    message(FATAL_ERROR "${program}: exit ${code}, output \"${out}\"")
  endif()
endfunction()

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
foreach(path include/korvane lib/libkorvane.a bin/validator bin/solution
             lib/cmake/korvane/korvaneConfig.cmake bin/korvane-problem
             share/korvane-problem/include/korvane libexec/korvane/interact)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "the install tree lacks ${path}")
  endif()
endforeach()

# The ready-made checkers and the default output validation.
foreach(program tokens tokens-nocase yes-no int64 reals-1e-4 reals-1e-6 reals-1e-9 lines
                default-output-validator)
  if(NOT EXISTS ${prefix}/libexec/korvane/checkers/${program})
    message(FATAL_ERROR "the install tree lacks libexec/korvane/checkers/${program}")
  endif()
endforeach()

run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/consumer -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_COMPILER=${CXX})
run(${CMAKE_COMMAND} --build ${WORK}/consumer)
run(${CXX} -std=c++17 -I ${prefix}/include ${SOURCE}/main.cpp ${prefix}/lib/libkorvane.a
    -o ${WORK}/bare)

foreach(program ${WORK}/consumer/consumer ${WORK}/bare)
  expect_verdict(${program} "7\r\n" 0 "")
  expect_verdict(${program} "11\r\n" 3
                 "FAIL Integer parameter [name=n] equals to 11, violates the range [1, 10] (stdin)\n")
endforeach()

# The installed problem tool compiles against the header installed beside it.
run(${prefix}/bin/korvane-problem new ${WORK}/problem)
run(${prefix}/bin/korvane-problem --problem ${WORK}/problem verify)
