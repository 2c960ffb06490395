#!/usr/bin/env bash
# Reads back, with windres, the version resource and the manifest that kestrav.exe carries: the
# product's name and version, a description, the copyright line with the licence, and a
# manifest that asks for the starter's own rights and names Windows 10 and 11.
#   check_resources.sh WINDRES KESTRAV.EXE VERSION
set -euo pipefail
windres=$1 program=$2 version=$3
resources=$("$windres" -i "$program" -O rc)
fail() {
    echo "FAIL: $*"
    echo "$resources"
    exit 1
}
expect() { grep -qF -- "$1" <<<"$resources" || fail "kestrav.exe's resources lack: $1"; }

expect "FILEVERSION ${version/./, }, 0, 0"
expect "PRODUCTVERSION ${version/./, }, 0, 0"
expect "VALUE \"ProductName\", \"kestrav\""
expect "VALUE \"FileVersion\", \"$version\""
expect "VALUE \"ProductVersion\", \"$version\""
expect "VALUE \"OriginalFilename\", \"kestrav.exe\""
grep -q 'VALUE "FileDescription", "kestrav: [a-z]' <<<"$resources" || fail "no file description"
grep -q 'VALUE "LegalCopyright", "Copyright (c) [0-9]\{4\} .*ISC licence' <<<"$resources" ||
    fail "no copyright line with the licence"
expect 'requestedExecutionLevel level=""asInvoker""'
expect 'supportedOS Id=""{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}""'
echo "kestrav.exe carries its version resource and its manifest"
