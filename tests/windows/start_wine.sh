#!/usr/bin/env bash
# Makes Wine's prefix for the tests (WINEPREFIX, from the environment) and starts its server,
# which runs until the last test ends it: a server that ended with its last program, as it does
# by itself, could be ending just as the next program of a test run beside it starts, which then
# ends at once with status 1.
# Making a prefix goes on after `wineboot --init` returns: a second boot and a second set of
# services start while the first settle, for twenty seconds and more. So the prefix
# is made in a session of its own, whose server is waited for until all of it has ended; then
# the tests' server starts, and its session boots (plain wineboot, which each session's first
# program would otherwise start while it waits) before any test runs. The services that live as
# long as the server hold none of this test's streams, so that the test ends when this does.
#   start_wine.sh WINESERVER WINE
set -euo pipefail
server=$1 wine=$2
mkdir -p "$WINEPREFIX"
# A server that a run cut short left behind would never end, nor let the prefix settle.
"$server" -k 2>/dev/null || true
"$server" -w
status=0
"$wine" wineboot --init </dev/null >"$WINEPREFIX.log" 2>&1 || status=$?
"$server" -w
if [ "$status" -eq 0 ]; then
    "$server" -p </dev/null >/dev/null 2>&1
    "$wine" wineboot </dev/null >>"$WINEPREFIX.log" 2>&1 || status=$?
fi
cat "$WINEPREFIX.log"
exit "$status"
