#!/usr/bin/env bash
# The scripts' one reader of the table of Linux machines, for them to source:
#   machines COLUMN [HAVING [NAME=VALUE]]
# prints one column of cmake/linux-machines.txt, as cmake/linux-machines.cmake selects it, its
# values parted by blanks on one line.
machines() {
    cmake "-DCOLUMN=$1" "-DHAVING=${2:-}" "-DWHERE=${3:-}" \
        -P "$(dirname "${BASH_SOURCE[0]}")/../cmake/linux-machines.cmake"
}
