#!/usr/bin/env bash
# Checks the release as tools/dist.sh gathered it in DIST_DIR: that it holds exactly the files
# the README's downloads offer, no fewer and no more, besides SHA256SUMS. What each file holds
# was checked where its build made it (cmake/check_release_file.cmake).
#   check_release_files.sh DIST_DIR [README]
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$1
readme=${2:-$(dirname "$0")/../README.md}
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The files the README's downloads offer: each name in backquotes in the file column of the
# table of "Getting it", and a name that holds ARCH once for each machine that the row's first
# column names after its last " on ", parted by commas and "or".
offered=$(awk '
    /^## / { inside = $0 == "## Getting it" }
    inside && /^\| .*`/ {
        split($0, cells, / \| /)
        count = split(cells[2], parts, "`")
        for (at = 2; at <= count; at += 2) {
            if (parts[at] !~ /ARCH/) { print parts[at]; continue }
            machines = cells[1]
            sub(/.* on /, "", machines)
            gsub(/,| or /, " ", machines)
            split(machines, names, / +/)
            for (name in names) {
                if (names[name] == "") continue
                file = parts[at]
                sub(/ARCH/, names[name], file)
                print file
            }
        }
    }' "$readme" | sort -u)
there=$(cd "$dist" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | sort)
[ -n "$offered" ] || fail "the README's downloads offer no file"
while read -r file; do
    fail "the README offers $file, which the release lacks"
done < <(comm -23 <(echo "$offered") <(echo "$there") | grep .)
while read -r file; do
    fail "the release holds $file, which the README does not offer"
done < <(comm -13 <(echo "$offered") <(echo "$there") | grep .)
[ "$failures" -eq 0 ] || { echo "FAIL: $failures of the checks above"; exit 1; }
echo "the release holds the $(grep -c . <<<"$there") files that the README offers"
