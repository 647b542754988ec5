#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the rule and GUI test executables of a Debug build under memcheck,
# JOBS at a time, and beside them the program itself on a desktop of its own,
# driven by real keys through one computation per calculator (drive.py).
# Any memory error or definite leak outside the one-off allocations that
# pelvaro.supp names fails the run; each log is kept in the build tree and
# its summary lines are printed.
# Usage: tests/valgrind/run.sh <build dir> <jobs>
set -eu
build=$1 jobs=$2
here=$(cd "$(dirname "$0")" && pwd)
out=$build/valgrind
rm -rf "$out"
mkdir -p "$out"
tests=$(find "$build/tests/calc" "$build/tests/windows" -maxdepth 1 -type f -perm -u+x -name 'tst_*' | sort)

dbus-run-session -- "$here/drive.py" "$build/src/pelvaro" "$here/pelvaro.supp" "$out/pelvaro.valgrind" \
    >"$out/pelvaro.log" 2>&1 &
program=$!

# Slow under memcheck, so a shorter stress run and no function timeout.
printf '%s\n' $tests | xargs -P "$jobs" -I{} sh -c '
    name=$(basename "$1")
    if env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=3600000 PELVARO_STRESS_ACTIONS=500 \
        valgrind --tool=memcheck --error-exitcode=1 --errors-for-leak-kinds=definite \
            --leak-check=full --show-leak-kinds=definite --num-callers=40 \
            --suppressions="$2/pelvaro.supp" --gen-suppressions=all \
            --log-file="$3/$name.valgrind" "$1" >"$3/$name.log" 2>&1
    then echo 0 >"$3/$name.rc"; else echo $? >"$3/$name.rc"; fi' sh {} "$here" "$out"

status=0
for t in $tests; do
    name=$(basename "$t")
    echo "== $name"
    grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:' "$out/$name.valgrind" | sed 's/^==[0-9]*== //'
    if [ "$(cat "$out/$name.rc")" != 0 ]; then
        status=1
        echo "   failed: see $out/$name.valgrind and $out/$name.log"
    fi
done

echo "== pelvaro, driven on a desktop"
if wait $program; then program_status=0; else program_status=$?; fi
grep -v '^dbus-daemon\|^SpiRegistry' "$out/pelvaro.log" | sed 's/^/   /'
if [ -f "$out/pelvaro.valgrind" ]; then
    grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:' "$out/pelvaro.valgrind" | sed 's/^==[0-9]*== //'
fi
if [ $program_status != 0 ]; then
    status=1
    echo "   failed: see $out/pelvaro.valgrind and $out/pelvaro.log"
fi
exit $status
