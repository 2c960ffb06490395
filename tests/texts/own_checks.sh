#!/usr/bin/env bash
# The own checks of the texts' checks, each given a known bad input, must fail with their
# messages, and given a good one pass (tests/support/check.sh): the check of the documents'
# examples (check_examples.sh), of the texts' facts (check_facts.pl) and figures
# (check_figures.pl), of the texts against their golden copies (check_golden.sh), the lines
# they must say (check_lines.sh) and the prompt they show (check_prompt.sh), and of the packages
# they name (check_packages_named.sh). Each fixture is made here, or taken from a golden file.
#   own_checks.sh SOURCE_DIR KESTRAV KESTRAV.1
set -euo pipefail
source=$1 program=$2 page=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
# shellcheck source=tests/support/check.sh
source "$source/tests/support/check.sh"

# The check of the documents' examples fails on an example that differs from the program's, and
# on a text that shows none: a README of one example, the report for 0 as its golden file has it.
example() {
    printf '%s\n' '```' '$ kestrav 0' >"$scratch/$1"
    sed "$2" "$source/tests/common/golden/report-0.txt" >>"$scratch/$1"
    printf '%s\n' '```' >>"$scratch/$1"
}
example right.md ''
example wrong.md 's/^       300        0       0       0$/       300        0       0       1/'
examples() { "$source/tests/texts/check_examples.sh" "$program" "$scratch/$1" "$page"; }
check "a README whose example is the program's" 0 "right.md's example kestrav 0: as the program" \
    -- examples right.md
check "a README whose example differs" 1 "FAIL: $scratch/wrong.md's example kestrav 0 differs" \
    -- examples wrong.md
echo "kestrav has no examples here" >"$scratch/no-examples.md"
check "a README without an example" 1 "FAIL: $scratch/no-examples.md shows no example" -- \
    examples no-examples.md

# The check of the texts' facts fails on a wrong speed, a wrong limit, a status the program does
# not have and a table of the statuses that lacks one; a text that says them right passes.
statuses='| 0 | the report was written |
| 1 | no size was given; the usage text was written |
| 2 | the size was refused |
| 3 | writing to standard output failed |
| 4 | the machine cannot run kestrav |'
facts() {
    printf '%s\n' "$1" >"$scratch/facts.txt"
    perl "$source/tests/texts/check_facts.pl" "$program" 4 "$scratch/facts.txt"
}
check "the texts' facts as the program has them" 0 "facts.txt: as the program does" -- \
    facts "eleven line speeds from 300 to 128000 bits per second, up to 2000 MB
$statuses"
check "a wrong speed" 1 "line 1: speeds from 300 to 64000, not 300 to 128000" -- \
    facts "times at line speeds from 300 to 64000 bits per second"
check "a wrong limit" 1 "line 1: a limit of 3000 MB, not 2000" -- facts "Sizes up to 3000 MB."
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
check "a wrong speed in a list" 1 "the speeds 300, 2400, 9601," -- facts "speeds: 300, 2400, 9601, \
14400, 28800, 33600, 40000, 44000, 56000, 64000 and 128000 bits per second."

# The check of a figure fails where a text states it otherwise than the build gives it, by each
# rule, and where no text states it.
printf '%s\n' "Node.js 18 or later; a program of about 3 KB, of under 3 KB," \
    "and about 9 KB of memory" >"$scratch/figures.txt"
figure() { perl "$source/tests/texts/check_figures.pl" "$1" "$2" "$3" "$4" "$scratch/figures.txt"; }
check "a figure as the build gives it" 0 "Node.js: as the build gives it (18), in 1 place" -- \
    figure Node.js equal 18 'Node\.js ([0-9]+) or later'
check "a figure the build gives otherwise" 1 "states Node.js as 'Node.js 18 or later'" -- \
    figure Node.js equal 20 'Node\.js ([0-9]+) or later'
check "a size rounded to the nearest" 0 "as the build gives it (2796)" -- \
    figure size kb 2796 'program of about ([0-9]+) KB'
check "a size that rounds to another" 1 "where the build gives 3700 (kb)" -- \
    figure size kb 3700 'program of about ([0-9]+) KB'
check "a need rounded up" 0 "as the build gives it (8496)" -- \
    figure memory kb-up 8496 'about ([0-9]+) KB of memory'
check "a need that rounds up to more" 1 "where the build gives 9300 (kb-up)" -- \
    figure memory kb-up 9300 'about ([0-9]+) KB of memory'
check "a size over its bound" 1 "where the build gives 3072 (kb-under)" -- \
    figure bound kb-under 3072 'of under ([0-9]+) KB'
check "a figure no text states" 1 "no text states a speed" -- \
    figure "a speed" equal 300 'at ([0-9]+) bits'

# The check of the texts against their golden copies fails where one differs, or has none.
mkdir "$scratch/golden" "$scratch/made"
printf 'as meant\n' >"$scratch/golden/guide.txt"
printf 'as meant\n' >"$scratch/made/guide.txt"
golden() { "$source/tests/texts/check_golden.sh" "$scratch/golden" "$scratch/made/$1"; }
check "a text as meant" 0 "guide.txt: as meant" -- golden guide.txt
printf 'otherwise\n' >"$scratch/made/guide.txt"
check "a text otherwise than meant" 1 "+otherwise" -- golden guide.txt
printf 'new\n' >"$scratch/made/new.txt"
check "a text with no golden copy" 1 "new.txt has no golden copy" -- golden new.txt

# The check of the lines a text must say fails where it does not say one whole.
printf '%s\n' "| 4 | a status |" >"$scratch/lines.txt"
printf '%s\n' "| 4 | a status, and more |" >"$scratch/text.md"
check "a line a text does not say" 1 "does not say, as a line of its own: | 4 | a status |" -- \
    "$source/tests/texts/check_lines.sh" "$scratch/text.md" "$scratch/lines.txt"

# The check of a text's prompt fails where a command shows another, and where none is shown.
printf '%s\n' '       C:\> kestrav 1M' '       $ kestrav 2M' >"$scratch/prompts.txt"
check "a command after another prompt" 1 "prompts.txt, line 2, shows the prompt \$" -- \
    "$source/tests/texts/check_prompt.sh" "$scratch/prompts.txt" 'C:\>'
check "a text that shows no command" 1 "shows no command after a prompt" -- \
    "$source/tests/texts/check_prompt.sh" "$scratch/lines.txt" 'C:\>'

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
    -- "$source/tests/texts/check_packages_named.sh" "$scratch/packages.txt" "$scratch/dropped.md" \
    "$scratch/guide.md"

checks_done
