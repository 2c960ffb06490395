#!/usr/bin/env bash
# Lays out in FOLDER the files of one DOS run, for either DOS emulator: PROGRAM.COM, the program;
# CAPTURE.COM, the runner that catches its streams and its status; TAIL.TXT, its command tail;
# and RUN.BAT, the batch file that runs it, after which OUT.TXT holds its standard output,
# ERR.TXT its standard error and STATUS.TXT its exit status. The emulator's runner ends RUN.BAT
# as that emulator needs, runs it on drive C: mounted at FOLDER, and reads those files back.
#   lay_out_run.sh FOLDER CAPTURE.COM PROGRAM.COM [ARGUMENT...]
# Each argument is passed as a DOS user would type it, as command_tail.sh writes it. DOS_TAIL,
# where set, is the command tail itself, passed exactly as it stands in place of the arguments.
# DOS_STDOUT, where set, gives standard output a destination that refuses writes: read-only (a
# handle open for reading only), closed (no handle at all), or full (a handle appending to a
# file that fills a floppy disk image, FULL.IMG, mounted as A:; a write that would need one more
# cluster comes up short). DOS_MEMORY, where set, is the size in paragraphs of 16 bytes of the
# block DOS loads the program in.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$1 capture=$2 program=$3
shift 3

if [ -n "${DOS_TAIL+set}" ]; then
    tail=$DOS_TAIL
    [ ${#tail} -le 126 ] || { echo "lay_out_run.sh: DOS_TAIL is too long for DOS" >&2; exit 125; }
else
    tail=$("$here/command_tail.sh" "$@")
fi

cp "$program" "$folder/PROGRAM.COM"
cp "$capture" "$folder/CAPTURE.COM"
printf '%s' "$tail" >"$folder/TAIL.TXT"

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
read-only) output=/R:READONLY.TXT && : >"$folder/READONLY.TXT" ;;
closed) output=/C ;;
full)
    full_floppy "$folder/FULL.IMG"
    prepare="imgmount a \"$folder/FULL.IMG\" -t floppy"$'\r\n'
    output='/A:A:\FULL.TXT'
    ;;
*)
    echo "lay_out_run.sh: DOS_STDOUT is read-only, closed or full, not '$DOS_STDOUT'" >&2
    exit 125
    ;;
esac
memory=${DOS_MEMORY:+ /M:$DOS_MEMORY}
printf '@echo off\r\n%sCAPTURE.COM %s ERR.TXT STATUS.TXT PROGRAM.COM TAIL.TXT%s\r\n' \
    "$prepare" "$output" "$memory" >"$folder/RUN.BAT"

