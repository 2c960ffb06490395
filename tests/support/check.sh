#!/usr/bin/env bash
# The rule of the project's own checks, for their scripts to source: each check is given a bad
# input, and must fail on it with its message, or a good one, and must pass.
#   check NAME STATUS TEXT -- COMMAND...  COMMAND must end with STATUS, and what it prints must
#                                         hold TEXT (its lines together, as they stand)
#   checks_done                           ends the script: it fails where a check did
# The script's fixtures lie in the folder that scratch names, which goes when the script ends.
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT

check() {
    local name=$1 expected=$2 text=$3 status=0 output
    shift 4
    output=$("$@" 2>&1) || status=$?
    if [ "$status" -ne "$expected" ] || [[ $output != *"$text"* ]]; then
        echo "FAIL: $name: status $status, not $expected, or no '$text' in:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "$name: status $status, '$text'"
    fi
}

checks_done() {
    [ "$failures" -eq 0 ] || { echo "FAIL: $failures of the checks above"; exit 1; }
    echo "every check fails on its bad input with its message"
}
