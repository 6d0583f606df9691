#!/usr/bin/env bash
# Started on a display with no session bus to find, as on a minimal desktop,
# the program opens its window and, once closed, leaves no bus running:
# libdbus would otherwise start one (dbus-launch) that outlives it.
#   no_bus_left_test.sh PROGRAM          (under with_xvfb.sh)
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$scratch/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
command -v dbus-launch >/dev/null || echo "note: no dbus-launch here, so nothing could start a bus"
# Whatever the program starts inherits this mark.
mark=no-bus-left-$$-$RANDOM
PLOMP_BUS_MARK=$mark "$program" &
pid=$!
window=$(timeout 15 xdotool search --sync --pid "$pid" --name '^plompwissel analyse$' 2>/dev/null | head -n 1)
[ -n "$window" ] || { kill "$pid"; echo "FAIL: no window"; exit 1; }
"$here/../close_window.py" "$window"
wait "$pid" || { echo "FAIL: the program ended with status $?"; exit 1; }

"$here/../../support/no_leftovers.sh" "PLOMP_BUS_MARK=$mark" || { echo "FAIL: the program left processes running"; exit 1; }
echo "ok: the program ended and left nothing running"
