#!/usr/bin/env bash
# Checks every Debian package in a folder as a user of its architecture would meet it: lintian
# finds no error and no warning in it, its architecture is the one its name gives, and each
# package it depends on exists for that architecture in a version that satisfies it (a package
# of a cross toolchain, which no machine of the target can install, does not).
#   check_packages.sh DIST_DIR
# apt must know each architecture (dpkg --add-architecture, then apt-get update).
set -euo pipefail
fail() {
    echo "FAIL: $*"
    exit 1
}

for deb in "$1"/*.deb; do
    name=${deb##*/}
    architecture=$(dpkg-deb -f "$deb" Architecture)
    [ "$name" = "kestrav_$(dpkg-deb -f "$deb" Version)_$architecture.deb" ] ||
        fail "$name is labelled $architecture"
    status=0
    tags=$(lintian --fail-on error,warning --pedantic "$deb" 2>&1) || status=$?
    grep -v '^running with root privileges' <<<"$tags" || true
    [ "$status" -eq 0 ] || fail "lintian finds errors or warnings in $name"
    # Each dependency is "package" or "package (relation version)"; alternatives are not used.
    dependencies=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; /^$/d')
    while read -r package relation version; do
        candidate=$(apt-cache policy "$package:$architecture" | sed -n 's/^ *Candidate: //p')
        [ -n "$candidate" ] && [ "$candidate" != "(none)" ] ||
            fail "$name depends on $package, which does not exist for $architecture"
        if [ -n "$relation" ]; then
            dpkg --compare-versions "$candidate" "${relation#(}" "${version%)}" ||
                fail "$name needs $package $relation $version, but $architecture has $candidate"
        fi
        echo "$name: $package $relation $version: $architecture has $candidate"
    done <<<"$dependencies"
done
