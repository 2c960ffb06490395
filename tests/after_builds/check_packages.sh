#!/usr/bin/env bash
# Checks the Debian and RPM packages in a folder as a user of each one's architecture would meet
# them: each is for the architecture its name gives; lintian finds no error and no warning in a
# Debian package, and each package it depends on exists for its architecture in a version that
# satisfies it (a package of a cross toolchain, which no machine of the target can install, does
# not). That the folder holds a package for each machine the README offers one for, and what
# each holds, check_release_files.sh checks; each RPM package is checked further by its build's
# rpm_package test.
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
