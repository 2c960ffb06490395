#!/usr/bin/env bash
# Installs a build with cmake --install into a scratch prefix, which has folders of its own
# before, as ~/.local/bin or /usr/local/share/man/man1 have, which other programs share; checks
# that it delivers a working kestrav, a manual page that renders without a warning, the README,
# the changelog and the licence; then runs what the uninstall target runs, which must remove
# every file, and kestrav's own folder, and leave the folders that were there.
#   check_install.sh SOURCE_DIR BUILD_DIR GOLDEN_REPORT_1M
set -euo pipefail
source=$1 build=$2 golden=$3
# shellcheck source=tests/unix/installed.sh
source "$(dirname "$0")/installed.sh"

shared=("$scratch/prefix/bin" "$scratch/prefix/share/man/man1")
mkdir -p "${shared[@]}"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_prefix "$scratch/prefix" LICENSE changelog.gz
cmake -DMANIFEST="$build/install_manifest.txt" -DPROJECT=kestrav \
    -P "$source/cmake/uninstall.cmake" >/dev/null
left=$(find "$scratch/prefix" -type f -o -name kestrav)
[ -z "$left" ] || fail "the uninstall leaves $left"
for folder in "${shared[@]}"; do
    [ -d "$folder" ] || fail "the uninstall removes $folder, which it did not make"
done
echo "the install checked, and removed"
