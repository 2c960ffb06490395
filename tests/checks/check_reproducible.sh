#!/usr/bin/env bash
# Builds the release files twice, from two fresh clones of this repository's HEAD, side by side,
# as two different builders would: one under umask 002 in a folder whose path holds a blank, the
# other under umask 022 in a folder of another name. Checks that `sha256sum -c` passes in each
# and that both give the same SHA256SUMS, and so the same bytes; then checks the Debian packages
# of one with check_packages.sh and the guides of its downloads with check_guides.sh.
set -euo pipefail
repository=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work" || true' EXIT

clones=("first clone" second)
umasks=(002 022)
pids=()
for index in "${!clones[@]}"; do
    clone=$work/${clones[$index]}
    git clone -q "$repository" "$clone"
    (umask "${umasks[$index]}" && cd "$clone" && tools/dist.sh) >"$clone.log" 2>&1 &
    pids+=($!)
done
for index in "${!clones[@]}"; do
    clone=$work/${clones[$index]}
    if ! wait "${pids[$index]}"; then
        cat "$clone.log"
        echo "FAIL: tools/dist.sh failed in the ${clones[$index]} clone"
        exit 1
    fi
    (cd "$clone/dist" && sha256sum -c --quiet SHA256SUMS)
done
first=$work/${clones[0]}
if ! diff "$first/dist/SHA256SUMS" "$work/${clones[1]}/dist/SHA256SUMS"; then
    echo "FAIL: two builds of the same commit differ"
    exit 1
fi
cat "$first/dist/SHA256SUMS"
echo "two builds from two clones, under two umasks and one path with a blank, give the same files"
"$repository/tests/checks/check_packages.sh" "$first/dist"
"$repository/tests/checks/check_guides.sh" "$first/dist" "$first"
