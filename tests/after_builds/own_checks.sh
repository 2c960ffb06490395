#!/usr/bin/env bash
# The release's own checks, each given a bad input of its own, must fail with their messages,
# and given a good one pass (tests/support/check.sh): the check of a packed release file
# (cmake/check_release_file.cmake), of a Linux and of a Windows program
# (cmake/check_linux_program.cmake, cmake/check_windows_program.cmake), of the release's files
# against the README's downloads and SHA256SUMS (check_release_files.sh); with debian, the
# Installed-Size of a Debian package against dpkg-gencontrol's count (check_packages.sh). Each
# fixture is made here. (The build's reading of the time stamps is tests/support's.)
#   own_checks.sh SOURCE_DIR [debian]
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
# shellcheck source=tests/support/check.sh
source "$source/tests/support/check.sh"
cd "$scratch"

# A fixture file of the bytes given, in the octal escapes of printf, at the path given.
bytes() {
    mkdir -p "$(dirname "$1")"
    # shellcheck disable=SC2059 # the escapes are the fixture
    printf "$2" >"$1"
}
# An ELF header of a 64-bit little-endian x86-64 program (or, with 32, of a 32-bit ARM one with
# hard float), with one program header of the kind given: 1 a load, 2 the dynamic section, 3 an
# interpreter.
elf() {
    local header='\177ELF\002\001\001\0\0\0\0\0\0\0\0\0\002\0\076\0\001\0\0\0\0\0\0\0\0\0\0\0'
    header+='\100\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\100\0\070\0\001\0\0\0\0\0\0\0'
    [ "${3:-}" != 32 ] ||
        header='\177ELF\001\001\001\0\0\0\0\0\0\0\0\0\002\0\050\0\001\0\0\0\0\0\0\0\064\0\0\0'
    [ "${3:-}" != 32 ] || header+='\0\0\0\0\0\004\0\005\064\0\040\0\001\0\0\0\0\0\0\0'
    bytes "$1" "$header\00$2\0\0\0"
}
# A PE program's headers for the machine given, as two bytes, with a manifest naming the
# processor given.
pe() {
    local zeros=''
    for _ in $(seq 58); do zeros+='\0'; done
    bytes "$1" "MZ$zeros\100\0\0\0PE\0\0$2\0\0<assembly processorArchitecture=\"$3\"/>"
}
checked() {
    cmake -DFILE="$1" -DNAME="$(basename "$1")" -DMEMBERS="$2" -DPROGRAM="${3:-}" \
        -DTEXTS="${4:-}" -DDOS_TEXTS="${5:-OFF}" -DTEXT_COLUMNS=20 -DWORK="$scratch/work" \
        -P "$source/cmake/check_release_file.cmake"
}
packed() {
    local archive=$scratch/$1 format=gnutar
    shift
    [[ $archive != *.zip ]] || format=zip
    (cd "$scratch/tree" && cmake -E tar cf "$archive" --format=$format "$@")
}
tree() { rm -rf "$scratch/tree" && mkdir "$scratch/tree"; }

# The programs, alone.
program() {
    cmake -DPROGRAM="$1" -DEXPECTED="$2" -DSTATIC="${3:-OFF}" \
        -P "$source/cmake/check_linux_program.cmake"
}
elf static 1
elf interpreter 3
elf dynamic 2
elf arm 1 32
check "a static program" 0 "static, for 64-LSB-62" -- program static 64-LSB-62 ON
check "a program with an interpreter" 1 "names a program interpreter" -- \
    program interpreter 64-LSB-62 ON
check "a program with a dynamic section" 1 "has a dynamic section" -- \
    program dynamic 64-LSB-62 ON
check "a program for another machine" 1 "is for 64-LSB-62, not 64-LSB-183" -- \
    program static 64-LSB-183
check "an ARM program of the other float ABI" 1 "is for 32-LSB-40-hard, not 32-LSB-40-soft" -- \
    program arm 32-LSB-40-soft
windows() {
    cmake -DPROGRAM="$1" -DEXPECTED="$2" -P "$source/cmake/check_windows_program.cmake"
}
pe amd64 '\144\206' amd64
pe i686 '\114\001' x86
pe i686-named-amd64 '\114\001' amd64
check "a Windows program for its processor" 0 "for 014c-x86" -- windows i686 014c-x86
check "a Windows program for the other processor" 1 "is for 014c-x86, not 8664-amd64" -- \
    windows i686 8664-amd64
check "a manifest for the other processor" 1 "is for 014c-amd64, not 014c-x86" -- \
    windows i686-named-amd64 014c-x86

