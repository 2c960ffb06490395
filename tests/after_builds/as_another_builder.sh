#!/usr/bin/env bash
# Builds the release files as another builder would, from a fresh clone of this repository's
# HEAD, and writes their sums to OUT/SHA256SUMS, after `sha256sum -c` has passed on them, for
# check_reproducible.sh to compare. The other builder differs from this one in all that might
# reach a build, and each difference is made sure of, or this fails: its clone lies on another
# file system, a tmpfs of a mount namespace of its own (which is not where the system keeps its
# temporary files), in a folder whose path holds a blank; it builds under umask 002, in another
# time zone, in German where de_DE.UTF-8 is there, on a machine of another name. A tmpfs lists a
# folder in another order than most file systems, which is shown, not required.
#   as_another_builder.sh OUT
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
mkdir -p "$1"
out=$(cd "$1" && pwd)
repository=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
probe=$(mktemp -d "$repository/build-order-probe.XXXXXX")
trap 'rm -rf "$work" "$probe" || true' EXIT
mkdir "$work/file system"
fail() {
    echo "FAIL: $*"
    exit 1
}
# The order in which a folder's file system lists twenty files made in turn.
listed_order() {
    for name in $(seq 20); do touch "$1/$name"; done
    find "$1" -mindepth 1 -printf '%f '
}
locale=C
! locale -a | grep -qix 'de_DE.utf-\?8' || locale=de_DE.UTF-8

# The other builder, in namespaces of its own where the host's name can be set and a file system
# mounted (as root, or as the root of a user namespace), writes what it saw to $work/saw.
namespaces=(unshare --mount --uts)
[ "$(id -u)" -eq 0 ] || namespaces=(unshare -r --mount --uts)
# shellcheck disable=SC2016 # the inner shell expands them
other_builder="$(declare -f listed_order)"'
set -euo pipefail
work=$1 repository=$2 locale=$3
mount -t tmpfs tmpfs "$work/file system"
hostname another-builder.invalid
clone="$work/file system/another clone"
git clone -q "$repository" "$clone"
cd "$clone"
umask 002
export TZ=JST-9 LANG=$locale LC_ALL=$locale
mkdir "$work/file system/probe"
printf "%s\n" "host $(uname -n)" "path $PWD" "umask $(umask)" \
    "file system $(stat -f -c %T .) $(stat -c %d .)" "zone $(date +%z)" \
    "weekday $(date -d @0 +%A)" "order $(listed_order "$work/file system/probe")" >"$work/saw"
tools/dist.sh
(cd dist && sha256sum -c --quiet SHA256SUMS)
cp dist/SHA256SUMS "$work/SHA256SUMS"'
if ! "${namespaces[@]}" bash -c "$other_builder" bash "$work" "$repository" "$locale" \
    >"$work/dist.log" 2>&1; then
    cat "$work/dist.log"
    fail "tools/dist.sh failed as another builder"
fi
saw() { sed -n "s/^$1 //p" "$work/saw"; }
cat "$work/saw"
[ "$(saw host)" != "$(uname -n)" ] || fail "the other builder ran on a machine of this one's name"
[[ $(saw path) == *" "* ]] || fail "the other builder's path, $(saw path), holds no blank"
[ "$(saw umask)" = 0002 ] || fail "the other builder ran under umask $(saw umask), not 0002"
read -r type device <<<"$(saw "file system")"
[ "$type" = tmpfs ] && [ "$device" != "$(stat -c %d "$repository")" ] &&
    [ "$device" != "$(stat -c %d "${TMPDIR:-/tmp}")" ] ||
    fail "the other builder's clone lay on no tmpfs of its own, but on $type"
[ "$(saw zone)" = +0900 ] && [ "$(date +%z)" != +0900 ] ||
    fail "the other builder ran in the time zone $(saw zone), as this one"
[ "$locale" = C ] || [ "$(saw weekday)" = Donnerstag ] ||
    fail "the other builder ran in no German locale: the epoch's weekday was $(saw weekday)"
[ "$locale" != C ] || echo "de_DE.UTF-8 is not there: the other builder ran in the C locale"
if [ "$(saw order)" = "$(listed_order "$probe")" ]; then
    echo "both file systems list a folder in one order"
else
    echo "the two file systems list a folder in two orders"
fi

cp "$work/SHA256SUMS" "$out/SHA256SUMS"
echo "another builder, on another file system under another umask, time zone and host name, in" \
    "a path with a blank, made the release files"
