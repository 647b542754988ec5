#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-autopkgtest.sh <dir of the packages build-package.sh wrote>
# Runs debian/tests as Debian's CI runs them: autopkgtest on the source
# package and the .deb built from it. Its null runner makes this machine
# the testbed, so the package is installed for the run (through sudo when
# not root); a pelvaro that was not installed before is purged after, so
# that no later run meets a /usr/bin/pelvaro it did not ask for.
set -euo pipefail

dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)
deb=$dir/pelvaro_${version}_$(dpkg --print-architecture).deb
dsc=$dir/pelvaro_$version.dsc
[[ -f $deb && -f $dsc ]] || { echo "FAIL: no $deb or $dsc" >&2; exit 1; }
sudo=$( ((EUID == 0)) || echo sudo)

before=$(dpkg-query -W -f '${db:Status-Abbrev}' pelvaro 2>/dev/null || true)
out=$(mktemp -d)
cleanup() {
    if [[ $before != ii* ]] && dpkg-query -W -f '${db:Status-Abbrev}' pelvaro 2>/dev/null | grep -q '^.[^n]'; then
        $sudo dpkg --purge pelvaro >/dev/null
    fi
    $sudo rm -rf "$out"
}
trap cleanup EXIT

status=0
$sudo autopkgtest --output-dir "$out/results" "$dsc" "$deb" -- null >"$out/log" 2>&1 || status=$?
summary=$($sudo cat "$out/results/summary" 2>/dev/null || true)
if ((status != 0)); then
    cat "$out/log"
    echo "FAIL: autopkgtest (null runner) ended with status $status" >&2
    exit 1
fi
echo "$summary"
[[ $before == ii* ]] && echo "note: pelvaro was installed before; it is now the package from $deb"
echo "autopkgtest (null runner): every test of debian/tests passed on $(basename "$deb")"
