#!/usr/bin/env bash
# The checks of the packages after the builds (tools/check_packages.sh), each given a bad package
# of its kind, must fail with the words of its ecosystem's checker (tests/support/check.sh): a
# Debian package in which lintian finds nothing but a remark for information, and an RPM package
# in which rpmlint finds a warning that platform/unix/rpmlint.toml does not hold back.
#   bad_packages.sh SOURCE_DIR
set -euo pipefail
source=$1
# shellcheck source=tests/support/check.sh
source "$source/tests/support/check.sh"
cd "$scratch"

mkdir debs rpms
# A Debian package whose long description is only one line.
mkdir -p deb/DEBIAN deb/usr/share/doc/fixture deb/usr/share/fixture
printf '%s\n' "Package: fixture" "Version: 1.0" "Architecture: all" \
    "Maintainer: someone <someone@example.org>" "Section: misc" "Priority: optional" \
    "Description: package of the checks" \
    " This package is a fixture of the project's checks, which lintian reads." \
    >deb/DEBIAN/control
printf '%s\n' "fixture (1.0) unstable; urgency=medium" "" "  * A fixture." "" \
    " -- someone <someone@example.org>  Tue, 22 Dec 2026 12:00:00 +0000" |
    gzip -9n >deb/usr/share/doc/fixture/changelog.gz
printf '%s\n' "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "" \
    "Files: *" "Copyright: 2026 someone" "License: ISC" " Permission to use." \
    >deb/usr/share/doc/fixture/copyright
echo one >deb/usr/share/fixture/data
(cd deb && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
dpkg-deb --root-owner-group --build deb debs/fixture_1.0_all.deb >/dev/null
check "a Debian package lintian has a remark on" 1 "extended-description-is-probably-too-short" \
    -- "$source/tools/check_packages.sh" debs
# An RPM package whose summary ends with a full stop, which rpmlint warns of.
printf '%s\n' "Name: fixture" "Version: 1.0" "Release: 1" "Summary: A fixture." "License: ISC" \
    "BuildArch: noarch" "%description" "A fixture." "%files" >fixture.rpm-package
rpmbuild --quiet --define "_topdir $scratch/rpmbuild" -bb fixture.rpm-package >/dev/null 2>&1
cp rpmbuild/RPMS/noarch/fixture-1.0-1.noarch.rpm rpms/
check "an RPM package rpmlint warns of" 1 "summary-ended-with-dot" -- \
    "$source/tools/check_packages.sh" rpms

checks_done
