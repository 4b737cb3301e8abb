# Writes the single-file header: the public header, then every library source in the order the
# library lists them, each private header inlined where it is first included.
#
#   cmake -DSOURCE_DIR=<repository> -DOUTPUT=<file> -DVERSION=<version> -P tools/amalgamate.cmake
#
# The sources come from the add_library(korvane ...) call of korvane/CMakeLists.txt, so the file
# cannot fall behind the library. The result serves one translation unit: a judging program
# that includes it needs nothing else.

cmake_minimum_required(VERSION 3.20)

set(library_dir ${SOURCE_DIR}/korvane)
set(seen_headers "")

# The file's text with each #include "..." of a private header replaced by that header's text
# (the first time; later ones are dropped) and the includes of the public header removed. The text
# is handled whole, never as a list, since C++ is full of semicolons.
function(inline_file path out)
  file(READ ${path} text)
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${path})
  string(REGEX REPLACE "#include <korvane>\n" "" text "${text}")
  string(REGEX MATCHALL "#include \"[^\"]+\"\n" includes "${text}")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "#include \"([^\"]+)\"\n" "\\1" header "${include}")
    set(replacement "")
    if(NOT header IN_LIST seen_headers)
      list(APPEND seen_headers ${header})
      set(seen_headers "${seen_headers}" PARENT_SCOPE)
      inline_file(${library_dir}/${header} replacement)
      set(seen_headers "${seen_headers}" PARENT_SCOPE)
    endif()
    string(REPLACE "${include}" "${replacement}" text "${text}")
  endforeach()
  set(${out} "// ---- ${shown}\n${text}" PARENT_SCOPE)
endfunction()

file(READ ${library_dir}/CMakeLists.txt listing)
string(REGEX MATCH "add_library\\(korvane STATIC([^)]*)\\)" sources "${listing}")
string(REGEX MATCHALL "[A-Za-z0-9_/]+\\.cpp" sources "${CMAKE_MATCH_1}")

file(READ ${library_dir}/korvane public_header)
string(REGEX REPLACE "#endif  // KORVANE_KORVANE_\n*$" "" public_header "${public_header}")
set(output_text "// korvane ${VERSION} as one header, generated from the library's sources by
// tools/amalgamate.cmake: do not edit. Include it in exactly one translation unit.\n\n")
string(APPEND output_text "${public_header}")
string(APPEND output_text "\n// ===== Implementation =========================================================\n\n")
foreach(source IN LISTS sources)
  inline_file(${library_dir}/${source} text)
  string(APPEND output_text "${text}")
endforeach()
string(APPEND output_text "\n#endif  // KORVANE_KORVANE_\n")

file(WRITE ${OUTPUT}.tmp "${output_text}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
