#!/usr/bin/env bash
# Checks the packages of a release as their ecosystems' own checkers and their users meet them:
# lintian finds nothing at all in a Debian package at its strictest (--pedantic -I -E, and no
# overrides), and each package it depends on exists for its architecture in a version that
# satisfies it; rpmlint finds nothing in an RPM package but what platform/unix/rpmlint.toml
# holds back, each with its reason, once it has shown what it finds by its defaults; an RPM package needs
# nothing, marks its licence and documents as RPM does, and keeps its licence installed without
# documents. Then each package is installed as its user installs it, into an empty folder of its
# own (a tarball unpacked, a Debian package unpacked with dpkg-deb, an RPM package installed with
# rpm --root), and its kestrav, under qemu-user where it is for another machine, must write the
# report for 1M as the golden file has it. What each package holds was checked where its build
# made it (cmake/check_release_file.cmake).
#   tools/check_packages.sh DIST_DIR
# apt must know each package's architecture, as tools/install_needs.sh release makes it.
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
golden=$PWD/tests/common/golden/report-1M.txt
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
# lintian leaves files of its own in the folder for temporary files: in this one, they go too.
export TMPDIR=$scratch
fail() {
    echo "FAIL: $*"
    exit 1
}
# shellcheck source=tools/table.sh
source tools/table.sh
shopt -s nullglob
debs=("$dist"/*.deb)
rpms=("$dist"/*.rpm)
tarballs=("$dist"/*-linux-*.tar.gz)

if [ ${#debs[@]} -gt 0 ]; then
    tags=$(lintian --pedantic -I -E --no-override --fail-on none "${debs[@]}" 2>&1 |
        grep -v '^running with root privileges' || true)
    [ -z "$tags" ] || fail "lintian finds in the Debian packages:"$'\n'"$tags"
    echo "lintian --pedantic -I -E finds nothing in ${#debs[@]} Debian packages"
fi
for rpm in "${rpms[@]}"; do
    rpmlint "$rpm" 2>&1 | grep ': [EWI]: ' | sed 's/^/by its defaults, rpmlint finds: /' || true
    report=$(rpmlint --config platform/unix/rpmlint.toml "$rpm" 2>&1) || true
    grep -Eq '^ *1 packages and 0 specfiles checked; 0 errors, 0 warnings,' <<<"$report" ||
        fail "rpmlint finds in ${rpm##*/} what platform/unix/rpmlint.toml does not hold" \
            "back:"$'\n'"$report"
    ! rpm -qp --requires "$rpm" | grep -qv '^rpmlib(' ||
        fail "${rpm##*/} needs: $(rpm -qp --requires "$rpm")"
    [ "$(rpm -qp --licensefiles "$rpm")" = /usr/share/licenses/kestrav/LICENSE ] ||
        fail "${rpm##*/} marks as its licence: $(rpm -qp --licensefiles "$rpm")"
    [ "$(rpm -qp --docfiles "$rpm" | sort | xargs)" = "/usr/share/doc/kestrav/README.md \
/usr/share/doc/kestrav/changelog /usr/share/man/man1/kestrav.1.gz" ] ||
        fail "${rpm##*/} marks as documents: $(rpm -qp --docfiles "$rpm")"
done
[ ${#rpms[@]} -eq 0 ] || echo "rpmlint finds nothing in ${#rpms[@]} RPM packages but what" \
    "platform/unix/rpmlint.toml holds back"

# Each dependency is "package" or "package (relation version)"; alternatives are not used.
dependencies=""
for deb in "${debs[@]}"; do
    name=${deb##*/}
    architecture=$(dpkg-deb -f "$deb" Architecture)
    dependencies+=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' |
        sed "s/^ *//; /^$/d; s/^/$name $architecture /")
    dependencies+=$'\n'
done
# The candidate versions of every package named, for its architecture, in one look-up; apt names
# a package of the machine's own architecture without it.
declare -A candidates
while read -r package candidate; do
    candidates[$package]=$candidate
done < <(awk 'NF { print $3 ":" $2 }' <<<"$dependencies" | sort -u | xargs -r apt-cache policy |
    awk -v native="$(dpkg --print-architecture)" '
        /^[^ ]/ {
            package = $1
            sub(/:$/, "", package)
            if (package !~ /:/) package = package ":" native
        }
        /^ *Candidate:/ { print package, $2 }')
while read -r name architecture package relation version; do
    [ -n "$name" ] || continue
    candidate=${candidates[$package:$architecture]:-}
    [ -n "$candidate" ] && [ "$candidate" != "(none)" ] ||
        fail "$name depends on $package, which does not exist for $architecture"
    if [ -n "$relation" ]; then
        dpkg --compare-versions "$candidate" "${relation#(}" "${version%)}" ||
            fail "$name needs $package $relation $version, but $architecture has $candidate"
    fi
done <<<"$dependencies"
[ ${#debs[@]} -eq 0 ] || echo "every package the Debian packages depend on exists for theirs"

# runs PACKAGE ROOT PROGRAM DEBIAN_ARCHITECTURE: the program, installed below ROOT, writes the
# report for 1M, under the machine's qemu with its C library where the machine is another.
runs() {
    local qemu triple
    qemu=$(table linux_machines qemu "debian=$4")
    triple=$(table linux_machines triple "debian=$4")
    [ -n "$qemu" ] || fail "$1 is for $4, which linux_machines.txt has no row for"
    if [ "$qemu" = - ]; then
        "$2/$3" 1M >"$scratch/report" || fail "$1: $3 1M fails"
    else
        "$qemu" -L "/usr/$triple" "$2/$3" 1M >"$scratch/report" || fail "$1: $3 1M fails"
    fi
    cmp -s "$scratch/report" "$golden" || fail "$1: $3 1M writes otherwise than $golden"
    echo "${1##*/}, installed, runs: $3 1M writes the report"
}
for tarball in "${tarballs[@]}"; do
    folder=${tarball##*/} folder=${folder%.tar.gz}
    root=$scratch/${folder}
    mkdir "$root" && tar -xzf "$tarball" -C "$root"
    runs "$tarball" "$root" "$folder/kestrav" "$(table linux_machines debian \
        "tarball=${folder##*-linux-}")"
done
for deb in "${debs[@]}"; do
    root=$scratch/deb-${deb##*/}
    dpkg-deb -x "$deb" "$root"
    runs "$deb" "$root" usr/bin/kestrav "$(dpkg-deb -f "$deb" Architecture)"
done
for rpm in "${rpms[@]}"; do
    root=$scratch/rpm-${rpm##*/}
    mkdir -p "$root" "$root-bare"
    rpm --root "$root" --initdb
    rpm --root "$root" --install --ignorearch --nodeps "$rpm"
    # Installed without documents, as container images are, it keeps its licence.
    rpm --root "$root-bare" --initdb
    rpm --root "$root-bare" --install --excludedocs --ignorearch --nodeps "$rpm"
    [ -f "$root-bare/usr/share/licenses/kestrav/LICENSE" ] &&
        [ ! -e "$root-bare/usr/share/doc/kestrav/README.md" ] ||
        fail "${rpm##*/}, installed without documents, does not keep just its licence"
    architecture=${rpm%.rpm} architecture=${architecture##*.}
    runs "$rpm" "$root" usr/bin/kestrav "$(table linux_machines debian "rpm=$architecture")"
done
