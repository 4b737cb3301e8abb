# Copies each program with the single-file header into an empty folder, includes the header by
# quotes as a judge's upload does, and compiles it with nothing but "<compiler> -std=c++17";
# then the percent generator's test must pass the percent validator, and a defect must not.
#   cmake -DCOMPILER=<c++> -DHEADER=<single header> -DSOURCE_DIR=<repo> -DWORK=<dir> -P ...

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${HEADER} DESTINATION ${WORK})
# Each program as <name>:<its folder>.
foreach(entry validator:validator checker:problems/percent/output_validator
              examples_generator:examples/generator generator:problems/percent/generators/percent)
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 name)
  list(GET entry 1 folder)
  file(READ ${SOURCE_DIR}/${folder}/main.cpp text)
  string(REPLACE "#include <korvane>" "#include \"korvane\"" text "${text}")
  file(WRITE ${WORK}/${name}.cpp "${text}")
  run(${COMPILER} -std=c++17 ${name}.cpp -o ${name})
endforeach()

# The guess problem's interactor and validator, as its package ships them.
foreach(program output_validator/interactor input_validators/guess/main)
  string(REPLACE "/" "_" name ${program})
  configure_file(${SOURCE_DIR}/problems/guess/${program}.cpp ${WORK}/guess_${name}.cpp COPYONLY)
  run(${COMPILER} -std=c++17 guess_${name}.cpp -o guess_${name})
endforeach()

execute_process(COMMAND ${WORK}/generator answer 4 OUTPUT_FILE ${WORK}/test.in
                RESULT_VARIABLE code)
execute_process(COMMAND ${WORK}/validator INPUT_FILE ${WORK}/test.in RESULT_VARIABLE valid
                OUTPUT_VARIABLE out)
if(NOT code EQUAL 0 OR NOT valid EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "a generated test: generator exit ${code}, validator exit ${valid}, \"${out}\"")
endif()
file(WRITE ${WORK}/bad.in "25 25 25 25\n")
execute_process(COMMAND ${WORK}/validator INPUT_FILE ${WORK}/bad.in RESULT_VARIABLE code
                OUTPUT_VARIABLE out)
if(NOT code EQUAL 3 OR NOT out STREQUAL "FAIL Expected EOLN (stdin)\n")
  message(FATAL_ERROR "a line feed alone: validator exit ${code}, \"${out}\"")
endif()
