#!/usr/bin/env bash
# What the checks of an install and of each package share, for them to source, with source and
# golden set to the source tree and the golden report of kestrav 1M: a scratch folder, which
# goes at the end, fail, check_page and check_prefix.
# shellcheck disable=SC2154 # source and golden are the sourcing script's
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" || true' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Fails unless the manual page on standard input, NAME, renders without a warning.
#   check_page NAME <PAGE
check_page() {
    local warnings
    warnings=$(groff -man -ww -z 2>&1) || fail "groff cannot render $1: $warnings"
    [ -z "$warnings" ] || fail "$1 does not render cleanly: $warnings"
}

# The executable, the manual page, the README and the changelog below one prefix, compressed
# or, in an RPM package, as it stands (CHANGELOG is changelog.gz or changelog), and the licence:
# as LICENSE, in a Debian package as the copyright file, and in an RPM package in the folder of
# licences. RUN runs the executable.
#   check_prefix PREFIX LICENSE|copyright|licenses CHANGELOG [RUN...]
check_prefix() {
    local prefix=$1 licence=$2 changelog=$3
    shift 3
    "$@" "$prefix/bin/kestrav" 1M | cmp - "$golden" ||
        fail "$prefix/bin/kestrav 1M differs from $golden"
    local page=$prefix/share/man/man1/kestrav.1.gz
    [ -f "$page" ] || fail "no manual page at $page"
    gzip -dc "$page" | check_page "$page"
    local docs=$prefix/share/doc/kestrav
    cmp "$docs/README.md" "$source/README.md" || fail "$docs/README.md is not the README"
    if [ "$changelog" = changelog.gz ]; then
        gzip -dc "$docs/changelog.gz" | cmp - "$source/CHANGELOG" ||
            fail "$docs/changelog.gz is not the changelog"
    else
        cmp "$docs/$changelog" "$source/CHANGELOG" || fail "$docs/$changelog is not the changelog"
    fi
    if [ "$licence" = copyright ]; then
        grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
            "$docs/copyright" || fail "$docs/copyright is not in Debian's copyright format"
        # Its License paragraph is the licence's text, indented, with " ." for an empty line.
        tail -n +3 "$source/LICENSE" | sed 's/^$/./; s/^/ /' >"$scratch/licence-text"
        grep -A 1000 '^License: ISC$' "$docs/copyright" | tail -n +2 |
            cmp - "$scratch/licence-text" || fail "$docs/copyright does not hold the licence's text"
    elif [ "$licence" = licenses ]; then
        cmp "$prefix/share/licenses/kestrav/LICENSE" "$source/LICENSE" ||
            fail "$prefix/share/licenses/kestrav/LICENSE is not the licence"
    else
        cmp "$docs/LICENSE" "$source/LICENSE" || fail "$docs/LICENSE is not the licence"
    fi
}
