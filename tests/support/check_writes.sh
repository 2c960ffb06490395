#!/usr/bin/env bash
# Checks that each text leaves the program in one write, as strace sees the system calls of its
# process and every thread of it, with standard output a pipe: the usage text, a report and a
# refusal each take exactly one write to standard output, and none to standard error, so that a
# reader that takes the first line and goes never fails the writer. A write of no bytes, which
# Node.js adds after the module's and which a pipe never fails, is none. KESTRAV is the program,
# or a command that runs it, such as the npm package's.
#   check_writes.sh KESTRAV
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT
failures=0
# The writes of some bytes to the descriptor given, in the last run's calls.
written() {
    grep -E "^([0-9]+ +)?(write|writev|pwrite64|pwritev)\\($1," "$scratch/calls" |
        grep -cvE '= 0$' || true
}
for case in "the usage text;1" "a report;0;1M" "a refusal;2;2001M"; do
    IFS=';' read -r name expected arguments <<<"$case"
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    strace -f -qq -o "$scratch/calls" -e trace=write,writev,pwrite64,pwritev "$program" $arguments |
        cat >/dev/null || status=$?
    output=$(written 1)
    errors=$(written 2)
    if [ "$status" -ne "$expected" ] || [ "$output" -ne 1 ] || [ "$errors" -ne 0 ]; then
        echo "FAIL: $name: status $status, writes to standard output: $output, to standard" \
            "error: $errors"
        cat "$scratch/calls"
        failures=$((failures + 1))
    else
        echo "$name: status $status, one write to standard output, none to standard error"
    fi
done
[ "$failures" -eq 0 ]
