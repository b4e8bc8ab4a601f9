#!/usr/bin/env bash
# Sets up the machine, builds win64 and win32 (with the resource modules) and runs
# every test: the win64 tests under Wine and Xvfb through ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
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
ctest --output-on-failure -j2 "$@"
