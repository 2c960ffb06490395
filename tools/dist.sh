#!/usr/bin/env bash
# Builds every release file into dist/ and writes their SHA-256 sums to dist/SHA256SUMS, in the
# form `sha256sum -c SHA256SUMS` checks:
#   kestrav-VERSION-linux-ARCH.tar.gz    the static executable, its manual page, the guide
#                                        README, LICENSE and CHANGELOG, in one folder named
#                                        like the file, for x86_64 and each architecture of
#                                        cmake/linux-machines.txt, as each static build packs
#                                        its release tarball, which its tests install
#   kestrav_VERSION_ARCH.deb             the Debian package, for amd64 and each architecture
#                                        that the table gives one (cross-built; apt must know
#                                        ARCH, as tools/target_libraries.sh says)
#   kestrav-VERSION-1.ARCH.rpm           the RPM package of the static executable, for x86_64
#                                        and each RPM architecture that the table names
#   kestrav-VERSION-windows-x86_64.zip   kestrav.exe, the guide README.TXT, the manual as
#                                        KESTRAV.TXT and LICENSE.TXT, the same way
#   kestrav-VERSION-dos.zip              a DOS package: BIN/KESTRAV.COM, DOC/KESTRAV/README.TXT
#                                        (the guide), KESTRAV.TXT and LICENSE.TXT,
#                                        APPINFO/KESTRAV.LSM
#   kestrav-VERSION-wasi.wasm            the WASI command, for any WASI preview1 runtime
#   kestrav-VERSION-wasi.zip             the same, with kestrav.mjs for Node.js, the guide
#                                        README and LICENSE, in one folder named like the file
#   kestrav-VERSION-web.zip              the web page, ready to serve (index.html, its style,
#                                        scripts, worker, manifest and icon, kestrav.wasm),
#                                        with the guide README and LICENSE, the same way
#   kestrav-VERSION.tgz                  the npm package, as npm pack makes it
# Texts for Windows and DOS are in DOS text, with CR LF line ends. The same commit gives the
# same bytes wherever and whenever it is built, whatever the umask and the path of the clone:
# every time stamp is SOURCE_DATE_EPOCH (by default the time of the last commit), every owner is
# root, every mode is set, files go in name order, and no path of the build goes into a program.
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
# CPack gives the members of a Debian package the modes its files are made with.
umask 022

# A preset's build folder, as CMakePresets.json names it: build-PRESET, and a cross build's
# build-PRESET-ARCH.
folder() { echo "build-$1${2:+-$2}"; }

# The cross-built Linux programs and Debian packages, from the table of machines.
machines() { cmake "-DCOLUMN=$1" "-DHAVING=${2:-}" -P cmake/linux-machines.cmake; }
read -ra cross_architectures <<<"$(machines debian)"
read -ra deb_architectures <<<"$(machines debian deb)"
read -ra rpm_architectures <<<"$(machines debian rpm)"

# The Debian build makes the manual page, the guides and the amd64 Debian package; the static
# builds the program and the documents of its RPM package; the others need only the program, or
# the package. Each build stands alone, so they run side by side; a failed one shows its log.
build_program() { cmake --preset "$1" && cmake --build --preset "$1" --target kestrav "${@:2}"; }
build_package() {
    local libraries
    libraries=$(sed -n "s/^$1 //p" "$logs/libraries") &&
        KESTRAV_ARCH=$1 cmake --preset package-cross -DKESTRAV_TARGET_LIBRARIES="$libraries" &&
        KESTRAV_ARCH=$1 cmake --build --preset package-cross
}
logs=$(mktemp -d)
trap 'rm -rf "$logs" "${rpms:-}" || true' EXIT
# The cross-built packages' dependencies come from the targets' own libraries.
tools/target_libraries.sh build-target-libraries "${deb_architectures[@]}" >"$logs/libraries"
builds=(debian windows dos wasi linux-static)
for architecture in "${cross_architectures[@]}"; do builds+=("linux-$architecture"); done
for architecture in "${deb_architectures[@]}"; do builds+=("package-$architecture"); done
pids=()
for build in "${builds[@]}"; do
    case $build in
    debian) build_program debian documents ;;
    package-*) build_package "${build#package-}" ;;
    wasi) build_program wasi web_page npm_package ;;
    linux-static) build_program linux-static documents ;;
    linux-*) KESTRAV_ARCH=${build#linux-} build_program linux-cross documents ;;
    *) build_program "$build" ;;
    esac >"$logs/$build.log" 2>&1 &
    pids+=($!)
done
for index in "${!builds[@]}"; do
    wait "${pids[$index]}" || {
        cat "$logs/${builds[$index]}.log"
        echo "FAIL: the ${builds[$index]} build"
        exit 1
    }
done
docs="$(folder debian)/doc"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$(folder debian)/CMakeCache.txt")

rm -rf dist
stage=dist/stage
mkdir -p "$stage"

cache_entry() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }
dos_text() { sed 's/$/\r/' "$1" >"$2"; }

