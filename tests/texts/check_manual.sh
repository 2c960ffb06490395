#!/usr/bin/env bash
# Checks a manual page's form as both programs that show one read it: groff renders it without a
# warning of any kind it knows (-ww), and mandoc's strictest lint (-T lint -W all) finds nothing
# in it, so that man shows the whole page on a system of either.
#   check_manual.sh PAGE
set -euo pipefail
# What it reads of other tools is read in the C locale.
export LC_ALL=C
page=$1
warnings=$(groff -man -ww -z "$page" 2>&1) || true
[ -z "$warnings" ] || { echo "FAIL: groff renders $page with warnings:"; echo "$warnings"; exit 1; }
lint=$(mandoc -T lint -W all "$page" 2>&1) || true
[ -z "$lint" ] || { echo "FAIL: mandoc finds in $page:"; echo "$lint"; exit 1; }
echo "$page: groff renders it without a warning, and mandoc's lint finds nothing"
