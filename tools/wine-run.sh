#!/usr/bin/env bash
# Runs a Windows program under wine64 in the build folder's private prefix.
# Usage: wine-run.sh <build-dir> <program.exe> [args...]
# The prefix is created once (with font replacements so GDI and GDI+ draw Chinese
# text); an X display is taken from RECITEM_DISPLAY, else DISPLAY, else a private
# Xvfb is started for the build folder and reused.
set -euo pipefail
build=$(cd "$1" && pwd); shift
export WINEPREFIX="$build/wineprefix" WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
WINE=/usr/lib/wine/wine64
here=$(cd "$(dirname "$0")" && pwd)

ensure_display() {
  if [ -n "${RECITEM_DISPLAY:-}" ]; then export DISPLAY=$RECITEM_DISPLAY; return; fi
  [ -n "${DISPLAY:-}" ] && return
  "$here/xvfb-start.sh" "$build" >/dev/null
  DISPLAY=$(cat "$build/xvfb.display"); export DISPLAY
}

ensure_prefix() {
  [ -f "$WINEPREFIX/.recitem-ready" ] && [ -f "$WINEPREFIX/.recitem-apps" ] && return
  exec 9>"$build/wineprefix.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.recitem-ready" ]; then
    # Wine's server outlives this script: it must not inherit the lock.
    "$WINE" wineboot -i >/dev/null 2>&1 9>&- || true
    # regedit reads Unicode .reg files as UTF-16 with a byte-order mark.
    iconv -f UTF-8 -t UTF-16 "$here/wine-fonts.reg" >"$build/wine-fonts.reg"
    "$WINE" regedit "$(winepath_of "$build/wine-fonts.reg")" >/dev/null 2>&1 9>&-
    /usr/lib/wine/wineserver -w 9>&-
    touch "$WINEPREFIX/.recitem-ready"
  fi
  # Per-program settings, also added to prefixes made before they existed.
  if [ ! -f "$WINEPREFIX/.recitem-apps" ]; then
    "$WINE" regedit "$(winepath_of "$here/wine-test-apps.reg")" >/dev/null 2>&1 9>&-
    /usr/lib/wine/wineserver -w 9>&-
    touch "$WINEPREFIX/.recitem-apps"
  fi
  exec 9>&-
}

winepath_of() { echo "Z:${1//\//\\}"; }

ensure_display
ensure_prefix
exec "$WINE" "$@"
