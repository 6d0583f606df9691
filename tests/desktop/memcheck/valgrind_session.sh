#!/usr/bin/env bash
# Plays a scripted session on the real program under valgrind's memcheck, on
# a virtual display, and closes its window as a window manager would. Fails
# on any invalid read or write, use of uninitialised memory, or definite
# leak that the suppressions do not name as the platform's own.
# The program gets a session bus of its own, which ends with the test.
#   valgrind_session.sh PROGRAM PRINT_LAYOUT          (under with_xvfb.sh)
set -euo pipefail
if [ -z "${PLOMP_IN_SESSION_BUS:-}" ]; then
    PLOMP_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1
# The controls' centres from the layout table: playBtn_X, playBtn_Y, ...
eval "$("$2")"
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
unset QT_QPA_PLATFORM

valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --track-origins=yes --num-callers=30 --child-silent-after-fork=yes \
    --suppressions="$here/platform.supp" --log-file="$log" "$program" &
pid=$!

window=
for _ in $(seq 1 600); do
    window=$(xdotool search --name '^plompwissel analyse$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$log"; echo "FAIL: no window under valgrind" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"

pause() { sleep "${1:-0.4}"; }
at() { xdotool mousemove $((X + $1)) $((Y + $2)); pause 0.2; }
click() { at "$1" "$2"; xdotool click "${3:-1}"; pause; }
cell() { at $((BOARD_LEFT + CELL_WIDTH * $1 - CELL_WIDTH / 2)) "$BOARD_Y"; }
up() { click "$upArrow_X" "$upArrow_Y"; }
down() { click "$downArrow_X" "$downArrow_Y"; }
probeer() { click "$playBtn_X" "$playBtn_Y"; }
analyse() { click "$analyseBtn_X" "$analyseBtn_Y"; }
replay() { click "$replayBtn_X" "$replayBtn_Y"; }
clear() { click "$clearBtn_X" "$clearBtn_Y"; }
go() { click "$goBtn_X" "$goBtn_Y"; }

sleep 2 # the first paint, slow under valgrind
# Try mode: hover, frame, move with several buttons, take back.
for a in 5 3 2 4 6; do cell "$a"; xdotool click 1; pause; done
cell 7; xdotool click 3; pause
go; go
# Analyse at N = 3 and N = 10, then replay a few steps and play on by hand.
analyse; go; go
for _ in 1 2 3 4 5 6 7; do up; done
go
replay
for _ in $(seq 1 12); do go; done
clear
go; go
probeer
cell 10; xdotool click 1; pause
down; down
clear
# The keyboard on the board.
xdotool key Tab Tab Tab Right Right space; pause

"$here/../close_window.py" "$window"
status=0
wait "$pid" || status=$?
cat "$log"
[ "$status" -eq 0 ] || { echo "FAIL: valgrind or the program ended with status $status" >&2; exit 1; }
grep -q "ERROR SUMMARY: 0 errors" "$log" || { echo "FAIL: memcheck found errors" >&2; exit 1; }
echo "memcheck: no errors over the session"
