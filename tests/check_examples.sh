#!/usr/bin/env bash
# Checks what the README and the manual page show of the program against what it writes: the
# README's example (`$ kestrav 1M` and the lines after it), and the manual's example, its
# refusal and its usage banner, as the page's source (after the build's configure) shows them
# between .EX and .EE.
#   check_examples.sh KESTRAV README.md KESTRAV.1
set -euo pipefail
program=$1 readme=$2 page=$3
failures=0
compare() {
    local what=$1 shown=$2 written=$3
    if [ "$shown" = "$written" ]; then
        echo "$what: as the program writes it"
    else
        echo "FAIL: $what differs from what the program writes:"
        diff <(echo "$shown") <(echo "$written") || true
        failures=$((failures + 1))
    fi
}

# The README's block that begins with the command.
shown=$(awk '/^```/ { inside = 0 } inside { print } /^\$ kestrav 1M$/ { inside = 1 }' "$readme")
compare "the README's kestrav 1M" "$shown" "$("$program" 1M)"

# The manual's examples, each block of lines between .EX and .EE, numbered from 1, as groff
# reads them: \*[prompt] is the prompt, \[u25A0] the square.
block() {
    awk -v wanted="$1" '/^\.EE$/ { inside = 0 } inside && count == wanted { print }
        /^\.EX$/ { inside = 1; ++count }' "$page" | sed 's/\\\[u25A0\]/■/g'
}
blocks=$(grep -c '^\.EX$' "$page")
[ "$blocks" -eq 3 ] || { echo "FAIL: the manual shows $blocks examples, not 3"; exit 1; }
# The refusal, after the empty line the program writes before it.
compare "the manual's refusal" "$(block 1)" "$("$program" 2001M | tail -n +2)"
status=0
usage=$("$program") || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: without an argument the status is $status"; exit 1; }
compare "the manual's usage banner" "$(block 2)" "$(sed -n 2p <<<"$usage")"
compare "the manual's kestrav 1M" "$(block 3)" "$(printf '%s\n' '\*[prompt] kestrav 1M'; "$program" 1M)"

[ "$failures" -eq 0 ] || exit 1
