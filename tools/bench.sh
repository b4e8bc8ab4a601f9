#!/usr/bin/env bash
# Builds win64 and runs the start-up benchmark of the real program (warm and cold
# start against their floors, peak working set, champion grid scroll step, item
# category switch, item search keystroke). Arguments go to the benchmark: [--rounds N] [--steps N].
# With --all first, the thumbnail list and picture worker benchmarks run as well.
# Run it on an otherwise idle machine: the figures are ratios within one run, but
# other load still adds noise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
all=0
if [ "${1:-}" = --all ]; then all=1; shift; fi
"$root/tools/build.sh" win64 >/dev/null
build="$root/build/win64"
cd "$build/bin"
run() { "$root/tools/wine-run.sh" "$build" "$build/bin/$1" "${@:2}"; }
echo "== start-up of RecItem.exe ($(date -u +%Y-%m-%d), $(nproc) cores: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs))"
run startup_bench.exe "$@"
if [ $all -eq 1 ]; then
  echo "== thumbnail list"
  run thumblist_bench.exe
  echo "== picture workers"
  run picture_workers_bench.exe
fi
