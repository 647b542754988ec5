#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-runpath.sh --none|--safe <dir-or-file>...
# Checks every ELF file found. --none: no RPATH or RUNPATH at all (an
# installed binary). --safe: every entry absolute and not writable by others
# (a build tree); an empty entry would mean the current directory.
set -euo pipefail

mode=$1
shift
fail=0 checked=0
while IFS= read -r -d '' file; do
    head -c 4 "$file" | grep -q $'^\x7fELF' || continue
    checked=$((checked + 1))
    paths=$(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
    [[ -z "$paths" ]] && continue
    if [[ $mode == --none ]]; then
        echo "FAIL: $file has a run path: $paths" >&2
        fail=1
        continue
    fi
    bad=()
    while IFS= read -r entry; do
        if [[ $entry != /* ]]; then
            bad+=("'$entry' (relative or empty)")
        elif [[ -d $entry ]] && find "$entry" -maxdepth 0 -perm -o+w | grep -q .; then
            bad+=("'$entry' (writable by others)")
        fi
    done < <(printf '%s\n' "${paths//:/$'\n'}")
    if ((${#bad[@]})); then
        echo "FAIL: $file run path '$paths' searches ${bad[0]}" >&2
        fail=1
    fi
done < <(find "$@" -type f -perm -u+x -print0)

if ((checked == 0)); then
    echo "FAIL: no ELF file found in $*" >&2
    exit 1
fi
((fail == 0)) && echo "run paths: $checked ELF files checked ($mode)"
exit $fail
