#!/usr/bin/env bash
# Runs a command with DOS_MEMORY set to the paragraphs the program needs, plus a difference:
# those that hold the image, the BSS and the stack reserve, up to __bss_end + STACK_RESERVE
# bytes from the start of the program segment prefix, rounded up, as the linker map of its build
# places them. The program's own figure (dos_needed_paragraphs) is what this checks, so it is not
# read.
#   at_needed_memory.sh KESTRAV.MAP DIFFERENCE COMMAND [ARGUMENT...]
set -euo pipefail
map=$1 difference=$2
shift 2
symbol() { awk -v name="$1" '$2 == name && $3 == "=" { print $1; exit }' "$map"; }
bss_end=$(symbol __bss_end) reserve=$(symbol STACK_RESERVE)
if [ -z "$bss_end" ] || [ -z "$reserve" ]; then
    echo "at_needed_memory.sh: $map does not place __bss_end and STACK_RESERVE" >&2
    exit 125
fi
DOS_MEMORY=$(((bss_end + reserve + 15) / 16 + difference)) exec "$@"
