#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: build-package.sh <out dir> [jobs]
# Builds the Debian source and binary packages the way Debian does, in a copy
# of the tree under <out dir>, so the checkout itself stays clean. Leaves
# there the .debs (the program and its -dbgsym), the .dsc with its tarballs,
# the .changes and the .buildinfo.
set -euo pipefail

top=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
upstream=${version%-*}
src=$out/pelvaro-$upstream

# The time every output carries: the newest changelog entry's, which
# dpkg-buildpackage takes for a .dsc too, so that a git clone, a tarball of
# the tree and the source package all build the same bytes.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$top/debian/changelog" -S Timestamp)}
export SOURCE_DATE_EPOCH

rm -rf "$src" "$out"/pelvaro_* "$out"/pelvaro-dbgsym_*
mkdir -p "$src"
# What a clone holds, with the edits not yet committed: the tracked files
# that still exist and the new ones git does not ignore; outside a checkout,
# the tree. Never what a build or a test run leaves behind.
generated=(--exclude=./build --exclude=./obj-\* --exclude=__pycache__ --exclude=\*.pyc --exclude=./.git
    --exclude=./debian/.debhelper --exclude=./debian/pelvaro --exclude=./debian/files
    --exclude=./debian/debhelper-build-stamp --exclude=./debian/\*.substvars --exclude=./debian/\*.debhelper.log)
if git -C "$top" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$top" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [[ -e $f || -L $f ]] && printf './%s\0' "$f"; done |
        tar "${generated[@]}" --null -T - -cf -) | tar -C "$src" -xf -
else
    tar -C "$top" "${generated[@]}" -cf - . | tar -C "$src" -xf -
fi

# Files the build installs as they are would keep their own times where
# those are older than SOURCE_DATE_EPOCH (dpkg-deb only clamps newer ones),
# and those depend on when and how the tree was checked out.
find "$src" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

# The upstream tarball is the tree without debian/, made reproducibly.
tar -C "$out" --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
    --exclude="pelvaro-$upstream/debian" -cf - "pelvaro-$upstream" | xz -9 >"$out/pelvaro_$upstream.orig.tar.xz"
(cd "$out" && dpkg-source --build "pelvaro-$upstream" >/dev/null)

(cd "$src" && dpkg-buildpackage -us -uc -b -J"$jobs")
rm -rf "$src"
ls "$out"/*.deb
