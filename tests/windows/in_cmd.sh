#!/usr/bin/env bash
# Runs a command line in cmd under Wine, in the one folder that FOLDER holds, as a user who
# unpacked the Windows zip types it there. Wine's settings come from the environment.
#   in_cmd.sh WINE FOLDER COMMAND_LINE
set -euo pipefail
cd "$2"/*/
exec "$1" cmd /c "$3" 2>/dev/null
