#!/usr/bin/env bash
# Installs what is missing, builds the program (nothing else), and starts Quorvix in the
# current folder. Arguments go to the program: ./run.sh ~/photos
set -euo pipefail
here=$(pwd)
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/deps.sh" --program
"$root/tools/build.sh" --target quorvix
cd "$here"
exec "${QUORVIX_BUILD_DIR:-$root/build}/app/quorvix" "$@"
