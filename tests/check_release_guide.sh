#!/usr/bin/env bash
# Packs a build's release file with CPack, as the release does, or takes one packed already,
# and checks it as its user meets it: each text given is plain ASCII, at most 78 columns, with
# the line ends given, and every command its guide shows after the prompt given runs and writes
# what the native program writes for the same arguments, as DOS text where the texts are in DOS
# text.
#   check_release_guide.sh BUILD GENERATOR|packed NATIVE crlf|lf PROMPT GUIDE [TEXT...] -- RUN...
# With packed, BUILD is the packed file itself, which lies beside what it unpacks.
# GUIDE and each TEXT are paths in the archive; PROMPT is a pattern of sed's. RUN runs one
# command as the platform's user would type it: it is given the folder the archive was unpacked
# in, and the command's line.
set -euo pipefail
build=$1 generator=$2 native=$3 ends=$4 prompt=$5
shift 5
texts=()
while [ "$1" != -- ]; do
    texts+=("$1")
    shift
done
shift
run=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

if [ "$generator" = packed ]; then
    mkdir -p "$scratch/packed" "$scratch/unpacked"
    cp "$build" "$scratch/packed/"
    cp "$build" "$scratch/unpacked/"
else
    cmake -DBUILD="$build" -DGENERATOR="$generator" -DOUTPUT="$scratch/packed" \
        -P "$(dirname "$0")/../cmake/release.cmake" >"$scratch/log" 2>&1 ||
        { cat "$scratch/log"; fail "packing the $generator release files fails"; }
fi
for archive in "$scratch/packed"/*.zip "$scratch/packed"/*.tar.gz "$scratch/packed"/*.tgz; do
    [ -f "$archive" ] || continue
    case $archive in
    *.zip) unzip -q "$archive" -d "$scratch/unpacked" ;;
    *) mkdir -p "$scratch/unpacked" && tar -xzf "$archive" -C "$scratch/unpacked" ;;
    esac
done
root=$scratch/unpacked

for text in "${texts[@]}"; do
    file=$root/$text
    [ -f "$file" ] || fail "the release file holds no $text"
    ! grep -q '[^ -~'$'\r'']' "$file" || fail "$text holds a character outside ASCII"
    if [ "$ends" = crlf ]; then
        ! grep -q $'[^\r]$\|^$' "$file" || fail "$text has a line that does not end in CR LF"
    else
        ! grep -q $'\r' "$file" || fail "$text holds a carriage return"
    fi
    tr -d '\r' <"$file" | awk -v name="$text" 'length > 78 {
        print "FAIL: " name ", line " NR ", is " length " columns wide"; bad = 1 } END { exit bad }'
    echo "$text: ASCII, $ends, at most 78 columns"
done

# The guide spells out the size rule and the statuses as the program has them: the limit that
# its refusal names, and a line for the status of a report, the usage text, a refusal and a
# failed write.
guide=$(tr -d '\r' <"$root/${texts[0]}")
refusal=$("$native" 99999999999 || true)
limit=$(sed -n 's/^Error: cannot calculate values > \([0-9]*\)MB$/\1/p' <<<"$refusal")
[ -n "$limit" ] || fail "$native names no limit in its refusal"
tr -s ' \n' '  ' <<<"$guide" | grep -q "from 0 to $limit megabytes" ||
    fail "${texts[0]} gives no limit of $limit MB"
for status in 0 1 2 3; do
    grep -q "^    $status   [a-z]" <<<"$guide" || fail "${texts[0]} tells nothing of status $status"
done
echo "${texts[0]}: the limit of $limit MB, and statuses 0 to 3"

# Each command's words after the program (the last word that names kestrav, such as KESTRAV,
# kestrav.mjs or ./kestrav-VERSION.tgz) are its arguments, as the native program takes them; a
# command that gives the program none (one that installs or removes it) need only succeed. A
# run of the program ends with the status the native program ends with, which is that of a
# report, the usage text or a refusal.
commands=0
while read -r command; do
    arguments=()
    # The command's words, as they stand: none is a pattern of file names.
    read -ra words <<<"$command"
    for word in "${words[@]}"; do
        case ${word,,} in
        *kestrav*) arguments=() ;;
        *) arguments+=("$word") ;;
        esac
    done
    status=0
    "${run[@]}" "$root" "$command" >"$scratch/actual" || status=$?
    if [ ${#arguments[@]} -eq 0 ]; then
        [ "$status" -eq 0 ] || fail "'$command' ends with status $status"
        echo "'$command' runs"
    else
        expected_status=0
        "$native" "${arguments[@]}" >"$scratch/expected" || expected_status=$?
        if [ "$ends" = crlf ]; then
            cmake -DFROM="$scratch/expected" -DTO="$scratch/expected" \
                -P "$(dirname "$0")/../cmake/dos_text.cmake"
        fi
        [ "$expected_status" -le 2 ] || fail "kestrav ${arguments[*]} ends with status $expected_status"
        [ "$status" -eq "$expected_status" ] ||
            fail "'$command' ends with status $status, where kestrav ends with $expected_status"
        cmp -s "$scratch/expected" "$scratch/actual" ||
            fail "'$command' writes otherwise than kestrav"
        echo "'$command' runs, and writes and ends as kestrav does"
    fi
    commands=$((commands + 1))
done < <(tr -d '\r' <"$root/${texts[0]}" | sed -n "s/^    $prompt//p")
[ "$commands" -gt 0 ] || fail "the guide shows no command after '$prompt'"
