#!/usr/bin/env bash
# Installs a build into a scratch prefix and packs it, then checks that the install, the
# tarball and the Debian package each deliver a working kestrav, a manual page that renders
# without a warning, the README, the changelog and the licence, and that lintian finds no
# error and no warning in the Debian package.
#   check_install.sh SOURCE_DIR BUILD_DIR VERSION MAINTAINER GOLDEN_REPORT_1M
# It needs cpack, dpkg-deb, dpkg-shlibdeps, groff, zcat and lintian.
set -euo pipefail
source=$1 build=$2 version=$3 maintainer=$4 golden=$5

scratch=$(mktemp -d "$build/install-check.XXXXXX")
trap 'rm -rf "$scratch" || true' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# The executable, the manual page, the README and the changelog below one prefix, and the
# licence: as LICENSE, or in a Debian package as the copyright file.
check_prefix() {
    local prefix=$1 licence=$2
    "$prefix/bin/kestrav" 1M | cmp - "$golden" || fail "$prefix/bin/kestrav 1M differs from $golden"
    local page=$prefix/share/man/man1/kestrav.1.gz
    [ -f "$page" ] || fail "no manual page at $page"
    local warnings
    warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the manual page does not render cleanly: $warnings"
    local docs=$prefix/share/doc/kestrav
    cmp "$docs/README.md" "$source/README.md" || fail "$docs/README.md is not the README"
    zcat "$docs/changelog.gz" | cmp - "$source/CHANGELOG" || fail "$docs/changelog.gz is not the changelog"
    if [ "$licence" = copyright ]; then
        grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
            "$docs/copyright" || fail "$docs/copyright is not in Debian's copyright format"
        # Its License paragraph is the licence's text, indented, with " ." for an empty line.
        tail -n +3 "$source/LICENSE" | sed 's/^$/./; s/^/ /' >"$scratch/licence-text"
        grep -A 1000 '^License: ISC$' "$docs/copyright" | tail -n +2 | cmp - "$scratch/licence-text" ||
            fail "$docs/copyright does not hold the licence's text"
    else
        cmp "$docs/LICENSE" "$source/LICENSE" || fail "$docs/LICENSE is not the licence"
    fi
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_prefix "$scratch/prefix" LICENSE

cpack --config "$build/CPackConfig.cmake" -B "$scratch/packages" >/dev/null

tar -xzf "$scratch/packages/kestrav-$version-Linux.tar.gz" -C "$scratch"
check_prefix "$scratch/kestrav-$version-Linux" LICENSE

deb=$(echo "$scratch/packages/kestrav_${version}_"*.deb)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
expected="./usr/bin/kestrav
./usr/share/doc/kestrav/README.md
./usr/share/doc/kestrav/changelog.gz
./usr/share/doc/kestrav/copyright
./usr/share/man/man1/kestrav.1.gz"
[ "$files" = "$expected" ] || fail "the Debian package holds: $files"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the Debian package's version is not $version"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
    fail "the Debian package's maintainer is not $maintainer"
dpkg-deb -x "$deb" "$scratch/root"
check_prefix "$scratch/root/usr" copyright
# Every tag lintian gives is shown; only an error or a warning fails.
status=0
tags=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$tags" || true
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings in the Debian package"
echo "install, tarball and Debian package checked"
