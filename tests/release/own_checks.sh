#!/usr/bin/env bash
# The release's own checks, each given a bad input of its own, must fail with their messages,
# and given a good one pass (tests/support/check.sh): the check of a packed release file
# (cmake/check_release_file.cmake), of a Linux and of a Windows program
# (cmake/check_linux_program.cmake, cmake/check_windows_program.cmake), and, after the builds,
# of the release's files against the README's downloads (tools/check_release_files.sh) and the
# other builder's (tools/check_reproducible.sh), and of the source archive
# (tools/check_source_archive.sh). Each fixture is made here, as root's, whoever runs this
# (fixture.pl).
#   own_checks.sh SOURCE_DIR
set -euo pipefail
source=$1
# shellcheck source=tests/support/check.sh
source "$source/tests/support/check.sh"
cd "$scratch"
fixture() { perl "$source/tests/release/fixture.pl" "$@"; }
time=1797940800

# The programs, alone: x86-64 ones, and a 32-bit ARM one with hard float, each with the program
# headers given.
program() {
    cmake -DPROGRAM="$1" -DEXPECTED="$2" -DLINKED="${3:-}" \
        -P "$source/cmake/check_linux_program.cmake"
}
fixture elf static 64 2 62 0 phdr load
fixture elf interpreter 64 2 62 0 phdr interp load
fixture elf dynamic 64 2 62 0 phdr load needing
fixture elf needing 64 3 62 0 phdr load needing
fixture elf pie 64 3 62 0 phdr load dynamic
fixture elf arm 32 2 40 0x400 load
check "a static program" 0 "static, for 64-LSB-62" -- program static 64-LSB-62 static
check "a static-pie program" 0 "static-pie, for 64-LSB-62" -- program pie 64-LSB-62 static-pie
check "a program with an interpreter after its own header" 1 "names a program interpreter" -- \
    program interpreter 64-LSB-62 static
check "a program that needs a library" 1 "needs a shared library" -- \
    program needing 64-LSB-62 static-pie
check "a program with a dynamic section, linked static" 1 "has a dynamic section" -- \
    program dynamic 64-LSB-62 static
check "a position-independent program, linked static" 1 "no executable at a fixed address" -- \
    program pie 64-LSB-62 static
check "a program at a fixed address, linked static-pie" 1 "is not position-independent" -- \
    program static 64-LSB-62 static-pie
check "a program for another machine" 1 "is for 64-LSB-62, not 64-LSB-183" -- \
    program static 64-LSB-183
check "an ARM program of the other float ABI" 1 "is for 32-LSB-40-hard, not 32-LSB-40-soft" -- \
    program arm 32-LSB-40-soft
check "a program for a machine of no row" 1 "linux_machines.txt has no row" -- program static -
# A PE program's headers for the machine given, as two bytes, counting the symbols given, as
# four, with a manifest naming the processor given.
pe() {
    local zeros=''
    for _ in $(seq 58); do zeros+='\0'; done
    # shellcheck disable=SC2059 # the escapes are the fixture
    printf "MZ$zeros\100\0\0\0PE\0\0$2\0\0\0\0\0\0\0\0\0\0${4:-\0\0\0\0}\0\0\0\0\
<assembly processorArchitecture=\"$3\"/>" >"$1"
}
windows() {
    cmake -DPROGRAM="$1" -DEXPECTED="$2" -P "$source/cmake/check_windows_program.cmake"
}
pe i686 '\114\001' x86
pe i686-named-amd64 '\114\001' amd64
pe i686-unstripped '\114\001' x86 '\050\0\0\0'
check "a Windows program for its processor" 0 "for 014c-x86" -- windows i686 014c-x86
check "a Windows program not stripped" 1 "is not stripped: it keeps 0x00000028 symbols" -- \
    windows i686-unstripped 014c-x86
check "a Windows program for the other processor" 1 "is for 014c-x86, not 8664-amd64" -- \
    windows i686 8664-amd64
check "a manifest for the other processor" 1 "is for 014c-amd64, not 014c-x86" -- \
    windows i686-named-amd64 014c-x86

