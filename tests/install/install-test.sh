#!/usr/bin/env bash
# Installs the built program into a temporary DESTDIR and checks every file it puts there, the
# menu entry and the software-centre description with Debian's own validators, and that the
# installed program runs.  Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null

expected=(
  usr/bin/quorvix
  usr/share/applications/quorvix.desktop
  usr/share/icons/hicolor/128x128/apps/quorvix.png
  usr/share/icons/hicolor/256x256/apps/quorvix.png
  usr/share/icons/hicolor/32x32/apps/quorvix.png
  usr/share/icons/hicolor/48x48/apps/quorvix.png
  usr/share/icons/hicolor/64x64/apps/quorvix.png
  usr/share/icons/hicolor/scalable/apps/quorvix.svg
  usr/share/man/man1/quorvix.1
  usr/share/metainfo/org.quorvix.quorvix.metainfo.xml
)
actual=$(cd "$dest" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$actual" = "$wanted" ] || fail "installed files differ:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

[ -x "$dest/usr/bin/quorvix" ] || fail "the program is not executable"

# Each PNG of the icon theme is as large as the folder it lies in (the IHDR width and height).
for size in 32 48 64 128 256; do
  png="$dest/usr/share/icons/hicolor/${size}x${size}/apps/quorvix.png"
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done

desktop="$dest/usr/share/applications/quorvix.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$dest/usr/share/metainfo/org.quorvix.quorvix.metainfo.xml" ||
  fail "appstreamcli validate"
for line in 'Exec=quorvix %f' 'Icon=quorvix' 'Terminal=false' 'Categories=Utility;FileTools;Qt;' \
            'MimeType=inode/directory;' 'StartupWMClass=quorvix' 'Name=Quorvix'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
grep -qE '^GenericName=.+' "$desktop" || fail "no GenericName"
grep -qE '^Comment=.+' "$desktop" || fail "no Comment"

version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$dest/usr/bin/quorvix" --version)
[ "$version" = "quorvix 1.0.3" ] || fail "--version says '$version'"
grep -q '^\.TH QUORVIX 1 ' "$dest/usr/share/man/man1/quorvix.1" || fail "man page header"
echo "installed and checked: ${#expected[@]} files"
