#!/usr/bin/env bash
# Sets up and builds, prepares a demo host directory and game folder, and starts the
# substitute host, which starts RecItem: on the user's display when there is one,
# else under Xvfb with a screenshot saved and its path printed.
# DEMO_EDITION=current runs it with today's items and champions (the modules of
# bin/current beside a copy of the program) instead of the classic edition.
# With --launcher first, RecItemLauncher.exe is the host instead, as for a player: its
# host directory is %APPDATA%\RecItem in the build's Wine prefix, and the demo game
# folder is put into its LocalInfo.ini so that it finds the game without asking.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
launcher=0
if [ "${1:-}" = --launcher ]; then launcher=1; shift; fi
"$root/tools/setup.sh"
"$root/tools/build.sh" win64
build="$root/build/win64"
demo="$build/demo"
"$root/tools/make-demo.sh" "$demo"

to_windows() { echo "Z:${1//\//\\}"; }
program="$build/bin/RecItem.exe"
if [ "${DEMO_EDITION:-classic}" = current ]; then
  mkdir -p "$demo/program-current"
  cp "$build/bin/RecItem.exe" "$build/bin/RecItemLauncher.exe" "$build/bin/current/Resources.dll" \
    "$build/bin/current/CommRes.dll" "$demo/program-current/"
  program="$demo/program-current/RecItem.exe"
fi

run_host() {
  if [ $launcher -eq 1 ]; then
    run_launcher
    return
  fi
  "$root/tools/wine-run.sh" "$build" "$build/bin/HostSim.exe" run \
    --host-dir "$(to_windows "$demo/host")" --game-path "$(to_windows "$demo/game")" \
    --exe "$(to_windows "$program")" "$@"
}
run_launcher() {
  # The launcher takes a folder for the game when it holds Game\League of Legends.exe.
  mkdir -p "$demo/game/Game"
  touch "$demo/game/Game/League of Legends.exe"
  local host_dir="$build/wineprefix/drive_c/users/$(id -un)/AppData/Roaming/RecItem"
  mkdir -p "$host_dir"
  if [ ! -f "$host_dir/LocalInfo.ini" ]; then
    printf '[Run]\r\nGamePath=%s\\\r\n' "$(to_windows "$demo/game")" | iconv -t UTF-16 >"$host_dir/LocalInfo.ini"
  fi
  # It starts the RecItem.exe beside it.
  "$root/tools/wine-run.sh" "$build" "$(dirname "$program")/RecItemLauncher.exe"
}

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  if [ $launcher -eq 1 ]; then
    echo "Starting RecItemLauncher and RecItem on $DISPLAY (quit from the launcher's notification icon to end)."
  else
    echo "Starting the host and RecItem on $DISPLAY (close the RecItem window to end)."
  fi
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
