#!/usr/bin/env bash
# Checks that a text holds each line of LINES whole, as a line of its own.
#   check_lines.sh TEXT LINES
set -euo pipefail
failures=0
while IFS= read -r line; do
    if grep -Fxq -- "$line" "$1"; then
        echo "$1 says: $line"
    else
        echo "FAIL: $1 does not say, as a line of its own: $line"
        failures=$((failures + 1))
    fi
done <"$2"
[ "$failures" -eq 0 ]
