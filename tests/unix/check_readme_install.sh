#!/usr/bin/env bash
# Follows the README's install for one account, word for word, with BUILD for its build/, in two
# homes of its own: one whose ~/.profile puts ~/.local/bin on the PATH once it exists, as Debian
# 12's does, where the README must add no line, and one with no ~/.profile, where it must add
# one. In a new login shell of each, kestrav 1M must then write its golden report, man must find
# the manual page, and the PATH must hold ~/.local/bin once; the README's removal must then take
# away every file of kestrav's.
#   check_readme_install.sh README BUILD GOLDEN_REPORT_1M
set -euo pipefail
readme=$1 build=$2 golden=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
# The README's block of code that holds the line given.
block() {
    awk -v line="$1" '/^```/ { if (inside && found) exit; inside = !inside; block = ""; next }
        inside { block = block $0 "\n"; if ($0 == line) found = 1 }
        END { if (found) printf "%s", block }' "$readme"
}
# shellcheck disable=SC2016 # the README's own words
install=$(block 'cmake --install build --prefix "$HOME/.local"')
removal=$(block 'cmake --build build --target uninstall')
[ -n "$install" ] || fail "the README shows no install for one account"
[ -n "$removal" ] || fail "the README shows no removal of that install"
ln -s "$(cd "$build" && pwd)" "$scratch/build"
# A login shell of the home given, with nothing of this one's environment.
login() { (cd "$scratch" && env -i HOME="$1" TERM=dumb PATH="$PATH" bash -l -c "$2"); }
for kind in debian bare; do
    home=$scratch/$kind
    mkdir "$home"
    # shellcheck disable=SC2016 # the fixture's own words
    [ "$kind" = bare ] ||
        printf '%s\n' 'if [ -d "$HOME/.local/bin" ]; then PATH="$HOME/.local/bin:$PATH"; fi' \
            >"$home/.profile"
    login "$home" "$install" >/dev/null
    login "$home" 'kestrav 1M' | cmp - "$golden" ||
        fail "in a home of $kind, kestrav 1M in a new login shell differs from $golden"
    page=$(login "$home" 'man -w kestrav') ||
        fail "in a home of $kind, man finds no page for kestrav in a new login shell"
    [[ $page == "$home/.local/share/man/"* ]] || fail "in a home of $kind, man finds $page"
    # shellcheck disable=SC2016 # the login shell expands it
    count=$(login "$home" 'echo "$PATH"' | tr ':' '\n' | grep -cxF "$home/.local/bin" || true)
    [ "$count" -eq 1 ] || fail "in a home of $kind, the PATH holds ~/.local/bin $count times"
    echo "in a home of $kind, kestrav and its manual page are found, with ~/.local/bin on the" \
        "PATH once"
    login "$home" "$removal" >/dev/null
    [ -z "$(find "$home/.local" -name 'kestrav*')" ] ||
        fail "in a home of $kind, the README's removal leaves kestrav's files"
done
