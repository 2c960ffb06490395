#!/usr/bin/env bash
# Checks that the release files are the same bytes whoever builds them: that the SHA256SUMS of
# DIST_DIR, the release that tools/dist.sh made in this checkout, are those that another builder
# made from its source archive (as_another_builder.sh, into OTHER, where it is given, or here),
# and that each file its release workflows made alone has the sum that the release names for it.
#   check_reproducible.sh DIST_DIR [OTHER]
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work" || true' EXIT
other=${2:-$work/other}
[ -n "${2:-}" ] || "$(dirname "$0")/as_another_builder.sh" "$other"
for sums in SHA256SUMS SHA256SUMS.alone; do
    [ -s "$other/$sums" ] || { echo "FAIL: another builder made no $sums"; exit 1; }
done
if ! diff "$dist/SHA256SUMS" "$other/SHA256SUMS"; then
    echo "FAIL: the release made from the source archive differs from this checkout's"
    exit 1
fi
echo "the release made from the source archive is this checkout's, all $(grep -c . \
    "$dist/SHA256SUMS") files"
if ! diff <(grep -Fxf "$other/SHA256SUMS.alone" "$dist/SHA256SUMS") "$other/SHA256SUMS.alone"; then
    echo "FAIL: the files that release workflows made alone differ from the release's"
    exit 1
fi
echo "the $(grep -c . "$other/SHA256SUMS.alone") files that release workflows made alone are the" \
    "release's"
