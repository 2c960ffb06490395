#!/usr/bin/env bash
# Counts the instructions that `kestrav 1M` executes, start-up included, against those of an
# empty program built by the same compiler with the same flags, and prints the ratio last.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p'
}

empty=$(instructions build-bench/empty_main)
report=$(instructions build-bench/kestrav 1M)
echo "empty program: $empty instructions"
echo "kestrav 1M:    $report instructions"
awk -v report="$report" -v empty="$empty" 'BEGIN { printf "ratio: %.3f\n", report / empty }'
