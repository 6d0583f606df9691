#!/usr/bin/env bash
# Runs a checker that passes with warnings (a pedantic validator, man
# --warnings) and fails when it fails, writes anything on standard error, or
# reports a tag (E:, W:, I: or P:) on standard output.
#   quiet.sh COMMAND [ARGUMENT...]
set -u
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
out=$("$@" 2>"$errors")
status=$?
cat "$errors"
tags=$(grep -E '^[EWIP]: ' <<<"$out")
[ -n "$tags" ] && echo "$tags"
[ "$status" -eq 0 ] && [ ! -s "$errors" ] && [ -z "$tags" ]
