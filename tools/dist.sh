#!/usr/bin/env bash
# Builds every release file into dist/ and writes their SHA-256 sums to dist/SHA256SUMS, in the
# form `sha256sum -c SHA256SUMS` checks. Each platform's build packs its own (its install rules'
# release component, or components, and a CPack generator, or for the npm package its own
# packing step); this builds the presets, gathers what they packed, and sums it:
#   kestrav-VERSION-linux-ARCH.tar.gz    each static build's (platform/unix): the program, its
#                                        manual page, the guide README, LICENSE and CHANGELOG,
#                                        in one folder named like the file, for each machine of
#                                        cmake/linux-machines.txt
#   kestrav_VERSION_ARCH.deb             the Debian package of each machine that the table
#                                        gives one, by its row's preset (for a cross-built one,
#                                        apt must know ARCH, as tools/target_libraries.sh says)
#   kestrav-VERSION-1.ARCH.rpm           the RPM package of each static build, for each RPM
#                                        architecture that the table names
#   kestrav-VERSION-windows-x86_64.zip   the windows build's (platform/windows)
#   kestrav-VERSION-windows-i686.zip     the windows-i686 build's, for 32-bit PCs
#   kestrav-VERSION-dos.zip              the dos build's, a FreeDOS package (platform/dos)
#   kestrav-VERSION-wasi.wasm            the WASI command, for any WASI preview1 runtime
#   kestrav-VERSION-wasi.zip             the wasi build's (platform/wasi), as
#   kestrav-VERSION-web.zip              the web page's
#   kestrav-VERSION.tgz                  the npm package, as npm pack packs it (platform/node)
#   kestrav-VERSION.tar.gz               the source: the commit's tracked files
# The same commit gives the same bytes wherever and whenever it is built, whatever the umask,
# the path of the clone and the machine's name: every time stamp is SOURCE_DATE_EPOCH (by
# default the time of the last commit), every owner is root, every mode is set by an install
# rule, and no path of the build goes into a program.
set -euo pipefail
cd "$(dirname "$0")/.."
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C
# CPack gives the members of a Debian package the modes its files are made with.
umask 022

# A preset's build folder, as CMakePresets.json names it: build-PRESET, and a cross build's
# build-PRESET-ARCH.
folder() { echo "build-$1${2:+-$2}"; }

# The Linux programs and packages, from the table of machines: each machine's static build (its
# row's static preset) packs its tarball, and its RPM package where it gets one, and its row's
# deb preset its Debian package. A build is named by its preset, and a cross build's by its
# preset and architecture: linux-cross:arm64.
# shellcheck source=tools/machines.sh
source tools/machines.sh
read -ra cross_packages <<<"$(machines debian "" deb=package-cross)"
# row_builds COLUMN [HAVING]: the builds that one column's presets name, row by row.
row_builds() {
    local architecture preset
    for architecture in $(machines debian "${2:-}"); do
        preset=$(machines "$1" "" "debian=$architecture")
        case $preset in
        *-cross) echo "$preset:$architecture" ;;
        *) echo "$preset" ;;
        esac
    done
}
read -ra static_builds <<<"$(row_builds static | xargs)"
read -ra deb_builds <<<"$(row_builds deb deb | xargs)"
read -ra rpm_builds <<<"$(row_builds static rpm | xargs)"
# The folder of a build so named.
build_folder() { folder "${1%%:*}" "$([ "${1#*:}" = "$1" ] || echo "${1#*:}")"; }

# The Debian build makes the manual page, the guides and its Debian package; the static builds
# the program and the documents of their tarballs and RPM packages; the others need only the
# program, or the package. Each build stands alone, so they run side by side; a failed one shows
# its log.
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
tools/target_libraries.sh build-target-libraries "${cross_packages[@]}" >"$logs/libraries"
builds=(windows windows-i686 dos wasi "${static_builds[@]}" "${deb_builds[@]}")
# Each build runs in a process group of its own, so that where one fails, the others are ended
# and waited for before this exits.
set -m
pids=()
end_builds() {
    local pid
    for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
for build in "${builds[@]}"; do
    case $build in
    debian) build_program debian documents ;;
    package-cross:*) build_package "${build#*:}" ;;
    wasi) build_program wasi web_page npm_pack ;;
    linux-static) build_program linux-static documents ;;
    linux-cross:*) KESTRAV_ARCH=${build#*:} build_program linux-cross documents ;;
    windows | windows-i686 | dos) build_program "$build" release_texts ;;
    *) build_program "$build" ;;
    esac >"$logs/${build/:/-}.log" 2>&1 &
    pids+=($!)
