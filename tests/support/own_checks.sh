#!/usr/bin/env bash
# The own checks of what the tests, the builds and CI share, each given a known bad input, must
# fail with their messages, and given a good one pass (check.sh): the size budgets
# (cmake/check_size_budget.cmake), the instruction ratio's budget (bench/ratio.sh), the rule for
# a missing tool (needs.sh), the list of skipped tests (skipped.cmake) after a CTest run, the
# copy of the module (cmake/copy_readable.cmake), the reading of the release's time stamps
# (cmake/read_changelog.cmake), CI's step runner (.ci/steps.sh), the reader of
# the table of Linux machines (tools/machines.sh), and the count of a program's writes
# (check_writes.sh), given one that writes each text in two.
#   own_checks.sh SOURCE_DIR
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
# shellcheck source=tests/support/check.sh
source "$source/tests/support/check.sh"

head -c 100 /dev/zero >"$scratch/100"
head -c 60 /dev/zero >"$scratch/60"
size() { cmake -DNAME=files "-DFILES=$1" "-DBUDGET=$2" -P "$source/cmake/check_size_budget.cmake"; }
check "a file within its budget" 0 "files: 100 bytes (budget: at most 100)" -- \
    size "$scratch/100" 100
check "a file over its budget" 1 "files: 100 bytes, over the budget of 99" -- size "$scratch/100" 99
check "two files over their budget" 1 "files: 160 bytes, over the budget of 150" -- \
    size "$scratch/100;$scratch/60" 150

check "a ratio within its budget" 0 "ratio: 1.300 (budget: at most 1.3)" -- \
    "$source/bench/ratio.sh" 130 100 1.3
check "a ratio over its budget" 1 "FAIL: over the budget" -- "$source/bench/ratio.sh" 131 100 1.3

needs() { env -u KESTRAV_STRICT -u CI "$@"; }
missing=$scratch/missing-tool
note=$scratch/skipped/a-test
debian="install it with: apt-get install it"
check "a missing tool skips" 77 "missing $missing; $debian" -- \
    needs KESTRAV_SKIPPED="$note" "$source/tests/support/needs.sh" "apt-get install it" "$missing" \
    -- true
check "the skip's note" 0 "missing $missing
$debian" -- cat "$note"
# Two tests that lack other things one command installs, and one that lacks what none does.
printf '%s\n' "missing $missing" "$debian" >"$scratch/skipped/b-test"
printf '%s\n' "missing another" "$debian" >"$scratch/skipped/c-test"
printf '%s\n' "missing a third" "" >"$scratch/skipped/d-test"
check "the list of skipped tests" 0 "4 skipped for want of a tool:
  $debian
    missing: $missing, another
    skipped: a-test, b-test, c-test
  no command installs it
    missing: a third
    skipped: d-test" -- cmake -DFOLDER="$scratch/skipped" -P "$source/tests/support/skipped.cmake"
rm "$scratch/skipped/b-test" "$scratch/skipped/c-test" "$scratch/skipped/d-test"
# The list reaches the contributor after a CTest run: a project of one test that lacks a tool.
mkdir "$scratch/project"
cat >"$scratch/project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(skips NONE)
enable_testing()
include("$source/tests/support/skips.cmake")
kestrav_test(lacking INSTALL "apt-get install it" NEEDS "$missing" COMMAND true)
EOF
cmake -S "$scratch/project" -B "$scratch/project/build" >/dev/null
check "the list after a CTest run" 0 "1 skipped for want of a tool:
  $debian
    missing: $missing
    skipped: lacking" -- needs ctest --test-dir "$scratch/project/build"
check "a missing tool under KESTRAV_STRICT=0 skips" 77 "missing $missing" -- \
    needs KESTRAV_STRICT=0 "$source/tests/support/needs.sh" - "$missing" -- true
check "any of a need's alternatives serves" 0 "ran" -- \
    needs "$source/tests/support/needs.sh" - "$missing|sh" -- echo ran
