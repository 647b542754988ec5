# SPDX-License-Identifier: MIT
# The one desktop of the checks, the screenshots and the benchmarks: a
# private Xvfb on a free display (-displayfd, so parallel runs never
# collide), with openbox unless told otherwise. Sourced:
#   desktop_start <width>x<height> [--no-wm]   start it and export DISPLAY
#   desktop_spawn <command>...                 run in the background until desktop_stop
#   desktop_stop                               end all that was started
#   desktop_cleanup                            desktop_stop, for an EXIT trap
# Run as `desktop.sh serve <width>x<height> [--no-wm]`: starts one, prints
# its DISPLAY and keeps it until it is sent SIGTERM (for the Python checks).
desktop_pids=()
desktop_dir=$(mktemp -d)

# Polls `command` every tenth of a second, for ten seconds at most.
desktop_wait() {
    local _
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    return 1
}

desktop_start() {
    : >"$desktop_dir/display"
    # -noreset: no server regeneration when the last client goes, as on a
    # desktop; a reset also re-makes the socket file.
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$desktop_dir/display" 2>/dev/null &
    desktop_pids+=($!)
    desktop_wait test -s "$desktop_dir/display" || { echo "desktop.sh: Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(head -1 "$desktop_dir/display")
    export XDG_RUNTIME_DIR=$desktop_dir/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    desktop_wait xdpyinfo >/dev/null 2>&1 || { echo "desktop.sh: $DISPLAY does not answer" >&2; return 1; }
    [[ ${2:-} == --no-wm ]] && return 0
    # Under load a client can still be refused just after the announcement,
    # and openbox then ends at once: it is started again if it went.
    local attempt
    for attempt in 1 2 3; do
        desktop_spawn openbox --sm-disable
        desktop_wait desktop_has_wm && return 0
    done
    echo "desktop.sh: openbox did not start" >&2
    return 1
}

desktop_has_wm() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "${desktop_pids[-1]}" 2>/dev/null || return 0 # gone: no use waiting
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

if [[ ${BASH_SOURCE[0]} == "$0" && ${1:-} == serve ]]; then
    shift
    trap desktop_cleanup EXIT
    trap 'exit 0' TERM INT
    desktop_start "$@" || exit 1
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || [[ ${2:-} == --no-wm ]] || exit 1
    echo "$DISPLAY"
    desktop_spawn sleep infinity
    wait "${desktop_pids[-1]}"
fi
