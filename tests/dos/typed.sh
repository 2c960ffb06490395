#!/usr/bin/env bash
# Runs a command line in DOSBox as a DOS user types it with the DOS zip's BIN on the PATH: its
# first word is a program of FOLDER/BIN, and the rest its arguments.
#   typed.sh DOSBOX CAPTURE.COM FOLDER COMMAND_LINE
set -euo pipefail
dosbox=$1 capture=$2 folder=$3
# The command's words, as they stand: none is a pattern of file names.
read -ra words <<<"$4"
set -- "${words[@]}"
DOS_CAPTURE=$capture exec "$(dirname "$0")/run_in_dosbox.sh" "$dosbox" "$folder/BIN/$1.COM" "${@:2}"
