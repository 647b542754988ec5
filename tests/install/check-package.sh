#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: check-package.sh <dir of the packages> <dir of libqttestability.so>
# Checks the .deb that `make package` wrote: its control fields, every file
# in it, its debug symbols, that the unpacked program opens its frame, and,
# under Xvfb and openbox, that its window's WM_CLASS names the desktop entry.
set -euo pipefail

dir=$1
probe=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# The package's version, 1.1-1, and the program's, 1.1.
package_version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)
version=${package_version%-*}
deb=$dir/pelvaro_${package_version}_$(dpkg --print-architecture).deb
dbgsym=$dir/pelvaro-dbgsym_${package_version}_$(dpkg --print-architecture).deb
fail=0
bad() { echo "FAIL: $*" >&2; fail=1; }

[[ -n $version && -f $deb ]] || { echo "FAIL: no package $deb" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == pelvaro ]] || bad "Package is '$(field Package)'"
[[ $(field Version) == "$package_version" ]] || bad "Version is '$(field Version)', not $package_version"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || bad "Maintainer '$(field Maintainer)' is not 'Name <address>'"
description=$(field Description)
[[ $(wc -l <<<"$description") -ge 2 && $(head -1 <<<"$description") == "Scale Modeling Calculator" ]] \
    || bad "Description lacks its summary or its long text: $description"
depends=$(field Depends)
# qt6-qpa-plugins by hand; the libraries, with versions, from dpkg-shlibdeps.
for dep in 'qt6-qpa-plugins' 'libqt6widgets6 (>= ' 'libqt6gui6 (>= ' 'libqt6core6 (>= ' 'libc6 (>= ' 'libstdc++6 (>= '; do
    [[ $depends == *"$dep"* ]] || bad "Depends lacks '$dep': $depends"
done

# Owned by root, and nothing outside /usr.
if dpkg-deb --contents "$deb" | awk '$2 != "root/root" || $NF !~ /^\.\/(usr\/.*)?$/' | grep .; then
    bad "entries above are not root's or lie outside /usr"
fi
# Every entry carries the newest changelog entry's time, whatever tree the
# package was built from: a git clone, a tarball or the source package.
stamp=$(TZ=UTC date -d "@$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Timestamp)" '+%F %T')
if dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk -v stamp="$stamp" '$4 " " $5 != stamp' | grep .; then
    bad "entries above are not dated $stamp, the changelog's time"
fi

. "$here/../lib/desktop.sh"
root=$(mktemp -d)
trap 'desktop_cleanup; rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
"$here/check-tree.sh" "$root" /usr "$version" "$package_version" || fail=1
head -1 "$root/usr/share/doc/pelvaro/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || bad "the copyright file is not in the machine-readable format"

# The debug symbols belong to this very binary.
if [[ -f $dbgsym ]]; then
    [[ $(dpkg-deb --field "$dbgsym" Depends) == "pelvaro (= $package_version)" ]] \
        || bad "$(basename "$dbgsym") depends on '$(dpkg-deb --field "$dbgsym" Depends)'"
    id=$(readelf -n "$root/usr/bin/pelvaro" | sed -n 's/^ *Build ID: //p')
    grep -q "/usr/lib/debug/\.build-id/${id:0:2}/${id:2}\.debug$" <<<"$(dpkg-deb --contents "$dbgsym")" \
        || bad "$(basename "$dbgsym") has no debug file for build id $id"
else
    bad "no package $dbgsym"
fi

program=$root/usr/bin/pelvaro
export QT_QPA_PLATFORM=offscreen
got=$("$program" --version) || bad "pelvaro --version failed"
[[ $got == "pelvaro $version" ]] || bad "pelvaro --version printed '$got'"

# Only the probe comes from outside the package; Qt loads it by name.
frame=$(LD_LIBRARY_PATH=$probe QT_LOAD_TESTABILITY=1 timeout 60 "$program" 2>"$root/stderr") \
    || bad "the unpacked program ended with status $?: $(cat "$root/stderr")"
want="frame frmMDI title 'Pelvaro' desktop 'example.kestrune.Pelvaro' icon set"
[[ $frame == "$want "* ]] || bad "the unpacked program's frame: '$frame', wanted '$want ...'"

# A desktop matches a window to its entry by WM_CLASS, which only X shows.
desktop_start 1280x1024
QT_QPA_PLATFORM=xcb desktop_spawn "$program"
window=$(timeout 30 xdotool search --sync --class '^Pelvaro$' | head -1) || true
if [[ -z $window ]]; then
    bad "no window of class Pelvaro appeared under X"
else
    class=$(xprop -id "$window" WM_CLASS)
    [[ $class == 'WM_CLASS(STRING) = "pelvaro", "Pelvaro"' ]] || bad "window class: $class"
    entry=$(find "$root" -name 'example.kestrune.Pelvaro.desktop' | head -1)
    grep -qx 'StartupWMClass=Pelvaro' "$entry" || bad "the desktop entry's StartupWMClass does not name the window class"
    title=$(xprop -id "$window" _NET_WM_NAME)
    [[ $title == '_NET_WM_NAME(UTF8_STRING) = "Pelvaro"' ]] || bad "window title: $title"
fi

((fail == 0)) && echo "package $deb: fields, files, frame and X window class checked ($frame)"
exit $fail
