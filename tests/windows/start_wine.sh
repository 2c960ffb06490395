#!/usr/bin/env bash
# Makes Wine's prefix for the tests (WINEPREFIX, from the environment) and starts its server,
# which runs until the last test ends it: a server that ended with its last program, as it does
# by itself, could be ending just as the next program of a test run beside it starts, which then
# ends at once with status 1. The server and the services that making the prefix starts live as
# long, and hold none of this test's streams, so that the test ends when this does.
#   start_wine.sh WINESERVER WINE
set -euo pipefail
server=$1 wine=$2
mkdir -p "$WINEPREFIX"
"$server" -p </dev/null >/dev/null 2>&1
status=0
"$wine" wineboot --init </dev/null >"$WINEPREFIX.log" 2>&1 || status=$?
cat "$WINEPREFIX.log"
exit "$status"
