#!/usr/bin/env bash
# Checks the Debian and RPM packages in a folder: there is a Debian package for each
# architecture of cmake/linux-machines.txt that gets one, and an RPM package for each RPM
# architecture the table names, each labelled with its architecture. Each Debian
# package is as a user of its architecture would meet it: lintian finds no error and no warning
# in it, no folder in it is writable by others than its owner, its architecture is the one its
# name gives, and each package it depends on exists for that architecture in a version that
# satisfies it (a package of a cross toolchain, which no machine of the target can install, does
# not). The RPM packages are each checked by its build's rpm_package test.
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
# shellcheck source=tools/machines.sh
source "$(dirname "$0")/../../tools/machines.sh"

# There is a package for each architecture that the table gives one.
expected=$(machines debian deb | xargs -n 1 | sort | xargs)
made=$(for deb in "${debs[@]}"; do dpkg-deb -f "$deb" Architecture; done | sort | xargs)
[ "$made" = "$expected" ] || fail "the Debian packages are for $made, not for $expected"
expected=$(machines rpm rpm | xargs -n 1 | sort | xargs)
made=""
for rpm in "$1"/*.rpm; do
    architecture=$(rpm -qp --qf '%{ARCH}' "$rpm" 2>/dev/null)
    label=$(rpm -qp --qf '%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm' "$rpm" 2>/dev/null)
    [ "${rpm##*/}" = "$label" ] || fail "${rpm##*/} is labelled $architecture"
    made+=" $architecture"
done
made=$(echo "$made" | xargs -n 1 | sort | xargs)
[ "$made" = "$expected" ] || fail "the RPM packages are for $made, not for $expected"

status=0
tags=$(lintian --fail-on error,warning --pedantic "${debs[@]}" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$tags" || true
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings in the Debian packages"

for deb in "${debs[@]}"; do
    ! dpkg-deb -c "$deb" | grep -E '^d(....w|.......w)' ||
        fail "${deb##*/} holds a folder that others than its owner may write to"
done

# Each dependency is "package" or "package (relation version)"; alternatives are not used.
dependencies=""
for deb in "${debs[@]}"; do
    name=${deb##*/}
    architecture=$(dpkg-deb -f "$deb" Architecture)
    [ "$name" = "kestrav_$(dpkg-deb -f "$deb" Version)_$architecture.deb" ] ||
        fail "$name is labelled $architecture"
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
