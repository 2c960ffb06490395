#!/usr/bin/env bash
# The own checks of the Unix build's checks and runners, each given a known bad input, must fail
# with their messages (tests/support/check.sh): the tarball guide's runner, which checks a
# removal.
#   own_checks.sh SOURCE_DIR KESTRAV
set -euo pipefail
source=$1 program=$2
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

checks_done
