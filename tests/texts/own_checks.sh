#!/usr/bin/env bash
# The own checks of the texts' checks, each given a known bad input, must fail with their
# messages, and given a good one pass (tests/support/check.sh): the check of the documents'
# examples (check_examples.sh), of the texts' facts (check_facts.pl) and figures
# (check_figures.pl), of the manual page's form (check_manual.sh), and of the packages the texts
# name (check_packages_named.sh). Each fixture is made here, or taken from a golden file of the
# program's output or from the build's manual page.
#   own_checks.sh SOURCE_DIR KESTRAV KESTRAV.1
set -euo pipefail
source=$1 program=$2 page=$3
# shellcheck source=tests/support/check.sh
source "$source/tests/support/check.sh"
golden=$source/tests/common/golden

# The check of the documents' examples fails on an example that differs from the program's, on
# a text that shows none, and on a rendered manual whose example follows another prompt: a
# README of one example, and a manual as text of one, the report for 0 as its golden file has it.
example() {
    printf '%s\n' '```' '$ kestrav 0' >"$scratch/$1"
    sed "$2" "$golden/report-0.txt" >>"$scratch/$1"
    printf '%s\n' '```' >>"$scratch/$1"
}
example right.md ''
example wrong.md 's/^       300        0       0       0$/       300        0       0       1/'
examples() { "$source/tests/texts/check_examples.sh" "$program" "$@"; }
check "a README whose example is the program's" 0 "right.md's example kestrav 0: as the program" \
    -- examples "$scratch/right.md" "$page"
check "a README whose example differs" 1 "FAIL: $scratch/wrong.md's example kestrav 0 differs" \
    -- examples "$scratch/wrong.md"
echo "kestrav has no examples here" >"$scratch/no-examples.md"
check "a README without an example" 1 "FAIL: $scratch/no-examples.md shows no example" -- \
    examples "$scratch/no-examples.md"
rendered() {
    printf '%s\n' "EXAMPLES" "       The time no byte takes:" "" "              $1 kestrav 0" \
        >"$scratch/$2"
    sed 's/^/              /; s/^ *$//' "$golden/report-0.txt" >>"$scratch/$2"
    printf '%s\n' "" "AUTHORS" >>"$scratch/$2"
}
rendered 'C:\>' dos.txt
rendered '$' unix.txt
check "a manual as text whose example is the program's" 0 "dos.txt's example kestrav 0: as the" \
    -- examples --prompt 'C:\>' "$scratch/dos.txt"
check "a manual as text whose example follows another prompt" 1 \
    "unix.txt shows a command after another prompt than C:\\>: \$ kestrav 0" \
    -- examples --prompt 'C:\>' "$scratch/unix.txt"

# The check of the texts' facts fails on each fact a text states otherwise than the program
# has it, and on a table of the statuses that lacks one; a text that says them right passes.
statuses='| 0 | the report was written |
| 1 | no size was given; the usage text was written |
| 2 | the size was refused |
| 3 | writing to standard output failed; the reason is on standard error |
| 4 | the machine cannot run kestrav: on A, one thing; under B, another; the reason is on standard error |'
printf '%s\n' "on A, one thing" "under B, another" >"$scratch/conditions.txt"
facts() {
    printf '%s\n' "$1" >"$scratch/facts.txt"
    perl "$source/tests/texts/check_facts.pl" "$program" 4 "$scratch/conditions.txt" \
        "$scratch/facts.txt"
}
check "the texts' facts as the program has them" 0 "facts.txt: as the program does" -- \
    facts "eleven line speeds from 300 to 128000 bits per second, up to 2000 MB; 64K is 64
kilobytes (64 x 1024 bytes). Every byte counts as ten bits on the line. Arguments after the
first are ignored.
    SET PATH=C:\\KESTRAV\\BIN;%PATH%
$statuses"
check "a wrong speed" 1 "line 1: speeds from 300 to 64000, not 300 to 128000" -- \
    facts "times at line speeds from 300 to 64000 bits per second"
check "a wrong speed across two lines" 1 "line 1: speeds from 300 to 115200, not 300 to 128000" \
    -- facts "times at line speeds from 300 to
115200 bits per second"
check "a wrong speed in a list" 1 "the speeds 300, 2400, 9601," -- facts "speeds: 300, 2400, 9601, \
14400, 28800, 33600, 40000, 44000, 56000, 64000 and 128000 bits per second."
check "a wrong limit" 1 "line 1: a limit of 3000 MB, not 2000" -- facts "Sizes up to 3000 MB."
check "a kilobyte of a thousand bytes" 1 "64 kilobytes are 64 x 1000 bytes, not 64 x 1024" -- \
    facts "64K is 64 kilobytes (64 x 1000 bytes)"
check "eight bits a byte" 1 "eight bits a byte, not 10" -- \
    facts "Every byte counts as eight bits on the line."
check "further arguments that are added" 1 "further arguments are said to be added" -- \
    facts "Arguments after the first are added to it."
