#!/usr/bin/env bash
# Checks every example a text shows of the program against what it writes, and fails where a
# text shows none, or one it cannot read: in a README (.md), each block that begins with
# `$ kestrav ARGUMENTS`, the lines after it; in a manual page's source (.1, after the build's
# configure), each block between .EX and .EE, as groff shows it: one that begins with the prompt
# and kestrav ARGUMENTS, the lines after it; the refusal, which the program writes after an empty
# line; or the usage text's banner; in a manual rendered as text for a platform whose prompt is
# PROMPT, as DOS text or not, each example after PROMPT, the lines after it at its indent, and no
# command of kestrav after another prompt.
#   check_examples.sh KESTRAV [--prompt PROMPT] FILE...
set -euo pipefail
program=$1
shift
prompt=""
if [ "${1:-}" = --prompt ]; then
    prompt=$2
    shift 2
fi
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
        '$ kestrav'* | '\*[prompt] kestrav'* | "$prompt kestrav"*)
            compare "$file's example ${first#* }" "$rest" "$(writes "${first#* kestrav}")"
            ;;
        'Error: cannot calculate'*)
            compare "$file's refusal" "$block" "$(writes 2001M | tail -n +2)"
            ;;
        'KESTRAV v'*)
            compare "$file's usage banner" "$block" "$(writes "" | sed -n 2p)"
            ;;
        'another prompt: '*)
            echo "FAIL: $file shows a command after another prompt than $prompt: ${first#*: }"
            failures=$((failures + 1))
            ;;
        *)
            echo "FAIL: $file shows an example that this check cannot read: $first"
            failures=$((failures + 1))
            ;;
        esac
    done < <(tr -d '\r' <"$file" | PROMPT=$prompt awk "$finder")
    [ "$count" -gt 0 ] || { echo "FAIL: $file shows no example"; failures=$((failures + 1)); }
}
for file; do
    case $file in
    *.md)
        # The blocks that begin with the command, less the fences.
        # shellcheck disable=SC2016 # awk's own
        check_examples "$file" '/^```/ { if (inside) printf "%s\036", block; inside = 0; next }
            inside { block = block "\n" $0 } /^\$ kestrav/ && !inside { inside = 1; block = $0 }'
        ;;
    *.1)
        # The blocks as groff reads them: \[u25A0] is the square.
        # shellcheck disable=SC2016 # awk's own
        check_examples "$file" '/^\.EE$/ { printf "%s\036", block; inside = 0; next }
            inside { line = $0; gsub(/\\\[u25A0\]/, "\342\226\240", line)
                block = block == "" ? line : block "\n" line }
            /^\.EX$/ { inside = 1; block = "" }'
        ;;
    *)
        [ -n "$prompt" ] || { echo "FAIL: $file is rendered text, and no prompt is given"; exit 1; }
        # Each command after the prompt, at its indent, and the lines after it at that indent or
        # blank, less the blank ones at the end; a command after another prompt is a fault.
        # shellcheck disable=SC2016 # awk's own
        check_examples "$file" 'function flush() { if (inside) { sub(/\n+$/, "", block)
                printf "%s\036", block }; inside = 0 }
            inside && ($0 == "" || substr($0, 1, indent) == margin) {
                block = block "\n" substr($0, indent + 1); next }
            { flush() }
            /^ +[^ ]+ kestrav( |$)/ { match($0, /^ +/); indent = RLENGTH
                margin = substr($0, 1, indent); command = substr($0, indent + 1)
                if (index(command, ENVIRON["PROMPT"] " kestrav") != 1) {
                    printf "another prompt: %s\036", command; next }
                inside = 1; block = command }
            END { flush() }'
        ;;
    esac
done
[ "$failures" -eq 0 ]
