# Sourced by the tests that run problemtools' verifyproblem. Sets problemtools_kit (the offline
# kit's folder), or ends the test as skipped (exit 77) where there is none; under CI=true a
# missing kit fails it (exit 1), since CI must check the exports. The kit is
# $KORVANE_PROBLEMTOOLS, or shared/tools/problemtools beside the checkout or beside its parent
# folder. The kit picks its Python itself (Debian's python3 with the pydantic 2 it carries), or
# takes $PT_KIT_PYTHON.
#   source problemtools.sh <source-dir>

problemtools_kit=
for candidate in "${KORVANE_PROBLEMTOOLS-}" "$1/../shared/tools/problemtools" \
  "$1/../../shared/tools/problemtools"; do
  if [[ -n $candidate && -x $candidate/verifyproblem ]]; then
    problemtools_kit=$(cd "$candidate" && pwd)
    break
  fi
done
if [[ -z $problemtools_kit ]]; then
  echo "SKIP no problemtools kit (set KORVANE_PROBLEMTOOLS)"
  [[ ${CI-} == true ]] && exit 1
  exit 77
fi

[[ -n ${PT_KIT_PYTHON-} ]] && export PT_KIT_PYTHON
echo "problemtools: $problemtools_kit"
