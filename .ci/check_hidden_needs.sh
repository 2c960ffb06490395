#!/usr/bin/env bash
# Shows the rule for a missing tool on a Unix that lacks perl, or bash, as without_programs.sh
# hides each (as root, or in a user namespace): without perl, the tests of BUILD that need it
# are skipped, each with its hint, and none fails; without bash, which runs the tests' scripts,
# the configure of the tests stops, naming it.
#   check_hidden_needs.sh BUILD PRESET
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
build=$1 preset=$2
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
hidden() { tools/without_programs.sh "$1" -- env -u KESTRAV_STRICT "${@:2}"; }

hidden perl ctest --test-dir "$build" >"$scratch/perl.log" 2>&1 ||
    { cat "$scratch/perl.log"; fail "a test fails where perl is missing"; }
grep -A3 'skipped for want of a tool' "$scratch/perl.log"
grep -Eq '^    missing: (.*, )?perl(,|$)' "$scratch/perl.log" ||
    { cat "$scratch/perl.log"; fail "no test is skipped for want of perl"; }
echo "without perl, the tests that need it are skipped, and none fails"

if hidden bash cmake --preset "$preset" -B "$scratch/build" >"$scratch/bash.log" 2>&1; then
    fail "the tests are configured where bash is missing"
fi
grep -q "The tests' scripts run in bash" "$scratch/bash.log" && grep -q "bash was not found" \
    "$scratch/bash.log" ||
    { cat "$scratch/bash.log"; fail "the configure fails without bash, but does not say so"; }
echo "without bash, the configure of the tests stops and says so"
