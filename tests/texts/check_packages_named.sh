#!/usr/bin/env bash
# Checks that the README and the contributors' guide name the packages that cmake/packages.txt
# gives (or the table that KESTRAV_PACKAGES names), each for what needs it, in the table's order:
# the README's command for Debian, and its table of the other systems, the packages of the build
# and its tests; its command for the portable workflow, and each workflow's row of the guide's
# table, the Debian packages of that workflow beyond the README's.
#   check_packages_named.sh README CONTRIBUTING
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
readme=$1 guide=$2
packages=${KESTRAV_PACKAGES:-packages}
# shellcheck source=tools/table.sh
source "$(dirname "$0")/../../tools/table.sh"
failures=0
# The packages of a system's column for what needs them, each once, in the table's order.
named() { table "$packages" "$1" "for~$2" present | tr ' ' '\n' | awk 'NF && !seen[$0]++' | xargs; }
compare() {
    if [ "$2" = "$3" ]; then
        echo "$1: $2"
    else
        echo "FAIL: $1 names '$2', where packages.txt gives '$3'"
        failures=$((failures + 1))
    fi
}

compare "the README's command for Debian" "$(sed -n 's/^apt-get install -y \(cmake.*\)$/\1/p' \
    "$readme")" "$(named debian "build|tests")"
while IFS='|' read -r _ system list _; do
    case $system in
    *Fedora*) family=fedora ;;
    *Arch*) family=arch ;;
    *Alpine*) family=alpine ;;
    *Homebrew*) family=homebrew ;;
    *FreeBSD*) family=freebsd ;;
    *) continue ;;
    esac
    compare "the README's row for ${system# }" "$(cut -d '`' -f 2 <<<"$list")" \
        "$(named "$family" "build|tests")"
done < <(sed -n '/^Elsewhere the same are/,/^Build kestrav/p' "$readme" | grep '^| ')
compare "the README's command for the portable workflow" \
    "$(sed -n 's/^apt-get install -y \(clang .*\)$/\1/p' "$readme")" \
    "$(named debian portable)"
while IFS='|' read -r _ workflow _ list _; do
    workflow=$(cut -d '`' -f 2 <<<"$workflow")
    compare "the guide's row for $workflow" "$(cut -s -d '`' -f 2 <<<"$list")" \
        "$(named debian "$workflow")"
done < <(sed -n '/^| workflow | what it builds and tests |/,/^$/p' "$guide" | grep '^| `')
[ "$failures" -eq 0 ]