done
for index in "${!builds[@]}"; do
    wait "${pids[$index]}" || {
        cat "$logs/${builds[$index]/:/-}.log"
        echo "FAIL: the ${builds[$index]} build"
        end_builds
        exit 1
    }
done
set +m
# The version, as the project names it.
version=$(sed -n 's/^    VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)

rm -rf dist
stage=dist/stage
mkdir -p "$stage"

# An archive's entry keeps its file's owner as the file system reports it; in a user namespace
# of its own (unshare -r) the user who builds is root, so the archives name root whoever builds
# them. Without either, they would name the builder, and differ from everyone else's.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    unshare -r true 2>/dev/null || {
        echo "FAIL: the release files must name root as their owner, whoever builds them: run" \
            "this as root, or where user namespaces can be made (unshare -r)"
        exit 1
    }
    as_root=(unshare -r)
fi
# pack BUILD GENERATOR FOLDER: what BUILD packs with the CPack generator given, in FOLDER; its
# log is shown where it fails.
pack() {
    "${as_root[@]}" cpack --config "$1/CPackConfig.cmake" -G "$2" -B "$3" \
        >"$logs/cpack.log" 2>&1 || {
        cat "$logs/cpack.log"
        echo "FAIL: packing $1 with $2"
        exit 1
    }
}

# The Linux tarballs, as each static build packs its release folder.
for build in "${static_builds[@]}"; do
    pack "$(build_folder "$build")" TGZ "$stage/${build/:/-}"
    mv "$stage/${build/:/-}/kestrav-$version-linux-"*.tar.gz dist/
done

# The Windows zips and the DOS zip, as their builds pack them.
for build in "$(folder windows)" "$(folder windows-i686)" "$(folder dos)"; do
    pack "$build" ZIP "$stage/$build"
    mv "$stage/$build/kestrav-$version-"*.zip dist/
done

# The WebAssembly command, bare, and the WASI zip and the web zip, as the wasi build packs them.
wasi=$(folder wasi)
cp "$wasi/kestrav.wasm" "dist/kestrav-$version-wasi.wasm"
chmod 0644 "dist/kestrav-$version-wasi.wasm"
pack "$wasi" ZIP "$stage/$wasi"
mv "$stage/$wasi/kestrav-$version-"*.zip dist/

for build in "${deb_builds[@]}"; do
    pack "$(build_folder "$build")" DEB "$stage/${build/:/-}"
    mv "$stage/${build/:/-}/kestrav_${version}_"*.deb dist/
done

# rpmbuild cannot work in a path that holds a blank, which this one may.
rpms=$(mktemp -d)
for build in "${rpm_builds[@]}"; do
    pack "$(build_folder "$build")" RPM "$rpms/${build/:/-}"
    mv "$rpms/${build/:/-}/kestrav-$version-1."*.rpm dist/
done
rm -rf "$rpms"

# The npm package, as the wasi build packs it.
cp "$wasi/packed/kestrav-$version.tgz" dist/

# The source, for packagers: the commit's tracked files below kestrav-VERSION/, each with the
# commit's time and the mode git keeps, whoever's umask.
git -c tar.umask=0022 archive --format=tar --prefix="kestrav-$version/" HEAD |
    gzip -9n >"dist/kestrav-$version.tar.gz"

rm -rf "$stage"
(cd dist && sha256sum -- * >SHA256SUMS)
cat dist/SHA256SUMS
