#!/usr/bin/env bash
# Checks the release tarball as its release target made it: one folder, with a kestrav that
# writes what it must, a manual page that renders without a warning, the guide as README (whose
# commands the release_tarball_guide test runs), the licence and the changelog.
#   check_tarball.sh SOURCE_DIR BUILD_DIR GOLDEN_REPORT_1M TARBALL
set -euo pipefail
source=$1 build=$2 golden=$3 tarball=$4
# shellcheck source=tests/unix/installed.sh
source "$(dirname "$0")/installed.sh"

name=$(basename "$tarball" .tar.gz)
tar -xzf "$tarball" -C "$scratch"
folder=$scratch/$name
"$folder/kestrav" 1M | cmp - "$golden" || fail "kestrav 1M of the tarball differs from $golden"
check_page "the tarball's manual page" <"$folder/kestrav.1"
cmp "$folder/README" "$build/doc/guides/linux.txt" || fail "the tarball's README is not the guide"
cmp "$folder/LICENSE" "$source/LICENSE" || fail "the tarball's LICENSE is not the licence"
cmp "$folder/CHANGELOG" "$source/CHANGELOG" || fail "the tarball's CHANGELOG is not the changelog"
echo "the tarball checked"
