#!/usr/bin/env bash
# Runs the static analysers on the program's sources, as CI does: clang-tidy with the
# repository's .clang-tidy, and cppcheck. Both read the compile commands of a build, by default
# build-test, which `cmake --workflow --preset test` makes.
#   tests/checks/static_analysis.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-test}

# clang-tidy counts on standard error the warnings it suppresses in the system headers.
clang-tidy -p "$build" --quiet src/*.cpp 2> >(grep -v '^[0-9]* warnings generated\.$' >&2)
cppcheck --enable=warning,performance,portability --error-exitcode=1 --inline-suppr --quiet \
    --project="$build/compile_commands.json" --file-filter='src/*'
echo "clang-tidy and cppcheck found nothing"
