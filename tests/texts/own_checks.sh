#!/usr/bin/env bash
# The own checks of the texts' checks, each given a known bad input, must fail with their
# messages, and given a good one pass (tests/support/check.sh): the check of the documents'
# examples (check_examples.sh) and of the texts' facts (check_facts.pl).
#   own_checks.sh SOURCE_DIR KESTRAV KESTRAV.1
set -euo pipefail
source=$1 program=$2 page=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
# shellcheck source=tests/support/check.sh
source "$source/tests/support/check.sh"

# The check of the documents' examples fails on an example that differs from the program's, and
# on a text that shows none.
sed 's/^       300        9      42      32$/       300        9      42      33/' \
    "$source/README.md" >"$scratch/README.md"
check "a README whose example differs" 1 "FAIL: $scratch/README.md's example kestrav 1M differs" \
    -- "$source/tests/texts/check_examples.sh" "$program" "$scratch/README.md" "$page"
echo "kestrav has no examples here" >"$scratch/no-examples.md"
check "a README without an example" 1 "FAIL: $scratch/no-examples.md shows no example" -- \
    "$source/tests/texts/check_examples.sh" "$program" "$scratch/no-examples.md" "$page"

# The check of the texts' facts fails on a wrong speed, a wrong limit, a status the program does
# not have and a table of the statuses that lacks one; a text that says them right passes.
statuses='| 0 | the report was written |
| 1 | no size was given; the usage text was written |
| 2 | the size was refused |
| 3 | writing to standard output failed |
| 4 | the machine cannot run kestrav |'
facts() {
    printf '%s\n' "$1" >"$scratch/facts.txt"
    perl "$source/tests/texts/check_facts.pl" "$program" 4 "$scratch/facts.txt"
}
check "the texts' facts as the program has them" 0 "facts.txt: as the program does" -- \
    facts "eleven line speeds from 300 to 128000 bits per second, up to 2000 MB
$statuses"
check "a wrong speed" 1 "line 1: speeds from 300 to 64000, not 300 to 128000" -- \
    facts "times at line speeds from 300 to 64000 bits per second"
check "a wrong limit" 1 "line 1: a limit of 3000 MB, not 2000" -- facts "Sizes up to 3000 MB."
check "a status the program does not have" 1 \
    "line 6: the meaning of status 5 is none of the program's: the program gives up" -- \
    facts "$statuses
| 5 | the program gives up |"
check "a table that lacks a status" 1 "line 1: the table of statuses names no status 2" -- \
    facts "$(grep -v '^| 2 ' <<<"$statuses")"

checks_done
