#!/usr/bin/env bash
# Prints the ratio of a count to the count it is measured against, with its budget, and fails
# where the ratio is above the budget:
#   ratio.sh COUNT BASE BUDGET
set -euo pipefail
# It prints in the C locale: a decimal point, never a comma.
export LC_ALL=C
awk -v count="$1" -v base="$2" -v budget="$3" 'BEGIN {
    printf "ratio: %.3f (budget: at most %s)\n", count / base, budget
    if (count > budget * base) { print "FAIL: over the budget"; exit 1 }
}'
