#!/usr/bin/env bash
# Opens the release files as their users would and checks the guides in them: plain ASCII, at
# most 78 columns, CR LF line ends in the Windows and DOS packages and LF in the Linux tarball;
# no README.md; and every command a guide shows runs, and writes what the native build writes
# for the same arguments. The Windows guide's commands ("    > ...") run in cmd under Wine, the
# DOS guide's ("    C:\> ...") in DOSBox, the WASI guide's under Node.js, and the npm package's
# with npm and a prefix of the check's own; the Linux tarball's guide's commands run in the test
# that installs it (tests/check_install.sh). The WASI and web zips hold one folder each, and the
# npm package its one, with exactly their files.
#   check_guides.sh DIST_DIR SOURCE_DIR
# SOURCE_DIR is the checkout the release files in DIST_DIR were built from by tools/dist.sh: its
# Debian build (build-debian/) gives the expected output, and its DOS build (build-dos/) the
# test runner CAPTURE.COM, which the check builds there where the DOS tests have not.
set -euo pipefail
dist=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
reference=$source/build-debian/kestrav
[ -x "$reference" ] || { echo "FAIL: no $reference: run tools/dist.sh first"; exit 1; }
[ -f "$source/build-dos/capture.com" ] ||
    (cd "$source" && cmake --build --preset dos --target dos_capture) >/dev/null
# The version, as the release files' names give it.
version=$(sed -n 's/^.*  kestrav-\(.*\)-wasi\.wasm$/\1/p' "$dist/SHA256SUMS")
[ -n "$version" ] || { echo "FAIL: $dist/SHA256SUMS names no kestrav-VERSION-wasi.wasm"; exit 1; }
scratch=$(mktemp -d)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
dosbox=$(command -v dosbox) || { echo "FAIL: no dosbox to run the DOS guide's commands"; exit 1; }
export WINEPREFIX=$scratch/wine-prefix
# Wine runs with the settings of the Windows tests.
mapfile -t wine_settings < <(grep '^[A-Z_]*=' "$source/tests/windows/wine.env")
wine() { env "${wine_settings[@]}" "$wine" "$@"; }

# Wine's server goes on writing to its prefix after the last program ends: it is stopped, and
# waited for, before the scratch folder goes. Nothing here can fail a check that passed.
end_wine() {
    [ ! -d "$WINEPREFIX" ] || { "$wineserver" -k 2>/dev/null; "$wineserver" -w 2>/dev/null; } || true
}
clean_up() {
    end_wine
    rm -rf "$scratch" || echo "warning: could not remove $scratch"
}
trap clean_up EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# check_text FILE crlf|lf
check_text() {
    local file=$1 ends=$2 name=${1#"$scratch"/}
    ! LC_ALL=C grep -q '[^ -~'$'\r'']' "$file" || fail "$name holds a character outside ASCII"
    if [ "$ends" = crlf ]; then
        ! grep -q $'[^\r]$\|^$' "$file" || fail "$name has a line that does not end in CR LF"
    else
        ! grep -q $'\r' "$file" || fail "$name holds a carriage return"
    fi
    tr -d '\r' <"$file" | awk -v name="$name" 'length > 78 {
        print "FAIL: " name ", line " NR ", is " length " columns wide"; bad = 1 } END { exit bad }'
    echo "$name: ASCII, $ends, at most 78 columns"
}

# The commands a guide shows after the prompt given, one a line.
commands() { tr -d '\r' <"$1" | sed -n "s/^    $2//p"; }

# What the native build writes for a command line, as it stands and as DOS text would show it.
native() {
    # shellcheck disable=SC2086 # the command's words are its arguments
    set -- $1
    "$reference" "${@:2}"
}
expected() { native "$1" | sed 's/\xE2\x96\xA0/\xFE/; s/$/\r/'; }

# Windows: cmd runs each command in the unpacked folder.
unzip -q "$dist/kestrav-$version-windows-x86_64.zip" -d "$scratch/windows"
folder=$scratch/windows/kestrav-$version-windows-x86_64
[ ! -e "$folder/README.md" ] || fail "the Windows zip holds README.md"
for file in README.TXT KESTRAV.TXT LICENSE.TXT; do check_text "$folder/$file" crlf; done
wine wineboot --init >/dev/null 2>&1
while read -r command; do
    (cd "$folder" && wine cmd /c "$command") >"$scratch/actual" 2>/dev/null ||
        fail "Windows: '$command' fails"
    expected "$command" | cmp -s - "$scratch/actual" || fail "Windows: '$command' writes otherwise"
    echo "Windows: '$command' runs"
