#!/usr/bin/env bash
# Runs the plan store's full-volume test under Wine on a real full volume: a tmpfs of
# a few pages, mounted here for the run. Mounting needs root; without it the test is
# skipped (exit code 77, which ctest reports as skipped).
# Usage: full_volume_test.sh <build folder> <test program>
set -euo pipefail
build=$(cd "$1" && pwd)
program=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ "$(id -u)" != 0 ]; then
  echo "skipped: mounting a tmpfs for the full volume needs root"
  exit 77
fi
volume=$(mktemp -d "$build/full-volume.XXXXXX")
if ! mount -t tmpfs -o size=160k,mode=0777 recitem-full-volume "$volume"; then
  rmdir "$volume"
  echo "skipped: a tmpfs cannot be mounted here"
  exit 77
fi
trap 'umount "$volume"; rmdir "$volume"' EXIT
# Wine's drive Z: is the root of the Linux file system.
RECITEM_FULL_VOLUME="Z:${volume//\//\\}\\" "$root/tools/wine-run.sh" "$build" "$program"