# The release files, as they are packed.
checked() {
    cmake -DFILE="$1" -DNAME="$(basename "$1")" -DMEMBERS="$2" -DRUNNABLE="${3:-}" \
        -DPROGRAM="${4:-}" -DTEXTS="${5:-}" -DDOS_TEXTS="${6:-OFF}" -DTEXT_COLUMNS=20 \
        -DSOURCE_DATE_EPOCH=$time -DWORK="$scratch/work" -P "$source/cmake/check_release_file.cmake"
}
program=BIN/K.COM:755::$time:\\xc3
readme=DOC/README.TXT:644::$time:two\\r\\nlines\\r\\n
fixture zip good.zip "$program" "$readme"
fixture zip bare.zip "$program" "DOC/BARE.TXT:644::$time:two\\nlines\\n"
fixture zip wide.zip "DOC/WIDE.TXT:644::$time:a line of thirty characters...\\r\\n"
fixture zip eacute.zip "DOC/EACUTE.TXT:644::$time:\\xc3\\xa9\\r\\n"
fixture zip late.zip "$program" "DOC/README.TXT:644::$((time + 60)):two\\r\\nlines\\r\\n"
fixture zip runnable.zip "$program" "DOC/README.TXT:755::$time:two\\r\\nlines\\r\\n"
fixture zip plain.zip "BIN/K.COM:644::$time:\\xc3" "$readme"
dos="BIN/K.COM;DOC/README.TXT"
check "a zip as its declaration says" 0 "good.zip: as its declaration says" -- \
    checked good.zip "$dos" BIN/K.COM "" "" ON
check "a zip that lacks a member" 1 "otherwise than its packing list: missing DOC/GONE.TXT" -- \
    checked good.zip "$dos;DOC/GONE.TXT" BIN/K.COM "" "" ON
check "a zip with a member more" 1 "otherwise than its packing list: extra DOC/README.TXT" -- \
    checked good.zip "BIN/K.COM" BIN/K.COM "" "" ON
check "a DOS text with bare line feeds" 1 "DOC/BARE.TXT has a line that does not end in CR LF" \
    -- checked bare.zip "BIN/K.COM;DOC/BARE.TXT" BIN/K.COM "" "" ON
check "a text with carriage returns" 1 \
    "DOC/README.TXT has a line that does not end in a line feed alone" \
    -- checked good.zip "$dos" BIN/K.COM "" DOC/README.TXT
check "a text too wide" 1 "DOC/WIDE.TXT, line 1, is 30 columns wide, not at most 20" -- \
    checked wide.zip DOC/WIDE.TXT "" "" "" ON
check "a text outside ASCII" 1 "DOC/EACUTE.TXT holds a character outside ASCII" -- \
    checked eacute.zip DOC/EACUTE.TXT "" "" "" ON
check "a member dated after the release" 1 "late.zip dates DOC/README.TXT $((time + 60)), not" \
    -- checked late.zip "$dos" BIN/K.COM "" "" ON
check "a text that may be run" 1 "holds DOC/README.TXT as -rwxr-xr-x, not -rw-r--r--" -- \
    checked runnable.zip "$dos" BIN/K.COM "" "" ON
check "a program that may not be run" 1 "holds BIN/K.COM as -rw-r--r--, not -rwxr-xr-x" -- \
    checked plain.zip "$dos" BIN/K.COM "" "" ON
fixture tar writable.tar "f/README:664::$time:readme\\n"
fixture tar owned.tar "f/README:644:1000:$time:readme\\n"
fixture tar old.tar "f/README:644::631152000:readme\\n"
check "a member its group may write" 1 "writable.tar holds f/README as -rw-rw-r--" -- \
    checked writable.tar f/README
check "a member of another owner" 1 "owned.tar holds f/README as someone/someone's" -- \
    checked owned.tar f/README
check "a member dated before the release" 1 "old.tar dates f/README 631152000, not" -- \
    checked old.tar f/README
fixture tar static.tar "kestrav:755::$time:@static"
fixture tar dynamic.tar "kestrav:755::$time:@interpreter"
check "a tarball's static program" 0 "static.tar: as its declaration says" -- \
    checked static.tar kestrav "" "kestrav;elf;64-LSB-62;static"
