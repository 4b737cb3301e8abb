# Sourced by the tests that run BAPCtools' bt. Sets bapctools_kit (the offline kit's folder), or
# ends the test as skipped (exit 77) where there is none; under CI=true a missing kit fails it
# (exit 1), since CI must check the exports. The kit is tools/bapctools in $KORVANE_SHARED_DIR
# (which ctest sets from the CMake variable of that name).
#   source bapctools.sh

bapctools_kit=${KORVANE_SHARED_DIR:+$KORVANE_SHARED_DIR/tools/bapctools}
if [[ ! -x $bapctools_kit/bt ]]; then
  echo "no BAPCtools kit in '$bapctools_kit' (set KORVANE_SHARED_DIR)"
  [[ ${CI-} == true ]] && exit 1
  exit 77
fi
bapctools_kit=$(cd "$bapctools_kit" && pwd)
echo "BAPCtools: $bapctools_kit"
