#!/usr/bin/env bash
# Checks the release files whole, as a user gets them: that DIST_DIR holds exactly the files the
# README's downloads offer; that SHA256SUMS names each of them with its sum; that each holds
# exactly its packing list (build-dist/manifest.txt, as tools/dist.sh gathers the builds'), as
# the tools that open it list it, every member root's where the archive keeps owners, and none
# writable but by its owner; and what no listing shows: each Linux tarball's program is static
# and for the machine its name says, each Windows zip's program and its manifest are for the
# processor its name says, every WebAssembly module is one of version 1, and every text for DOS
# or Windows is ASCII in lines of at most 80 columns, each ended by CR LF.
#   check_release_files.sh DIST_DIR
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$(cd "$1" && pwd)
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The files the README's downloads offer: each name in backquotes in the file column of the
# table of "Getting it", and a name that holds ARCH once for each machine that the row's first
# column names after its last " on ", parted by commas and "or".
offered=$(awk '
    /^## / { inside = $0 == "## Getting it" }
    inside && /^\| .*`/ {
        split($0, cells, / \| /)
        count = split(cells[2], parts, "`")
        for (at = 2; at <= count; at += 2) {
            if (parts[at] !~ /ARCH/) { print parts[at]; continue }
            machines = cells[1]
            sub(/.* on /, "", machines)
            gsub(/,| or /, " ", machines)
            split(machines, names, / +/)
            for (name in names) {
                if (names[name] == "") continue
                file = parts[at]
                sub(/ARCH/, names[name], file)
                print file
            }
        }
    }' README.md | sort -u)
there=$(cd "$dist" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | sort)
[ -n "$offered" ] || fail "the README's downloads offer no file"
while read -r file; do fail "the README offers $file, which the release lacks"; done \
    < <(comm -23 <(echo "$offered") <(echo "$there") | grep .)
while read -r file; do fail "the release holds $file, which the README does not offer"; done \
    < <(comm -13 <(echo "$offered") <(echo "$there") | grep .)
mapfile -t files <<<"$there"
echo "the release holds the ${#files[@]} files that the README offers"

summed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort)
[ "$summed" = "$there" ] ||
    fail "SHA256SUMS names otherwise than the release:$(diff <(echo "$there") <(echo "$summed"))"
(cd "$dist" && sha256sum -c --quiet SHA256SUMS) || fail "a sum of SHA256SUMS does not hold"

# Each entry of an archive, as the tool that opens it lists it: its mode, its owner (- where the
# archive keeps none) and its path, less any leading ./ or /.
entries() {
    case $1 in
    *.deb) dpkg-deb -c "$1" | awk '{ print $1, $2, $6 }' ;;
    *.rpm) rpm -qp --qf '[%{FILEMODES:perms} %{FILEUSERNAME}/%{FILEGROUPNAME} %{FILENAMES}\n]' \
        "$1" 2>/dev/null ;;
    *.zip) unzip -Z "$1" | awk '$2 ~ /^[0-9.]+$/ && $3 == "unx" { print $1, "-", $NF }' ;;
    *.tar.gz | *.tgz) tar -tvzf "$1" | awk '{ print $1, $2, $6 }' ;;
    esac | sed 's| \./| |; s| /| |; s|/$||'
}
manifest=build-dist/manifest.txt
[ -f "$manifest" ] || fail "no $manifest: run tools/dist.sh first"
# A file's packing list, as the manifest gives it.
packing_list() {
    awk -v name="$1" '/^[^ ]/ { inside = $0 == name; next } inside { print substr($0, 3) }' \
        "$manifest"
}
for file in "${files[@]}"; do
    expected=$(packing_list "$file" | sort)
    entries "$dist/$file" >"$scratch/entries"
    actual=$(awk '$1 !~ /^d/ && $3 != "" { print $3 }' "$scratch/entries" | sort)
    [ "$actual" = "$expected" ] ||
        fail "$file holds otherwise than its packing list:$(diff <(echo "$expected") \
            <(echo "$actual"))"
    while read -r mode owner path; do
        [[ $mode =~ ^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x)$ ]] || fail "$file holds $path as $mode"
        [[ $owner =~ ^(-|root/root|0/0)$ ]] || fail "$file holds $path as $owner's"
    done <"$scratch/entries"
