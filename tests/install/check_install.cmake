# Configures and builds the library afresh as the README's install line does (only what an
# install needs), installs it into a fresh prefix, checks that the tree is exactly the documented
# one, runs the installed percent validator, then builds a validator against the installed files
# twice, through the CMake package and with the bare compiler line, and runs both.
#   cmake -DSOURCE_DIR=<source tree> -DWORK=<scratch dir> -DSOURCE=<consumer dir> -DCXX=<compiler>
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
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK}/build -DCMAKE_CXX_COMPILER=${CXX}
    -DKORVANE_BUILD_TESTS=OFF -DKORVANE_BUILD_BENCHMARKS=OFF -DKORVANE_BUILD_EXAMPLES=OFF)
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${prefix})
run(${CMAKE_COMMAND} -DPREFIX=${prefix} -DSOURCE_DIR=${SOURCE_DIR}
    -DPROBLEM_TOOL=ON -P ${CMAKE_CURRENT_LIST_DIR}/check_layout.cmake)
expect_verdict(${prefix}/libexec/korvane/percent/validator "25 25 25 25\r\n" 0 "")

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
