#!/usr/bin/env bash
# The scripts' one reader of the table of Linux machines, for them to source:
#   machines COLUMN [NAME=VALUE]
# prints one column of cmake/linux_machines.txt, of the rows whose column NAME holds VALUE where
# that is given, as cmake/read_linux_machines.cmake selects it, its values parted by blanks on one
# line.
machines() {
    cmake "-DCOLUMN=$1" "-DWHERE=${2:-}" \
        -P "$(dirname "${BASH_SOURCE[0]}")/../cmake/read_linux_machines.cmake"
}
