#!/usr/bin/env bash
# Runs the static analysers, as CI does, on the program's sources and on each platform's own:
# clang-tidy with the repository's .clang-tidy (and the DOS C library's beside it), and cppcheck.
# Each reads the compile commands of the build that compiles the files, with the flags it
# compiles them with:
#   src/, platform/unix/ build-debian, which `cmake --workflow --preset debian` makes
#   platform/dos/        build-dos (the dos workflow): the DOS entry and its C library
#   platform/windows/    build-windows (the windows workflow): the Windows entry, with the
#                        C++ and C header folders of its cross compiler, which clang does not
#                        find itself (clang has its own of the compiler's built-in headers)
#   .ci/static_analysis.sh
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT

# analyse BUILD PATTERN [compiler-headers]
analyse() {
    local build=$1 pattern=$2 files extra=()
    [ -f "$build/compile_commands.json" ] ||
        { echo "FAIL: no $build/compile_commands.json"; return 1; }
    mapfile -t files < <(git ls-files -- "$pattern" | grep '\.cpp$')
    # clang knows g++'s -mpreferred-stack-boundary=2 as -mstack-alignment=4.
    mkdir -p "$scratch/$build"
    sed 's/-mpreferred-stack-boundary=2/-mstack-alignment=4/g' "$build/compile_commands.json" \
        >"$scratch/$build/compile_commands.json"
    if [ "${3:-}" = compiler-headers ]; then
        local compiler folder
        compiler=$(sed -n 's/^ *"command": "\([^ ]*\) .*/\1/p' "$build/compile_commands.json" |
            head -1)
        while read -r folder; do
            extra+=("--extra-arg=-isystem$folder")
        done < <("$compiler" -E -x c++ -v - </dev/null 2>&1 |
            sed -n '/^#include <...> search starts here:$/,/^End of search list\.$/s/^ //p' |
            grep -v '/lib/gcc/.*/include\(-fixed\)\?$')
    fi
    # clang-tidy counts on standard error the warnings it suppresses in the system headers.
    clang-tidy -p "$scratch/$build" --quiet "${extra[@]}" "${files[@]}" \
        2> >(grep -v '^[0-9]* warnings\( and [0-9]* errors\)\? generated\.$' >&2) &&
        cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr \
            --quiet --project="$scratch/$build/compile_commands.json" \
            --file-filter="$PWD/$pattern" &&
        echo "$pattern: clang-tidy and cppcheck found nothing"
}
status=0
analyse build-debian 'src/*' || status=1
analyse build-debian 'platform/unix/*' || status=1
analyse build-dos 'platform/dos/*' || status=1
analyse build-windows 'platform/windows/*' compiler-headers || status=1
exit $status
