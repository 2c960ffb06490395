#!/usr/bin/env bash
# Checks the release files whole: that DIST_DIR holds exactly the files every machine of the
# table and every platform release, that SHA256SUMS names each of them, and nothing else, with
# its sum, and that each file holds exactly the files it should, by name.
#   check_release_files.sh DIST_DIR
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
dist=$(cd "$1" && pwd)
cd "$(dirname "$0")/../.."
fail() {
    echo "FAIL: $*"
    exit 1
}
# shellcheck source=tools/machines.sh
source tools/machines.sh
version=$(sed -n 's/^    VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "CMakeLists.txt names no version"

# The files of a release.
wanted=("kestrav-$version-windows-x86_64.zip" "kestrav-$version-windows-i686.zip"
    "kestrav-$version-dos.zip"
    "kestrav-$version-wasi.wasm" "kestrav-$version-wasi.zip" "kestrav-$version-web.zip"
    "kestrav-$version.tgz" "kestrav-$version.tar.gz")
for machine in $(machines tarball); do wanted+=("kestrav-$version-linux-$machine.tar.gz"); done
for machine in $(machines debian deb); do wanted+=("kestrav_${version}_$machine.deb"); done
for machine in $(machines rpm rpm); do wanted+=("kestrav-$version-1.$machine.rpm"); done
wanted_list=$(printf '%s\n' "${wanted[@]}" | sort)
there=$(cd "$dist" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | sort)
[ "$there" = "$wanted_list" ] ||
    fail "$dist holds otherwise than a release:$(diff <(echo "$wanted_list") <(echo "$there"))"
summed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort)
[ "$summed" = "$wanted_list" ] ||
    fail "SHA256SUMS names otherwise than the release:$(diff <(echo "$wanted_list") <(echo "$summed"))"
(cd "$dist" && sha256sum -c --quiet SHA256SUMS) || fail "a sum of SHA256SUMS does not hold"
echo "SHA256SUMS names the ${#wanted[@]} release files, each with its sum"
# The README's downloads name each of them: by its file, or for the Linux packages of the
# machines that share a row, in that row, as the readme_downloads test checks them.
for file in "${wanted[@]}"; do
    case $file in
    *.deb | *.rpm) ;;
    *) grep -qF "\`$file\`" README.md || fail "the README's downloads do not name $file" ;;
    esac
done
echo "the README's downloads name each of them"

# holds FILE LISTED: what FILE holds, its folders left out, is the list of names given after it.
holds() {
    local file=$1 listed=$2 expected
    shift 2
    expected=$(printf '%s\n' "$@" | sort)
    [ "$(sort <<<"$listed")" = "$expected" ] ||
        fail "$file holds:$(diff <(echo "$expected") <(sort <<<"$listed"))"
}
docs=(usr/share/doc/kestrav/README.md usr/share/man/man1/kestrav.1.gz)
for file in "${wanted[@]}"; do
    path=$dist/$file top=${file%.tar.gz}
    top=${top%.zip}
    case $file in
    "kestrav-$version.tar.gz")
        mapfile -t tracked < <(git ls-files | sed "s|^|$top/|")
        holds "$file" "$(tar -tzf "$path" | grep -v '/$')" "${tracked[@]}"
        ;;
    *-linux-*.tar.gz)
        holds "$file" "$(tar -tzf "$path" | grep -v '/$')" \
            "$top/kestrav" "$top/kestrav.1" "$top/README" "$top/LICENSE" "$top/CHANGELOG"
        ;;
    *.deb)
        holds "$file" "$(dpkg-deb -c "$path" | awk '$1 !~ /^d/ { sub("^\\./", "", $6); print $6 }')" \
            usr/bin/kestrav "${docs[@]}" usr/share/doc/kestrav/changelog.gz \
            usr/share/doc/kestrav/copyright
        ;;
    *.rpm)
        holds "$file" "$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$path" 2>/dev/null |
            awk '$1 !~ /^d/ { sub("^/", "", $2); print $2 }')" \
            usr/bin/kestrav "${docs[@]}" usr/share/doc/kestrav/changelog \
            usr/share/licenses/kestrav/LICENSE
        ;;
    *-windows-*.zip)
        holds "$file" "$(unzip -Z1 "$path" | grep -v '/$')" \
            "$top/kestrav.exe" "$top/README.TXT" "$top/KESTRAV.TXT" "$top/LICENSE.TXT"
        ;;
    *-dos.zip)
        holds "$file" "$(unzip -Z1 "$path" | grep -v '/$')" BIN/KESTRAV.COM \
            DOC/KESTRAV/README.TXT DOC/KESTRAV/KESTRAV.TXT DOC/KESTRAV/LICENSE.TXT APPINFO/KESTRAV.LSM
        ;;
    *-wasi.wasm)
        [ "$(head -c 4 "$path" | od -An -tx1 | tr -d ' ')" = 0061736d ] ||
            fail "$file is not a WebAssembly module"
        ;;
    *-wasi.zip)
        holds "$file" "$(unzip -Z1 "$path" | grep -v '/$')" \
            "$top/kestrav.wasm" "$top/kestrav.mjs" "$top/README" "$top/LICENSE"
        ;;
    *-web.zip)
        holds "$file" "$(unzip -Z1 "$path" | grep -v '/$')" "$top/README" "$top/LICENSE" \
            "$top/index.html" "$top/page.js" "$top/wasi.js" "$top/opened.js" "$top/page.css" \
            "$top/icon.svg" "$top/manifest.webmanifest" "$top/kestrav.wasm" "$top/sw.js"
        ;;
    *.tgz)
        holds "$file" "$(tar -tzf "$path")" package/package.json package/README \
            package/LICENSE package/kestrav.mjs package/kestrav.wasm
        ;;
    *) fail "no list of what $file holds" ;;
    esac
done
echo "each release file holds exactly its files"
