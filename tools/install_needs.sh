#!/usr/bin/env bash
# Installs on Debian 12 or its kin, as root, what the words given need, and nothing else: the
# Debian packages of cmake/packages.txt's rows whose "for" holds one of them (build, tests,
# release, ci or a workflow's name; all, every row), and for release, linux-cross,
# package-cross and all the compilers of cmake/linux_machines.txt and the architectures whose
# Debian packages a release is made for. An architecture a package names (wine32:i386) is added
# too. apt's lists are read once, and only where a package must be installed or an architecture
# is new to them. Node.js and npm may come from elsewhere than Debian's packages.
#   tools/install_needs.sh WORD...
set -euo pipefail
cd "$(dirname "$0")/.."
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[ $# -gt 0 ] || fail "name what to install for: build, tests, release, ci, a workflow or all"
[ "$(id -u)" -eq 0 ] || fail "installing packages needs root: run it as root, or with sudo"
command -v apt-get >/dev/null || fail "it installs Debian's packages, and apt-get is missing"
export DEBIAN_FRONTEND=noninteractive
# shellcheck source=tools/table.sh
source tools/table.sh

# apt-get with the arguments given, as many times as it takes another apt's lock to be let go
# (for ten minutes at most): apt's own lock timeout covers an install, not an update.
log=$(mktemp)
trap 'rm -f "$log" || true' EXIT
apt_get() {
    local tries
    for tries in $(seq 120); do
        apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$log" && return
        cat "$log" >&2
        grep -q 'Could not get lock\|Unable to lock\|is held by process' "$log" || return 1
        echo "another apt holds its lock; trying again ($tries)"
        sleep 5
    done
    return 1
}

words=build cross=false
for word; do
    case $word in
    all) words="*" cross=true ;;
    release | linux-cross | package-cross) words+="|$word" cross=true ;;
    *) words+="|$word" ;;
    esac
done
if [ "$words" = "*" ]; then
    read -ra packages <<<"$(table packages debian present)"
else
    read -ra packages <<<"$(table packages debian "for~$words" present)"
fi
architectures=()
if $cross; then
    read -ra compilers <<<"$(table linux_machines compiler present)"
    packages+=("${compilers[@]}")
    read -ra architectures <<<"$(table linux_machines debian deb=package-cross)"
fi
for package in "${packages[@]}"; do
    [[ $package != *:* ]] || architectures+=("${package#*:}")
done

# The architectures, each added where dpkg lacks it; apt's lists are read again where they lack
# one.
known=true
for architecture in $(printf '%s\n' "${architectures[@]}" | sort -u); do
    [ "$architecture" != "$(dpkg --print-architecture)" ] || continue
    dpkg --print-foreign-architectures | grep -qx "$architecture" ||
        dpkg --add-architecture "$architecture"
    [ -n "$(find /var/lib/apt/lists -name "*_binary-${architecture}_Packages*" -print -quit)" ] ||
        known=false
done
missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
    case $package in
    nodejs) ! command -v node >/dev/null || continue ;;
    npm) ! command -v npm >/dev/null || continue ;;
    esac
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing+=("$package")
done
if ! $known || [ ${#missing[@]} -gt 0 ]; then
    apt_get update
fi
if [ ${#missing[@]} -gt 0 ]; then
    apt_get install -y --no-install-recommends "${missing[@]}"
fi
echo "installed what ${*} need${missing[*]:+: ${missing[*]}}"
