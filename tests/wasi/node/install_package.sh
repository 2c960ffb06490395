#!/usr/bin/env bash
# Installs the packed npm package PACKED (the file the release ships) into PREFIX, emptied
# first, as `npm install -g` installs it for a user, with nothing from the network.
#   install_package.sh PACKED PREFIX
set -euo pipefail
packed=$1 prefix=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"
npm() { command npm --cache "$scratch/cache" --offline --no-audit --no-fund --loglevel=error "$@"; }
name=$(basename "$packed")
# The module is read, never run: no run bit.
mode=$(tar -tvzf "$packed" | awk '$NF == "package/kestrav.wasm" { print $1 }')
[ "$mode" = -rw-r--r-- ] || { echo "FAIL: $name holds kestrav.wasm as ${mode:-nothing}"; exit 1; }
npm install --global --prefix "$prefix" "$packed" >/dev/null
[ -x "$prefix/bin/kestrav" ] || { echo "FAIL: $name installs no kestrav command"; exit 1; }
echo "$name installed in $prefix"
