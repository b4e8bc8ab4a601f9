#!/usr/bin/env bash
# Sets up and builds, prepares a demo host directory and game folder, and starts the
# substitute host, which starts RecItem: on the user's display when there is one,
# else under Xvfb with a screenshot saved and its path printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" win64
build="$root/build/win64"
demo="$build/demo"
"$root/tools/make-demo.sh" "$demo"

run_host() {
  "$root/tools/wine-run.sh" "$build" "$build/bin/HostSim.exe" run \
    --host-dir "$(to_windows "$demo/host")" --game-path "$(to_windows "$demo/game")" "$@"
}
to_windows() { echo "Z:${1//\//\\}"; }

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting the host and RecItem on $DISPLAY (close the RecItem window to end)."
  run_host "$@"
else
  export RECITEM_DISPLAY=$("$root/tools/xvfb-start.sh" "$build")
  run_host "$@" &
  host=$!
  sleep "${DEMO_SECONDS:-20}"
  shot="$build/demo-screenshot.png"
  DISPLAY=$RECITEM_DISPLAY import -window root "$shot"
  echo "No display: ran under Xvfb $RECITEM_DISPLAY; screenshot saved to $shot"
  WINEPREFIX="$build/wineprefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
  wait $host 2>/dev/null || true
fi
