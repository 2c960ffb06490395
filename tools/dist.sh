#!/usr/bin/env bash
# Builds every release file into dist/, with their SHA-256 sums in dist/SHA256SUMS, in the form
# `sha256sum -c SHA256SUMS` checks. Each build declares its own release files
# (cmake/declare_release_files.cmake), which its workflow release-PRESET makes into release/ of
# the build with a manifest; this fetches the cross-built Debian packages' libraries, runs every
# release workflow (those of the presets of cmake/linux_machines.txt once for each machine whose
# row names them) side by side, fails where one fails or where two builds make a file of one
# name, copies the files the manifests name, sums them, and checks that dist/ holds just what
# the README's downloads offer (tools/check_release_files.sh). A release is made on Debian 12 or
# its kin, with what tools/install_needs.sh release installs. Each build sets for itself what
# makes its files the same wherever and whenever they are made (every time stamp from the
# changelog or SOURCE_DATE_EPOCH, UTC, the C locale); this sets nothing of that for them, so that
# a release workflow run alone makes the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in dpkg apt-get; do
    command -v "$tool" >/dev/null || { echo "FAIL: the release is made on Debian 12 or its kin," \
        "and $tool is missing: tools/install_needs.sh release installs what it needs"; exit 1; }
done
# shellcheck source=tools/table.sh
source tools/table.sh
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
# Each file's scratch folder lies in this script's own (cmake/pack_release_file.cmake), which
# goes with it, so that a workflow ended halfway leaves none behind.
export TMPDIR=$jobs_logs
# shellcheck disable=SC2046 # the architectures are words
tools/target_libraries.sh build-target-libraries $(table linux_machines debian deb=package-cross) \
    >"$jobs_logs/libraries"
# release PRESET [ARCHITECTURE]
release() {
    KESTRAV_ARCH=${2:-} KESTRAV_TARGET_LIBRARIES=$(sed -n "s/^${2:-} //p" "$jobs_logs/libraries") \
        "${as_root[@]}" cmake --workflow --preset "release-$1"
}
for preset in $(cmake --list-presets=workflow | sed -n 's/^  "release-\(.*\)".*$/\1/p'); do
    # The machines whose static build, and those whose Debian package, the preset makes.
    read -ra rows <<<"$(table linux_machines debian "static=$preset") \
        $(table linux_machines debian "deb=$preset")"
    if [ ${#rows[@]} -eq 0 ]; then
        job_start "the release workflow release-$preset" release "$preset"
    fi
    for machine in "${rows[@]}"; do
        job_start "the release workflow release-$preset for $machine" release "$preset" "$machine"
    done
done
started=("${job_names[@]}")
jobs_wait
# Where each build packed each of its files.
grep -h '^-- Packing ' "$jobs_logs"/*.log || true

# The files that the manifests of those builds name, each made by one build alone. A build's
# folder is the one its configure says it wrote.
rm -rf dist && mkdir dist
declare -A made_by
for job in "${started[@]}"; do
    build=$(sed -n 's/^-- Build files have been written to: //p' "$(job_log "$job")" | tail -n 1)
    build=${build#"$PWD"/}
    while read -r file; do
        [ -z "${made_by[$file]:-}" ] ||
            { echo "FAIL: two builds make $file: ${made_by[$file]} and $build"; exit 1; }
        made_by[$file]=$build
        cp "$build/release/$file" dist/
    done <"$build/release/manifest.txt"
done
sums=$(cd dist && find . -type f | sed 's|^\./||' | LC_ALL=C sort | xargs sha256sum --)
echo "$sums" >dist/SHA256SUMS
cat dist/SHA256SUMS
tools/check_release_files.sh dist