check "a tarball's dynamic program" 1 "dynamic.tar: kestrav names a program interpreter" -- \
    checked dynamic.tar kestrav "" "kestrav;elf;64-LSB-62;static"
printf '\0asm\001\0\0\0' >module.wasm
printf '\0asm\002\0\0\0' >later.wasm
check "a module of WebAssembly 1" 0 "module.wasm: as its declaration says" -- checked module.wasm ""
check "a module of another version" 1 "later.wasm is no WebAssembly module of version 1" -- \
    checked later.wasm ""
# Debian packages: one as it should be, one for another architecture than its name gives, and
# one whose md5sums leave out its manual page.
deb_members=("usr/bin/k:755::$time:@static" "usr/share/man/man1/k.1.gz:644::$time:page")
fixture deb k_1.0_arm64.deb arm64 2 "${deb_members[@]}"
fixture deb k_1.1_arm64.deb amd64 2 "${deb_members[@]}"
fixture deb k_1.2_arm64.deb arm64 1 "${deb_members[@]}"
deb() {
    checked "$1" "usr/bin/k;usr/share/man/man1/k.1.gz" "" "usr/bin/k;elf;64-LSB-62"
}
check "a Debian package as its declaration says" 0 "k_1.0_arm64.deb: as its declaration says" \
    -- deb k_1.0_arm64.deb
check "a Debian package of another architecture" 1 \
    "k_1.1_arm64.deb says Architecture: amd64, where its name gives arm64" -- deb k_1.1_arm64.deb
check "a Debian package whose md5sums lack a file" 1 \
    "k_1.2_arm64.deb's md5sums hold no sum of usr/share/man/man1/k.1.gz" -- deb k_1.2_arm64.deb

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
release() { "$source/tools/check_release_files.sh" dist README.md; }
check "a release of every file offered" 0 "the release holds the 3 files that the README offers" \
    -- release
rm dist/two-y.tgz
check "a release that lacks a file" 1 "the README offers two-y.tgz, which the release lacks" \
    -- release
echo two-y.tgz >dist/two-y.tgz && echo three >dist/three.txt
check "a release with a file more" 1 "the release holds three.txt, which the README does not" \
    -- release

# The other builder's report, against the release made here: as the other builder writes it,
# one whose sums differ, one whose files kept their dates, and one that packed a file twice.
# The time zone here is held to UTC, as the other builder's must differ from it.
other() {
    mkdir -p other
    printf '%s\n' "host another.invalid" "path /a place/kestrav-1.0" "umask 0002" \
        "file system tmpfs 4242424242" "temporary 4242424242" "zone +0900" "weekday Donnerstag" \
        "dated ${1:-1990}" "committed 2001" "order 1 2" "tmpfs /a place" >other/saw
    printf '%s\n' "0a  one.zip" "0b  two-x.tgz" >other/SHA256SUMS
    printf -- '-- Packing %s in /a place/kestrav-1.0/build\n' one.zip two-x.tgz ${2:+"$2"} \
        >other/packed
}
printf '%s\n' "0a  one.zip" "0b  two-x.tgz" >dist/SHA256SUMS
reproducible() { TZ=UTC0 "$source/tools/check_reproducible.sh" dist other; }
other
check "a release the other builder made alike" 0 "is this one's, all 2 files" -- reproducible
sed -i 's/^0b/0c/' other/SHA256SUMS
check "a release the other builder made otherwise" 1 \
    "the release made from the source archive differs from this one's" -- reproducible
other 2026
check "another builder whose files kept their dates" 1 \
    "the other builder's files were dated 2026, not 1990" -- reproducible
other 1990 one.zip
check "another builder that packed a file twice" 1 "the other builder packed 3 times for 2 files" \
    -- reproducible

# The source archive, unpacked where git is out of reach, against the README's commands: one
# that holds none of the project's files.
mkdir -p empty/kestrav-1.0
tar -czf dist/kestrav-1.0.tar.gz -C empty kestrav-1.0
check "a source archive in whose tree the README's commands fail" 1 \
    "FAIL: the README's commands fail in the source archive's tree" -- \
    "$source/tools/check_source_archive.sh" dist

checks_done
