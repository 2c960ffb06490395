#!/usr/bin/env bash
# Builds the release files twice, from two fresh clones of this repository's HEAD in folders of
# different names, side by side, and checks that `sha256sum -c` passes in each and that both
# give the same SHA256SUMS, and so the same bytes; then checks the Debian packages of one with
# check_packages.sh and the guides of its downloads with check_guides.sh.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clones=(first second-clone)
pids=()
for clone in "${clones[@]}"; do
    git clone -q "$repository" "$work/$clone"
    (cd "$work/$clone" && tools/dist.sh) >"$work/$clone.log" 2>&1 &
    pids+=($!)
done
for index in "${!clones[@]}"; do
    clone=${clones[$index]}
    if ! wait "${pids[$index]}"; then
        cat "$work/$clone.log"
        echo "FAIL: tools/dist.sh failed in the $clone clone"
        exit 1
    fi
    (cd "$work/$clone/dist" && sha256sum -c --quiet SHA256SUMS)
done
if ! diff "$work/first/dist/SHA256SUMS" "$work/second-clone/dist/SHA256SUMS"; then
    echo "FAIL: two builds of the same commit differ"
    exit 1
fi
cat "$work/first/dist/SHA256SUMS"
echo "two builds from two clones give the same release files"
"$repository/tests/check_packages.sh" "$work/first/dist"
"$repository/tests/check_guides.sh" "$work/first/dist" "$work/first"
