#!/usr/bin/env bash
# Starts a program on the current X display and waits up to ten seconds for
# the window "plompwissel analyse"; fails if it never shows or the program
# exits first.
#   window_appears.sh PROGRAM
set -u
unset QT_QPA_PLATFORM # the real window, not the off-screen one the other tests use
"$1" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
for _ in $(seq 1 100); do
    if xdotool search --name '^plompwissel analyse$' >/dev/null 2>&1; then
        exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program exited" >&2; exit 1; }
    sleep 0.1
done
echo "FAIL: no window within ten seconds" >&2
exit 1