# The release files, as they are packed.
tree
bytes tree/BIN/K.COM '\303'
bytes tree/DOC/README.TXT 'two\r\nlines\r\n'
bytes tree/DOC/BARE.TXT 'two\nlines\n'
bytes tree/DOC/WIDE.TXT 'a line of thirty characters...\r\n'
bytes tree/DOC/EACUTE.TXT '\303\251\r\n'
chmod 644 tree/DOC/* && chmod 755 tree/BIN/K.COM
packed good.zip BIN/K.COM DOC/README.TXT
packed bare.zip BIN/K.COM DOC/BARE.TXT
packed wide.zip DOC/WIDE.TXT
packed eacute.zip DOC/EACUTE.TXT
check "a zip as its declaration says" 0 "good.zip: as its declaration says" -- \
    checked good.zip "BIN/K.COM;DOC/README.TXT" "" "" ON
check "a zip that lacks a member" 1 "otherwise than its packing list: missing DOC/GONE.TXT" -- \
    checked good.zip "BIN/K.COM;DOC/README.TXT;DOC/GONE.TXT" "" "" ON
check "a zip with a member more" 1 "otherwise than its packing list: extra DOC/README.TXT" -- \
    checked good.zip "BIN/K.COM" "" "" ON
check "a DOS text with bare line feeds" 1 "DOC/BARE.TXT has a line that does not end in CR LF" \
    -- checked bare.zip "BIN/K.COM;DOC/BARE.TXT" "" "" ON
check "a text with carriage returns" 1 \
    "DOC/README.TXT has a line that does not end in a line feed alone" \
    -- checked good.zip "BIN/K.COM;DOC/README.TXT" "" DOC/README.TXT
check "a text too wide" 1 "DOC/WIDE.TXT, line 1, is 30 columns wide, not at most 20" -- \
    checked wide.zip DOC/WIDE.TXT "" "" ON
check "a text outside ASCII" 1 "DOC/EACUTE.TXT holds a character outside ASCII" -- \
    checked eacute.zip DOC/EACUTE.TXT "" "" ON
tree
bytes tree/f/README 'readme\n'
chmod 664 tree/f/README
packed writable.tar f/README
check "a member its group may write" 1 "writable.tar holds f/README as -rw-rw-r--" -- \
    checked writable.tar f/README
if tar --version 2>/dev/null | grep -q GNU; then
    chmod 644 tree/f/README
    tar -cf owned.tar -C tree --owner=someone:1000 --group=someone:1000 f/README
    check "a member of another owner" 1 "owned.tar holds f/README as someone/someone's" -- \
        checked owned.tar f/README
fi
tree
cp static tree/kestrav && cp interpreter tree/dynamic && chmod 755 tree/kestrav tree/dynamic
packed static.tar kestrav
packed dynamic.tar dynamic
check "a tarball's static program" 0 "static.tar: as its declaration says" -- \
    checked static.tar kestrav "kestrav;static-elf;64-LSB-62"
check "a tarball's dynamic program" 1 "dynamic.tar: dynamic names a program interpreter" -- \
    checked dynamic.tar dynamic "dynamic;static-elf;64-LSB-62"
bytes module.wasm '\0asm\001\0\0\0'
bytes later.wasm '\0asm\002\0\0\0'
check "a module of WebAssembly 1" 0 "module.wasm: as its declaration says" -- checked module.wasm ""
check "a module of another version" 1 "later.wasm is no WebAssembly module of version 1" -- \
    checked later.wasm ""

# The release as dist.sh gathers it, against the README's downloads.
mkdir dist
cat >README.md <<'EOF'
## Getting it

| machine | file |
|---|---|
| one | `one.zip` |
| Linux on x or y | `two-ARCH.tgz` |

## After
EOF
for file in one.zip two-x.tgz two-y.tgz; do echo "$file" >"dist/$file"; done
sums() { (cd dist && rm -f SHA256SUMS && sha256sum -- * >SHA256SUMS); }
release() { "$source/tests/after_builds/check_release_files.sh" dist README.md; }
sums
check "a release of every file offered" 0 "the release holds the 3 files that the README offers" \
    -- release
rm dist/two-y.tgz && sums
check "a release that lacks a file" 1 "the README offers two-y.tgz, which the release lacks" \
    -- release
echo two-y.tgz >dist/two-y.tgz && echo three >dist/three.txt && sums
check "a release with a file more" 1 "the release holds three.txt, which the README does not" \
    -- release
rm dist/three.txt && sums && echo changed >dist/one.zip
check "a wrong sum" 1 "a sum of SHA256SUMS does not hold" -- release

# A Debian package whose Installed-Size is not what dpkg-gencontrol counts of its files.
if [ "${2:-}" = debian ]; then
    mkdir -p debs deb/DEBIAN deb/usr/share/doc/fixture
    head -c 5000 /dev/zero >deb/usr/share/doc/fixture/five-kilobytes
    printf '%s\n' "Package: fixture" "Version: 1.0" "Architecture: all" \
        "Maintainer: someone <someone@example.org>" "Installed-Size: 1" \
        "Description: a fixture" " of five kilobytes" >deb/DEBIAN/control
    dpkg-deb --root-owner-group --build deb debs/fixture_1.0_all.deb >/dev/null
    check "a Debian package of the wrong Installed-Size" 1 \
        "fixture_1.0_all.deb says Installed-Size: 1, where dpkg-gencontrol counts 11" -- \
        "$source/tests/after_builds/check_packages.sh" debs
fi

checks_done
