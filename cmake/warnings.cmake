# The warnings of the project's own targets; with KORVANE_WERROR every one is an error.
set(KORVANE_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion
    -Wformat=2 -Wimplicit-fallthrough)
if(KORVANE_WERROR)
  list(APPEND KORVANE_WARNINGS -Werror)
endif()

function(korvane_warnings target)
  target_compile_options(${target} PRIVATE ${KORVANE_WARNINGS})
endfunction()
