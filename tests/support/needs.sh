#!/usr/bin/env bash
# The one rule for a test whose tools are missing: it is skipped (exit 77) and says what it
# lacks and the command that installs it, or, where KESTRAV_STRICT is set (to anything but 0),
# as CI sets it, it fails.
#   needs.sh INSTALL NEED... -- COMMAND [ARGUMENT...]
# runs COMMAND where every NEED is there: a command on the PATH; where it holds a '/', a file or
# folder; where it is $NAME, the file that the environment variable NAME names; or any one of
# such alternatives parted by '|'. INSTALL is the command that installs what is missing, or -
# where no command can. COMMAND's status is the test's. A script may source this file
# instead and call `needs INSTALL NEED...` itself, or `skip_or_fail WHAT [INSTALL]`. Where
# KESTRAV_SKIPPED names a file, a skip writes its reason there, for the list CTest shows after
# the tests, and a test that has all it needs removes a reason a skip left there before.

# skip_or_fail WHAT [INSTALL]: an INSTALL of apt-get is said to be Debian's and Ubuntu's, whose
# packages it names. The note for the list is two lines: what is missing, and how to install it.
skip_or_fail() {
    local missing="missing $1" how=""
    case ${2:--} in
    -) ;;
    apt-get\ *) how="install it on Debian or Ubuntu with: $2" ;;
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
        ;;
    esac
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
        skip_or_fail "$list" "$install"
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