check "a failure's reason on standard output" 1 \
    "the reason is said to be on standard output, not on standard error" -- \
    facts "${statuses/reason is on standard error |/reason is on standard output |}"
check "a machine's reason elsewhere" 1 \
    "the reason is said to be in the log, not on standard error" -- \
    facts "${statuses/another; the reason is on standard error/another; the reason is in the log}"
check "the machines that cannot run it, less one" 1 \
    "the machines that cannot run kestrav leave out: under B, another" -- \
    facts "${statuses/; under B, another/}"
check "a PATH whose folders run together" 1 "a PATH that runs folders together: Z:\\C:\\KESTRAV" \
    -- facts "    PATH Z:\\C:\\KESTRAV\\BIN"
check "a status the program does not have" 1 \
    "line 6: the meaning of status 5 is none of the program's: the program gives up" -- \
    facts "$statuses
| 5 | the program gives up |"
check "a table that lacks a status" 1 "line 1: the table of statuses names no status 2" -- \
    facts "$(grep -v '^| 2 ' <<<"$statuses")"
check "a table that lacks the status of a report" 1 "the table of statuses names no status 0" -- \
    facts "$(grep -v '^| 0 ' <<<"$statuses")"
check "a machine that cannot run it given another status" 1 \
    "status 5 is said to mean what status 4 means" -- facts "${statuses/| 4 |/| 5 |}"

# The check of a figure fails where a text states it otherwise than the build gives it, by each
# rule, in any of its places, and where no text states it.
printf '%s\n' "Node.js 18 or later; a program of about 3 KB, of under 3 KB," \
    "and about 9 KB of memory" >"$scratch/figures.txt"
printf '%s\n' "Node.js 18 or later, and later on, Node.js 16 or later" >"$scratch/twice.txt"
figure() {
    perl "$source/tests/texts/check_figures.pl" "$1" "$2" "$3" "$4" "$scratch/${5:-figures.txt}"
}
check "a figure as the build gives it" 0 "Node.js: as the build gives it (18), in 1 place" -- \
    figure Node.js equal 18 'Node\.js ([0-9]+) or later'
check "a figure the build gives otherwise" 1 "states Node.js as 'Node.js 18 or later'" -- \
    figure Node.js equal 20 'Node\.js ([0-9]+) or later'
check "a figure the second place states otherwise" 1 "states Node.js as 'Node.js 16 or later'" \
    -- figure Node.js equal 18 'Node\.js ([0-9]+) or later' twice.txt
check "a size rounded to the nearest" 0 "as the build gives it (2796)" -- \
    figure size kb 2796 'program of about ([0-9]+) KB'
check "a size that rounds to another" 1 "where the build gives 3700 (kb)" -- \
    figure size kb 3700 'program of about ([0-9]+) KB'
check "a need rounded up" 0 "as the build gives it (8496)" -- \
    figure memory kb-up 8496 'about ([0-9]+) KB of memory'
check "a need that rounds up to more" 1 "where the build gives 9300 (kb-up)" -- \
    figure memory kb-up 9300 'about ([0-9]+) KB of memory'
check "a need stated far above it" 1 "where the build gives 6896 (kb-up)" -- \
    figure memory kb-up 6896 'about ([0-9]+) KB of memory'
check "a size over its bound" 1 "where the build gives 3072 (kb-under)" -- \
    figure bound kb-under 3072 'of under ([0-9]+) KB'
check "a figure no text states" 1 "no text states a speed" -- \
    figure "a speed" equal 300 'at ([0-9]+) bits'

# The check of the manual page's form fails where groff warns of it: a macro of the synopsis
# misspelt, which drops its argument from the page.
sed 's/^\.RI \[ bytes \]$/.Ri [ bytes ]/' "$page" >"$scratch/misspelt.1"
check "the manual page as the build makes it" 0 "groff renders it without a warning" -- \
    "$source/tests/texts/check_manual.sh" "$page"
check "a manual page with a misspelt macro" 1 "macro 'Ri' not defined" -- \
    "$source/tests/texts/check_manual.sh" "$scratch/misspelt.1"

# The check of the packages the texts name fails where a text drops one.
printf '%s\n' "# need  for  debian  fedora  arch  alpine  homebrew  freebsd" \
    "cmake  build  cmake  cmake  cmake  cmake  cmake  cmake" \
    "strace  tests  strace  strace  strace  strace  -  -" >"$scratch/packages.txt"
# shellcheck disable=SC2016 # the fixture's own words
printf '%s\n' '```' 'apt-get install -y cmake' '```' 'Elsewhere the same are:' '' \
    '| Arch | `cmake strace` (`pacman -S`) |' 'Build kestrav' >"$scratch/dropped.md"
printf '%s\n' '| workflow | what it builds and tests |' >"$scratch/guide.md"
check "a package dropped from the README's command" 1 \
    "the README's command for Debian names 'cmake', where packages.txt gives 'cmake strace'" \
    -- env KESTRAV_PACKAGES="$scratch/packages.txt" \
    "$source/tests/texts/check_packages_named.sh" "$scratch/dropped.md" "$scratch/guide.md"

checks_done
