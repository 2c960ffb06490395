#!/usr/bin/env bash
# Runs one DOS program in DOSBox, headless, and hands back what it did as if it had run here:
# its standard output on standard output, its standard error on standard error, and its exit
# status as this script's own. DOSBOX is the DOSBox to run, as the build found it.
#   run_in_dosbox.sh DOSBOX PROGRAM.COM [ARGUMENT...]
# The run's files are laid out by lay_out_run.sh, which takes the arguments, DOS_TAIL,
# DOS_STDOUT and DOS_MEMORY as it says. DOS_CAPTURE names CAPTURE.COM, the runner built with the
# tests (by default capture.com beside the program). Where DOS_STDOUT gives standard output a
# destination that refuses writes, nothing is on standard output.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dosbox=$1 program=$2
shift 2
capture=${DOS_CAPTURE:-$(dirname "$program")/capture.com}

work=$(mktemp -d)
trap 'rm -rf "$work" || true' EXIT
mkdir "$work/c"
"$here/lay_out_run.sh" "$work/c" "$capture" "$program" "$@"
# DOSBox ends when the batch file does.
printf 'exit\r\n' >>"$work/c/RUN.BAT"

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
[ -n "${DOS_STDOUT:-}" ] || cat "$work/c/OUT.TXT"
cat "$work/c/ERR.TXT" >&2
exit "$status"
