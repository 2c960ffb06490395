#!/usr/bin/env bash
# Checks every example the README and the manual page show of the program against what it
# writes, and fails where a text shows none, or one it cannot read: in the README, each block
# that begins with `$ kestrav ARGUMENTS`, the lines after it; in the manual page's source (after
# the build's configure), each block between .EX and .EE, as groff shows it: one that begins with
# the prompt and kestrav ARGUMENTS, the lines after it; the refusal, which the program writes after
# an empty line; or the usage text's banner.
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
# What the program writes for the arguments given, as words.
writes() {
    # shellcheck disable=SC2086 # the arguments are words
    "$program" $1 || true
}

# Each example of a file, as awk finds it, one block after another, each ended by the character
# RS (octal 036).
check_examples() {
    local file=$1 finder=$2 count=0 block first rest
    while IFS= read -r -d $'\036' block; do
        count=$((count + 1))
        first=${block%%$'\n'*} rest=${block#*$'\n'}
        [ "$rest" != "$block" ] || rest=""
        case $first in
        '$ kestrav'* | '\*[prompt] kestrav'*)
            compare "$file's example ${first#* }" "$rest" "$(writes "${first#* kestrav}")"
            ;;
        'Error: cannot calculate'*)
            compare "$file's refusal" "$block" "$(writes 2001M | tail -n +2)"
            ;;
        'KESTRAV v'*)
            compare "$file's usage banner" "$block" "$(writes "" | sed -n 2p)"
            ;;
        *)
            echo "FAIL: $file shows an example that this check cannot read: $first"
            failures=$((failures + 1))
            ;;
        esac
    done < <(awk "$finder" "$file")
    [ "$count" -gt 0 ] || { echo "FAIL: $file shows no example"; failures=$((failures + 1)); }
}
# The README's blocks that begin with the command, less the fences.
# shellcheck disable=SC2016 # awk's own
check_examples "$readme" '/^```/ { if (inside) printf "%s\036", block; inside = 0; next }
    inside { block = block "\n" $0 } /^\$ kestrav/ && !inside { inside = 1; block = $0 }'
# The manual's blocks as groff reads them: \[u25A0] is the square.
# shellcheck disable=SC2016 # awk's own
check_examples "$page" '/^\.EE$/ { printf "%s\036", block; inside = 0; next }
    inside { line = $0; gsub(/\\\[u25A0\]/, "\342\226\240", line)
        block = block == "" ? line : block "\n" line }
    /^\.EX$/ { inside = 1; block = "" }'
[ "$failures" -eq 0 ]
