#!/usr/bin/env bash
# Packs the npm package laid out in PACKAGE_DIR, as the release does, into PACKED (the file the
# release names), and installs it into PREFIX, emptied first, as `npm install -g` installs it
# for a user, with nothing from the network.
#   install_package.sh PACKAGE_DIR PACKED PREFIX
set -euo pipefail
package=$1 packed=$2 prefix=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
rm -rf "$prefix"
mkdir -p "$prefix" "$(dirname "$packed")"
npm() { command npm --cache "$scratch/cache" --offline --no-audit --no-fund --loglevel=error "$@"; }
made=$(cd "$package" && npm pack --pack-destination "$scratch" --silent)
mv "$scratch/$made" "$packed"
# The module is read, never run: no run bit.
mode=$(tar -tvzf "$packed" | awk '$NF == "package/kestrav.wasm" { print $1 }')
[ "$mode" = -rw-r--r-- ] || { echo "FAIL: $made holds kestrav.wasm as ${mode:-nothing}"; exit 1; }
npm install --global --prefix "$prefix" "$packed" >/dev/null
[ -x "$prefix/bin/kestrav" ] || { echo "FAIL: $made installs no kestrav command"; exit 1; }
echo "$made installed in $prefix"
