#!/usr/bin/env bash
# Checks kestrav.exe's resources as Windows reads them back, through the version API and the
# resource loader, under Wine: the fixed versions and the strings of the version resource hold
# the project's name, version, description and copyright, and the manifest is the one the build
# made.
#   check_resources.sh WINE WINDOWS_VERSION_INFO.EXE KESTRAV.EXE MANIFEST NAME VERSION DESCRIPTION
#       COPYRIGHT
# Wine's settings (WINEPREFIX and the like) come from the environment.
set -euo pipefail
wine=$1 reader=$2 program=$3 manifest=$4 name=$5 version=$6 description=$7 copyright=$8
read_back=$("$wine" "$reader" "$program" | tr -d '\r')
fail() {
    echo "FAIL: $*"
    echo "$read_back"
    exit 1
}
expect() { grep -qxF -- "$1" <<<"$read_back" || fail "Windows reads no $1"; }

numbers=$version
[[ $numbers =~ ^[0-9]+\.[0-9]+$ ]] && numbers+=.0.0
expect "FILEVERSION=$numbers"
expect "PRODUCTVERSION=$numbers"
expect "ProductName=$name"
expect "InternalName=$name"
expect "ProductVersion=$version"
expect "FileVersion=$version"
expect "FileDescription=$name: $description"
expect "OriginalFilename=$(basename "$program")"
grep -q "^LegalCopyright=Copyright (c) $copyright\. " <<<"$read_back" ||
    fail "the copyright Windows reads is not $copyright"
sed -n '/^<?xml/,$p' <<<"$read_back" | cmp -s - <(tr -d '\r' <"$manifest") ||
    fail "the manifest Windows reads is not the build's $manifest"
# It runs with the rights of whoever starts it: Windows asks no one for elevation.
grep -q '<requestedExecutionLevel level="asInvoker" uiAccess="false"' <<<"$read_back" ||
    fail "the manifest Windows reads asks for another level than asInvoker"
echo "kestrav.exe carries its version resource and its manifest, as Windows reads them"
