#!/usr/bin/env bash
# Checks the banner's square as a Windows user meets it. On a console it must show as U+25A0
# whatever the console's code page, and the usage text's status stay 1: under Wine a tmux pane
# is a console, on a tmux server of this test's own. With standard output in a file or a pipe it
# must be code page 437's byte 0xFE, as the text around it is. With standard output a console
# handle that takes no write (windows_launch.exe /CONIN gives it the console's input), the usage
# text must end in status 3 and the message of an I/O error. With standard output in a file and
# standard error on the console, or the other way round, the square follows standard output.
#   check_console.sh WINE KESTRAV.EXE WINDOWS_LAUNCH.EXE
# Wine's settings (WINEPREFIX and the like) come from the environment. It needs tmux.
set -euo pipefail
wine=$1 program=$2 launcher=$3
fail() {
    echo "FAIL: $*"
    exit 1
}

# The program runs from a copy in a scratch folder of this test's own, where what it writes goes,
# and where the tmux server keeps its socket; the folder goes with the server, pass or fail.
server=kestrav-console-$$
folder=$(mktemp -d)
export TMUX_TMPDIR=$folder
trap 'tmux -L "$server" kill-server 2>/dev/null || true; rm -rf "$folder" || true' EXIT
cp "$program" "$folder/"
program=$folder/$(basename "$program") name=$(basename "$program")
printf '%s' "$name" >"$folder/console-check.command"

# Runs a command in a pane of its own and sets screen to what the pane shows once it has ended.
run_in_pane() {
    tmux -L "$server" -f /dev/null new-session -d -s check -x 100 -y 20 -c "$folder" \
        "$1; echo status=\$?; sleep 60"
    for _ in $(seq 100); do
        screen=$(tmux -L "$server" capture-pane -p -J -t check)
        grep -q '^status=' <<<"$screen" && break
        sleep 0.2
    done
    tmux -L "$server" kill-session -t check
}

for codepage in 437 850 65001 1252 1251 932 936; do
    run_in_pane "$(printf '%q' "$wine") cmd /c \"chcp $codepage >nul & $name\""
    grep -q '^status=1$' <<<"$screen" || fail "code page $codepage: no status 1 on the screen:
$screen"
    grep -q '^KESTRAV v[0-9.]* ■ by ' <<<"$screen" ||
        fail "code page $codepage: the banner does not show the square:
$screen"
    echo "code page $codepage: $(grep '^KESTRAV' <<<"$screen")"
done

# Standard output and standard error of different kinds, each way round: the square follows
# standard output's kind alone.
square_byte() { od -An -tx1 | tr -s ' \n' ' ' | grep -q ' 20 fe 20 62 79 20 '; }
run_in_pane "$(printf '%q' "$wine") cmd /c \"$name >console-check.txt\""
grep -q '^status=1$' <<<"$screen" && ! grep -q 'error' <<<"$screen" ||
    fail "with standard output in a file and standard error on the console:
$screen"
square_byte <"$folder/console-check.txt" ||
    fail "with standard error on the console, the square in a file is not the byte 0xFE"
run_in_pane "$(printf '%q' "$wine") cmd /c \"chcp 1252 >nul & $name 2>nul\""
grep -q '^status=1$' <<<"$screen" && grep -q '^KESTRAV v[0-9.]* ■ by ' <<<"$screen" ||
    fail "with standard error in nul, the console does not show the square:
$screen"
echo "standard output in a file under a console, and on a console with standard error in nul"

run_in_pane "$(printf '%q ' "$wine" "$launcher" /CONIN "$program") console-check.command"
reason='kestrav: write error: Input/output error'
grep -q '^status=3$' <<<"$screen" && grep -qxF "$reason" <<<"$screen" ||
    fail "a console that takes no write is not reported as an I/O error:
$screen"
echo "a console that takes no write: $(grep '^kestrav: write error' <<<"$screen"), status 3"

status=0
"$wine" "$program" >"$folder/console-check.txt" || status=$?
[ "$status" -eq 1 ] || fail "with standard output in a file, the status is $status, not 1"
square_byte <"$folder/console-check.txt" || fail "in a file the square is not the byte 0xFE"
{ "$wine" "$program" || true; } | square_byte || fail "in a pipe the square is not the byte 0xFE"
echo "the square is U+25A0 on a console and the byte 0xFE in a file and in a pipe"
