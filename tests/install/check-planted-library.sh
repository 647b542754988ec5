#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-planted-library.sh <program>
# Runs the program from a folder that holds files named like Qt's libraries:
# a program that searched the current directory would load them and fail.
set -euo pipefail

program=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for lib in libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    echo 'not a library' >"$dir/$lib"
done
cd "$dir"
if ! out=$(QT_QPA_PLATFORM=offscreen "$program" --version 2>&1); then
    echo "FAIL: run beside planted libraries: $out" >&2
    exit 1
fi
echo "ran beside planted libraries: $out"
