#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs every fuzz target for RUNS executions, JOBS targets at a time, each
# growing its own corpus (under the build tree) from the seeds. Exits
# non-zero if any target crashed or found a failed property; its input is
# kept in the build tree's artifacts folder and its log is printed.
# Usage: tests/fuzz/run.sh <build dir> <runs> <jobs>
set -eu
build=$1 runs=$2 jobs=$3
here=$(cd "$(dirname "$0")" && pwd)
out=$build/fuzz-run
mkdir -p "$out/artifacts" "$out/logs"
targets="numbers model subject scale conversion readouts nearest"

for t in $targets; do mkdir -p "$out/corpus/$t"; done
printf '%s\n' $targets | xargs -P "$jobs" -I{} sh -c '
    t={}
    if "$0/tests/fuzz/fuzz_$t" -runs="$1" -max_len=1024 -dict="$2/entries.dict" \
        -artifact_prefix="$3/artifacts/$t-" -print_final_stats=1 \
        "$3/corpus/$t" "$2/corpus/$t" >"$3/logs/$t.log" 2>&1
    then echo "fuzz_$t: passed"; else echo "fuzz_$t: FAILED"; fi' "$build" "$runs" "$here" "$out"

status=0
for t in $targets; do
    log=$out/logs/$t.log
    runs_done=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE|INITED)' "$log" | tail -n 1 | sed -n 's/.*cov: \([0-9]*\) ft: \([0-9]*\) corp: \([^ ]*\).*/edges \1, features \2, corpus \3/p')
    if grep -q -E 'ERROR: libFuzzer|property failed|SUMMARY: (Address|Undefined)' "$log"; then
        status=1
        echo "== fuzz_$t failed; its log:"
        tail -n 40 "$log"
    else
        echo "fuzz_$t: ${runs_done:-?} runs, $cov"
    fi
done
exit $status
