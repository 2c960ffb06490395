#!/usr/bin/env bash
# The one rule for a test whose tools are missing: it is skipped (exit 77) and says what it
# lacks and the command that installs it on this system, or, where KESTRAV_STRICT is set (to
# anything but 0), as CI sets it, it fails.
#   needs.sh INSTALL NEED... -- COMMAND [ARGUMENT...]
# runs COMMAND where every NEED is there: a command on the PATH; where it holds a '/', a file or
# folder; where it is $NAME, the file that the environment variable NAME names; or any one of
# such alternatives parted by '|'. A command that is found but cannot be run is missing: one
# without its run bit, or strace where the system lets it trace nothing. The hint for a missing
# need names the package of its first alternative, as cmake/packages.txt gives it for this
# system's package manager; INSTALL is the command that installs what no package of the system
# brings, or -. COMMAND's status is the test's. A script may
# source this file instead and call `needs INSTALL NEED...` itself, or `skip_or_fail WHAT
# [INSTALL]`. Where KESTRAV_SKIPPED names a file, a skip writes its reason there, for the list
# CTest shows after the tests, and a test that has all it needs removes a reason a skip left
# there before. KESTRAV_OS_RELEASE and KESTRAV_PACKAGES, where set, stand for /etc/os-release
# and packages.txt, as the own checks show another system with them.
packages=${KESTRAV_PACKAGES:-packages}
# shellcheck source=tools/table.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/table.sh"

# The system's family, as packages.txt names its column: the one /etc/os-release names, where its
# package manager is found, or else the first whose manager is; nothing where none is.
family() {
    local release=${KESTRAV_OS_RELEASE:-/etc/os-release} named="" word candidate
    if [ -r "$release" ]; then
        named=$(sed -n 's/^ID\(_LIKE\)\?=//p' "$release" | tr -d '"' | tr '\n' ' ')
    fi
    case $(uname -s) in
    Darwin) named+=" homebrew" ;;
    FreeBSD) named+=" freebsd" ;;
    esac
    for word in $named debian fedora arch alpine homebrew freebsd; do
        case $word in
        debian | ubuntu) candidate=debian ;;
        fedora | rhel | centos) candidate=fedora ;;
        arch | alpine | homebrew | freebsd) candidate=$word ;;
        *) continue ;;
        esac
        command -v "$(manager "$candidate" | cut -d ' ' -f 1)" >/dev/null && echo "$candidate" &&
            return
    done
}
manager() {
    case $1 in
    debian) echo "apt-get install" ;;
    fedora) echo "dnf install" ;;
    arch) echo "pacman -S" ;;
    alpine) echo "apk add" ;;
    homebrew) echo "brew install" ;;
    freebsd) echo "pkg install" ;;
    esac
}

# skip_or_fail WHAT [HOW]: the note for the list is two lines: what is missing, and how to
# install it.
skip_or_fail() {
    local missing="missing $1" how=""
    case ${2:--} in
    -) ;;
    *) how="install it with: $2" ;;
    esac
    echo "$missing${how:+; $how}"
    if [ -n "${KESTRAV_STRICT:-}" ] && [ "$KESTRAV_STRICT" != 0 ]; then
        echo "FAIL: KESTRAV_STRICT is set, and a test that lacks a tool fails"
        exit 1
    fi
    if [ -n "${KESTRAV_SKIPPED:-}" ]; then
        mkdir -p "$(dirname "$KESTRAV_SKIPPED")" &&
            printf '%s\n' "$missing" "$how" >"$KESTRAV_SKIPPED"
    fi
    exit 77
}

# is_there NEED: whether it is there; a command that is found but cannot be run is not, and
# is named in unrunnable.
unrunnable=()
is_there() {
    local name=${1#\$} path
    case $1 in
    \$*) [ -n "${!name:-}" ] && [ -e "${!name}" ] ;;
    */*) [ -e "$1" ] ;;
    *)
        path=$(command -v "$1") || return 1
        [ ! -f "$path" ] || [ -x "$path" ] || { unrunnable+=("$path"); return 1; }
        [ "$1" != strace ] || strace -qq -o /dev/null true 2>/dev/null ||
            { unrunnable+=("$path, which may trace nothing here"); return 1; }
        ;;
    esac
}

# how INSTALL NEED...: the command that installs what is missing, on this system: each need's
# package, as packages.txt gives it, and INSTALL for the needs that no package brings.
how() {
    local install=$1 system need package named=() others=()
    shift
    system=$(family)
    for need in "$@"; do
        need=${need%%|*}
        package=""
        [ -z "$system" ] || [[ $need == */* || $need == \$* ]] ||
            package=$(table "$packages" "$system" "need=$need")
        if [ -n "$package" ] && [ "$package" != - ]; then
            [[ " ${named[*]} " == *" $package "* ]] || named+=("$package")
        else
            others+=("$need")
        fi
    done
    if [ ${#named[@]} -gt 0 ]; then
        printf '%s %s' "$(manager "$system")" "${named[*]}"
        [ ${#others[@]} -eq 0 ] || [ "$install" = - ] || printf ', and %s' "$install"
    elif [ ${#others[@]} -gt 0 ]; then
        printf '%s' "$install"
    fi
}

needs() {
    local install=$1 need alternative found missing=()
    shift
    for need in "$@"; do
        found=false
        IFS='|' read -ra alternatives <<<"$need"
        for alternative in "${alternatives[@]}"; do
            if is_there "$alternative"; then
                found=true
            fi
        done
        $found || missing+=("$need")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local list
        list=$(printf '%s, ' "${missing[@]}")
        list=${list%, }
        [ ${#unrunnable[@]} -eq 0 ] || list+=" (found, but cannot be run: ${unrunnable[*]})"
        skip_or_fail "$list" "$(how "$install" "${missing[@]}")"
    fi
    [ -z "${KESTRAV_SKIPPED:-}" ] || rm -f "$KESTRAV_SKIPPED"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    install=$1 requirements=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        requirements+=("$1")
        shift
    done
    shift
    needs "$install" "${requirements[@]}"
    exec "$@"
fi
