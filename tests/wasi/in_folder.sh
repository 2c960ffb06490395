#!/usr/bin/env bash
# Runs a command line in bash, in the folder of the WASI zip that FOLDER holds, as a user who
# unpacked it types it there.
#   in_folder.sh NAME FOLDER COMMAND_LINE
set -euo pipefail
cd "$2/$1"
exec bash -c "$3"