done
echo "each file holds its packing list, root's, writable by its owner alone"

# The facts of each program, as its tarball's or zip's name gives its machine: a Linux program's
# class, byte order, ELF machine and 32-bit ARM float ABI, and a Windows program's PE machine
# and the processor its manifest names.
declare -A linux=(
    [x86_64]="64 LSB 62 -" [arm64]="64 LSB 183 -" [armhf]="32 LSB 40 hard"
    [armel]="32 LSB 40 soft" [i386]="32 LSB 3 -" [mips64el]="64 LSB 8 -" [mipsel]="32 LSB 8 -"
    [ppc64el]="64 LSB 21 -" [riscv64]="64 LSB 243 -" [s390x]="64 MSB 22 -")
declare -A windows=([x86_64]="8664 amd64" [i686]="014c x86")
for file in "${files[@]}"; do
    case $file in
    kestrav-*-linux-*.tar.gz)
        machine=${file##*-linux-} machine=${machine%.tar.gz}
        tar -xzOf "$dist/$file" "${file%.tar.gz}/kestrav" >"$scratch/program"
        facts=$(perl tests/after_builds/elf_header.pl "$scratch/program")
        [ "$facts" = "${linux[$machine]:-?} interpreter=no dynamic=no" ] ||
            fail "$file's program is $facts, not static for $machine (${linux[$machine]:-?})"
        ;;
    kestrav-*-windows-*.zip)
        machine=${file##*-windows-} machine=${machine%.zip}
        unzip -p "$dist/$file" "${file%.zip}/kestrav.exe" >"$scratch/program"
        pe=$(od -An -j 60 -N 4 -t u4 "$scratch/program" | tr -d ' ')
        facts="$(od -An -j $((pe + 4)) -N 2 -t x2 "$scratch/program" | tr -d ' ') $(grep -ao \
            'processorArchitecture="[^"]*"' "$scratch/program" | sed 's/.*="\(.*\)"/\1/' | xargs)"
        [ "$facts" = "${windows[$machine]:-?}" ] ||
            fail "$file's program is for $facts, not for $machine (${windows[$machine]:-?})"
        ;;
    esac
done
echo "each Linux program is static, and each program is for the machine its file names"

# What each archive holds that the user reads or runs as it stands: every module, and every text
# of the DOS and the Windows zips, all but their programs.
member() {
    case $1 in
    *.zip) unzip -p "$dist/$1" "$2" ;;
    *.tar.gz | *.tgz) tar -xzOf "$dist/$1" "$2" ;;
    *) cat "$dist/$1" ;;
    esac >"$scratch/member"
}
for file in "${files[@]}"; do
    while read -r member; do
        case $file:$member in
        *:*.wasm)
            member "$file" "$member"
            [ "$(od -An -N 8 -t x1 "$scratch/member" | xargs)" = "00 61 73 6d 01 00 00 00" ] ||
                fail "$file: $member is no WebAssembly module of version 1"
            ;;
        *:*.EXE | *:*.COM | *:*.exe | *:*.com) ;;
        *-dos.zip:* | *-windows-*.zip:*)
            member "$file" "$member"
            ! grep -q '[^ -~'$'\r'']' "$scratch/member" ||
                fail "$file: $member holds a character outside ASCII"
            ! grep -q $'[^\r]$\\|^$' "$scratch/member" ||
                fail "$file: $member has a line that does not end in CR LF"
            tr -d '\r' <"$scratch/member" | awk -v name="$file: $member" 'length > 80 {
                print "FAIL: " name ", line " NR ", is " length " columns wide"; bad = 1 }
                END { exit bad }' || failures=$((failures + 1))
            ;;
        esac
    done < <([[ $file != *.wasm ]] || echo "$file"; packing_list "$file")
done
echo "each module is WebAssembly 1, and each text for DOS or Windows ASCII in CR LF lines"
[ "$failures" -eq 0 ] || { echo "FAIL: $failures of the checks above"; exit 1; }
echo "the release files are what was meant"
