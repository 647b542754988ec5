#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-debian.sh <dir of the packages build-package.sh wrote>
# What Debian asks of the packages: lintian, pedantic, silent on the binary,
# debug-symbol and source packages (overrides in debian/ say why where a tag
# stays), and every installed program hardened.
set -euo pipefail

dir=$1
here=$(cd "$(dirname "$0")" && pwd)
version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
changes=$dir/pelvaro_${version}_$arch.changes
dsc=$dir/pelvaro_$version.dsc
fail=0
bad() { echo "FAIL: $*" >&2; fail=1; }
[[ -f $changes && -f $dsc ]] || { echo "FAIL: no $changes or $dsc" >&2; exit 1; }

# Every tag, down to the pedantic and experimental ones, fails the check.
for what in "$changes" "$dsc"; do
    status=0
    out=$(lintian --pedantic --info --display-experimental --fail-on error,warning,info,pedantic,experimental "$what" 2>&1) || status=$?
    out=$(grep -v '^running with root privileges is not recommended!$' <<<"$out" || true)
    [[ $status == 0 && -z $out ]] || bad "lintian $(basename "$what") (status $status):"$'\n'"$out"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$dir/pelvaro_${version}_$arch.deb" "$root"
dpkg-deb -x "$dir/pelvaro-dbgsym_${version}_$arch.deb" "$root"
mapfile -t programs < <(find "$root/usr" -path "$root/usr/lib/debug" -prune -o -type f -exec sh -c 'head -c4 "$1" | grep -q ELF' _ {} \; -print)
((${#programs[@]} > 0)) || bad "no program in the package"
for program in "${programs[@]}"; do
    name=${program#"$root"}
    # One check hardening-check cannot make here: Debian 12's C start-up
    # files carry no control-flow property, so no program linked with them
    # shows one. The compiler flag behind it is checked from the debug
    # symbols below, and its landing pads in the code.
    hardening-check --nocfprotection "$program" >/dev/null ||
        bad "hardening-check $name: $(hardening-check "$program")"
    [[ -z $(readelf -S -W "$program" | grep -w '\.comment') ]] || bad "$name has a .comment section"
    id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
    debug=$root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    if [[ ! -f $debug ]]; then
        bad "$name: no debug symbols for build id $id in the -dbgsym package"
        continue
    fi
    # Each unit Pelvaro compiles (the C++ ones) records its hardening flags.
    units=$(readelf --debug-dump=info "$debug" 2>/dev/null | sed -n 's/.*DW_AT_producer.*: \(GNU C++.*\)/\1/p')
    [[ -n $units ]] || bad "$name: no compilation units in $debug"
    for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection=full; do
        missing=$(grep -cv -- " $flag " <<<"$units" || true)
        ((missing == 0)) || bad "$name: $missing compilation units built without $flag"
    done
    (($(objdump -d --no-show-raw-insn "$program" | grep -c endbr64) > 0)) || bad "$name: no endbr64 landing pads"
done

((fail == 0)) && echo "lintian silent on $(basename "$changes") and $(basename "$dsc"); ${#programs[@]} program(s) hardened"
exit $fail
