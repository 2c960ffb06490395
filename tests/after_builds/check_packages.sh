#!/usr/bin/env bash
# Checks the Debian and RPM packages in a folder as a user of each one's architecture would meet
# them: each is for the architecture its name gives; a Debian package's Installed-Size is what
# dpkg-gencontrol counts of the files it holds; lintian finds no error and no warning in a
# Debian package, and each package it depends on exists for its architecture in a version that
# satisfies it (a package of a cross toolchain, which no machine of the target can install, does
# not). That the folder holds a package for each machine the README offers one for,
# check_release_files.sh checks, and what each holds, its build's release target; each RPM
# package is checked further by its build's rpm_package test.
#   check_packages.sh DIST_DIR
# apt must know each architecture (dpkg --add-architecture, then apt-get update).
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
fail() {
    echo "FAIL: $*"
    exit 1
}
debs=("$1"/*.deb)
[ -f "${debs[0]}" ] || fail "$1 holds no Debian package"

# The architecture a package's name gives, as its own fields give it.
for deb in "${debs[@]}"; do
    named=${deb##*_} named=${named%.deb}
    [ "$(dpkg-deb -f "$deb" Architecture)" = "$named" ] ||
        fail "${deb##*/} is for $(dpkg-deb -f "$deb" Architecture)"
done
for rpm in "$1"/*.rpm; do
    [ -f "$rpm" ] || continue
    named=${rpm%.rpm} named=${named##*.}
    [ "$(rpm -qp --qf '%{ARCH}' "$rpm" 2>/dev/null)" = "$named" ] ||
        fail "${rpm##*/} is for $(rpm -qp --qf '%{ARCH}' "$rpm" 2>/dev/null)"
done
echo "each package is for the architecture its name gives"

# dpkg-gencontrol's count of each Debian package's files, as it would count them in its tree
# before it writes the control file and the md5sums are added, as Debian's tools make a package:
# of a control file of the package's own fields, and a changelog of its version.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
for deb in "${debs[@]}"; do
    rm -rf "$scratch/package" && mkdir -p "$scratch/package/debian"
    dpkg-deb --raw-extract "$deb" "$scratch/package/tree"
    rm -f "$scratch/package/tree/DEBIAN/control" "$scratch/package/tree/DEBIAN/md5sums"
    field() { dpkg-deb --field "$deb" "$1"; }
    printf '%s\n' "Source: $(field Package)" "Maintainer: $(field Maintainer)" "" \
        "Package: $(field Package)" "Architecture: $(field Architecture)" \
        "Description: $(field Package)" " counted" >"$scratch/package/debian/control"
    printf '%s\n' "$(field Package) ($(field Version)) unstable; urgency=medium" "" "  * counted" \
        "" " -- $(field Maintainer)  Thu, 01 Jan 1970 00:00:00 +0000" \
        >"$scratch/package/debian/changelog"
    host=$(field Architecture)
    [ "$host" != all ] || host=$(dpkg --print-architecture)
    counted=$(cd "$scratch/package" && DEB_HOST_ARCH=$host dpkg-gencontrol -O \
        -P"$scratch/package/tree" -f"$scratch/package/files" 2>/dev/null |
        sed -n 's/^Installed-Size: //p')
    [ "$(field Installed-Size)" = "$counted" ] ||
        fail "${deb##*/} says Installed-Size: $(field Installed-Size), where dpkg-gencontrol" \
            "counts ${counted:-nothing}"
done
echo "each Debian package's Installed-Size is what dpkg-gencontrol counts"

status=0
tags=$(lintian --fail-on error,warning --pedantic "${debs[@]}" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$tags" || true
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings in the Debian packages"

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
done < <(awk '{ print $3 ":" $2 }' <<<"$dependencies" | sort -u | xargs apt-cache policy |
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
    echo "$name: $package $relation $version: $architecture has $candidate"
done <<<"$dependencies"
