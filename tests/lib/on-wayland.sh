#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command under a Wayland compositor of its own: a headless weston on
# a socket in a private runtime directory, so parallel runs never collide.
#   on-wayland.sh <command>...
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid= watcher_pid=
cleanup() {
    [[ -n $watcher_pid ]] && kill "$watcher_pid" 2>/dev/null || true
    [[ -n $weston_pid ]] && { kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; }
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=wayland-pelvaro
# Nothing of the calling desktop: the program must find its way on Wayland.
unset DISPLAY
# Told by inotify when weston's socket appears; the time is only a bound.
coproc watcher { exec inotifywait -m -e create --format %f "$runtime" 2>&1; }
watcher_pid=$watcher_PID
while read -r -t 10 line <&"${watcher[0]}" && [[ $line != "Watches established." ]]; do :; done
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
while read -r -t 10 name <&"${watcher[0]}" && [[ $name != "$WAYLAND_DISPLAY" ]]; do :; done
kill "$watcher_pid" 2>/dev/null || true
[[ -S $runtime/$WAYLAND_DISPLAY ]] || { echo "on-wayland.sh: weston did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }
"$@"
