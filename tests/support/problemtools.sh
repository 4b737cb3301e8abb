# Sourced by the tests that run problemtools' verifyproblem. Sets problemtools_kit (the offline
# kit's folder) and problemtools_python (>= 3.11 with PyYAML and pydantic 2), or ends the test as
# skipped (exit 77) saying what is missing. The kit is tools/problemtools in $KORVANE_SHARED_DIR
# (which ctest sets from the CMake variable of that name); the Python is $PT_KIT_PYTHON, or
# the first of python3, /usr/bin/python3, python3.13, python3.12, python3.11 and pyenv's Pythons
# that works. (Debian 12's python3-pydantic is 1.10, too old; Debian 13's will do.)
#   source problemtools.sh

problemtools_kit=${KORVANE_SHARED_DIR:+$KORVANE_SHARED_DIR/tools/problemtools}
if [[ ! -x $problemtools_kit/verifyproblem ]]; then
  echo "SKIP no problemtools kit in '$problemtools_kit' (set KORVANE_SHARED_DIR)"
  exit 77
fi
problemtools_kit=$(cd "$problemtools_kit" && pwd)

problemtools_python=
for candidate in "${PT_KIT_PYTHON-}" python3 /usr/bin/python3 python3.13 python3.12 python3.11 \
  "${PYENV_ROOT:-$HOME/.pyenv}"/versions/*/bin/python3; do
  [[ -n $candidate ]] || continue
  if "$candidate" -c 'import sys, yaml, pydantic
sys.exit(sys.version_info < (3, 11) or int(pydantic.VERSION.split(".")[0]) < 2)' 2>/dev/null; then
    problemtools_python=$(command -v "$candidate")
    break
  fi
done
if [[ -z $problemtools_python ]]; then
  echo "SKIP no Python >= 3.11 with PyYAML and pydantic 2 for problemtools (set PT_KIT_PYTHON)"
  exit 77
fi
export PT_KIT_PYTHON=$problemtools_python
echo "problemtools: $problemtools_kit, Python: $problemtools_python ($("$problemtools_python" --version))"
