#!/usr/bin/env bash
# Runs a command with a terminal of its own (a pseudo-terminal, by util-linux's script) as its
# standard streams, and writes what it wrote there, less the carriage returns the terminal adds
# to each line feed; ends with the command's status.
#   on_terminal.sh COMMAND [ARGUMENT...]
set -uo pipefail
printf -v command '%q ' "$@"
script --quiet --return --command "$command" /dev/null </dev/null | tr -d '\r'
exit "${PIPESTATUS[0]}"
