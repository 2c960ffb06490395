#!/usr/bin/env bash
# Runs a statically linked executable alone in an otherwise empty root, with chroot, and compares
# what `kestrav 1M` writes there with the golden report; chroot needs root, so without it the
# check is skipped (exit 77), except where KESTRAV_STRICT is set, as in CI: there that fails.
#   check_static.sh EXECUTABLE GOLDEN_REPORT_1M
set -euo pipefail
executable=$1 golden=$2

# shellcheck source=tests/support/needs.sh
source "$(dirname "$0")/../support/needs.sh"
[ "$(id -u)" -eq 0 ] || skip_or_fail "root, which chroot needs to run kestrav in an empty root"
root=$(mktemp -d)
trap 'rm -rf "$root" || true' EXIT
cp "$executable" "$root/kestrav"
if ! chroot "$root" /kestrav 1M | cmp - "$golden"; then
    echo "FAIL: kestrav 1M in an empty root differs from $golden"
    exit 1
fi
echo "kestrav 1M runs alone in an empty root"
