#!/usr/bin/env bash
# A manual page that man would otherwise hyphenate by English rules, under
# the C locale, is not hyphenated at all: no line, at any width, ends in a
# word broken by a hyphen.
#   not_hyphenated_test.sh PAGE
set -euo pipefail
page=$1
for width in 40 50 60 70 80; do
    broken=$(LANG=C.UTF-8 LC_ALL=C.UTF-8 MANWIDTH=$width man -l "$page" 2>/dev/null | grep -E '[[:alpha:]](-|‐)$' || true)
    if [ -n "$broken" ]; then
        echo "FAIL: at $width columns, words broken by a hyphen:"
        printf '%s\n' "$broken"
        exit 1
    fi
done
echo "ok: $(basename "$page") is not hyphenated at 40 to 80 columns"