done < <(commands "$folder/README.TXT" '> ')
end_wine

# DOS: each command runs in DOSBox.
unzip -q "$dist/kestrav-$version-dos.zip" -d "$scratch/dos"
for file in DOC/KESTRAV/README.TXT DOC/KESTRAV/KESTRAV.TXT DOC/KESTRAV/LICENSE.TXT; do
    check_text "$scratch/dos/$file" crlf
done
[ ! -e "$scratch/dos/DOC/KESTRAV/README.md" ] || fail "the DOS zip holds README.md"
while read -r command; do
    # shellcheck disable=SC2086 # the command's words are its arguments
    DOS_CAPTURE=$source/build-dos/capture.com "$source/tests/dos/run_in_dosbox.sh" "$dosbox" \
        "$scratch/dos/BIN/KESTRAV.COM" ${command#* } >"$scratch/actual" ||
        fail "DOS: '$command' fails"
    expected "$command" | cmp -s - "$scratch/actual" || fail "DOS: '$command' writes otherwise"
    echo "DOS: '$command' runs"
done < <(commands "$scratch/dos/DOC/KESTRAV/README.TXT" 'C:\\> ')

# Linux: the tarball's guide is plain text.
tar -xzf "$dist/kestrav-$version-linux-x86_64.tar.gz" -C "$scratch"
check_text "$scratch/kestrav-$version-linux-x86_64/README" lf

# The WASI zip and the web zip: one top folder each, with the guide and the licence; the WASI
# guide's commands for Node.js run in its folder.
zip_holds() {
    local zip=$dist/kestrav-$version-$1.zip top=kestrav-$version-$1
    shift
    local listed wanted
    listed=$(unzip -Z1 "$zip" | sort | xargs)
    wanted=$(printf '%s\n' "$@" | sed "s|^|$top/|" | sort | xargs)
    [ "$listed" = "$wanted" ] || fail "${zip##*/} holds $listed, not $wanted"
    unzip -q "$zip" -d "$scratch/$top"
    folder=$scratch/$top/$top
    check_text "$folder/README" lf
    check_text "$folder/LICENSE" lf
}
zip_holds wasi README LICENSE kestrav.wasm kestrav.mjs
while read -r command; do
    (cd "$folder" && bash -c "$command") >"$scratch/actual" || fail "WASI: '$command' fails"
    native "kestrav ${command#*kestrav.mjs }" | cmp -s - "$scratch/actual" ||
        fail "WASI: '$command' writes otherwise"
    echo "WASI: '$command' runs"
done < <(commands "$folder/README" '\$ ')
# shellcheck disable=SC2046 # the page's files, one a word
zip_holds web README LICENSE $(xargs <"$source/build-wasi/web-files.txt")
# The npm package: its guide is the README npm shows, and its commands run in the folder of the
# download, with npm's prefix and cache the check's own and nothing from the network. The
# removal must leave nothing of kestrav in the prefix.
listed=$(tar -tzf "$dist/kestrav-$version.tgz" | sort | xargs)
wanted=$(printf 'package/%s ' LICENSE README kestrav.mjs kestrav.wasm package.json | xargs)
[ "$listed" = "$wanted" ] || fail "kestrav-$version.tgz holds $listed, not $wanted"
mkdir "$scratch/npm"
tar -xzf "$dist/kestrav-$version.tgz" -C "$scratch/npm"
check_text "$scratch/npm/package/README" lf
cp "$dist/kestrav-$version.tgz" "$scratch/npm/"
while read -r command; do
    (cd "$scratch/npm" && PATH=$scratch/npm/prefix/bin:$PATH npm_config_prefix=$scratch/npm/prefix \
        npm_config_cache=$scratch/npm/cache npm_config_offline=true npm_config_audit=false \
        npm_config_fund=false npm_config_update_notifier=false bash -c "$command") \
        >"$scratch/actual" || fail "npm: '$command' fails"
    case $command in
    kestrav*) ran=$command ;;
    npx*) ran="kestrav ${command##*.tgz }" ;;
    *) ran="" ;;
    esac
    [ -z "$ran" ] || native "$ran" | cmp -s - "$scratch/actual" ||
        fail "npm: '$command' writes otherwise"
    echo "npm: '$command' runs"
done < <(commands "$scratch/npm/package/README" '\$ ')
[ -z "$(find "$scratch/npm/prefix" -name 'kestrav*')" ] ||
    fail "npm: the guide's removal leaves $(find "$scratch/npm/prefix" -name 'kestrav*')"

echo "the guides read, and their commands run"
