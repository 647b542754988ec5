#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Usage: docs/screenshots.sh [program]   (default: build/user/src/pelvaro)
# Drives the real program under Xvfb and openbox with real key presses and
# writes docs/<window>-1x.png and docs/<window>-2x.png for every window: the
# empty frame, the four calculators with the README's worked examples, the
# Common Scales menu, the print preview of a scale rule, a failed check's
# message box, the About and the Instructions window.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/user/src/pelvaro}")
[[ -x $program ]] || { echo "screenshots.sh: no program at $program (make package builds it)" >&2; exit 1; }

. "$here/../tests/lib/desktop.sh"
trap desktop_cleanup EXIT

# Waits until the screen shows the same picture three captures running: the
# program has drawn what the last keys asked for (150 captures at most).
settle() {
    local previous="" current same=0 _
    for _ in $(seq 150); do
        current=$(import -window root rgb:- | md5sum)
        if [[ $current == "$previous" ]]; then
            ((++same >= 2)) && return 0
        else
            same=0
        fi
        previous=$current
    done
}
keys() { xdotool key --clearmodifiers "$@"; settle; }
type_text() { xdotool type --delay 40 "$1"; settle; }
# F10 and a menu's letter, then a command's: Alt+C is the compute button's
# while a calculator is open.
menu() { keys F10; keys "$@"; }

# The window that has the focus, or the one of the title given, with the
# decorations openbox gives it.
shoot() {
    local name=$1 window
    if (($# > 1)); then
        window=$(timeout 30 xdotool search --sync --name "^$2\$" | head -1)
        xdotool windowactivate --sync "$window"
        settle
    else
        window=$(xdotool getactivewindow)
    fi
    import -window "$window" -frame -strip -define png:exclude-chunks=date,time "$here/$name-${scale}x.png"
    echo "docs/$name-${scale}x.png"
}

# The frame with the menus it has open: the screen cut to all of them.
shoot_menus() {
    local name=$1 id left=100000 top=100000 right=0 bottom=0 x y w h info extents el er et eb
    for id in $(xdotool search --onlyvisible --class '^Pelvaro$'); do
        info=$(xwininfo -id "$id")
        x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
        y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
        w=$(awk '/Width:/ {print $NF}' <<<"$info")
        h=$(awk '/Height:/ {print $NF}' <<<"$info")
        # The decorations openbox puts around the frame; a menu has none.
        extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' || true)
        if [[ -n $extents ]]; then
            IFS=', ' read -r el er et eb <<<"$extents"
            x=$((x - el)) y=$((y - et)) w=$((w + el + er)) h=$((h + et + eb))
        fi
        ((x < left)) && left=$x
        ((y < top)) && top=$y
        ((x + w > right)) && right=$((x + w))
        ((y + h > bottom)) && bottom=$((y + h))
    done
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage -strip \
        -define png:exclude-chunks=date,time "$here/$name-${scale}x.png"
    echo "docs/$name-${scale}x.png"
}

run_at_scale() {
    scale=$1
    desktop_start $((1024 * scale))x$((768 * scale))
    settle
    LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$scale desktop_spawn "$program"
    timeout 30 xdotool search --sync --class '^Pelvaro$' >/dev/null
    settle
    shoot frame

    # Model: 10 meters at 1/72.
    menu c m
    type_text 10
    keys alt+m
    type_text 72
    keys alt+c
    shoot model

    # The scale box's context menu by the Menu key, Common Scales by its
    # access key, down to 1/87 HO.
    keys alt+m
    keys Menu
    keys m
    keys Down Down Down Down
    shoot_menus common-scales
    keys Escape Escape

    # Print Scale Rule… from the same menu: Qt's print preview of 1/87.
    keys ctrl+a
    type_text 87
    keys Menu
    keys s
    shoot print-preview 'Print Scale Rule'
    keys Escape

    # A failed check: Reset, then Compute with nothing typed.
    keys alt+e
    keys alt+c
    shoot message
    keys Return

    # Subject: a model of 25 centimeters at 1/72.
    menu c u
    type_text 25
    keys Tab Down
    keys alt+m
    type_text 72
    keys alt+c
    shoot subject

    # Scale: a model of 25 centimeters of a subject of 18 meters.
    menu c s
    type_text 25
    keys Tab Down
    keys alt+u
    type_text 18
    keys alt+c
    shoot scale

    # Scale Conversion: 10 centimeters at 1/72 become, at 1/48, ...
    menu c o
    type_text 10
    keys Tab Down
    keys alt+r
    type_text 72
    keys alt+e
    type_text 48
    keys alt+c
    shoot conversion

    menu a e
    shoot about

    menu a i
    shoot instructions 'Pelvaro - Instructions'

    desktop_stop
}

run_at_scale 1
run_at_scale 2
