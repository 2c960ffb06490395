#!/usr/bin/env bash
#   in_cmd.sh FOLDER COMMAND_LINE WINE
# Runs a command line in cmd under the Wine loader WINE, in the one folder that FOLDER holds, as
# a user who unpacked the Windows zip types it there. Wine's settings come from the environment.
set -euo pipefail
cd "$1"/*/
exec "$3" cmd /c "$2" 2>/dev/null
