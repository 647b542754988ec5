#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-tree.sh <root> <prefix> <version> [<Debian package version>]
# Checks an installed Pelvaro under <root><prefix>: exactly the expected
# files, each one valid for what it is and of this version, and a desktop
# entry whose Exec= and Icon= resolve inside the tree. Given a package
# version, the tree is a package's, with the Debian changelog besides.
set -euo pipefail

root=$1
prefix=$2
version=$3
package_version=${4:-}
top=$root$prefix
id=example.kestrune.Pelvaro
sizes=(16 32 48 64 128 256)
here=$(cd "$(dirname "$0")" && pwd)
fail=0
bad() { echo "FAIL: $*" >&2; fail=1; }

expected=(
    bin/pelvaro
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/man/man1/pelvaro.1.gz
    share/doc/pelvaro/copyright
    share/doc/pelvaro/changelog.gz
    share/icons/hicolor/scalable/apps/$id.svg
)
# A package adds Debian's changelog and the reasons for its lintian overrides.
[[ -z $package_version ]] || expected+=(share/doc/pelvaro/changelog.Debian.gz share/lintian/overrides/pelvaro)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done

# Every file, wherever it is under the root, must be one of those.
actual=$(cd "$root" && find . ! -type d | sed 's|^\./|/|' | sort)
wanted=$(printf "$prefix/%s\n" "${expected[@]}" | sort)
if [[ "$actual" != "$wanted" ]]; then
    bad "installed files differ from the expected list:"
    diff <(echo "$wanted") <(echo "$actual") | sed -n 's/^[<>]/  &/p' >&2 || true
fi

for rel in "${expected[@]}"; do
    file=$top/$rel
    [[ -f $file ]] || continue
    mode=$(stat -c %a "$file")
    case $rel in
    bin/*)
        [[ $mode == 755 ]] || bad "$rel has mode $mode, not 755"
        readelf -h "$file" | grep -q 'Type:.*\(EXEC\|DYN\)' || bad "$rel is not an ELF program"
        [[ -z $(readelf -S -W "$file" | grep -w '\.comment') ]] || bad "$rel has a .comment section"
        "$here/check-runpath.sh" --none "$file" >/dev/null || bad "$rel has a run path"
        ;;
    *)
        [[ $mode == 644 ]] || bad "$rel has mode $mode, not 644"
        ;;
    esac
    case $rel in
    *.desktop)
        out=$(desktop-file-validate "$file" 2>&1) && [[ -z $out ]] || bad "desktop-file-validate $rel: $out"
        ;;
    *.metainfo.xml)
        appstreamcli validate --no-net "$file" >/dev/null || bad "appstreamcli validate --no-net $rel: $(appstreamcli validate --no-net "$file" 2>&1)"
        grep -q "<id>$id</id>" "$file" || bad "$rel does not carry the id $id"
        grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$file" || bad "$rel does not launch $id.desktop"
        ;;
    *.1.gz)
        out=$(gzip -dc "$file" | groff -man -Tutf8 -ww -z 2>&1) && [[ -z $out ]] || bad "groff on $rel: $out"
        gzip -dc "$file" | grep -q "^\.TH PELVARO 1 .*\"Pelvaro $version\"" || bad "$rel is not of version $version"
        ;;
    */changelog.gz)
        got=$(gzip -dc "$file" | dpkg-parsechangelog -l - -S Version) || got="not a Debian changelog"
        [[ $got == "$version" ]] || bad "$rel: newest entry '$got', not $version"
        ;;
    */changelog.Debian.gz)
        got=$(gzip -dc "$file" | dpkg-parsechangelog -l - -S Version) || got="not a Debian changelog"
        [[ $got == "$package_version" ]] || bad "$rel: newest entry '$got', not $package_version"
        ;;
    *.png)
        size=${rel#share/icons/hicolor/}
        size=${size%%/*}
        got=$(identify -format '%wx%h %m' "$file")
        [[ $got == "$size PNG" ]] || bad "$rel is '$got', not a $size PNG"
        ;;
    *.svg)
        [[ $(xmllint --xpath 'local-name(/*)' "$file" 2>/dev/null) == svg ]] || bad "$rel is not an SVG image"
        ;;
    */copyright)
        grep -q 'Permission is hereby granted, free of charge' "$file" && grep -q 'Kestrune Software' "$file" \
            || bad "$rel does not carry the MIT licence and its holder"
        ;;
    esac
done

# What the menu runs and shows must come from this tree.
desktop=$top/share/applications/$id.desktop
if [[ -f $desktop ]]; then
    exec=$(sed -n 's/^Exec=//p' "$desktop")
    program=${exec%% *}
    [[ $program != */* && -x $top/bin/$program ]] || bad "Exec=$exec does not resolve to $prefix/bin"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [[ $icon == "$id" ]] || bad "Icon=$icon is not the application id"
    found=$(find "$top/share/icons/hicolor" -path "*/apps/$icon.*" | wc -l)
    ((found == ${#sizes[@]} + 1)) || bad "Icon=$icon resolves to $found icon files, not $((${#sizes[@]} + 1))"
fi

((fail == 0)) && echo "installed tree $top: ${#expected[@]} files checked"
exit $fail
