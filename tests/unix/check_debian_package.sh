#!/usr/bin/env bash
# Checks the Debian package as its release target made it: its version and maintainer, and a
# kestrav that writes what it must, a manual page that renders without a warning, the README,
# the changelog and the copyright file below /usr. (check_packages.sh, after the builds, gives
# every Debian package to lintian.)
#   check_debian_package.sh SOURCE_DIR GOLDEN_REPORT_1M VERSION MAINTAINER DEB
set -euo pipefail
source=$1 golden=$2 version=$3 maintainer=$4 deb=$5
# shellcheck source=tests/unix/installed.sh
source "$(dirname "$0")/installed.sh"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    fail "the Debian package's version is not $version"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
    fail "the Debian package's maintainer is not $maintainer"
dpkg-deb -x "$deb" "$scratch/root"
check_prefix "$scratch/root/usr" copyright changelog.gz
echo "the Debian package checked"
