#!/usr/bin/env bash
# Checks a release file as its user meets it, once it is unpacked: its guide spells out the size
# rule and the statuses as the program has them, and every command the guide shows after the
# prompt given runs and writes what the native program writes for the same arguments, as DOS
# text where the platform's text is.
#   check_release_guide.sh FILE NATIVE crlf|lf PROMPT GUIDE -- RUNNER [SETTING...]
# FILE is the release file, which lies beside what it unpacks (an npm package is not unpacked);
# GUIDE is a path in it, PROMPT a pattern of sed's. RUNNER runs one command as the platform's user
# would type it, as every runner of the guides' commands is run:
#   RUNNER FOLDER COMMAND_LINE [SETTING...]
# with the folder the file was unpacked in, the command's line, and the settings given here.
set -euo pipefail
file=$1 native=$2 ends=$3 prompt=$4 guide_path=$5
[ "$6" = -- ] || { echo "FAIL: check_release_guide.sh takes one guide, then --"; exit 1; }
shift 6
run=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
[ -f "$file" ] || fail "$file is not there: build the release target first"
root=$scratch/unpacked
mkdir -p "$root"
cp "$file" "$root/"
case $file in
*.zip) unzip -q "$file" -d "$root" ;;
*.tar.gz) tar -xzf "$file" -C "$root" ;;
esac
# The guide, wherever it lies in what the file holds.
case $file in
*.tgz) tar -xzOf "$file" "$guide_path" >"$scratch/guide" ;;
*) cp "$root/$guide_path" "$scratch/guide" ;;
esac

# The guide spells out the size rule and the statuses as the program has them: the limit that
# its refusal names, and a line for the status of a report, the usage text, a refusal and a
# failed write.
guide=$(tr -d '\r' <"$scratch/guide")
refusal=$("$native" 99999999999 || true)
limit=$(sed -n 's/^Error: cannot calculate values > \([0-9]*\)MB$/\1/p' <<<"$refusal")
[ -n "$limit" ] || fail "$native names no limit in its refusal"
tr -s ' \n' '  ' <<<"$guide" | grep -q "from 0 to $limit megabytes" ||
    fail "$guide_path gives no limit of $limit MB"
for status in 0 1 2 3; do
    grep -q "^    $status   [a-z]" <<<"$guide" || fail "$guide_path tells nothing of status $status"
done
echo "$guide_path: the limit of $limit MB, and statuses 0 to 3"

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
    "${run[0]}" "$root" "$command" "${run[@]:1}" >"$scratch/actual" || status=$?
    if [ ${#arguments[@]} -eq 0 ]; then
        [ "$status" -eq 0 ] || fail "'$command' ends with status $status"
        echo "'$command' runs"
    else
        expected_status=0
        "$native" "${arguments[@]}" >"$scratch/expected" || expected_status=$?
        if [ "$ends" = crlf ]; then
            cmake -DFROM="$scratch/expected" -DTO="$scratch/expected" \
                -P "$(dirname "$0")/../../cmake/make_dos_text.cmake"
        fi
        [ "$expected_status" -le 2 ] || fail "kestrav ${arguments[*]} ends with status $expected_status"
        [ "$status" -eq "$expected_status" ] ||
            fail "'$command' ends with status $status, where kestrav ends with $expected_status"
        cmp -s "$scratch/expected" "$scratch/actual" ||
            fail "'$command' writes otherwise than kestrav"
        echo "'$command' runs, and writes and ends as kestrav does"
    fi
    commands=$((commands + 1))
done < <(tr -d '\r' <"$scratch/guide" | sed -n "s/^    $prompt//p")
[ "$commands" -gt 0 ] || fail "the guide shows no command after '$prompt'"
