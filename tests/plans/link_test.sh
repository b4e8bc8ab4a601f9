#!/usr/bin/env bash
# Runs the plan store's symbolic-link test under Wine on a plan file that is a real
# symbolic link (Wine cannot make one from inside: its CreateSymbolicLinkW makes
# nothing), then checks from outside that the link is still a link.
# Usage: link_test.sh <build folder> <test program>
set -euo pipefail
build=$(cd "$1" && pwd)
program=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "$build/plan-link.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/host/Config" "$work/elsewhere"
printf '[Other]\r\nkeep=1\r\n' >"$work/elsewhere/plans.ini"
ln -s ../../elsewhere/plans.ini "$work/host/Config/ItemConfigS3.ini"
# Wine's drive Z: is the root of the Linux file system.
RECITEM_LINKED_HOST="Z:${work//\//\\}\\host\\" RECITEM_LINK_TARGET="Z:${work//\//\\}\\elsewhere\\plans.ini" \
  "$root/tools/wine-run.sh" "$build" "$program" --gtest_filter='PlanStoreLinkTest.*'
if [ ! -L "$work/host/Config/ItemConfigS3.ini" ]; then
  echo "the plan file is no longer a symbolic link"
  exit 1
fi
if ls "$work/host/Config" "$work/elsewhere" | grep -q '\.new$'; then
  echo "a copy was left behind"
  exit 1
fi
