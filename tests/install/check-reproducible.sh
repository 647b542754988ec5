#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-reproducible.sh [jobs]
# Builds the packages twice, one after the other, in two folders of
# different depths: from this tree, and from a copy of it whose files all
# carry another time, as another checkout's would. Wants the same bytes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
jobs=${1:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
first=$scratch/one
second=$scratch/two/a/longer/path
top=$(cd "$here/../.." && pwd)
# The copy is no git checkout: both builds take the time of this one's last commit.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]] && git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git -C "$top" log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi
copy=$scratch/copy/pelvaro
mkdir -p "$copy"
tar -C "$top" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
find "$copy" -exec touch --no-dereference --date=2000-01-01T00:00:00Z {} +

"$here/build-package.sh" "$first" "$jobs" >"$scratch/one.log" 2>&1 || { cat "$scratch/one.log"; exit 1; }
"$copy/tests/install/build-package.sh" "$second" "$jobs" >"$scratch/two.log" 2>&1 || { cat "$scratch/two.log"; exit 1; }

fail=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    one=$(sha256sum <"$deb" | cut -d' ' -f1)
    two=$(sha256sum <"$second/$name" | cut -d' ' -f1)
    echo "$name: $one  $two"
    if [[ $one != "$two" ]]; then
        echo "FAIL: $name differs between the two builds:" >&2
        diff <(dpkg-deb --contents "$deb") <(dpkg-deb --contents "$second/$name") >&2 || true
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
