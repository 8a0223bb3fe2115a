#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/deps.sh"
"$root/tools/build.sh"
cd "${QUORVIX_BUILD_DIR:-$root/build}"
# No tests at all (GoogleTest missing) is a failure, not a pass.
ctest --output-on-failure --no-tests=error -j "${QUORVIX_JOBS:-$(nproc 2>/dev/null || echo 2)}" "$@"
