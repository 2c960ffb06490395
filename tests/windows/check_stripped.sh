#!/usr/bin/env bash
# Checks that the Windows zip holds kestrav.exe stripped: its COFF header counts no symbols.
#   check_stripped.sh ZIP
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
unzip -q "$1" -d "$scratch/unpacked"
program=$(find "$scratch/unpacked" -name kestrav.exe)
[ -f "$program" ] || { echo "FAIL: the zip holds no kestrav.exe"; exit 1; }
# A little-endian number of BYTES bytes at OFFSET.
number() { od -An -j "$1" -N "$2" -t "u$2" "$program" | tr -d ' '; }
header=$(($(number 60 4) + 4))
symbols=$(number $((header + 12)) 4)
if [ "$symbols" -ne 0 ]; then
    echo "FAIL: the zip's kestrav.exe ($(wc -c <"$program") bytes) keeps $symbols symbols"
    exit 1
fi
echo "the zip's kestrav.exe is stripped: $(wc -c <"$program") bytes, no symbols"
