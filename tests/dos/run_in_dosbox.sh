#!/usr/bin/env bash
# Runs one DOS program in DOSBox, headless, and hands back what it did as if it had run here:
# its standard output on standard output, its standard error on standard error, and its exit
# status as this script's own. DOSBOX is the DOSBox to run, as the build found it.
#   run_in_dosbox.sh DOSBOX PROGRAM.COM [ARGUMENT...]
# Each argument is passed as a DOS user would type it, as command_tail.sh writes it. DOS_TAIL,
# where set, is the command tail itself, passed exactly as it stands in place of the arguments. DOS_CAPTURE names CAPTURE.COM, the runner built with the tests (by default
# capture.com beside the program). DOS_STDOUT, where set, gives standard output a destination
# that refuses writes: read-only (a handle open for reading only), closed (no handle at all),
# or full (a handle appending to a file that fills a floppy disk image; a write that would need
# one more cluster comes up short). DOS_MEMORY, where set, is the size in paragraphs of 16
# bytes of the block DOS loads the program in.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dosbox=$1 program=$2
shift 2
capture=${DOS_CAPTURE:-$(dirname "$program")/capture.com}

if [ -n "${DOS_TAIL+set}" ]; then
    tail=$DOS_TAIL
    [ ${#tail} -le 126 ] || { echo "run_in_dosbox.sh: DOS_TAIL is too long for DOS" >&2; exit 125; }
else
    tail=$("$here/command_tail.sh" "$@")
fi

work=$(mktemp -d)
trap 'rm -rf "$work" || true' EXIT
mkdir "$work/c"
cp "$program" "$work/c/PROGRAM.COM"
cp "$capture" "$work/c/CAPTURE.COM"
printf '%s' "$tail" >"$work/c/TAIL.TXT"

# A 160 KB FAT12 floppy whose one file, FULL.TXT, holds 500 bytes of its only usable cluster;
# every other cluster is marked bad.
full_floppy() {
    local image=$1 fat
    head -c 163840 /dev/zero >"$image"
    put() { printf '%b' "$2" | dd of="$image" bs=1 seek="$1" conv=notrunc status=none; }
    put 0 '\xEB\x3C\x90KESTRAV \x00\x02\x01\x01\x00\x02\x40\x00\x40\x01\xFE\x01\x00\x08\x00\x01\x00'
    put 510 '\x55\xAA'
    fat='\xFE\xFF\xFF\xFF\x7F\xFF'
    for _ in $(seq 168); do fat+='\xF7\x7F\xFF'; done
    for sector in 1 2; do
        printf '%b' "$fat" | head -c 512 | dd of="$image" bs=512 seek="$sector" conv=notrunc status=none
    done
    put 1536 'FULL    TXT\x20'
    put 1562 '\x02\x00\xF4\x01\x00\x00'
    head -c 500 /dev/zero | tr '\0' x | dd of="$image" bs=1 seek=3584 conv=notrunc status=none
}

prepare=""
case ${DOS_STDOUT:-} in
"") output=OUT.TXT ;;
read-only) output=/R:READONLY.TXT && : >"$work/c/READONLY.TXT" ;;
closed) output=/C ;;
full)
    full_floppy "$work/full.img"
    prepare="imgmount a \"$work/full.img\" -t floppy"$'\r\n'
    output='/A:A:\FULL.TXT'
    ;;
*)
    echo "run_in_dosbox.sh: DOS_STDOUT is read-only, closed or full, not '$DOS_STDOUT'" >&2
    exit 125
    ;;
esac
memory=${DOS_MEMORY:+ /M:$DOS_MEMORY}
printf '@echo off\r\n%sCAPTURE.COM %s ERR.TXT STATUS.TXT PROGRAM.COM TAIL.TXT%s\r\nexit\r\n' \
    "$prepare" "$output" "$memory" >"$work/c/RUN.BAT"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -k 5 30 \
    "$dosbox" -conf "$here/dosbox.conf" -noconsole -c "mount c \"$work/c\"" -c c: -c RUN.BAT \
    >"$work/dosbox.log" 2>&1 || true
status=$(cat "$work/c/STATUS.TXT" 2>/dev/null || true)
if ! [[ $status =~ ^[0-9]+$ ]]; then
    echo "run_in_dosbox.sh: the run tells nothing of the program: ${status:-it did not end}" >&2
    echo "DOSBox's log:" >&2
    cat "$work/dosbox.log" >&2
    exit 125
fi
[ "$output" != OUT.TXT ] || cat "$work/c/OUT.TXT"
cat "$work/c/ERR.TXT" >&2
exit "$status"
