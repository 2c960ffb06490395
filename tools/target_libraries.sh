#!/usr/bin/env bash
# Fetches the shared libraries a cross-built kestrav can need, from each target architecture's own
# Debian packages (libc6 and libgcc-s1), and unpacks each package whole, with its DEBIAN control
# files, into a folder of its own, DIR/ARCH/PACKAGE. dpkg-shlibdeps finds the libraries there
# and takes their dependencies from those packages' own symbols files, so a package built
# against them depends on packages that exist for the target, not on the cross toolchain's
# copies. All of them come in one download, as each look-up of apt reads its whole cache.
#   target_libraries.sh DIR ARCH...
# Each ARCH must be known to dpkg and apt, as tools/install_needs.sh release makes it.
# Prints a line for each ARCH: the architecture, a blank, and the folders that hold its
# libraries, separated by semicolons.
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
directory=$1
shift
mkdir -p "$directory"
directory=$(cd "$directory" && pwd)
packages=(libc6 libgcc-s1)

# apt, run as root, downloads as its own user (_apt): the folder is that user's, which only it
# and root can write, so that no other user can plant or swap a package in it, and lies in /tmp
# itself, which _apt can reach whatever folder TMPDIR names.
download=$(mktemp -d /tmp/kestrav-libraries.XXXXXX)
trap 'rm -rf "$download" || true' EXIT
if [ "$(id -u)" -eq 0 ] && id -u _apt >/dev/null 2>&1; then
    chown _apt "$download"
fi
wanted=()
for architecture in "$@"; do
    for package in "${packages[@]}"; do wanted+=("$package:$architecture"); done
done
if ! (cd "$download" && apt-get download -q "${wanted[@]}" >"$download/log" 2>&1); then
    cat "$download/log" >&2
    echo "FAIL: apt cannot download ${wanted[*]}: as root, tools/install_needs.sh release" \
        "adds their architectures and reads apt's lists" >&2
    exit 1
fi

for architecture in "$@"; do
    multiarch=$(dpkg-architecture -a "$architecture" -qDEB_HOST_MULTIARCH 2>/dev/null)
    folders=()
    for package in "${packages[@]}"; do
        unpacked=$directory/$architecture/$package
        rm -rf "$unpacked"
        mkdir -p "$unpacked"
        dpkg-deb -R "$download/${package}_"*"_$architecture.deb" "$unpacked"
        for folder in lib usr/lib; do
            [ ! -d "$unpacked/$folder/$multiarch" ] || folders+=("$unpacked/$folder/$multiarch")
        done
    done
    (IFS=';' && echo "$architecture ${folders[*]}")
done
