#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time from its seed corpus.
#   run_fuzzer.sh <fuzzer> <seed folder> <work folder> <seconds> [libFuzzer options...]
# The corpus grows in <work>/corpus (the seeds in the repository stay as they are);
# an input that crashes, trips a sanitizer or fails a check is saved in
# <work>/artifacts and the run fails. The last line sums up the run.
set -uo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
shift 4
name=$(basename "$fuzzer")
mkdir -p "$work/corpus" "$work/artifacts"
cp -n "$seeds"/* "$work/corpus/" 2>/dev/null || true
log="$work/last-run.log"
rm -f "$work/summary"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$@" "$work/corpus" >"$log" 2>&1
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
if [ $status -ne 0 ]; then
  tail -60 "$log"
  echo "$name: FAILED after ${runs:-?} executions; inputs kept in $work/artifacts" | tee "$work/summary"
  exit 1
fi
echo "$name: ${runs:-?} executions in ${seconds} s, no crash, sanitizer report or failed check;" \
  "corpus $(ls "$work/corpus" | wc -l) inputs" | tee "$work/summary"
