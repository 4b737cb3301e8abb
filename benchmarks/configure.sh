# shellcheck shell=bash
# Sourced by the benchmark scripts, root set to the project: configures the release build in
# build/bench and sets build to it and shared to its KORVANE_SHARED_DIR, the CMake variable (given
# by the environment variable of that name when it is set).
build=$root/build/bench
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVANE_BUILD_TESTS=OFF \
  -DKORVANE_BUILD_BENCHMARKS=ON ${KORVANE_SHARED_DIR:+"-DKORVANE_SHARED_DIR=$KORVANE_SHARED_DIR"} \
  >/dev/null
shared=$(sed -n 's/^KORVANE_SHARED_DIR:PATH=//p' "$build/CMakeCache.txt")
