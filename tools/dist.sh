#!/usr/bin/env bash
# Builds every release file into dist/ and writes their SHA-256 sums to dist/SHA256SUMS, in the
# form `sha256sum -c SHA256SUMS` checks, and their packing lists, as the builds' manifests give
# them, to build-dist/manifest.txt. Each build declares its own release files
# (kestrav_release_file, cmake/release_files.cmake), which its workflow release-PRESET makes
# with a manifest; this fetches the cross-built Debian packages' libraries, runs every release
# workflow (those of the presets of cmake/linux-machines.txt once for each machine whose row
# names them) side by side, fails where one fails or where two builds make a file of one name,
# copies the files the manifests name, and sums them.
# The same commit gives the same bytes wherever and whenever it is built, whatever the umask,
# the time zone, the locale, the path of the clone, its file system and the machine's name:
# every time stamp is SOURCE_DATE_EPOCH (from the environment, or the time of the last commit,
# or outside a git checkout the changelog's date), and every owner root.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, from the environment"
elif git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, the time of the last commit"
else
    released=$(sed -n 's/^ -- .*>  \(.*\)$/\1/p' CHANGELOG | head -n 1)
    SOURCE_DATE_EPOCH=$(date -d "$released" +%s)
    echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, the changelog's date ($released)," \
        "as this is no git checkout"
fi
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
umask 022
# shellcheck source=tools/machines.sh
source tools/machines.sh
# shellcheck source=tools/jobs.sh
source tools/jobs.sh
# An archive's entry keeps its file's owner as the file system reports it; in a user namespace
# of its own (unshare -r) the user who builds is root, so the archives name root whoever builds.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    unshare -r true 2>/dev/null || { echo "FAIL: the release files must name root as their" \
        "owner: run this as root, or where user namespaces can be made (unshare -r)"; exit 1; }
    as_root=(unshare -r)
fi
jobs_logs=$(mktemp -d) && trap 'rm -rf "$jobs_logs" || true' EXIT
# Each file's scratch folder lies in this script's own (cmake/release.cmake), which goes with it,
# so that a workflow ended halfway leaves none behind.
export TMPDIR=$jobs_logs
# shellcheck disable=SC2046 # the architectures are words
tools/target_libraries.sh build-target-libraries $(machines debian "" deb=package-cross) \
    >"$jobs_logs/libraries"
# release PRESET [ARCHITECTURE]
release() {
    KESTRAV_ARCH=${2:-} KESTRAV_TARGET_LIBRARIES=$(sed -n "s/^${2:-} //p" "$jobs_logs/libraries") \
        "${as_root[@]}" cmake --workflow --preset "release-$1"
}
touch "$jobs_logs/started"
for preset in $(cmake --list-presets=workflow | sed -n 's/^  "release-\(.*\)".*$/\1/p'); do
    # The machines whose static build, and those whose Debian package, the preset makes.
    read -ra rows <<<"$(machines debian "" "static=$preset") $(machines debian "" "deb=$preset")"
    if [ ${#rows[@]} -eq 0 ]; then
        job_start "the release workflow release-$preset" release "$preset"
    fi
    for machine in "${rows[@]}"; do
        job_start "the release workflow release-$preset for $machine" release "$preset" "$machine"
    done
done
jobs_wait

# The files that the manifests of the builds made now name, each made by one build alone.
rm -rf dist build-dist && mkdir dist build-dist
declare -A made_by
while read -r manifest; do
    build=${manifest%/release/manifest.txt}
    while read -r name; do
        [ -z "${made_by[$name]:-}" ] ||
            { echo "FAIL: two builds make $name: ${made_by[$name]#./} and ${build#./}"; exit 1; }
        made_by[$name]=$build
        cp "$build/release/$name" dist/
    done < <(grep -v '^ ' "$manifest")
    cat "$manifest" >>build-dist/manifest.txt
done < <(find . -path './build*/release/manifest.txt' -newer "$jobs_logs/started" | sort)
(cd dist && sha256sum -- * >SHA256SUMS)
cat dist/SHA256SUMS
