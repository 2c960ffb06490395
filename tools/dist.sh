#!/usr/bin/env bash
# Builds every release file into dist/ and writes their SHA-256 sums to dist/SHA256SUMS, in the
# form `sha256sum -c SHA256SUMS` checks. Each build declares its own release files
# (kestrav_release_file, cmake/release_files.cmake), which its workflow release-PRESET makes
# with a manifest; this fetches the cross-built Debian packages' libraries, runs every release
# workflow (those of the presets of cmake/linux-machines.txt once for each machine whose row
# names them), copies the files the manifests name, and sums them.
# The same commit gives the same bytes wherever and whenever it is built, whatever the umask,
# the path of the clone and the machine's name: every time stamp is SOURCE_DATE_EPOCH (by
# default the time of the last commit), and every owner root.
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
umask 022
# shellcheck source=tools/machines.sh
source tools/machines.sh
# An archive's entry keeps its file's owner as the file system reports it; in a user namespace
# of its own (unshare -r) the user who builds is root, so the archives name root whoever builds.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    unshare -r true 2>/dev/null || { echo "FAIL: the release files must name root as their" \
        "owner: run this as root, or where user namespaces can be made (unshare -r)"; exit 1; }
    as_root=(unshare -r)
fi
logs=$(mktemp -d) && trap 'rm -rf "$logs" || true' EXIT
# shellcheck disable=SC2046 # the architectures are words
tools/target_libraries.sh build-target-libraries $(machines debian "" deb=package-cross) \
    >"$logs/libraries"
# Each workflow runs in a process group of its own, so that where one fails, the others are
# ended and waited for before this exits; a failed one shows its log.
set -m
runs=() pids=()
run() {
    KESTRAV_ARCH=$1 KESTRAV_TARGET_LIBRARIES=$(sed -n "s/^$1 //p" "$logs/libraries") \
        "${as_root[@]}" cmake --workflow --preset "release-$2" >"$logs/$2-$1.log" 2>&1 &
    runs+=("$2-$1") pids+=($!)
}
touch "$logs/started"
for preset in $(cmake --list-presets=workflow | sed -n 's/^  "release-\(.*\)".*$/\1/p'); do
    rows=$(machines debian "" "static=$preset")$(machines debian "" "deb=$preset")
    if [ -z "$rows" ]; then run "" "$preset"; fi
    for architecture in $rows; do run "$architecture" "$preset"; done
done
for index in "${!runs[@]}"; do
    wait "${pids[$index]}" && continue
    cat "$logs/${runs[$index]}.log"
    echo "FAIL: the release workflow ${runs[$index]}"
    for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    exit 1
done
set +m
# The files that the manifests of the builds made now name.
rm -rf dist && mkdir dist
find . -path './build*/release/manifest.txt' -newer "$logs/started" | while read -r manifest; do
    grep -v '^ ' "$manifest" | while read -r name; do cp "${manifest%/*}/$name" dist/; done
done
(cd dist && sha256sum -- * >SHA256SUMS)
cat dist/SHA256SUMS
