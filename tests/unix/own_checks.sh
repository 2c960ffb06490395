#!/usr/bin/env bash
# The own checks of the Unix build's checks and runners, each given a known bad input, must fail
# with their messages (tests/support/check.sh): the tarball guide's runner, which checks a
# removal, and the count of the program's writes, given a program that writes each text in two.
#   own_checks.sh SOURCE_DIR KESTRAV
set -euo pipefail
source=$1 program=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
# shellcheck source=tests/support/check.sh
source "$source/tests/support/check.sh"

# The tarball guide's removal must take all it installed: a removal that leaves the manual page
# fails.
mkdir -p "$scratch/guide/unpacked/kestrav" "$scratch/guide/home/.local/bin" \
    "$scratch/guide/home/.local/share/man/man1"
cp "$program" "$scratch/guide/home/.local/bin/kestrav"
touch "$scratch/guide/home/.local/share/man/man1/kestrav.1"
check "a removal that leaves the manual page" 125 "leaves $scratch/guide/home/.local/share/man" \
    -- "$source/tests/unix/in_home.sh" "$scratch/guide/unpacked" 'rm ~/.local/bin/kestrav'

# A program that ends as kestrav does, but writes each text in two writes.
printf '%s\n' '#!/bin/sh' "printf 'two '; printf 'writes'" \
    'case $1 in "") exit 1 ;; 2001M) exit 2 ;; esac' >"$scratch/in-two"
chmod 755 "$scratch/in-two"
if command -v strace >/dev/null; then
    check "a program that writes each text in two" 1 "writes to standard output: 2" -- \
        "$source/tests/unix/check_writes.sh" "$scratch/in-two"
else
    echo "strace is missing: the count of writes, which one_write_each skips, is not checked"
fi

checks_done
