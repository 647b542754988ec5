# SPDX-License-Identifier: MIT
# Shared by the benchmark scripts: a session with no network, a private X
# server and a private session bus; the build's tools; figures and ratios.

# Re-runs the calling script inside the session; returns once inside it.
# Without a private bus Qt would start a stray dbus-daemon of its own.
bench_session() {
    if [[ -z ${PELVARO_BENCH_NET:-} ]]; then
        export PELVARO_BENCH_NET=1
        if unshare -n true 2>/dev/null; then
            exec unshare -n -- "$0" "$@"
        elif unshare -rn true 2>/dev/null; then
            exec unshare -rn -- "$0" "$@"
        fi
        echo "${0##*/}: cannot leave the network (unshare -n)" >&2
        exit 2
    fi
    if [[ -z ${PELVARO_BENCH_BUS:-} ]]; then
        export PELVARO_BENCH_BUS=1
        exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
    fi
    # The project's one desktop fixture, without a window manager unless
    # PELVARO_BENCH_WM=openbox.
    . "$(dirname "${BASH_SOURCE[0]}")/../tests/lib/desktop.sh"
    trap desktop_cleanup EXIT
    if [[ ${PELVARO_BENCH_WM:-} == openbox ]]; then
        desktop_start 1280x1024
    else
        desktop_start 1280x1024 --no-wm
    fi
    bench_tmp=$desktop_dir
    # Accessibility stays as a user without a screen reader has it: off.
    unset QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
}

# The build directory: the first argument of --build, else build/release.
bench_build=${PELVARO_BENCH_BUILD:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/release}
bench_xwatch() { "$bench_build/bench/xwatch/pelvaro-xwatch" "$@"; }

# Reads numbers on stdin; prints "min median max".
bench_stats() {
    sort -g | awk '{ v[NR] = $1 }
        END {
            if (NR == 0) { print "- - -"; exit }
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.2f %.2f %.2f\n", v[1], m, v[NR]
        }'
}

# The value of `name` in every result file given: one number a line.
bench_values() {
    local name=$1
    shift
    awk -v name="$name" '$1 == name { print $2 }' "$@"
}

bench_median() { bench_values "$@" | bench_stats | awk '{ print $2 }'; }

bench_ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0 || a == "-" || b == "-") print "-"; else printf "%.2f\n", a / b }'; }