check "a missing tool under CI=true alone skips" 77 "missing $missing" -- \
    needs CI=true "$source/tests/support/needs.sh" - "$missing" -- true
check "a missing tool under KESTRAV_STRICT fails" 1 "FAIL: KESTRAV_STRICT is set" -- \
    needs KESTRAV_STRICT=1 "$source/tests/support/needs.sh" - "$missing" -- true
check "a command that fails under needs.sh" 3 "ran" -- \
    needs "$source/tests/support/needs.sh" - sh -- sh -c 'echo ran; exit 3'
mkdir "$scratch/bin"
touch "$scratch/bin/unrunnable-tool"
check "a tool that cannot be run skips" 77 \
    "unrunnable-tool (found, but cannot be run: $scratch/bin/unrunnable-tool)" -- \
    needs PATH="$scratch/bin:$PATH" "$source/tests/support/needs.sh" - unrunnable-tool -- true
# The hint names the packages of every missing tool for the system at hand, as its
# /etc/os-release and its package manager show it, by the table of packages.
mkdir "$scratch/managers"
printf '#!/bin/sh\n' >"$scratch/managers/dnf"
chmod 755 "$scratch/managers/dnf"
printf '%s\n' "# need  for  debian  fedora  arch  alpine  homebrew  freebsd" \
    "tool-a  tests  deb-a  rpm-a  arch-a  apk-a  brew-a  -" \
    "tool-b  tests  deb-b  rpm-b  -  apk-b  brew-b  pkg-b" >"$scratch/packages.txt"
printf '%s\n' 'ID=fedora' >"$scratch/fedora-release"
printf '%s\n' 'ID="linuxmint"' 'ID_LIKE="ubuntu debian"' >"$scratch/mint-release"
hinted() {
    needs KESTRAV_PACKAGES="$scratch/packages.txt" KESTRAV_OS_RELEASE="$scratch/$1" \
        PATH="$scratch/managers:$PATH" "$source/tests/support/needs.sh" "${@:2}" -- true
}
check "two tools missing on Fedora" 77 \
    "missing tool-a, tool-b; install it with: dnf install rpm-a rpm-b" \
    -- hinted fedora-release - tool-a tool-b
if command -v apt-get >/dev/null; then
    check "a tool missing on Debian's kin" 77 \
        "missing tool-b; install it with: apt-get install deb-b" \
        -- hinted mint-release - tool-b
fi
check "a tool no package brings" 77 "missing tool-c; install it with: npm ci" -- \
    hinted fedora-release "npm ci" tool-c
check "a tool and a file missing" 77 "install it with: dnf install rpm-a, and build again" -- \
    hinted fedora-release "build again" tool-a "$scratch/unbuilt"
touch "$missing"
check "a tool installed since its skip" 0 "" -- \
    needs KESTRAV_SKIPPED="$note" "$source/tests/support/needs.sh" - "$missing" -- true
if [ -e "$note" ]; then
    echo "FAIL: the skip's note outlives the tool's install"
    failures=$((failures + 1))
fi
if cmake -DFOLDER="$scratch/skipped" -P "$source/tests/support/skipped.cmake" |
    grep -q skipped; then
    echo "FAIL: the list names a test that has run since"
    failures=$((failures + 1))
fi

# A module copied for the page and the npm package is copied again when it changes, even within
# the second of its last copy, with the same time.
mkdir "$scratch/module" "$scratch/copies"
echo old >"$scratch/module/kestrav.wasm"
copy() {
    cmake -DFILE="$scratch/module/kestrav.wasm" -DFOLDER="$scratch/copies" \
        -P "$source/cmake/copy_readable.cmake"
}
copy
touch -r "$scratch/copies/kestrav.wasm" "$scratch/module/kestrav.wasm.time"
echo new >"$scratch/module/kestrav.wasm"
touch -r "$scratch/module/kestrav.wasm.time" "$scratch/module/kestrav.wasm"
copy
check "a module changed within the second of its copy" 0 new -- cat "$scratch/copies/kestrav.wasm"

