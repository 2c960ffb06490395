#!/usr/bin/env bash
#   in_folder.sh FOLDER COMMAND_LINE NAME
# Runs a command line in bash, in the folder NAME that FOLDER holds, as a user who unpacked the
# WASI zip types it there.
set -euo pipefail
cd "$1/$3"
exec bash -c "$2"
