#!/usr/bin/env bash
# Makes the Debian package and checks what it says of itself and what it holds.
# Usage: package-test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = quorvix ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.3 ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins \
           fonts-liberation2 xdg-utils; do
  grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/quorvix ./usr/share/applications/quorvix.desktop \
         ./usr/share/metainfo/org.quorvix.quorvix.metainfo.xml ./usr/share/man/man1/quorvix.1 \
         ./usr/share/icons/hicolor/scalable/apps/quorvix.svg \
         ./usr/share/icons/hicolor/256x256/apps/quorvix.png; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
echo "package: $(basename "$deb"), Depends: $depends"
