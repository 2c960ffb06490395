#!/usr/bin/env bash
# Counts the instructions that `kestrav 1M` executes, start-up included, against those of an
# empty program built by the same compiler with the same flags, each in an empty environment,
# as the dynamic loader's work grows with the environment's size; prints both counts, the
# program's own extra and the ratio last, and fails where the ratio is above its budget, 1.10.
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

valgrind=$(command -v valgrind) || { echo "FAIL: valgrind is missing"; exit 1; }
instructions() {
    env -i "$valgrind" --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p'
}

empty=$(instructions build-bench/empty_main)
report=$(instructions build-bench/kestrav 1M)
[ -n "$empty" ] && [ -n "$report" ] || { echo "FAIL: callgrind counted nothing"; exit 1; }
echo "empty program: $empty instructions"
echo "kestrav 1M:    $report instructions, $((report - empty)) of its own"
bench/ratio.sh "$report" "$empty" 1.10
