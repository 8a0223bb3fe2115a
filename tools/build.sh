#!/usr/bin/env bash
# Configures and builds into build/ (or $QUORVIX_BUILD_DIR).
#   build.sh [--target NAME] [CMAKE_OPTION...]
# Without a target everything is built: the program, its tests, benchmarks and tools.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVIX_BUILD_DIR:-$root/build}
jobs=${QUORVIX_JOBS:-$(nproc 2>/dev/null || echo 2)}
target=()
if [ "${1:-}" = --target ]; then
  target=(--target "$2")
  shift 2
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=${QUORVIX_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build" -j "$jobs" "${target[@]}"
