#!/bin/sh
# SPDX-License-Identifier: MIT
# Replays each target's corpus (the seeds and what a fuzz run added) through
# the coverage build and reports how much of the rules library it reaches.
# Usage: tests/fuzz/coverage.sh <coverage build dir> <fuzz run dir>
set -eu
build=$1 run=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$build/coverage
rm -rf "$out"
mkdir -p "$out"
targets="numbers model subject scale conversion readouts nearest"
objects=""
first=""
for t in $targets; do
    corpora="$here/corpus/$t"
    [ -d "$run/corpus/$t" ] && corpora="$run/corpus/$t $corpora"
    LLVM_PROFILE_FILE="$out/$t.profraw" "$build/tests/fuzz/fuzz_$t" -runs=0 $corpora >"$out/$t.log" 2>&1
    if [ -z "$first" ]; then first=$build/tests/fuzz/fuzz_$t; else objects="$objects -object=$build/tests/fuzz/fuzz_$t"; fi
done
llvm-profdata-14 merge -sparse "$out"/*.profraw -o "$out/merged.profdata"
# shellcheck disable=SC2086 # one -object option per target
llvm-cov-14 report "$first" $objects -instr-profile="$out/merged.profdata" "$root/src/calc"
