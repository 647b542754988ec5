#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the benchmarks of a release build: bench/run.sh build/release
set -euo pipefail
build=${1:-build/release}
"$build/bench/bench_calculators" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
