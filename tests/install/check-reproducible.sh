#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-reproducible.sh [jobs]
# Builds the packages three times, one after the other, in folders of
# different depths: from this tree; from a copy of it that is no git
# checkout and whose files all carry another time, as an unpacked tarball's
# would, without the build-time tests (DEB_BUILD_OPTIONS=nocheck); and from
# the first build's source package, unpacked and built as a Debian builder
# does. Wants the same bytes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
jobs=${1:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
first=$scratch/one
second=$scratch/two/a/longer/path
third=$scratch/three/an/even/longer/path
top=$(cd "$here/../.." && pwd)
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
# Every build takes its time from the changelog, as a Debian builder's does.
unset SOURCE_DATE_EPOCH
copy=$scratch/copy/pelvaro
mkdir -p "$copy"
tar -C "$top" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -
find "$copy" -exec touch --no-dereference --date=2000-01-01T00:00:00Z {} +

build() {
    local name=$1
    shift
    "$@" >"$scratch/$name.log" 2>&1 || { cat "$scratch/$name.log"; echo "FAIL: the $name build failed" >&2; exit 1; }
}
build first "$here/build-package.sh" "$first" "$jobs"
build second env DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$copy/tests/install/build-package.sh" "$second" "$jobs"
mkdir -p "$third"
build third sh -c 'dpkg-source -x "$1" "$2/pelvaro" && cd "$2/pelvaro" && dpkg-buildpackage -us -uc -b -J"$3"' \
    _ "$first/pelvaro_$version.dsc" "$third" "$jobs"
grep -q '^100% tests passed' "$scratch/first.log" || { echo "FAIL: the first build ran no tests" >&2; exit 1; }
! grep -q 'tests passed' "$scratch/second.log" || { echo "FAIL: the build with nocheck ran the tests" >&2; exit 1; }

fail=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    sums=()
    for other in "$deb" "$second/$name" "$third/$name"; do
        sums+=("$(sha256sum <"$other" | cut -d' ' -f1)")
    done
    echo "$name: ${sums[*]}"
    for other in "$second/$name" "$third/$name"; do
        cmp -s "$deb" "$other" && continue
        echo "FAIL: $name differs between $deb and $other:" >&2
        diff <(dpkg-deb --contents "$deb") <(dpkg-deb --contents "$other") >&2 || true
        rm -rf "$scratch/x-one" "$scratch/x-other"
        dpkg-deb -R "$deb" "$scratch/x-one"
        dpkg-deb -R "$other" "$scratch/x-other"
        diff -r "$scratch/x-one" "$scratch/x-other" >&2 || true
        fail=1
    done
done
((fail == 0)) && echo "reproducible: the three builds bit-identical"
exit $fail
