#!/usr/bin/env bash
# Checks the source archive of DIST as a packager meets it: unpacked on a machine without git,
# the README's command that builds and runs kestrav, and its command that runs all the tests,
# work in the tree it holds, where what needs git is skipped, as the rule for a missing tool
# has it. It hides git by tools/without_programs.sh, which needs root or a user namespace.
#   check_source_archive.sh DIST
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
archive=$(find "$dist" -maxdepth 1 -name 'kestrav-[0-9]*.tar.gz' ! -name '*-linux-*')
[ -f "$archive" ] || { echo "FAIL: $dist holds no source archive"; exit 1; }
tar -xzf "$archive" -C "$scratch"
tree=$(echo "$scratch"/kestrav-*)
build_and_run=$(grep -x 'cmake --preset release && .*' README.md)
test_all=$(grep -x 'cmake --workflow --preset test' README.md)
[ -n "$build_and_run" ] && [ -n "$test_all" ] ||
    { echo "FAIL: the README shows no command to build and run kestrav, or to test it"; exit 1; }
# The commands run only where git is out of reach, which they make sure of first.
unreached='! command -v git >/dev/null || { echo "FAIL: git is within reach"; exit 1; }'
if ! tools/without_programs.sh git -- env -u KESTRAV_STRICT bash -c "$unreached && cd \"\$1\" &&
    $build_and_run &&
    $test_all" bash "$tree" >"$scratch/log" 2>&1; then
    cat "$scratch/log"
    echo "FAIL: the README's commands fail in the source archive's tree"
    exit 1
fi
grep -E '^( +Total bytes|[0-9]+% tests passed)' "$scratch/log"
echo "$(basename "$archive"): the README's commands work in its tree, without git"
