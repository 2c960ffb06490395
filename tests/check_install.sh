#!/usr/bin/env bash
# Installs a build into a scratch prefix and packs it, then checks that the install, the
# tarball and the Debian package each deliver a working kestrav and a manual page that
# renders without a warning.
#   check_install.sh BUILD_DIR VERSION MAINTAINER GOLDEN_REPORT_1M
# Exits 77 (skipped) where a tool it needs is missing, except under CI, where that fails.
set -euo pipefail
build=$1 version=$2 maintainer=$3 golden=$4

for tool in cpack dpkg-deb dpkg-shlibdeps groff zcat; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed"
        [ -n "${CI:-}" ] && exit 1
        exit 77
    fi
done

scratch=$(mktemp -d "$build/install-check.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# The executable and the manual page below one prefix.
check_prefix() {
    local prefix=$1
    "$prefix/bin/kestrav" 1M | cmp - "$golden" || fail "$prefix/bin/kestrav 1M differs from $golden"
    local page=$prefix/share/man/man1/kestrav.1.gz
    [ -f "$page" ] || fail "no manual page at $page"
    local warnings
    warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the manual page does not render cleanly: $warnings"
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_prefix "$scratch/prefix"

cpack --config "$build/CPackConfig.cmake" -B "$scratch/packages" >/dev/null

tar -xzf "$scratch/packages/kestrav-$version-Linux.tar.gz" -C "$scratch"
check_prefix "$scratch/kestrav-$version-Linux"

deb=$(echo "$scratch/packages/kestrav_${version}_"*.deb)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }')
[ "$files" = $'./usr/bin/kestrav\n./usr/share/man/man1/kestrav.1.gz' ] ||
    fail "the Debian package holds: $files"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the Debian package's version is not $version"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
    fail "the Debian package's maintainer is not $maintainer"
dpkg-deb -x "$deb" "$scratch/root"
check_prefix "$scratch/root/usr"
echo "install, tarball and Debian package checked"
