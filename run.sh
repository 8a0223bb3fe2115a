#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvix in the current folder.
set -euo pipefail
here=$(pwd)
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/deps.sh"
"$root/tools/build.sh"
cd "$here"
exec "${QUORVIX_BUILD_DIR:-$root/build}/app/quorvix"
