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
runtime=$(mktemp -d)
trap 'rm -rf "$maps" "$runtime"' EXIT

echo "== The rules: one compute, in the engine (Google Benchmark)"
"$build/bench/bench_calculators" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== Start-up: Pelvaro (A) against plain Qt with one calculator open (B)"
"$here/startup" --build "$build" --maps "$maps" --vs "$baseline" "$pelvaro"

echo
echo "== Start-up: Pelvaro (A) against plain Qt with an empty workspace (B)"
"$here/startup" --build "$build" --runs 10 --vs "$baseline --empty" "$pelvaro"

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
echo "== Memory soak"
"$here/soak" --build "$build"
