#!/usr/bin/env bash
# Follows the README's install for one account, word for word, with BUILD for its build/ and a
# home of its own: the install, then the line that puts ~/.local/bin on the PATH. In a new login
# shell, kestrav 1M must then write its golden report and man must find the manual page; the
# uninstall target then takes all away.
#   check_readme_install.sh README BUILD GOLDEN_REPORT_1M
set -euo pipefail
readme=$1 build=$2 golden=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
home=$scratch/home
mkdir "$home"
fail() {
    echo "FAIL: $*"
    exit 1
}
# shellcheck disable=SC2016 # the README's own words
install=$(grep -x 'cmake --install build --prefix "$HOME/.local"' "$readme") ||
    fail "the README shows no install for one account"
# shellcheck disable=SC2016 # the README's own words
path=$(grep -x "echo 'export PATH=\"\$HOME/.local/bin:\$PATH\"' >>~/.profile" "$readme") ||
    fail "the README shows no line that puts ~/.local/bin on the PATH"
HOME=$home bash -c "${install/ build / \"\$0\" }" "$build" >/dev/null
HOME=$home bash -c "$path"
# A login shell with nothing of this one's environment.
login() { env -i HOME="$home" TERM=dumb bash -l -c "$1"; }
login 'kestrav 1M' | cmp - "$golden" || fail "kestrav 1M in a new login shell differs from $golden"
page=$(login 'man -w kestrav') || fail "man finds no page for kestrav in a new login shell"
[[ $page == "$home/.local/share/man/"* ]] || fail "man finds kestrav's page at $page"
echo "after the README's install and its PATH line, kestrav and its manual page are found"
cmake --build "$build" --target uninstall >/dev/null
[ -z "$(find "$home/.local" -name 'kestrav*')" ] || fail "the uninstall leaves kestrav's files"
