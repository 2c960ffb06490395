#!/usr/bin/env bash
# The own checks of what the tests, the builds and the release share, each given a known bad
# input, must fail with their messages, and given a good one pass (check.sh): the size budgets
# (cmake/check_size_budget.cmake), the instruction ratio's budget (bench/ratio.sh), the rule for
# a missing tool (needs.sh) and the list of skipped tests (skipped.cmake) after a CTest run, the
# packages a configure names for a missing need (cmake/find_need.cmake), the reader of the tables
# (cmake/read_table.cmake), the copy of the module (cmake/copy_readable.cmake), the reading of
# the changelog (cmake/read_changelog.cmake), the report of an end-to-end case that fails
# (tests/common/run_kestrav.cmake), the waiting for side-by-side jobs (tools/jobs.sh),
# and, where strace and git are there, the count of a program's writes (check_writes.sh), given
# one that writes each text in two, and the changelog's time in a git checkout.
#   own_checks.sh SOURCE_DIR
set -euo pipefail
source=$1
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
check "a ratio within its budget" 0 "ratio: 1.100 (budget: at most 1.10)" -- \
    "$source/bench/ratio.sh" 110 100 1.10
check "a ratio over its budget" 1 "FAIL: over the budget" -- "$source/bench/ratio.sh" 111 100 1.10

unstrict() { env -u KESTRAV_STRICT -u CI "$@"; }
missing=$scratch/missing-tool
note=$scratch/skipped/a-test
debian="install it with: apt-get install it"
check "a missing tool skips" 77 "missing $missing; $debian" -- \
    unstrict KESTRAV_SKIPPED="$note" "$source/tests/support/needs.sh" "apt-get install it" \
    "$missing" -- true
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
    skipped: lacking" -- unstrict ctest --test-dir "$scratch/project/build"
check "a missing tool under KESTRAV_STRICT=0 skips" 77 "missing $missing" -- \
    unstrict KESTRAV_STRICT=0 "$source/tests/support/needs.sh" - "$missing" -- true
check "any of a need's alternatives serves" 0 "ran" -- \
    unstrict "$source/tests/support/needs.sh" - "$missing|sh" -- echo ran
check "a missing tool under CI=true alone skips" 77 "missing $missing" -- \
    unstrict CI=true "$source/tests/support/needs.sh" - "$missing" -- true
check "a missing tool under KESTRAV_STRICT fails" 1 "FAIL: KESTRAV_STRICT is set" -- \
    unstrict KESTRAV_STRICT=1 "$source/tests/support/needs.sh" - "$missing" -- true
check "a command that fails under needs.sh" 3 "ran" -- \
    unstrict "$source/tests/support/needs.sh" - sh -- sh -c 'echo ran; exit 3'
mkdir "$scratch/bin"
touch "$scratch/bin/unrunnable-tool"
check "a tool that cannot be run skips" 77 \
    "unrunnable-tool (found, but cannot be run: $scratch/bin/unrunnable-tool)" -- \
    unstrict PATH="$scratch/bin:$PATH" "$source/tests/support/needs.sh" - unrunnable-tool -- true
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
    unstrict KESTRAV_PACKAGES="$scratch/packages.txt" KESTRAV_OS_RELEASE="$scratch/$1" \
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
check "a need's first alternative names its package" 77 "install it with: dnf install rpm-a" \
    -- hinted fedora-release "npm ci" "tool-a|\$NO_SUCH_VARIABLE"
check "a tool no package brings" 77 "missing tool-c; install it with: npm ci" -- \
    hinted fedora-release "npm ci" tool-c
check "a tool and a file missing" 77 "install it with: dnf install rpm-a, and build again" -- \
    hinted fedora-release "build again" tool-a "$scratch/unbuilt"
touch "$missing"
check "a tool installed since its skip" 0 "" -- \
    unstrict KESTRAV_SKIPPED="$note" "$source/tests/support/needs.sh" - "$missing" -- true
if [ -e "$note" ]; then
    echo "FAIL: the skip's note outlives the tool's install"
    failures=$((failures + 1))
fi
if cmake -DFOLDER="$scratch/skipped" -P "$source/tests/support/skipped.cmake" |
    grep -q skipped; then
    echo "FAIL: the list names a test that has run since"
    failures=$((failures + 1))
fi

# A configure that lacks a need names its package on each system, each against its own.
cat >"$scratch/named.cmake" <<EOF
cmake_minimum_required(VERSION 3.25)
include("$source/cmake/find_need.cmake")
kestrav_packages_of(named tool-b TABLE "$scratch/packages.txt")
message(STATUS "\${named}")
EOF
check "a need's packages, each on its system" 0 \
    "deb-b on debian, rpm-b on fedora, apk-b on alpine, brew-b on homebrew, pkg-b on freebsd" \
    -- cmake -P "$scratch/named.cmake"

# The reader of the tables gives a column of every row, of the rows whose column holds a value,
# or whose column's list holds one, and refuses a column the table does not have.
# shellcheck source=tools/table.sh
source "$source/tools/table.sh"
printf '%s\n' "# A table." "# name  kind   for" "one   plain  a,b" "two   plain  c" \
    "three  rare  b" >"$scratch/table.txt"
listed() {
    local cells
    cells=$(table "$scratch/table.txt" "$@") && echo "[$cells]"
}
check "a column of every row" 0 "[one two three]" -- listed name
check "a column of the rows whose column holds a value" 0 "[one two]" -- listed name kind=plain
check "a column of the rows whose list holds a value" 0 "[one three]" -- listed name "for~b|x"
check "a column the table does not have" 1 "table.txt has the columns name kind for" -- \
    listed colour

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

