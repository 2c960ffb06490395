#!/usr/bin/env bash
# Runs a command with the arguments of a case file appended: one argument a line, an empty line
# an empty argument.
#   with_arguments.sh FILE COMMAND [ARGUMENT...]
set -euo pipefail
file=$1
shift
arguments=()
while IFS= read -r argument; do
    arguments+=("$argument")
done <"$file"
exec "$@" "${arguments[@]}"
