#!/usr/bin/env bash
# Prints the DOS command tail that passes the arguments given as a DOS user would type them:
# each after a blank, quoted where it is empty or holds a blank or a tab. An argument that no
# DOS command line can carry, or a tail longer than the 126 characters DOS passes, fails with
# status 125, as a run that tells nothing of the program.
#   command_tail.sh [ARGUMENT...]
set -euo pipefail
tail=""
for argument in "$@"; do
    case $argument in
    *[\"$'\r\n']*)
        echo "command_tail.sh: a DOS command line cannot carry the argument '$argument'" >&2
        exit 125
        ;;
    "" | *[[:blank:]]*) argument="\"$argument\"" ;;
    esac
    tail+=" $argument"
done
if [ ${#tail} -gt 126 ]; then
    echo "command_tail.sh: the arguments are too long for a DOS command line" >&2
    exit 125
fi
printf '%s' "$tail"
