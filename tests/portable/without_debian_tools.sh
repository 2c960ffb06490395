#!/usr/bin/env bash
# Runs a command as on a Unix that is not Debian: in a mount namespace of its own, Debian's
# packaging tools (dpkg-buildflags, dpkg-deb, dpkg-shlibdeps, lintian, apt) and every objcopy are
# gone from the folders that hold programs, as if they had never been installed, so that neither
# the PATH nor a search of /usr/bin finds them. It needs root, for the namespace and the overlay
# mounts that hide them.
#   without_debian_tools.sh COMMAND [ARGUMENT...]
set -euo pipefail
hidden=(objcopy '*-objcopy' 'llvm-objcopy*' dpkg-buildflags dpkg-deb dpkg-shlibdeps lintian apt
    apt-get apt-cache)
folders=(/usr/bin /usr/sbin /usr/local/bin /usr/lib/llvm-*/bin)

if [ "${1:-}" != --inside ]; then
    [ "$(id -u)" -eq 0 ] || { echo "without_debian_tools.sh: needs root" >&2; exit 125; }
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch" || true' EXIT
    status=0
    unshare --mount --propagation private "$0" --inside "$scratch" "$@" || status=$?
    exit "$status"
fi
scratch=$2
shift 2

# Each folder is laid over with one in which the hidden programs are whited out.
layers=0
for folder in "${folders[@]}"; do
    [ -d "$folder" ] && [ ! -L "$folder" ] || continue
    layer=$scratch/layer$((++layers))
    mkdir -p "$layer/upper" "$layer/work"
    for pattern in "${hidden[@]}"; do
        for program in "$folder"/$pattern; do
            [ -e "$program" ] || [ -L "$program" ] || continue
            [ -e "$layer/upper/${program##*/}" ] || mknod "$layer/upper/${program##*/}" c 0 0
        done
    done
    mount -t overlay overlay -o "lowerdir=$folder,upperdir=$layer/upper,workdir=$layer/work" \
        "$folder"
done
for folder in "${folders[@]}"; do
    for pattern in "${hidden[@]}"; do
        for program in "$folder"/$pattern; do
            [ ! -e "$program" ] && [ ! -L "$program" ] ||
                { echo "without_debian_tools.sh: $program is still there" >&2; exit 125; }
        done
    done
done
for program in objcopy dpkg-buildflags dpkg-deb dpkg-shlibdeps lintian apt; do
    ! command -v "$program" >/dev/null ||
        { echo "without_debian_tools.sh: $program is still found" >&2; exit 125; }
done
echo "without Debian's tools: ${hidden[*]}"
exec "$@"
