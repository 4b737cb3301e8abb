# Cross build of 32-bit Windows console programs with MinGW-w64, run under Wine.
#
# The -posix thread model of the compilers: GoogleTest needs std::mutex and
# std::condition_variable, which the -win32 model of GCC 12 does not have. Its winpthread
# runtime is linked statically like the rest. std::from_chars and std::to_chars for double,
# which the library uses, are the same in both models.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(KORVANE_MINGW_PREFIX i686-w64-mingw32)
set(CMAKE_C_COMPILER ${KORVANE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KORVANE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KORVANE_MINGW_PREFIX}-windres)

# Everything linked in, the C and C++ runtimes included: each .exe runs with nothing beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Release programs without the symbols and debug sections of the static runtimes.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Libraries and headers come from the MinGW sysroot only; programs run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${KORVANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run the programs through Wine, in a prefix of the build's own (tools/wine-env.sh).
find_program(KORVANE_WINE NAMES wine REQUIRED)  # fails the configuration where Wine is missing
set(CMAKE_CROSSCOMPILING_EMULATOR
    bash ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-env.sh run ${CMAKE_BINARY_DIR}/wine-prefix)
