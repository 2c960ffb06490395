#!/usr/bin/env bash
# Checks that each file given names the release's date, as YYYY-MM-DD: the date of the newest
# entry of the changelog, read from its trailer line (" -- NAME <ADDRESS>  Tue, 22 Dec 2026 ...").
#   check_dates.sh CHANGELOG FILE...
set -euo pipefail
changelog=$1
shift
date=$(awk '/^ -- / {
    months = "JanFebMarAprMayJunJulAugSepOctNovDec"
    for (at = 1; at <= NF; ++at) if ($at ~ /^[A-Z][a-z][a-z],$/) break
    printf "%04d-%02d-%02d\n", $(at + 3), (index(months, $(at + 2)) + 2) / 3, $(at + 1)
    exit
}' "$changelog")
[ -n "$date" ] || { echo "FAIL: $changelog has no trailer line with a date"; exit 1; }
for file in "$@"; do
    grep -qF "$date" "$file" || { echo "FAIL: $file does not name the release's date, $date"; exit 1; }
    echo "$file: $date"
done
