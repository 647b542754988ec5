#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every benchmark of a release build, figures as ratios to plain Qt where
# there is a plain-Qt counterpart: bench/run.sh build/release
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build/release}" && pwd)
pelvaro=$build/src/pelvaro
baseline=$build/bench/baseline/pelvaro_baseline
maps=$(mktemp)
summary=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$maps" "$summary" "$runtime"' EXIT

echo "== The rules: one compute, in the engine (Google Benchmark)"
"$build/bench/bench_calculators" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== Start-up: Pelvaro (A) against plain Qt with one calculator open (B)"
"$here/startup" --build "$build" --maps "$maps" --vs "$baseline" "$pelvaro"

# Against the frame-only program, on each desktop a user may have; the
# medians go to $summary for the table at the end.
for desktop in "no window manager:" "openbox:--openbox" "GTK theme, no window manager:--gtk"; do
    echo
    echo "== Start-up, ${desktop%%:*}: Pelvaro (A) against plain Qt with an empty workspace (B)"
    : >"$runtime/startup"
    "$here/startup" --build "$build" --runs 21 ${desktop#*:} --summary "$runtime/startup" \
        --vs "$baseline --empty" "$pelvaro"
    sed "s|^|${desktop%%:*}\t|" "$runtime/startup" >>"$summary"
done

echo
echo "== Start-up: Pelvaro (A) against the floor, a bare Qt window and its first text (B)"
: >"$runtime/startup"
"$here/startup" --build "$build" --runs 21 --summary "$runtime/startup" --vs "$baseline --floor" "$pelvaro"
sed "s|^|floor\t|" "$runtime/startup" >>"$summary"

# What the floor's target leaves to a program of Pelvaro's shape at all.
echo
echo "== Start-up: plain Qt with Pelvaro's menus and an empty workspace (A) against the floor (B)"
: >"$runtime/startup"
"$here/startup" --build "$build" --runs 21 --summary "$runtime/startup" --vs "$baseline --floor" "$baseline" --empty
sed "s|^|plain floor\t|" "$runtime/startup" >>"$summary"

echo
echo "== Mapped by Pelvaro at any point of its start"
plugins=$(grep '/plugins/' "$maps" | sed 's|.*/plugins/||' | tr '\n' ' ')
echo "  Qt plugins: ${plugins:-none}"
# libQt6Gui itself needs the GL dispatch stubs (libOpenGL, libGLX, libEGL);
# what would cost is a GL driver, a GL integration or Qt Quick.
heavy=$(grep -E 'libQt6(Quick|Qml|OpenGL)|xcbglintegrations|/dri/|_mesa|libgallium|libLLVM' "$maps" | sed 's|.*/||' | tr '\n' ' ' || true)
echo "  OpenGL drivers, GL integrations, Qt Quick: ${heavy:-none}"

echo
echo "== Latency"
"$here/latency" --build "$build"

echo
echo "== Inside the process: click to captions set (QBENCHMARK, offscreen)"
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "$build/bench/bench_click" -minimumvalue 200 | grep -E -A1 'RESULT|FAIL' || true

echo
echo "== Each speed device against the same binary without it"
"$here/devices" --build "$build"
"$here/devices" --build "$build" --openbox

echo
echo "== Memory soak"
"$here/soak" --build "$build"

echo
echo "== A large paste"
"$here/paste" --build "$build"

echo
echo "== Start-up (medians, 21 interleaved runs each)"
# The target: within 1.03 times the floor, a bare window with one label.
printf '  %-30s %-12s %9s %9s %7s %7s\n' against measure A B ratio target
awk -F'\t' '{
        split($2, f, " ")
        floor = $1 == "floor"
        against = floor ? "the floor, no window manager" : $1 == "plain floor" ? "plain Qt frame vs the floor" : "frame only, " $1
        printf "  %-30s %-12s %9s %9s %7s %7s%s\n", against,
            f[1] == "map_ms" ? "mapped" : "first paint", f[2], f[3], f[4], floor ? "1.03" : "-",
            (floor && f[4] != "-" && f[4] + 0 > 1.03) ? "  over" : ""
    }' "$summary"
