#!/usr/bin/env bash
# Makes the Debian package and checks what it says of itself and what it holds, and, when
# lintian is installed, that Debian's own checker finds no error or warning in it.
# Usage: package-test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = quorvix ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.0.3-1 ] || fail "version $(dpkg-deb -f "$deb" Version)"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ @[a-z.]+\.example\>$ ]] || fail "maintainer $maintainer"
# Debian's description: a summary, then lines of at most 80 characters.
description=$(dpkg-deb -f "$deb" Description)
[ "$(wc -l <<<"$description")" -gt 3 ] || fail "no long description"
long=$(awk 'length > 80' <<<"$description")
[ -z "$long" ] || fail "description lines over 80 characters: $long"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 qt6-qpa-plugins qt6-wayland \
           fonts-liberation2 xdg-utils; do
  grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/quorvix ./usr/share/applications/quorvix.desktop \
         ./usr/share/metainfo/org.quorvix.quorvix.metainfo.xml ./usr/share/man/man1/quorvix.1.gz \
         ./usr/share/doc/quorvix/copyright ./usr/share/doc/quorvix/changelog.Debian.gz \
         ./usr/share/icons/hicolor/scalable/apps/quorvix.svg \
         ./usr/share/icons/hicolor/256x256/apps/quorvix.png; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# The program in the package is stripped, and built with Debian's hardening: relocations
# read-only and resolved at start, the C library's checked calls.
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
program="$out/root/usr/bin/quorvix"
# (Read whole before grep looks at them: a grep that stops early would break the pipe.)
sections=$(LC_ALL=C readelf -S --wide "$program")
! grep -qE ' \.(symtab|debug_[a-z]+) ' <<<"$sections" || fail "the packaged program is not stripped"
grep -q GNU_RELRO <<<"$(LC_ALL=C readelf -l --wide "$program")" || fail "no RELRO"
grep -qE 'FLAGS.*\<(NOW|BIND_NOW)\>' <<<"$(LC_ALL=C readelf -d --wide "$program")" ||
  fail "not bound at start"
# The checked calls come with the optimiser, and the sanitizers check those calls themselves:
# a Debug or sanitizer build is no build to ship and has none.
cache="$build/CMakeCache.txt"
if ! grep -qx 'QUORVIX_SANITIZE:BOOL=ON' "$cache" && ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Debug' "$cache"; then
  grep -qE '__[a-z]+_chk@' <<<"$(LC_ALL=C readelf --dyn-syms --wide "$program")" ||
    fail "no checked C library call: not built with _FORTIFY_SOURCE"
fi

if command -v lintian >/dev/null; then
  # Run as root by the CI, which lintian only remarks on.
  report=$(lintian --pedantic --info --fail-on error,warning "$deb" 2>&1) ||
    fail "lintian: $report"
  echo "lintian --pedantic: $(grep -cE '^[EW]: ' <<<"$report" || true) errors and warnings"
else
  echo "lintian is not installed: the package's own checks only"
fi
echo "package: $(basename "$deb"), Depends: $depends"
