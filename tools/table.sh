#!/usr/bin/env bash
# The scripts' reader of the project's tables, for them to source:
#   table TABLE COLUMN [NAME=VALUE] [NAME~VALUE[|VALUE...]] [present]
# prints one column of cmake/TABLE.txt (linux_machines or packages), or of the table at the path
# TABLE, its cells parted by blanks
# on one line: of the rows whose column NAME holds VALUE, and whose column NAME, a list parted by
# commas, holds one of the VALUEs; with present, less the cells that are -. It reads the table as
# cmake/read_table.cmake, the one reader, does.
table() {
    local name=$1 column=$2 condition settings=()
    shift 2
    for condition; do
        case $condition in
        present) settings+=(-DPRESENT=ON) ;;
        *~*) settings+=("-DHOLDING=${condition/\~/=}") ;;
        *=*) settings+=("-DWHERE=$condition") ;;
        *) echo "table: no condition $condition" >&2 && return 1 ;;
        esac
    done
    cmake "-DTABLE=$name" "-DCOLUMN=$column" "${settings[@]}" \
        -P "$(dirname "${BASH_SOURCE[0]}")/../cmake/read_table.cmake"
}
