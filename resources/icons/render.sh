#!/bin/sh
# SPDX-License-Identifier: MIT
#
# Regenerates the PNG icons from their SVG sources with rsvg-convert
# (Debian package librsvg2-bin).  Run from any directory:
#     sh resources/icons/render.sh
set -eu

cd "$(dirname "$0")"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "render.sh: rsvg-convert not found (install librsvg2-bin)" >&2
    exit 1
fi

for name in pelvaro kestrune; do
    for size in 16 32 48 64 128 256; do
        rsvg-convert -b none -w "$size" -h "$size" -o "$name-$size.png" "$name.svg"
        echo "$name-$size.png"
    done
done
