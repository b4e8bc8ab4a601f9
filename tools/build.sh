#!/usr/bin/env bash
# Configures (once) and builds one Windows build, win64 or win32, into build/<name>:
# everything, or only the CMake targets named after it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: build.sh win64|win32 [cmake-target...]}
shift
build="$root/build/$target"
extra=()
[ "$target" = win32 ] && extra+=(-DRECITEM_TESTS=OFF)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake" "${extra[@]}" >/dev/null
fi
ninja -C "$build" "$@"
