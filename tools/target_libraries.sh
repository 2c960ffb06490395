#!/usr/bin/env bash
# Fetches the shared libraries a cross-built kestrav can need, from the target architecture's own
# Debian packages (libc6 and libgcc-s1), and unpacks each package whole, with its DEBIAN control
# files, into a folder of its own below DIR. dpkg-shlibdeps finds the libraries there and takes
# their dependencies from those packages' own symbols files, so a package built against them
# depends on packages that exist for the target, not on the cross toolchain's copies.
#   target_libraries.sh ARCH DIR
# ARCH must be known to dpkg and apt (dpkg --add-architecture ARCH, then apt-get update). Prints
# the folders that hold the libraries, separated by semicolons.
set -euo pipefail
architecture=$1 directory=$2
mkdir -p "$directory"
directory=$(cd "$directory" && pwd)
multiarch=$(dpkg-architecture -a "$architecture" -qDEB_HOST_MULTIARCH 2>/dev/null)

folders=()
for package in libc6 libgcc-s1; do
    rm -rf "${directory:?}/$package"
    mkdir -p "$directory/$package"
    # apt downloads as its own user, who may not write to every folder.
    download=$(mktemp -d)
    chmod 0777 "$download"
    (cd "$download" && apt-get download -q "$package:$architecture" >/dev/null)
    dpkg-deb -R "$download"/*.deb "$directory/$package"
    rm -rf "$download"
    for folder in lib usr/lib; do
        [ ! -d "$directory/$package/$folder/$multiarch" ] ||
            folders+=("$directory/$package/$folder/$multiarch")
    done
done
(IFS=';' && echo "${folders[*]}")
