#!/usr/bin/env bash
# Builds the whole release again as another builder would, from the source archive ARCHIVE, where
# this builder differs from the one who made the archive in all that might reach a build: on a
# tmpfs of mount namespaces of its own (tools/namespaces.sh), where the files are packed too (not
# the system's folder for temporary files), in a folder whose path holds a blank, inside a git
# repository of its own with one commit of another date, every file dated long before the
# release, under umask 002, in another time zone, in German, as `locale -a` names it, and under
# another host name; there tools/dist.sh makes every file. It writes to OUT what it saw of each
# of these (OUT/saw), the line each packing printed (OUT/packed, also shown), and the release's
# sums (OUT/SHA256SUMS), which tools/check_reproducible.sh holds to this checkout's release.
#   rebuild_from_archive.sh ARCHIVE OUT
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
archive=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mkdir -p "$2"
out=$(cd "$2" && pwd)
tools=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work" || true' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
[ -f "$archive" ] || fail "there is no source archive $archive"
german=$(locale -a | grep -ix 'de_DE.utf-\?8' | head -n 1) ||
    fail "no German locale is there for the other builder (locale -a lists none of de_DE.UTF-8)"

# The other builder, in namespaces of its own, writes what it saw to $work/saw. A tmpfs lists a
# folder in another order than most file systems, which is shown, not required.
mkdir "$work/fs"
# shellcheck disable=SC2016 # the inner shell expands them
other_builder='set -euo pipefail
work=$1 archive=$2 german=$3
mount -t tmpfs tmpfs "$work/fs"
hostname another-builder.invalid
export TMPDIR=$work/fs/tmp TZ=JST-9 LANG=$german LC_ALL=$german
mkdir "$TMPDIR" "$work/fs/another place" "$work/fs/probe"
umask 002
tar -xzf "$archive" -C "$work/fs/another place"
cd "$work/fs/another place"/kestrav-*
git init -q && git add -A
GIT_AUTHOR_DATE="2001-02-03 04:05:06 +0000" GIT_COMMITTER_DATE="2001-02-03 04:05:06 +0000" \
    git -c user.name=packager -c user.email=packager@invalid commit -q -m "the release"
find . -exec touch -h -d "1990-01-01 00:00:00 UTC" {} +
for name in $(seq 20); do touch "$work/fs/probe/$name"; done
printf "%s\n" "host $(uname -n)" "path $PWD" "umask $(umask)" \
    "file system $(stat -f -c %T .) $(stat -c %d .)" "temporary $(stat -c %d "$TMPDIR")" \
    "zone $(date +%z)" "weekday $(date -d @0 +%A)" "dated $(date -u -r README.md +%Y)" \
    "committed $(git log -1 --format=%cd --date=format:%Y)" \
    "order $(find "$work/fs/probe" -mindepth 1 -printf "%f ")" "tmpfs $work/fs" >"$work/saw"
tools/dist.sh >"$work/dist.log" 2>&1 || { cat "$work/dist.log"; exit 1; }
cp dist/SHA256SUMS "$work/SHA256SUMS"'
# shellcheck source=tools/namespaces.sh
source "$tools/namespaces.sh"
if ! in_namespaces bash -c "$other_builder" bash "$work" "$archive" "$german" \
    >"$work/builder.log" 2>&1; then
    cat "$work/builder.log"
    fail "the release files cannot be made as another builder"
fi
grep '^-- Packing ' "$work/dist.log" | tee "$out/packed"
cp "$work/saw" "$work/SHA256SUMS" "$out/"
cat "$out/saw"
echo "another builder made the release files from the source archive"
