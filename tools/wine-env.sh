#!/usr/bin/env bash
# The Wine prefix that the Windows build's tests run in, quiet and headless: no debug channels,
# no display, no Mono or Gecko installers, no menu entries.
#
#   tools/wine-env.sh start <prefix>            creates the prefix when missing and starts a
#                                               persistent server, for a whole test run
#   tools/wine-env.sh stop <prefix>             ends the server and every Wine process in it
#   tools/wine-env.sh run <prefix> <program> [<argument>...]
#                                               runs a Windows program, creating the prefix
#                                               first when missing (the tests' emulator)
set -euo pipefail
usage() {
  echo "usage: $0 start|stop <prefix> | run <prefix> <program> [<argument>...]" >&2
  exit 2
}
(($# >= 2)) || usage
command=$1 prefix=$(realpath -m -- "$2")  # Wine takes only an absolute prefix
shift 2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

# Creates the prefix once, also when several tests start at the same moment. Wine's own
# processes must not inherit the lock or the caller's output.
create_prefix() {
  mkdir -p "$prefix"
  (
    flock 9
    if [[ ! -f $prefix/.created ]]; then
      if ! wineboot -i </dev/null >"$prefix/wineboot.log" 2>&1 9>&-; then
        cat "$prefix/wineboot.log" >&2
        exit 1
      fi
      touch "$prefix/.created"
    fi
  ) 9>"$prefix/.lock"
}

case $command in
  start)
    (($# == 0)) || usage
    mkdir -p "$prefix"
    wineserver -p </dev/null >/dev/null 2>&1 || true  # already running is fine
    create_prefix
    # Wine's services start with the first program of a server's life and outlive it: started
    # here, they cannot inherit a test's output, for which the test runner would wait.
    wineboot </dev/null >/dev/null 2>&1 || true
    ;;
  stop)
    (($# == 0)) || usage
    wineserver -k </dev/null >/dev/null 2>&1 || true
    ;;
  run)
    (($# >= 1)) || usage
    [[ -f $prefix/.created ]] || create_prefix
    exec wine "$@"
    ;;
  *) usage ;;
esac
