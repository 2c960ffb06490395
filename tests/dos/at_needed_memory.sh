#!/usr/bin/env bash
# Runs a command with DOS_MEMORY set to the paragraphs of 16 bytes the program needs, plus a
# difference, as found from the image itself: the program segment prefix's 256 bytes, the image
# as the file holds it, the BSS where the linker map places it after the image, and the stack
# reserve the map names, rounded up to a paragraph. The program's own figure, which its linker
# script computes, is what this checks, so it is not read.
#   at_needed_memory.sh KESTRAV.COM KESTRAV.MAP DIFFERENCE COMMAND [ARGUMENT...]
set -euo pipefail
program=$1 map=$2 difference=$3
shift 3
image_end=$((0x100 + $(wc -c <"$program")))
read -r bss_start bss_size < <(awk '$1 == ".bss" { print $2, $3; exit }' "$map")
reserve=$(awk '$2 == "STACK_RESERVE" && $3 == "=" { print $1; exit }' "$map")
if [ -z "${bss_size:-}" ] || [ -z "$reserve" ] || [ $((bss_start)) -lt "$image_end" ]; then
    echo "at_needed_memory.sh: $map places no .bss after the image, or no STACK_RESERVE" >&2
    exit 125
fi
DOS_MEMORY=$(((bss_start + bss_size + reserve + 15) / 16 + difference)) exec "$@"
