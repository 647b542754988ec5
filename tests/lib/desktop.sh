# SPDX-License-Identifier: MIT
# Sourced by scripts that need a real desktop: a private Xvfb on a free
# display (-displayfd, so parallel runs never collide) with openbox.
#   desktop_start <width>x<height>   start both and export DISPLAY
#   desktop_spawn <command>...       run in the background until desktop_stop
#   desktop_stop                     end all that was started
#   desktop_cleanup                  desktop_stop, for an EXIT trap
desktop_pids=()
desktop_dir=$(mktemp -d)

desktop_start() {
    : >"$desktop_dir/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$desktop_dir/display" 2>/dev/null &
    desktop_pids+=($!)
    for _ in $(seq 100); do [[ -s $desktop_dir/display ]] && break; sleep 0.1; done
    [[ -s $desktop_dir/display ]] || { echo "desktop.sh: Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(head -1 "$desktop_dir/display")
    # Under load a client can still be refused just after the announcement,
    # and openbox then ends at once: wait for the server, then for the
    # window manager to claim the screen, starting it again if it went.
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    local attempt
    for attempt in 1 2 3; do
        desktop_spawn openbox
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            kill -0 "${desktop_pids[-1]}" 2>/dev/null || break
            sleep 0.1
        done
    done
    echo "desktop.sh: openbox did not start" >&2
    return 1
}

desktop_spawn() {
    "$@" >/dev/null 2>&1 &
    desktop_pids+=($!)
}

desktop_stop() {
    local pid
    for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${desktop_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    desktop_pids=()
}

desktop_cleanup() {
    desktop_stop
    rm -rf "$desktop_dir"
}
