#!/usr/bin/env bash
# Ends Wine's server for the tests' prefix (WINEPREFIX, from the environment), waits until it has
# gone, and removes the folder it kept its socket in, which it leaves behind in /tmp: the
# server-DEVICE-INODE folder of the prefix, in hexadecimal, and the wine-* folder that a server
# makes around it for itself alone. The .wine-UID folder that a Wine of other builds shares
# among all of a user's servers stays, as another server may be making its own in it.
#   end_wine.sh WINESERVER
set -euo pipefail
"$1" -k 2>/dev/null || true
"$1" -w
[ -d "$WINEPREFIX" ] || exit 0
server=server-$(stat -c %D "$WINEPREFIX")-$(printf '%x' "$(stat -c %i "$WINEPREFIX")")
for folder in /tmp/wine-*/"$server"; do
    [ -d "$folder" ] || continue
    rm -rf "$folder"
    rmdir "$(dirname "$folder")" 2>/dev/null || true
done
rm -rf "/tmp/.wine-$(id -u)/$server"
