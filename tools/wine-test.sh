#!/usr/bin/env bash
# Runs a test program under Wine for ctest: as wine-run.sh, but the program's output
# goes to files that are copied out while it runs, and this script ends when the
# program ends. Usage: wine-test.sh <build-dir> <program.exe> [args...]
#
# Why: the Wine program that starts a session (the first one while no wineserver
# runs for the prefix) hands its stdout and stderr on to the session: the wineserver
# and the system processes it starts (services.exe, explorer.exe /desktop, rpcss.exe,
# winedevice.exe, ...) keep them open until the session ends. ctest waits for a
# test's output to close, and while other tests keep the session going it never
# does: the test that happened to start the session finished every case and then
# "hung" until ctest's timeout, and passed when run again (no longer the first).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
shift
out=$(mktemp "${TMPDIR:-/tmp}/recitem-test.XXXXXX")
err=$(mktemp "${TMPDIR:-/tmp}/recitem-test.XXXXXX")
# The session may keep writing its debug output into the files; they go anyway.
trap 'rm -f "$out" "$err"' EXIT
"$here/wine-run.sh" "$build" "$@" >"$out" 2>"$err" </dev/null &
program=$!
trap 'kill $program 2>/dev/null || true' TERM INT
tail -n +1 -s 0.2 -f --pid=$program "$out" &
copy_out=$!
tail -n +1 -s 0.2 -f --pid=$program "$err" >&2 &
copy_err=$!
status=0
wait $program || status=$?
wait $copy_out $copy_err || true
exit $status
