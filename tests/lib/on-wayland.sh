#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command under a Wayland compositor of its own: a headless weston on
# a socket in a private runtime directory, so parallel runs never collide.
#   on-wayland.sh <command>...
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
    [[ -n $weston_pid ]] && { kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; }
    rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=wayland-pelvaro
# Nothing of the calling desktop: the program must find its way on Wayland.
unset DISPLAY
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S $runtime/$WAYLAND_DISPLAY ]] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
    sleep 0.1
done
[[ -S $runtime/$WAYLAND_DISPLAY ]] || { echo "on-wayland.sh: weston did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }
"$@"
