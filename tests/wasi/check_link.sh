#!/usr/bin/env bash
# Checks that the build's link of kestrav.wasm runs no wasm-opt of its own, so that the module is
# the same whichever wasm-opt the builder's machine holds: clang's driver, linking the module as
# the build does, with the build's type and the module's own options, but told to show the
# commands it would run (-###, the target kestrav_link_shown of platform/wasi) in place of
# running them, shows the link and none that runs wasm-opt.
#   check_link.sh BUILD_DIR
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
if ! cmake --build "$1" --target kestrav_link_shown -v >"$scratch/log" 2>&1; then
    cat "$scratch/log"
    echo "FAIL: the module's link cannot be shown"
    exit 1
fi
if ! grep -q '"[^"]*wasm-ld[^"]*"' "$scratch/log"; then
    cat "$scratch/log"
    echo "FAIL: the build shows no link"
    exit 1
fi
if grep '"[^"]*wasm-opt"' "$scratch/log"; then
    echo "FAIL: the link runs a wasm-opt of its own"
    exit 1
fi
echo "the link runs no wasm-opt of its own"