# CI's step runner ends its run with a failure where a step failed, and lists the step; where
# none did, it passes.
mkdir "$scratch/ci"
ci_run() {
    # shellcheck disable=SC2016 # the inner shell expands them
    bash -c 'logs=$1 && shift && source "$0" && for command in "$@"; do step sh -c "$command"
        done && report_steps' "$source/.ci/steps.sh" "$scratch/ci" "$@"
}
check "CI with a failing step" 1 "FAIL: 1 of 2 steps:
  sh -c exit 3" -- ci_run true "exit 3"
check "CI with steps that pass" 0 "all 2 steps passed" -- ci_run true "echo passed"

# The scripts' reader of the table of Linux machines gives a column of every row, or of the rows
# whose column holds a value, and refuses a column the table does not have.
machines() {
    # shellcheck disable=SC2016 # the inner shell expands them
    bash -c 'source "$0/tools/machines.sh" && listed=$(machines "$@") && echo "[$listed]"' \
        "$source" "$@"
}
check "a column of every row" 0 \
    "[amd64 arm64 armel armhf i386 mips64el mipsel ppc64el riscv64 s390x]" -- machines debian
check "a column of the rows whose column holds a value" 0 "[armel armhf]" -- \
    machines debian processor=arm
check "a column of one row" 0 "[32-LSB-40-hard]" -- machines elf debian=armhf
check "a column the table does not have" 1 "linux_machines.txt has the columns" -- \
    machines colour

# The build's time stamps, from the changelog's newest entry or the environment.
mkdir "$scratch/project-time"
cat >"$scratch/project-time/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(kestrav VERSION 1.1 LANGUAGES NONE)
include("$source/cmake/read_changelog.cmake")
EOF
# changelog TIME [VARIABLE=VALUE...]: configures with that newest entry and that environment.
changelog() {
    printf '%s\n' "kestrav (1.1) unstable; urgency=medium" "" "  * A release." "" \
        " -- someone <someone@example.org>  $1" >"$scratch/project-time/CHANGELOG"
    rm -rf "$scratch/project-time/build"
    env "${@:2}" cmake -S "$scratch/project-time" -B "$scratch/project-time/build"
}
unset SOURCE_DATE_EPOCH
check "the changelog's time" 0 "Time stamps: 1641001089 (SOURCE_DATE_EPOCH), from the changelog" \
    -- changelog "Sat, 01 Jan 2022 07:08:09 +0530"
check "the changelog's time west of Greenwich" 0 "Time stamps: 951874199" -- \
    changelog "Tue, 29 Feb 2000 23:59:59 -0130"
check "a changelog with no time" 1 "has no trailer line with its date and time" -- \
    changelog "Sat, 01 Jan 2022"
check "SOURCE_DATE_EPOCH in the environment" 0 \
    "Time stamps: 12345 (SOURCE_DATE_EPOCH), from the environment" \
    -- changelog "Sat, 01 Jan 2022 07:08:09 +0530" SOURCE_DATE_EPOCH=12345
check "SOURCE_DATE_EPOCH that is no number" 1 "SOURCE_DATE_EPOCH is \"1e5\", not a number" \
    -- changelog "Sat, 01 Jan 2022 07:08:09 +0530" SOURCE_DATE_EPOCH=1e5

# A program that ends as kestrav does, but writes each text in two writes.
# shellcheck disable=SC2016 # the fixture's own words
printf '%s\n' '#!/bin/sh' "printf 'two '; printf 'writes'" \
    'case $1 in "") exit 1 ;; 2001M) exit 2 ;; esac' >"$scratch/in-two"
chmod 755 "$scratch/in-two"
if command -v strace >/dev/null; then
    check "a program that writes each text in two" 1 "writes to standard output: 2" -- \
        "$source/tests/support/check_writes.sh" "$scratch/in-two"
else
    echo "strace is missing: the count of writes, which one_write_each skips, is not checked"
fi

checks_done
