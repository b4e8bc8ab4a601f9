#!/usr/bin/env bash
# Sets up the machine, checks the documents' links (tools/check-links.py), runs the
# native sanitizer and fuzzing tests of the platform-free cores (tools/test-native.sh),
# builds win64 and win32 (with the resource modules) and runs every Windows test: the
# win64 tests under Wine and Xvfb through ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
# Every relative link in README.md and docs/ names a file that exists; it takes a
# moment, so a broken link stops the run before the long part.
/usr/bin/python3 "$root/tools/check-links.py" "$root"
# Sanitizers and fuzzers on the platform-free cores first; a failure there fails the
# run, but only after the Windows tests have run as well.
native_status=0
"$root/tools/test-native.sh" || native_status=$?
"$root/tools/build.sh" win64
"$root/tools/build.sh" win32
build="$root/build/win64"
# One private X display for the whole run, so no test window reaches the user's screen.
export RECITEM_DISPLAY=$("$root/tools/xvfb-start.sh" "$build")
cleanup() {
  WINEPREFIX="$build/wineprefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
  [ -f "$build/xvfb.pid" ] && kill "$(cat "$build/xvfb.pid")" 2>/dev/null || true
}
trap cleanup EXIT
cd "$build"
status=0
ctest --output-on-failure -j2 "$@" || status=$?
if [ $native_status -ne 0 ]; then
  echo "native sanitizer and fuzzing tests FAILED (build/native)"
  exit $native_status
fi
exit $status