# The build's time stamps and the RPM package's changelog, from the changelog's newest entry or
# the environment, in a project of their own.
mkdir "$scratch/project-time"
cat >"$scratch/project-time/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(kestrav VERSION 1.1 LANGUAGES NONE)
include("$source/cmake/read_changelog.cmake")
message(STATUS "RPM: [\${KESTRAV_RPM_CHANGELOG}]")
EOF
# changelog TIME [VARIABLE=VALUE...]: configures with that newest entry, of an item of two lines,
# before an older one, and that environment.
changelog() {
    printf '%s\n' "kestrav (1.1) unstable; urgency=medium" "" "  * A release" "    of two lines." \
        "" " -- someone <someone@example.org>  $1" "" "kestrav (1.0) unstable; urgency=low" "" \
        "  * The first." "" " -- someone <someone@example.org>  Fri, 01 Jan 2021 00:00:00 +0000" \
        >"$scratch/project-time/CHANGELOG"
    rm -rf "$scratch/project-time/build"
    env "${@:2}" cmake -S "$scratch/project-time" -B "$scratch/project-time/build"
}
unset SOURCE_DATE_EPOCH
check "the newest entry's time" 0 \
    "Time stamps: 1641001089 (SOURCE_DATE_EPOCH), from the changelog" -- changelog "Sat, 01 Jan 2022 07:08:09 +0530"
check "the newest entry's time west of Greenwich" 0 "Time stamps: 951874199" -- \
    changelog "Tue, 29 Feb 2000 23:59:59 -0130"
check "the entries as an RPM package's changelog" 0 "RPM: [* Sat Jan 1 2022 someone \
<someone@example.org> - 1.1-1
- A release
  of two lines.

* Fri Jan 1 2021 someone <someone@example.org> - 1.0-1
- The first.

]" -- changelog "Sat, 01 Jan 2022 07:08:09 +0530"
check "a changelog with no time" 1 "has a trailer line without its date and time" -- \
    changelog "Sat, 01 Jan 2022"
check "SOURCE_DATE_EPOCH in the environment" 0 \
    "Time stamps: 12345 (SOURCE_DATE_EPOCH), from the environment" \
    -- changelog "Sat, 01 Jan 2022 07:08:09 +0530" SOURCE_DATE_EPOCH=12345
check "SOURCE_DATE_EPOCH that is no number" 1 "SOURCE_DATE_EPOCH is \"1e5\", not a number" \
    -- changelog "Sat, 01 Jan 2022 07:08:09 +0530" SOURCE_DATE_EPOCH=1e5

# An end-to-end case whose program writes the report cut short names the first line it lacks, and
# marks it, and shows the program's standard error, which was as meant.
printf '%s\n' '#!/bin/sh' "head -n 6 '$source/tests/common/golden/report-1M.txt'" \
    'echo "a word" >&2; exit 0' >"$scratch/cut-short"
chmod 755 "$scratch/cut-short"
: >"$scratch/no-arguments"
e2e() {
    cmake -DKESTRAV="$scratch/cut-short" -DEXPECTED_STATUS=0 -DCAPTURE="$scratch/case" \
        -DARGUMENTS_FILE="$scratch/no-arguments" -DEXPECTED_STDERR_LINE="a word" \
        -DGOLDEN="$source/tests/common/golden/report-1M.txt" \
        -P "$source/tests/common/run_kestrav.cmake"
}
check "an end-to-end case whose output is cut short" 1 ">7:      14400        0      12       8\\n
 8:      28800        0       6       4\\n" -- e2e
check "an end-to-end report of standard error as meant" 1 "the first line that differs is line 7
standard error, as meant:
  a word\n" -- e2e

# A job's wait takes its own jobs alone: a process of the same shell that ends first, outside
# the list, keeps its status for whoever started it.
waited() {
    # shellcheck disable=SC2016 # the inner shell expands them
    bash -c 'source "$0"; jobs_logs=$1; { exit 7; } & other=$!
        job_start one sleep 0.3 && job_wait_next && status=0 && { wait "$other" || status=$?; } &&
        echo "$job_ended ended with $job_status; the other with $status"' \
        "$source/tools/jobs.sh" "$scratch"
}
check "a job's wait beside another process" 0 "one ended with 0; the other with 7" -- waited

# What needs strace and git, by the rule for a missing tool, once the rest has passed.
[ "$failures" -eq 0 ] || checks_done
# shellcheck source=tests/support/needs.sh
source "$source/tests/support/needs.sh"
needs - strace git

# A program that ends as kestrav does, but writes each text in two writes.
# shellcheck disable=SC2016 # the fixture's own words
printf '%s\n' '#!/bin/sh' "printf 'two '; printf 'writes'" \
    'case $1 in "") exit 1 ;; 2001M) exit 2 ;; esac' >"$scratch/in-two"
chmod 755 "$scratch/in-two"
check "a program that writes each text in two" 1 "writes to standard output: 2" -- \
    "$source/tests/support/check_writes.sh" "$scratch/in-two"

# In a git checkout, SOURCE_DATE_EPOCH still wins over the changelog.
git -C "$scratch/project-time" init -q
git -C "$scratch/project-time" -c user.name=someone -c user.email=someone@example.org \
    commit -q --allow-empty -m "a commit"
check "SOURCE_DATE_EPOCH in a git checkout" 0 \
    "Time stamps: 12345 (SOURCE_DATE_EPOCH), from the environment" \
    -- changelog "Sat, 01 Jan 2022 07:08:09 +0530" SOURCE_DATE_EPOCH=12345

checks_done
