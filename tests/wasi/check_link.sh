#!/usr/bin/env bash
# Checks that a link by the WASI toolchain (cmake/wasi.cmake) runs no wasm-opt of its own, so
# that the module is the same whichever wasm-opt the builder's machine holds: clang's driver,
# linking a program of a project of its own as the build links kestrav.wasm, but told to show
# the commands it would run (-###) in place of running them, shows none that runs wasm-opt.
#   check_link.sh SOURCE_DIR
set -euo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
mkdir "$scratch/project"
printf 'int main() { return 0; }\n' >"$scratch/project/main.cpp"
printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(probe CXX)' \
    'add_executable(probe main.cpp)' 'target_link_options(probe PRIVATE "-###")' \
    >"$scratch/project/CMakeLists.txt"
if ! { cmake -S "$scratch/project" -B "$scratch/build" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$source/cmake/wasi.cmake" && cmake --build "$scratch/build" -v; } \
    >"$scratch/log" 2>&1; then
    cat "$scratch/log"
    echo "FAIL: the probe does not build"
    exit 1
fi
if ! grep -q '"[^"]*wasm-ld[^"]*"' "$scratch/log"; then
    cat "$scratch/log"
    echo "FAIL: the probe's build shows no link"
    exit 1
fi
if grep '"[^"]*wasm-opt"' "$scratch/log"; then
    echo "FAIL: the link runs a wasm-opt of its own"
    exit 1
fi
echo "the link runs no wasm-opt of its own"
