#!/usr/bin/env bash
# Starts (or reuses) one Xvfb for a build folder; prints the display name.
# The display is recorded in <build>/xvfb.display and the pid in <build>/xvfb.pid.
set -euo pipefail
build=$(cd "$1" && pwd)
exec 8>"$build/xvfb.lock"
flock 8
if [ -f "$build/xvfb.pid" ] && kill -0 "$(cat "$build/xvfb.pid")" 2>/dev/null; then
  cat "$build/xvfb.display"; exit 0
fi
for n in $(seq 90 190); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  # The server must not inherit the lock, or the next caller would wait forever.
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 8>&- &
  pid=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then
    echo ":$n" >"$build/xvfb.display"; echo $pid >"$build/xvfb.pid"
    echo ":$n"; exit 0
  fi
done
echo "xvfb-start: no free display" >&2; exit 1
