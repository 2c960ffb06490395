#!/usr/bin/env bash
# Checks that the texts state the memory the DOS program needs as the build gives it, rounded up
# to a KB: the paragraphs that its image and the linker map lay out (at_needed_memory.sh).
#   check_stated_memory.sh KESTRAV.COM KESTRAV.MAP FILE...
set -euo pipefail
here=$(dirname "$0")
paragraphs=$("$here/at_needed_memory.sh" "$1" "$2" 0 printenv DOS_MEMORY)
shift 2
exec perl "$here/../texts/check_figures.pl" "the memory the DOS program needs" kb-up \
    $((paragraphs * 16)) 'about ([0-9]+) KB(?: of memory|;)' "$@"
