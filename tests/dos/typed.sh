#!/usr/bin/env bash
#   typed.sh FOLDER COMMAND_LINE DOSBOX CAPTURE.COM
# Runs a command line in DOSBox as a DOS user types it with the DOS zip's BIN on the PATH: its
# first word is a program of FOLDER/BIN, and the rest its arguments.
set -euo pipefail
folder=$1 dosbox=$3 capture=$4
# The command's words, as they stand: none is a pattern of file names.
read -ra words <<<"$2"
set -- "${words[@]}"
DOS_CAPTURE=$capture exec "$(dirname "$0")/run_in_dosbox.sh" "$dosbox" "$folder/BIN/$1.COM" "${@:2}"
