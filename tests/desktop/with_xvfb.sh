#!/usr/bin/env bash
# Runs a command on a virtual X display of its own. Xvfb picks a free display
# number itself and writes it to a pipe once it accepts clients, so no number
# is guessed and nothing races another server. The server ends with the
# command; the command's exit status is this script's. -noreset: a server
# that resets whenever its last client leaves refuses the clients that come
# during the reset, such as a program starting while a poll for its window
# has just disconnected. The command finds the server's process number in
# PLOMP_XVFB_PID.
#   with_xvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
scratch=$(mktemp -d)
server=
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset -auth /dev/null 3>"$scratch/display" \
    2>"$scratch/server.log" &
server=$!
# Blocks until the server has written its number, or gives an empty line
# when it died first.
read -r number <"$scratch/display" || true
if [ -z "${number:-}" ]; then
    cat "$scratch/server.log" >&2
    echo "FAIL: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$number"
# For a test that takes the display away under a program.
export PLOMP_XVFB_PID=$server
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"
