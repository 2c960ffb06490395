#!/usr/bin/env bash
# Checks that every command of kestrav a text shows, on a line of its own after a prompt, shows
# the prompt of the platform the text is for, and that it shows one at least.
#   check_prompt.sh TEXT PROMPT
set -euo pipefail
tr -d '\r' <"$1" | awk -v prompt="$2" -v name="$1" '
    /^ +[^ ]+ kestrav( |$)/ {
        ++shown
        if ($1 != prompt) { print "FAIL: " name ", line " NR ", shows the prompt " $1; ++bad }
    }
    END {
        if (!shown) { print "FAIL: " name " shows no command after a prompt"; exit 1 }
        if (bad) exit 1
        print name ": " shown " commands, each after " prompt
    }'
