#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   deps.sh            what the program, the tests and the benchmarks need
#   deps.sh --program  only what building and running the program needs
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libfontconfig-dev libxcb1-dev
  # the translations: lupdate and lrelease, and Qt's own texts in the shipped languages
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  # Qt's platform plugin for Wayland desktops, where the program runs without XWayland
  qt6-wayland
  fonts-liberation2 fonts-dejavu-core fontconfig tzdata xdg-utils
)
if [ "${1:-}" != --program ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    # the install's checks and the Debian package, and Debian's own checker of the package
    desktop-file-utils appstream dpkg-dev lintian
    # what a screen reader hears, read through the desktop's accessibility bus
    at-spi2-core python3-pyatspi dbus xvfb
    # the format check
    clang-format
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
