#!/usr/bin/env bash
#   in_home.sh FOLDER COMMAND_LINE
# Runs a command line of the Linux guide in bash, in the one folder that FOLDER holds, for a
# home of its own beside FOLDER, whose ~/.local/bin is first on the PATH, as a user who unpacked
# the tarball types it there. Before a removal (`rm ...`) the kestrav that the guide installed
# must run and its manual page be there; after it nothing of kestrav may be left in the home.
set -euo pipefail
home=$(dirname "$1")/home
mkdir -p "$home"
cd "$1"/*/
case $2 in
rm\ *)
    "$home/.local/bin/kestrav" 1M >/dev/null ||
        { echo "FAIL: the installed kestrav does not run" >&2; exit 125; }
    [ -f "$home/.local/share/man/man1/kestrav.1" ] ||
        { echo "FAIL: the guide installs no manual page" >&2; exit 125; }
    ;;
esac
HOME=$home PATH=$home/.local/bin:$PATH bash -c "$2"
case $2 in
rm\ *)
    left=$(find "$home" -name 'kestrav*')
    [ -z "$left" ] || { echo "FAIL: '$2' leaves $left" >&2; exit 125; }
    ;;
esac
