# Sourced by the tests that run problemtools' verifyproblem. Sets problemtools_kit (the offline
# kit's folder), or ends the test as skipped (exit 77) where there is none; under CI=true a
# missing kit fails it (exit 1), since CI must check the exports. The kit is tools/problemtools in
# $KORVANE_SHARED_DIR (which ctest sets from the CMake variable of that name). The kit picks its
# Python itself (Debian's python3 with the pydantic 2 it carries), or takes $PT_KIT_PYTHON.
#   source problemtools.sh

problemtools_kit=${KORVANE_SHARED_DIR:+$KORVANE_SHARED_DIR/tools/problemtools}
if [[ ! -x $problemtools_kit/verifyproblem ]]; then
  echo "SKIP no problemtools kit in '$problemtools_kit' (set KORVANE_SHARED_DIR)"
  [[ ${CI-} == true ]] && exit 1
  exit 77
fi
problemtools_kit=$(cd "$problemtools_kit" && pwd)

[[ -n ${PT_KIT_PYTHON-} ]] && export PT_KIT_PYTHON
echo "problemtools: $problemtools_kit"
