#!/usr/bin/env bash
# Draws the kept PNG pictures again from their SVG sources (needs rsvg-convert, Debian package
# librsvg2-bin): every picture of resources/images at its own size and at twice it, for screens
# scaled to 150 % and 200 %, and the program's icon at the sizes of the desktop's icon theme.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for svg in "$root"/resources/images/*.svg; do
  base=${svg%.svg}
  width=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$svg" | head -n1)
  height=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$svg" | head -n1)
  rsvg-convert -w "$width" -h "$height" "$svg" -o "$base.png"
  rsvg-convert -w $((width * 2)) -h $((height * 2)) "$svg" -o "$base@2x.png"
done
for size in 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$root/resources/images/quorvix.svg" \
    -o "$root/data/icons/quorvix-$size.png"
done
