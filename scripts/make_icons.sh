#!/usr/bin/env bash
# Renders desktop/icons/tamarel.svg into the PNG sizes of the hicolor icon theme
# (desktop/icons/<size>/tamarel.png). Needs rsvg-convert (Debian: librsvg2-bin).
# Run it after editing the drawing and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")/../desktop/icons"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$size"
  rsvg-convert -w "$size" -h "$size" tamarel.svg -o "$size/tamarel.png"
done
