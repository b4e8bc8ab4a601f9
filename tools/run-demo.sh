#!/usr/bin/env bash
# Sets up and builds, prepares a demo host directory and game folder, and starts the
# substitute host, which starts RecItem: on the user's display when there is one,
# else under Xvfb with a screenshot saved and its path printed.
# DEMO_EDITION=current runs it with today's items and champions (the modules of
# bin/current beside a copy of the program) instead of the classic edition.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" win64
build="$root/build/win64"
demo="$build/demo"
"$root/tools/make-demo.sh" "$demo"

to_windows() { echo "Z:${1//\//\\}"; }
program="$build/bin/RecItem.exe"
if [ "${DEMO_EDITION:-classic}" = current ]; then
  mkdir -p "$demo/program-current"
  cp "$build/bin/RecItem.exe" "$build/bin/current/Resources.dll" "$build/bin/current/CommRes.dll" \
    "$demo/program-current/"
  program="$demo/program-current/RecItem.exe"
fi

run_host() {
  "$root/tools/wine-run.sh" "$build" "$build/bin/HostSim.exe" run \
    --host-dir "$(to_windows "$demo/host")" --game-path "$(to_windows "$demo/game")" \
    --exe "$(to_windows "$program")" "$@"
}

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
