#!/usr/bin/env bash
# Checks that the release files are the same bytes whoever builds them: that the other builder
# of tools/rebuild_from_archive.sh, whose report lies in OTHER, built in an environment that
# differs from this one in each way it sets out to (another host name, a path with a blank,
# umask 002, a tmpfs of its own, where it packed each file once, another time zone, German, files
# dated 1990 in a repository whose commit is of 2001), and that the SHA256SUMS of DIST_DIR, the
# release that tools/dist.sh made here, are those it made.
#   check_reproducible.sh DIST_DIR OTHER
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$1 other=$2
fail() {
    echo "FAIL: $*"
    exit 1
}
for file in saw packed SHA256SUMS; do
    [ -s "$other/$file" ] || fail "the other builder left no $file"
done
saw() { sed -n "s/^$1 //p" "$other/saw"; }
[ "$(saw host)" != "$(uname -n)" ] || fail "the other builder ran on a machine of this one's name"
[[ $(saw path) == *" "* ]] || fail "the other builder's path, $(saw path), holds no blank"
[ "$(saw umask)" = 0002 ] || fail "the other builder ran under umask $(saw umask), not 0002"
read -r type device <<<"$(saw "file system")"
[ "$type" = tmpfs ] && [ "$device" != "$(stat -c %d .)" ] &&
    [ "$device" != "$(stat -c %d "${TMPDIR:-/tmp}")" ] ||
    fail "the other builder's tree lay on no tmpfs of its own, but on $type"
[ "$(saw temporary)" = "$device" ] ||
    fail "the other builder's folder for temporary files lay on another file system than its tree"
[ "$(saw zone)" = +0900 ] && [ "$(date +%z)" != +0900 ] ||
    fail "the other builder ran in the time zone $(saw zone), as this one"
[ "$(saw weekday)" = Donnerstag ] ||
    fail "the other builder ran in no German: the epoch's weekday was $(saw weekday)"
[ "$(saw dated)" = 1990 ] || fail "the other builder's files were dated $(saw dated), not 1990"
[ "$(saw committed)" = 2001 ] ||
    fail "the other builder's repository was committed in $(saw committed), not 2001"
# Each file was packed once, below the tmpfs, as its packing says where.
files=$(grep -c . "$other/SHA256SUMS")
elsewhere=$(grep -vF " in $(saw tmpfs)/" "$other/packed" || true)
[ "$(grep -c . "$other/packed")" -eq "$files" ] && [ -z "$elsewhere" ] ||
    fail "the other builder packed $(grep -c . "$other/packed") times for $files files, or not" \
        "below its tmpfs: $elsewhere"
probe=$(mktemp -d "$PWD/order-probe.XXXXXX")
for name in $(seq 20); do touch "$probe/$name"; done
order=$(find "$probe" -mindepth 1 -printf '%f ')
rm -rf "$probe"
if [ "$(saw order)" = "$order" ]; then
    echo "both file systems list a folder in one order"
else
    echo "the two file systems list a folder in two orders"
fi
echo "the other builder differed from this one in each way it meant to"
diff "$dist/SHA256SUMS" "$other/SHA256SUMS" ||
    fail "the release made from the source archive differs from this one's"
echo "the release made from the source archive is this one's, all $files files"
