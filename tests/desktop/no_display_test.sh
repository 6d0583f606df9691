#!/usr/bin/env bash
# Started with no display to open its window on, the program says so in one
# line and exits with status 1.
#   no_display_test.sh PROGRAM
set -u
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
echo "$said"
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
[ "$(wc -l <<<"$said")" -eq 1 ] || { echo "FAIL: more than one line" >&2; exit 1; }
grep -q 'no display' <<<"$said" || { echo "FAIL: it does not say why" >&2; exit 1; }
