#!/usr/bin/env bash
# Builds the release files as a packager would, from the source archive, and writes their sums to
# OUT/SHA256SUMS for check_reproducible.sh to compare with this checkout's release. The source
# archive is made of a fresh clone of this repository's HEAD (release-source), then unpacked
# where this builder differs from the checkout's in all that might reach a build, and each
# difference is made sure of, or this fails: a tmpfs of a mount namespace of its own, where the
# files are packed too (not the system's folder for temporary files); a folder whose path holds a
# blank; every file of the tree dated long before the release; no git within reach; umask 002;
# another time zone; German, as `locale -a` names it; another host name. There tools/dist.sh
# makes every file. Then the archive is unpacked once more, in a git repository of its own with
# one commit of another date, where git can be reached, and the release workflows of the files
# that hold dates and the tree's list (the source archive, the DOS and Windows zips, the tarball
# and the RPM, the Debian package) run alone, with no SOURCE_DATE_EPOCH: their sums go to
# OUT/SHA256SUMS.alone. A tmpfs lists a folder in another order than most file systems, which is
# shown, not required.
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
fail() {
    echo "FAIL: $*"
    exit 1
}
# The order in which a folder's file system lists twenty files made in turn.
listed_order() {
    for name in $(seq 20); do touch "$1/$name"; done
    find "$1" -mindepth 1 -printf '%f '
}
german=$(locale -a | grep -ix 'de_DE.utf-\?8' | head -n 1) ||
    fail "no German locale is there for the other builder (locale -a lists none of de_DE.UTF-8)"

git clone -q "$repository" "$work/clone"
if ! (cd "$work/clone" && cmake --workflow --preset release-source) >"$work/source.log" 2>&1; then
    cat "$work/source.log"
    fail "the source archive cannot be made in a fresh clone"
fi
archive=$(echo "$work"/clone/build-source/release/kestrav-*.tar.gz)

# The other builder, in namespaces of its own where the host's name can be set and a file system
# mounted (as root, or as the root of a user namespace), writes what it saw to $work/saw.
namespaces=(unshare --mount --uts)
[ "$(id -u)" -eq 0 ] || namespaces=(unshare -r --mount --uts)
mkdir "$work/fs"
# shellcheck disable=SC2016 # the inner shells expand them
other_builder="$(declare -f listed_order)"'
set -euo pipefail
work=$1 archive=$2 german=$3 hide=$4
mount -t tmpfs tmpfs "$work/fs"
hostname another-builder.invalid
export TMPDIR=$work/fs/tmp TZ=JST-9 LANG=$german LC_ALL=$german
mkdir "$TMPDIR" "$work/fs/another place" "$work/fs/a repository" "$work/fs/probe"
umask 002
tar -xzf "$archive" -C "$work/fs/another place"
tree=$(echo "$work/fs/another place"/kestrav-*)
find "$tree" -exec touch -h -d "1990-01-01 00:00:00 UTC" {} +
cd "$tree"
printf "%s\n" "host $(uname -n)" "path $PWD" "umask $(umask)" \
    "file system $(stat -f -c %T .) $(stat -c %d .)" "temporary $(stat -c %d "$TMPDIR")" \
    "zone $(date +%z)" "weekday $(date -d @0 +%A)" "dated $(date -u -r README.md +%Y)" \
    "order $(listed_order "$work/fs/probe")" >"$work/saw"
"$hide" git -- bash -c "echo \"git \$(command -v git || echo none)\" >>\"$work/saw\" &&
    tools/dist.sh" >"$work/dist.log" 2>&1 || { cat "$work/dist.log"; exit 1; }
cp dist/SHA256SUMS "$work/SHA256SUMS"

tar -xzf "$archive" -C "$work/fs/a repository"
cd "$work/fs/a repository"/kestrav-*
git init -q && git add -A
GIT_AUTHOR_DATE="2001-02-03 04:05:06 +0000" GIT_COMMITTER_DATE="2001-02-03 04:05:06 +0000" \
    git -c user.name=packager -c user.email=packager@invalid commit -q -m "the release"
for preset in source dos windows linux-static debian; do
    env -u SOURCE_DATE_EPOCH cmake --workflow --preset "release-$preset" >"$work/alone.log" 2>&1 ||
        { cat "$work/alone.log"; exit 1; }
    (cd "build-$preset/release" && sha256sum -- $(grep -v "^ " manifest.txt)) >>"$work/alone"
done
LC_ALL=C sort -k 2 "$work/alone" >"$work/SHA256SUMS.alone"'
if ! "${namespaces[@]}" bash -c "$other_builder" bash "$work" "$archive" "$german" \
    "$repository/tests/support/without_programs.sh" >"$work/builder.log" 2>&1; then
    cat "$work/builder.log"
    fail "the release files cannot be made as another builder"
fi
saw() { sed -n "s/^$1 //p" "$work/saw"; }
cat "$work/saw"
[ "$(saw host)" != "$(uname -n)" ] || fail "the other builder ran on a machine of this one's name"
[[ $(saw path) == *" "* ]] || fail "the other builder's path, $(saw path), holds no blank"
[ "$(saw umask)" = 0002 ] || fail "the other builder ran under umask $(saw umask), not 0002"
read -r type device <<<"$(saw "file system")"
[ "$type" = tmpfs ] && [ "$device" != "$(stat -c %d "$repository")" ] &&
    [ "$device" != "$(stat -c %d "${TMPDIR:-/tmp}")" ] ||
    fail "the other builder's tree lay on no tmpfs of its own, but on $type"
[ "$(saw temporary)" = "$device" ] ||
    fail "the other builder's folder for temporary files lay on another file system than its tree"
# Each file was packed once, below the tmpfs, as its packing says where.
packed=$(grep -c '^-- Packing .* in ' "$work/dist.log" || true)
elsewhere=$(grep '^-- Packing .* in ' "$work/dist.log" | grep -vF " in $work/fs/" || true)
[ "$packed" -eq "$(grep -c . "$work/SHA256SUMS")" ] && [ -z "$elsewhere" ] ||
    fail "the other builder packed $packed times for $(grep -c . "$work/SHA256SUMS") files," \
        "or not below its tmpfs: $elsewhere"
[ "$(saw dated)" = 1990 ] || fail "the other builder's files were dated $(saw dated), not 1990"
[ "$(saw git)" = none ] || fail "git was within the other builder's reach: $(saw git)"
[ "$(saw zone)" = +0900 ] && [ "$(date +%z)" != +0900 ] ||
    fail "the other builder ran in the time zone $(saw zone), as this one"
[ "$(saw weekday)" = Donnerstag ] ||
    fail "the other builder ran in no German ($german): the epoch's weekday was $(saw weekday)"
if [ "$(saw order)" = "$(listed_order "$probe")" ]; then
    echo "both file systems list a folder in one order"
else
    echo "the two file systems list a folder in two orders"
fi

cp "$work/SHA256SUMS" "$work/SHA256SUMS.alone" "$out/"
echo "another builder made the release files from the source archive: on another file system," \
    "in a path with a blank, of files dated 1990, without git, under another umask, time zone," \
    "locale and host name; and in a repository of its own, release workflows run alone"
