#!/usr/bin/env bash
# Checks that an executable is statically linked: it has no program interpreter and no dynamic
# section. Given a golden report, it also runs the executable alone in an otherwise empty root,
# with chroot, and compares what `kestrav 1M` writes there with the report; chroot needs root,
# so without it the check is skipped (exit 77), except where KESTRAV_STRICT is set, as in CI:
# there that fails.
#   check_static.sh READELF EXECUTABLE [GOLDEN_REPORT_1M]
set -euo pipefail
readelf=$1 executable=$2 golden=${3:-}

fail() {
    echo "FAIL: $*"
    exit 1
}

headers=$("$readelf" --program-headers --dynamic "$executable")
! grep -q 'INTERP' <<<"$headers" || fail "$executable names a program interpreter"
grep -q 'There is no dynamic section in this file' <<<"$headers" ||
    fail "$executable has a dynamic section"
echo "$executable is statically linked"
[ -n "$golden" ] || exit 0

# shellcheck source=tests/needs.sh
source "$(dirname "$0")/needs.sh"
[ "$(id -u)" -eq 0 ] || skip_or_fail "root, which chroot needs to run kestrav in an empty root"
root=$(mktemp -d)
trap 'rm -rf "$root" || true' EXIT
cp "$executable" "$root/kestrav"
chroot "$root" /kestrav 1M | cmp - "$golden" || fail "kestrav 1M in an empty root differs from $golden"
echo "kestrav 1M runs alone in an empty root"
