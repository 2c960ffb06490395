#!/usr/bin/env bash
# The one rule for a test whose tools are missing: outside CI it is skipped (exit 77) and says
# what it lacks and what to install; under CI (CI=true) it fails.
#   needs.sh INSTALL NEED... -- COMMAND [ARGUMENT...]
# runs COMMAND where every NEED is there: a command on the PATH; where it holds a '/', a file or
# folder; where it is $NAME, the file that the environment variable NAME names; or any one of
# such alternatives parted by '|'. INSTALL says how to get what is missing. A script may source
# this file instead and call `needs INSTALL NEED...` itself, or `skip_or_fail WHY`. Where
# KESTRAV_SKIPPED names a file, a skip writes its reason there too, for the list CTest shows
# after the tests.

skip_or_fail() {
    echo "missing: $1"
    [ "${CI:-}" = true ] && exit 1
    if [ -n "${KESTRAV_SKIPPED:-}" ]; then
        mkdir -p "$(dirname "$KESTRAV_SKIPPED")" && echo "missing $1" >"$KESTRAV_SKIPPED"
    fi
    exit 77
}

is_there() {
    local name=${1#\$}
    case $1 in
    \$*) [ -n "${!name:-}" ] && [ -e "${!name}" ] ;;
    */*) [ -e "$1" ] ;;
    *) command -v "$1" >/dev/null ;;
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
        skip_or_fail "${list%, } (install: $install)"
    fi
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
