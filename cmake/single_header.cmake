# The single-file header: the library as one self-contained header, generated from its sources
# into <build>/single/korvane (a build product, never committed).
file(GLOB_RECURSE KORVANE_LIBRARY_FILES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/korvane/*.cpp ${PROJECT_SOURCE_DIR}/korvane/*.h)
set(KORVANE_SINGLE_DIR ${PROJECT_BINARY_DIR}/single)
set(KORVANE_SINGLE_HEADER ${KORVANE_SINGLE_DIR}/korvane)
add_custom_command(
  OUTPUT ${KORVANE_SINGLE_HEADER}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${KORVANE_SINGLE_HEADER}
          -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/tools/amalgamate.cmake
  DEPENDS ${KORVANE_LIBRARY_FILES} ${PROJECT_SOURCE_DIR}/korvane/korvane
          ${PROJECT_SOURCE_DIR}/korvane/CMakeLists.txt ${PROJECT_SOURCE_DIR}/tools/amalgamate.cmake
  COMMENT "Generating the single-file header")
add_custom_target(single_header ALL DEPENDS ${KORVANE_SINGLE_HEADER})

# A judging program built from the single-file header alone, without the library.
function(korvane_single_program name source)
  add_executable(${name} ${source})
  add_dependencies(${name} single_header)
  target_include_directories(${name} PRIVATE ${KORVANE_SINGLE_DIR})
  korvane_warnings(${name})
endfunction()
