#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-reproducible.sh [jobs]
# Builds the packages twice, from two copies of the tree in two folders of
# different depths, one after the other, and wants the same bytes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
jobs=${1:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
first=$scratch/one
second=$scratch/two/a/longer/path

"$here/build-package.sh" "$first" "$jobs" >"$scratch/one.log" 2>&1 || { cat "$scratch/one.log"; exit 1; }
"$here/build-package.sh" "$second" "$jobs" >"$scratch/two.log" 2>&1 || { cat "$scratch/two.log"; exit 1; }

fail=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    one=$(sha256sum <"$deb" | cut -d' ' -f1)
    two=$(sha256sum <"$second/$name" | cut -d' ' -f1)
    echo "$name: $one  $two"
    if [[ $one != "$two" ]]; then
        echo "FAIL: $name differs between the two builds:" >&2
        for side in one two; do
            mkdir -p "$scratch/x-$side"
            [[ $side == one ]] && from=$deb || from=$second/$name
            dpkg-deb -R "$from" "$scratch/x-$side/$name"
        done
        diff -r "$scratch/x-one/$name" "$scratch/x-two/$name" >&2 || true
        fail=1
    fi
done
((fail == 0)) && echo "reproducible: both builds bit-identical"
exit $fail
