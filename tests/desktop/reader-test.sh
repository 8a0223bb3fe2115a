#!/usr/bin/env bash
# Runs the program on a display of its own with the desktop's accessibility bus, as a screen
# reader meets it, and checks what reader-check.py hears. Skipped where the display server, the
# bus or the reader's library is missing.  Usage: reader-test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 0; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "pyatspi is not installed: skipped"; exit 0; }

work=$(mktemp -d)
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/folder"
touch "$work/folder/apple.txt" "$work/folder/berry.txt"
# A display number of its own: Xvfb picks a free one and says which.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -n1 "$work/display")

export DISPLAY=$display QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
export XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$work/runtime"
unset WAYLAND_DISPLAY
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 0.3
  /usr/bin/python3 "$1" "$2" "$3"; status=$?
  kill $launcher 2>/dev/null
  exit $status' reader "$here/reader-check.py" "$program" "$work/folder" 2>"$work/err" ||
  { cat "$work/err" >&2; exit 1; }
