#!/usr/bin/env bash
# Builds the release files once more, in a fresh clone of this repository's HEAD, as another
# builder would: under umask 002, in a folder whose path holds a blank, on a machine of another
# name. Checks that
# `sha256sum -c` passes there and in DIST_DIR, the release files that tools/dist.sh built from
# the same commit in this checkout, under its umask 022, and that both give the same
# SHA256SUMS, and so the same bytes.
#   check_reproducible.sh DIST_DIR
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$(cd "$1" && pwd)
repository=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work" || true' EXIT

clone="$work/another clone"
git clone -q "$repository" "$clone"
# The other builder's machine has another name: in a namespace of its own, where the host's
# name can be set (as root, or as the root of a user namespace). The name the build saw must
# differ from this machine's, which must stay as it was.
other_host=(unshare --uts)
[ "$(id -u)" -eq 0 ] || other_host=(unshare -r --uts)
this_host=$(uname -n)
# shellcheck disable=SC2016 # the inner shell expands $0
if ! (umask 002 && cd "$clone" && "${other_host[@]}" sh -c 'hostname another-builder.invalid &&
    uname -n >"$0" && exec tools/dist.sh' "$work/host") >"$work/dist.log" 2>&1; then
    cat "$work/dist.log"
    echo "FAIL: tools/dist.sh failed in another clone"
    exit 1
fi
if [ "$(cat "$work/host")" = "$this_host" ] || [ "$(uname -n)" != "$this_host" ]; then
    echo "FAIL: the second build ran on a machine named $(cat "$work/host"), not another one"
    exit 1
fi
(cd "$dist" && sha256sum -c --quiet SHA256SUMS)
(cd "$clone/dist" && sha256sum -c --quiet SHA256SUMS)
if ! diff "$dist/SHA256SUMS" "$clone/dist/SHA256SUMS"; then
    echo "FAIL: two builds of the same commit differ"
    exit 1
fi
cat "$dist/SHA256SUMS"
echo "two builds, in two clones under two umasks and host names and one path with a blank," \
    "give the same files"