# Files readable by all, executables runnable by all, whatever the umask.
normalise_modes() {
    find "$1" -type d -exec chmod 0755 {} +
    find "$1" -type f -exec chmod 0644 {} +
    shift
    [ $# -eq 0 ] || chmod 0755 "$@"
}

# An archive's entry keeps its file's owner as the file system reports it; in a user namespace
# of its own (unshare -r) the user who builds is root, so the archives name root whoever builds
# them.
as_root=()
if [ "$(id -u)" -ne 0 ] && unshare -r true 2>/dev/null; then
    as_root=(unshare -r)
fi

# A zip holds the files below a folder of the stage of its own, named by their paths there.
zip_of() {
    local zip=$PWD/dist/$2
    (cd "$1" && find . -type f | sed 's|^\./||' | sort |
        xargs "${as_root[@]}" cmake -E tar cf "$zip" --format=zip --)
}

# The manual page as plain ASCII text, for the Windows and DOS packages, with their prompt.
groff -man -Tascii -P-cbou -dprompt='C:\e>' "$docs/kestrav.1" >"$stage/kestrav.txt"

# The Linux tarballs, as each static build packs its release folder.
for build in "$(folder linux-static)" "${cross_architectures[@]/#/$(folder linux-cross)-}"; do
    "${as_root[@]}" cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$stage/$build" >/dev/null
    mv "$stage/$build/kestrav-$version-linux-"*.tar.gz dist/
done

name=kestrav-$version-windows-x86_64
folder=$stage/$name/$name
mkdir -p "$folder"
"$(cache_entry "$(folder windows)" CMAKE_STRIP)" --strip-all -o "$folder/kestrav.exe" \
    "$(folder windows)/kestrav.exe"
dos_text "$(folder windows)/guides/windows.txt" "$folder/README.TXT"
dos_text "$stage/kestrav.txt" "$folder/KESTRAV.TXT"
dos_text LICENSE "$folder/LICENSE.TXT"
normalise_modes "$folder" "$folder/kestrav.exe"
zip_of "$stage/$name" "$name.zip"

# A DOS package is unpacked over the root of a DOS installation.
name=kestrav-$version-dos
folder=$stage/$name
mkdir -p "$folder/BIN" "$folder/DOC/KESTRAV" "$folder/APPINFO"
cp "$(folder dos)/kestrav.com" "$folder/BIN/KESTRAV.COM"
dos_text "$(folder dos)/guides/dos.txt" "$folder/DOC/KESTRAV/README.TXT"
dos_text "$stage/kestrav.txt" "$folder/DOC/KESTRAV/KESTRAV.TXT"
dos_text LICENSE "$folder/DOC/KESTRAV/LICENSE.TXT"
dos_text "$docs/kestrav.lsm" "$folder/APPINFO/KESTRAV.LSM"
normalise_modes "$folder" "$folder/BIN/KESTRAV.COM"
zip_of "$folder" "$name.zip"

# A zip of one folder named like it: the files given, the licence, and a guide as README.
#   zip_with_guide NAME GUIDE_FILE FILE...
zip_with_guide() {
    local name=$1 guide=$2
    shift 2
    local folder=$stage/$name/$name
    mkdir -p "$folder"
    cp "$@" LICENSE "$folder/"
    cp "$guide" "$folder/README"
    normalise_modes "$folder"
    zip_of "$stage/$name" "$name.zip"
}

# The WebAssembly command, bare and with its guide, and the web page that runs it.
wasi=$(folder wasi)
cp "$wasi/kestrav.wasm" "dist/kestrav-$version-wasi.wasm"
chmod 0644 "dist/kestrav-$version-wasi.wasm"
zip_with_guide "kestrav-$version-wasi" "$wasi/guides/wasi.txt" "$wasi/kestrav.wasm" \
    "$wasi/npm/kestrav.mjs"
read -ra page_files <<<"$(xargs <"$wasi/web-files.txt")"
zip_with_guide "kestrav-$version-web" "$wasi/guides/web.txt" "${page_files[@]/#/$wasi/web/}"

cpack --config "$(folder debian)/CPackConfig.cmake" -G DEB -B "$stage/deb"
mv "$stage/deb/kestrav_${version}_"*.deb dist/
for architecture in "${deb_architectures[@]}"; do
    cpack --config "$(folder package-cross "$architecture")/CPackConfig.cmake" -G DEB \
        -B "$stage/deb-$architecture"
    mv "$stage/deb-$architecture/kestrav_${version}_$architecture.deb" dist/
done

# rpmbuild cannot work in a path that holds a blank, which this one may.
rpms=$(mktemp -d)
for build in "$(folder linux-static)" "${rpm_architectures[@]/#/$(folder linux-cross)-}"; do
    cpack --config "$build/CPackConfig.cmake" -G RPM -B "$rpms/$build"
    mv "$rpms/$build/kestrav-$version-1."*.rpm dist/
done
rm -rf "$rpms"

# npm names the file by the package's version of three numbers.
mkdir "$stage/npm"
(cd "$wasi/npm" && npm pack --pack-destination "$OLDPWD/$stage/npm" --silent >/dev/null)
mv "$stage/npm/"*.tgz "dist/kestrav-$version.tgz"

rm -rf "$stage"
(cd dist && sha256sum -- * >SHA256SUMS)
cat dist/SHA256SUMS
