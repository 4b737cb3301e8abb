# Sourced by the tests that run BAPCtools' bt. Sets bapctools_kit (the offline kit's folder), or
# ends the test as skipped (exit 77) where there is none; under CI=true a missing kit fails it
# (exit 1), since CI must check the exports. The kit is $KORVANE_BAPCTOOLS, tools/bapctools in
# $KORVANE_SHARED_DIR, or shared/tools/bapctools beside the checkout or beside its parent folder.
#   source bapctools.sh <source-dir>

bapctools_kit=
for candidate in "${KORVANE_BAPCTOOLS-}" "${KORVANE_SHARED_DIR:+$KORVANE_SHARED_DIR/tools/bapctools}" \
  "$1/../shared/tools/bapctools" "$1/../../shared/tools/bapctools"; do
  if [[ -n $candidate && -x $candidate/bt ]]; then
    bapctools_kit=$(cd "$candidate" && pwd)
    break
  fi
done
if [[ -z $bapctools_kit ]]; then
  echo "no BAPCtools kit (set KORVANE_BAPCTOOLS)"
  [[ ${CI-} == true ]] && exit 1
  exit 77
fi
echo "BAPCtools: $bapctools_kit"
