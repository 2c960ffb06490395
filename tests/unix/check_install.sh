#!/usr/bin/env bash
# Installs a build with cmake --install into a scratch prefix, which has folders of its own
# before, as ~/.local/bin or /usr/local/share/man/man1 have, which other programs share; checks
# that it puts in place just the program, which writes its report, the manual page, the README,
# the changelog and the licence; then runs what the uninstall target runs, which must remove
# every file, and kestrav's own folder, and leave the folders that were there.
#   check_install.sh SOURCE_DIR BUILD_DIR GOLDEN_REPORT_1M
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
source=$1 build=$2 golden=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
prefix=$scratch/prefix
shared=("$prefix/bin" "$prefix/share/man/man1")
mkdir -p "${shared[@]}"
cmake --install "$build" --prefix "$prefix" >/dev/null
installed=$(cd "$prefix" && find . -type f | sort | xargs)
meant="./bin/kestrav ./share/doc/kestrav/LICENSE ./share/doc/kestrav/README.md \
./share/doc/kestrav/changelog.gz ./share/man/man1/kestrav.1.gz"
[ "$installed" = "$meant" ] || fail "the install puts in place $installed, not $meant"
"$prefix/bin/kestrav" 1M | cmp - "$golden" || fail "the installed kestrav 1M differs from $golden"
cmake -DMANIFEST="$build/install_manifest.txt" -DPROJECT=kestrav \
    -P "$source/cmake/uninstall.cmake" >/dev/null
left=$(find "$prefix" -type f -o -name kestrav)
[ -z "$left" ] || fail "the uninstall leaves $left"
for folder in "${shared[@]}"; do
    [ -d "$folder" ] || fail "the uninstall removes $folder, which it did not make"
done
echo "the install puts its five files in place, and the uninstall takes them away"
