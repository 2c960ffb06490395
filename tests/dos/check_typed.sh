#!/usr/bin/env bash
# Checks that typed.sh runs the program of the folder it is given, as the DOS guide's check
# needs: a KESTRAV.COM there that only returns (one RET) must write nothing and end with 0,
# where the build's program would write a report.
#   check_typed.sh DOSBOX CAPTURE.COM
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder" || true' EXIT
mkdir "$folder/BIN"
printf '\303' >"$folder/BIN/KESTRAV.COM"
output=$("$(dirname "$0")/typed.sh" "$folder" "KESTRAV 1M" "$1" "$2")
if [ -n "$output" ]; then
    echo "FAIL: typed.sh runs another program than the folder's:"
    echo "$output"
    exit 1
fi
echo "typed.sh runs the folder's own KESTRAV.COM"
