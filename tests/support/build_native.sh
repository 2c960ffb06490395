#!/usr/bin/env bash
# Builds the native program from a source tree with the host's own compiler, for the checks that
# compare another build's output with it; prints nothing but a failure.
#   build_native.sh SOURCE_DIR BUILD_DIR
# The program is then BUILD_DIR/kestrav.
set -euo pipefail
log=$(mktemp)
trap 'rm -f "$log" || true' EXIT
if ! { cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release && cmake --build "$2" --target kestrav; } \
    >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: the native program does not build in $2"
    exit 1
fi
