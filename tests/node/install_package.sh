#!/usr/bin/env bash
# Packs the npm package laid out in PACKAGE_DIR, as the release does, and installs the packed file
# into PREFIX, emptied first, as `npm install -g` installs it for a user, with nothing from the
# network.
#   install_package.sh PACKAGE_DIR PREFIX
set -euo pipefail
package=$1 prefix=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
npm() { command npm --cache "$scratch/cache" --offline --no-audit --no-fund --loglevel=error "$@"; }
packed=$(cd "$package" && npm pack --pack-destination "$scratch" --silent)
# The module is read, never run: no run bit.
mode=$(tar -tvzf "$scratch/$packed" | awk '$NF == "package/kestrav.wasm" { print $1 }')
[ "$mode" = -rw-r--r-- ] || { echo "FAIL: $packed holds kestrav.wasm as ${mode:-nothing}"; exit 1; }
npm install --global --prefix "$prefix" "$scratch/$packed" >/dev/null
[ -x "$prefix/bin/kestrav" ] || { echo "FAIL: $packed installs no kestrav command"; exit 1; }
echo "$packed installed in $prefix"
