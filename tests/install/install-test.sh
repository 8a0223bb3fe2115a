#!/usr/bin/env bash
# Installs the built program into a temporary DESTDIR, stripped as a user installs it, and
# checks every file it puts there, the menu entry and the software-centre description with
# Debian's own validators, the licence they all name, and that the installed program runs.
# Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$dest" cmake --install "$build" --prefix /usr --strip >/dev/null

expected=(
  usr/bin/quorvix
  usr/share/applications/quorvix.desktop
  usr/share/icons/hicolor/128x128/apps/quorvix.png
  usr/share/icons/hicolor/256x256/apps/quorvix.png
  usr/share/icons/hicolor/32x32/apps/quorvix.png
  usr/share/icons/hicolor/48x48/apps/quorvix.png
  usr/share/icons/hicolor/64x64/apps/quorvix.png
  usr/share/icons/hicolor/scalable/apps/quorvix.svg
  usr/share/doc/quorvix/changelog.Debian.gz
  usr/share/doc/quorvix/copyright
  usr/share/lintian/overrides/quorvix
  usr/share/man/man1/quorvix.1.gz
  usr/share/metainfo/org.quorvix.quorvix.metainfo.xml
)
actual=$(cd "$dest" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$actual" = "$wanted" ] || fail "installed files differ:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

[ -x "$dest/usr/bin/quorvix" ] || fail "the program is not executable"
# Stripped: no symbol table and no debugging sections.
sections=$(LC_ALL=C readelf -S --wide "$dest/usr/bin/quorvix")
! grep -qE ' \.(symtab|debug_[a-z]+) ' <<<"$sections" || fail "the installed program is not stripped"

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
            'StartupWMClass=quorvix' 'Name=Quorvix'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks '$line'"
done
# A renamer is no opener of folders: with no MimeType the desktop never picks it for one.
! grep -q '^MimeType=' "$desktop" || fail "the desktop entry claims types: $(grep '^MimeType=' "$desktop")"
grep -qE '^GenericName=.+' "$desktop" || fail "no GenericName"
grep -qE '^Comment=.+' "$desktop" || fail "no Comment"

version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$dest/usr/bin/quorvix" --version)
[ "$version" = "quorvix 1.0.3" ] || fail "--version says '$version'"
gzip -dc "$dest/usr/share/man/man1/quorvix.1.gz" | grep -q '^\.TH QUORVIX 1 ' || fail "man page header"
gzip -dc "$dest/usr/share/doc/quorvix/changelog.Debian.gz" | head -n1 | grep -q '^quorvix (1\.0\.3-1) ' ||
  fail "changelog.Debian names another version"

# One licence everywhere: the LICENSE file, the software-centre description and the package's
# copyright file (which calls MIT by Debian's name for it, Expat).
root=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(head -n1 "$root/LICENSE")" = "MIT License" ] || fail "LICENSE is not the MIT licence"
grep -qxF '  <project_license>MIT</project_license>' \
  "$dest/usr/share/metainfo/org.quorvix.quorvix.metainfo.xml" || fail "the metainfo names another licence"
copyright="$dest/usr/share/doc/quorvix/copyright"
head -n1 "$copyright" | grep -qF 'copyright-format/1.0/' || fail "copyright is not machine-readable"
[ "$(grep -c '^License: Expat$' "$copyright")" = 2 ] || fail "copyright names another licence"
# The licence's own words stand in the copyright file as they stand in LICENSE.
words() { tr -s ' \n.' '\n' | grep -v '^$'; }
diff <(sed -n '/^Permission/,$p' "$root/LICENSE" | words) \
     <(sed -n '/^ Permission/,$p' "$copyright" | words) >/dev/null ||
  fail "the copyright file's licence text differs from LICENSE"
echo "installed and checked: ${#expected[@]} files"
