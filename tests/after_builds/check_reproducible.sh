#!/usr/bin/env bash
# Checks that the release files are the same bytes whoever builds them: that `sha256sum -c`
# passes in DIST_DIR, the release files that tools/dist.sh built in this checkout, and that
# their SHA256SUMS are those that another builder, of another machine, made from the same
# commit (as_another_builder.sh, into OTHER, where it is given, or here).
#   check_reproducible.sh DIST_DIR [OTHER]
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work" || true' EXIT
other=${2:-$work/other}
[ -n "${2:-}" ] || "$(dirname "$0")/as_another_builder.sh" "$other"
[ -f "$other/SHA256SUMS" ] || { echo "FAIL: another builder made no release files"; exit 1; }
(cd "$dist" && sha256sum -c --quiet SHA256SUMS)
if ! diff "$dist/SHA256SUMS" "$other/SHA256SUMS"; then
    echo "FAIL: two builds of the same commit differ"
    exit 1
fi
cat "$dist/SHA256SUMS"
echo "two builders of two machines give the same files"
