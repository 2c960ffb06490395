#!/usr/bin/env bash
# Checks the release files whole: that DIST_DIR holds exactly the files that the manifests of
# the builds (release/manifest.txt, as each build's release target writes it) name, among them
# those of every machine of the table; that SHA256SUMS names each of them, and nothing else,
# with its sum; that the README's downloads name them; that each holds exactly the members its
# manifest names, as the tools that open it list them; and, what no manifest vouches for, that
# every member of a tar archive is root's.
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
# The files of a release, as the builds' manifests name them, each file's members by the first
# manifest that names it.
mapfile -t manifests < <(find . -path './build*/release/manifest.txt' | sort)
[ ${#manifests[@]} -gt 0 ] || fail "no build has a manifest of its release files"
members_of() {
    cat "${manifests[@]}" | awk -v name="$1" '
        /^[^ ]/ { inside = $0 == name && !seen[$0]++; next } inside { print substr($0, 3) }'
}
wanted_list=$(cat "${manifests[@]}" | grep -v '^ ' | sort -u)
mapfile -t wanted <<<"$wanted_list"
version=$(sed -n 's/^kestrav-\([0-9.]*\)\.tgz$/\1/p' <<<"$wanted_list")
# Each machine of the table has its files: the column that names it in the file, the column it
# must have a value in, and the file's name.
while read -r column having file; do
    for machine in $(machines "$column" "${having#-}"); do
        # shellcheck disable=SC2059 # the table's name is the format
        name=$(printf "$file" "$version" "$machine")
        grep -qx "$name" <<<"$wanted_list" || fail "no manifest names $name"
    done
done <<'TABLE'
tarball -   kestrav-%s-linux-%s.tar.gz
debian  deb kestrav_%s_%s.deb
rpm     rpm kestrav-%s-1.%s.rpm
TABLE
there=$(cd "$dist" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | sort)
[ "$there" = "$wanted_list" ] ||
    fail "$dist holds otherwise than the manifests:$(diff <(echo "$wanted_list") <(echo "$there"))"
summed=$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort)
[ "$summed" = "$wanted_list" ] ||
    fail "SHA256SUMS names otherwise than the release:$(diff <(echo "$wanted_list") <(echo "$summed"))"
(cd "$dist" && sha256sum -c --quiet SHA256SUMS) || fail "a sum of SHA256SUMS does not hold"
echo "SHA256SUMS names the ${#wanted[@]} release files of ${#manifests[@]} manifests, each with its sum"
# The README's downloads name each of them: by its file, or for the Linux packages of the
# machines that share a row, in that row, as the readme_downloads test checks them.
for file in "${wanted[@]}"; do
    case $file in
    *.deb | *.rpm) ;;
    *) grep -qF "\`$file\`" README.md || fail "the README's downloads do not name $file" ;;
    esac
done
echo "the README's downloads name each of them"

# What a file holds, less its folders, as the tool that opens it lists it.
listed() {
    local path=$1
    case $path in
    *.deb) dpkg-deb -c "$path" | awk '$1 !~ /^d/ { sub("^\\./", "", $6); print $6 }' ;;
    *.rpm)
        rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$path" 2>/dev/null |
            awk '$1 !~ /^d/ { sub("^/", "", $2); print $2 }'
        ;;
    *.zip) unzip -Z1 "$path" | grep -v '/$' ;;
    *.tar.gz | *.tgz) tar -tzf "$path" | grep -v '/$' ;;
    esac
}
for file in "${wanted[@]}"; do
    expected=$(members_of "$file" | sort)
    actual=$(listed "$dist/$file" | sort)
    [ "$actual" = "$expected" ] ||
        fail "$file holds otherwise than its manifest:$(diff <(echo "$expected") <(echo "$actual"))"
    case $file in
    *.tar.gz | *.tgz)
        owners=$(tar -tvzf "$dist/$file" | awk '{ print $2 }' | sort -u | xargs)
        [ "$owners" = root/root ] || [ "$owners" = 0/0 ] || fail "$file has the owners $owners"
        ;;
    esac
done
echo "each release file holds exactly what its manifest names, and a tar archive's are root's"
