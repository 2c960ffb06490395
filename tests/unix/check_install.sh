#!/usr/bin/env bash
# Installs a build into a scratch prefix, or takes one of its release files as its release target
# made it, and checks that each way delivers a working kestrav, a manual page that renders
# without a warning, the README, the changelog and the licence:
#   install          cmake --install into a prefix, then the removal that the uninstall target
#                    runs
#   tarball TARBALL  the release tarball: one folder, with the guide as README (whose commands
#                    the release_tarball_guide test runs)
#   debian DEB       the Debian package (which tests/after_builds/check_packages.sh gives to
#                    lintian with every other)
#   rpm RPM          the RPM package, which rpmlint must find without an error or a warning but
#                    those that rpmlint.toml explains, installed with rpm into an empty root and
#                    run there (under the EMULATOR command that follows it, where one does)
#   check_install.sh SOURCE_DIR BUILD_DIR VERSION MAINTAINER GOLDEN_REPORT_1M KIND [FILE]
#       [EMULATOR...]
# It needs groff and gzip, and for the packages dpkg-deb, or rpm and rpmlint.
set -euo pipefail
source=$1 build=$2 version=$3 maintainer=$4 golden=$5
shift 5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# The executable, the manual page, the README and the changelog below one prefix, compressed
# or, in an RPM package, as it stands (CHANGELOG is changelog.gz or changelog), and the licence:
# as LICENSE, in a Debian package as the copyright file, and in an RPM package in the folder of
# licences. RUN runs the executable.
#   check_prefix PREFIX LICENSE|copyright|licenses CHANGELOG [RUN...]
check_prefix() {
    local prefix=$1 licence=$2 changelog=$3
    shift 3
    "$@" "$prefix/bin/kestrav" 1M | cmp - "$golden" ||
        fail "$prefix/bin/kestrav 1M differs from $golden"
    local page=$prefix/share/man/man1/kestrav.1.gz
    [ -f "$page" ] || fail "no manual page at $page"
    local warnings
    warnings=$(gzip -dc "$page" | groff -man -ww -z 2>&1) ||
        fail "groff cannot render the manual page: $warnings"
    [ -z "$warnings" ] || fail "the manual page does not render cleanly: $warnings"
    local docs=$prefix/share/doc/kestrav
    cmp "$docs/README.md" "$source/README.md" || fail "$docs/README.md is not the README"
    if [ "$changelog" = changelog.gz ]; then
        gzip -dc "$docs/changelog.gz" | cmp - "$source/CHANGELOG" ||
            fail "$docs/changelog.gz is not the changelog"
    else
        cmp "$docs/$changelog" "$source/CHANGELOG" || fail "$docs/$changelog is not the changelog"
    fi
    if [ "$licence" = copyright ]; then
        grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
            "$docs/copyright" || fail "$docs/copyright is not in Debian's copyright format"
        # Its License paragraph is the licence's text, indented, with " ." for an empty line.
        tail -n +3 "$source/LICENSE" | sed 's/^$/./; s/^/ /' >"$scratch/licence-text"
        grep -A 1000 '^License: ISC$' "$docs/copyright" | tail -n +2 |
            cmp - "$scratch/licence-text" || fail "$docs/copyright does not hold the licence's text"
    elif [ "$licence" = licenses ]; then
        cmp "$prefix/share/licenses/kestrav/LICENSE" "$source/LICENSE" ||
            fail "$prefix/share/licenses/kestrav/LICENSE is not the licence"
    else
        cmp "$docs/LICENSE" "$source/LICENSE" || fail "$docs/LICENSE is not the licence"
    fi
}

check_tarball() {
    local tarball=$1 name folder
    name=$(basename "$tarball" .tar.gz)
    tar -xzf "$tarball" -C "$scratch"
    folder=$scratch/$name
    "$folder/kestrav" 1M | cmp - "$golden" || fail "kestrav 1M of the tarball differs from $golden"
    local warnings
    warnings=$(groff -man -ww -z "$folder/kestrav.1" 2>&1) ||
        fail "groff cannot render the tarball's manual page: $warnings"
    [ -z "$warnings" ] || fail "the tarball's manual page does not render cleanly: $warnings"
    cmp "$folder/README" "$build/doc/guides/linux.txt" || fail "the tarball's README is not the guide"
    cmp "$folder/LICENSE" "$source/LICENSE" || fail "the tarball's LICENSE is not the licence"
    cmp "$folder/CHANGELOG" "$source/CHANGELOG" || fail "the tarball's CHANGELOG is not the changelog"
    echo "the tarball checked"
}

