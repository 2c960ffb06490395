#!/usr/bin/env bash
# Checks the banner's square as a Windows user meets it. On a console it must show as U+25A0
# whatever the console's code page, and the usage text's status stay 1: under Wine a tmux pane
# is a console, on a tmux server of this test's own. With standard output in a file or a pipe it
# must be code page 437's byte 0xFE, as the text around it is.
#   check_console.sh WINE64 KESTRAV.EXE
# Wine's settings (WINEPREFIX and the like) come from the environment. Without tmux it exits 77
# (skipped), except under CI, where that fails.
set -euo pipefail
wine=$1 program=$2
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed"
    [ -n "${CI:-}" ] && exit 1
    exit 77
fi
fail() {
    echo "FAIL: $*"
    exit 1
}

server=kestrav-console-$$
trap 'tmux -L "$server" kill-server 2>/dev/null || true' EXIT
folder=$(dirname "$program") name=$(basename "$program")
for codepage in 437 850 65001 1252 1251 932 936; do
    tmux -L "$server" -f /dev/null new-session -d -s "cp$codepage" -x 100 -y 20 -c "$folder" \
        "$(printf '%q' "$wine") cmd /c \"chcp $codepage >nul & $name\"; echo status=\$?; sleep 60"
    screen=""
    for _ in $(seq 100); do
        screen=$(tmux -L "$server" capture-pane -p -J -t "cp$codepage")
        grep -q '^status=' <<<"$screen" && break
        sleep 0.2
    done
    grep -q '^status=1$' <<<"$screen" || fail "code page $codepage: no status 1 on the screen:
$screen"
    grep -q '^KESTRAV v[0-9.]* ■ by ' <<<"$screen" ||
        fail "code page $codepage: the banner does not show the square:
$screen"
    echo "code page $codepage: $(grep '^KESTRAV' <<<"$screen")"
    tmux -L "$server" kill-session -t "cp$codepage"
done

square_byte() { od -An -tx1 | tr -s ' \n' ' ' | grep -q ' 20 fe 20 62 79 20 '; }
"$wine" "$program" >"$folder/console-check.txt" || [ $? -eq 1 ] || fail "the status is not 1"
square_byte <"$folder/console-check.txt" || fail "in a file the square is not the byte 0xFE"
rm -f "$folder/console-check.txt"
{ "$wine" "$program" || true; } | square_byte || fail "in a pipe the square is not the byte 0xFE"
echo "the square is U+25A0 on a console and the byte 0xFE in a file and in a pipe"
