#!/usr/bin/env bash
# Checks each text given against its golden copy, the file of the same name in GOLDEN_DIR,
# written by hand: where they differ, it shows both, as diff does, and fails.
#   check_golden.sh GOLDEN_DIR TEXT...
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
golden=$1
shift
failures=0
for text in "$@"; do
    meant=$golden/$(basename "$text")
    if [ ! -f "$meant" ]; then
        echo "FAIL: $text has no golden copy: write $meant by hand"
        failures=$((failures + 1))
    elif ! diff -u --label "what we meant, $meant" --label "what the build made, $text" \
        "$meant" "$text"; then
        echo "FAIL: $text is not its golden copy"
        failures=$((failures + 1))
    else
        echo "$(basename "$text"): as meant"
    fi
done
[ "$failures" -eq 0 ]