check_debian() {
    local deb=$1
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
        fail "the Debian package's version is not $version"
    [ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] ||
        fail "the Debian package's maintainer is not $maintainer"
    dpkg-deb -x "$deb" "$scratch/root"
    check_prefix "$scratch/root/usr" copyright changelog.gz
    echo "the Debian package checked"
}

check_rpm() {
    local rpm=$1
    shift
    [ "$(rpm -qp --qf '%{VERSION} %{LICENSE}' "$rpm")" = "$version ISC" ] ||
        fail "the RPM package's version and licence are not $version and ISC"
    # The licence is marked as the licence, the README and the changelog as documents; nothing
    # may be relocated, and no group is named.
    [ "$(rpm -qp --licensefiles "$rpm")" = /usr/share/licenses/kestrav/LICENSE ] ||
        fail "the RPM package marks as its licence: $(rpm -qp --licensefiles "$rpm")"
    [ "$(rpm -qp --docfiles "$rpm" | sort | xargs)" = "/usr/share/doc/kestrav/README.md \
/usr/share/doc/kestrav/changelog /usr/share/man/man1/kestrav.1.gz" ] ||
        fail "the RPM package marks as documents: $(rpm -qp --docfiles "$rpm")"
    [ "$(rpm -qp --qf '%{PREFIXES} %{GROUP}' "$rpm")" = "(none) Unspecified" ] ||
        fail "the RPM package has prefixes and group $(rpm -qp --qf '%{PREFIXES} %{GROUP}' "$rpm")"
    ! rpm -qp --requires "$rpm" | grep -qv '^rpmlib(' ||
        fail "the RPM package needs: $(rpm -qp --requires "$rpm")"
    # An empty root, with only the database rpm keeps of what it installed.
    local root=$scratch/rpm-root
    mkdir "$root"
    rpm --root "$root" --initdb
    rpm --root "$root" --install --ignorearch --nodeps "$rpm"
    [ "$(rpm --root "$root" -q kestrav)" = "$(basename "$rpm" .rpm)" ] ||
        fail "rpm does not know kestrav as installed"
    # Installed without documents, as container images are, it keeps its licence.
    mkdir "$root-bare"
    rpm --root "$root-bare" --initdb
    rpm --root "$root-bare" --install --excludedocs --ignorearch --nodeps "$rpm"
    [ -f "$root-bare/usr/share/licenses/kestrav/LICENSE" ] &&
        [ ! -e "$root-bare/usr/share/doc/kestrav/README.md" ] ||
        fail "installed without documents, the RPM package does not keep just its licence"
    if [ $# -gt 0 ]; then
        check_prefix "$root/usr" licenses changelog "$@"
    else
        [ "$(id -u)" -eq 0 ] || skip_or_fail "root, which chroot needs to run kestrav in its root"
        chroot "$root" /usr/bin/kestrav 1M | cmp - "$golden" ||
            fail "kestrav 1M in the RPM's root differs from $golden"
        check_prefix "$root/usr" licenses changelog
    fi
    # Every remark rpmlint makes is shown; an error or a warning that rpmlint.toml does not explain
    # fails.
    local report
    report=$(rpmlint --config "$source/tests/unix/rpmlint.toml" "$rpm" 2>&1) || true
    echo "$report"
    grep -Eq '^ *1 packages and 0 specfiles checked; 0 errors, 0 warnings,' <<<"$report" ||
        fail "rpmlint finds errors or warnings in the RPM package"
    echo "the RPM package checked, installed and run in an empty root"
}

# shellcheck source=tests/support/needs.sh
source "$(dirname "$0")/../support/needs.sh"
kind=$1
shift
[ "$kind" = install ] || [ -f "${1:-}" ] ||
    fail "no ${1:-release file} for the $kind check: build the release target first"
case $kind in
install)
    # The prefix has folders of its own before, as ~/.local/bin or /usr/local/share/man/man1
    # have, which other programs share.
    shared=("$scratch/prefix/bin" "$scratch/prefix/share/man/man1")
    mkdir -p "${shared[@]}"
    cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
    check_prefix "$scratch/prefix" LICENSE changelog.gz
    # What the uninstall target runs removes every file, and kestrav's own folder, and leaves
    # the folders that were there.
    cmake -DMANIFEST="$build/install_manifest.txt" -DPROJECT=kestrav \
        -P "$source/cmake/uninstall.cmake" >/dev/null
    left=$(find "$scratch/prefix" -type f -o -name kestrav)
    [ -z "$left" ] || fail "the uninstall leaves $left"
    for folder in "${shared[@]}"; do
        [ -d "$folder" ] || fail "the uninstall removes $folder, which it did not make"
    done
    echo "the install checked, and removed"
    ;;
tarball) check_tarball "$1" ;;
debian) check_debian "$1" ;;
rpm) check_rpm "$@" ;;
*) fail "no kind of install $kind" ;;
esac
