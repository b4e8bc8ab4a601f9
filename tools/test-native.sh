#!/usr/bin/env bash
# The platform-free cores built natively with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build/native): their unit tests, the fuzz targets for a
# bounded time each, and the inputs earlier fuzzing found. Extra arguments go to ctest.
# RECITEM_FUZZ_SECONDS sets how long each fuzz target runs (default 10).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/native"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root/tests/native" -B "$build" -G Ninja >/dev/null
fi
if [ -n "${RECITEM_FUZZ_SECONDS:-}" ]; then
  cmake "$build" -DRECITEM_FUZZ_SECONDS="$RECITEM_FUZZ_SECONDS" >/dev/null
fi
ninja -C "$build" -j2
cd "$build"
# Every sanitizer report (leaks included) ends the test that caused it with a failure.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
status=0
ctest --output-on-failure -j2 "$@" || status=$?
cat fuzz-runs/*/summary 2>/dev/null || true
exit $status
