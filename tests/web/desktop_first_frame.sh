#!/usr/bin/env bash
# Takes the desktop window's first frame, 461 x 215, as the page's test
# compares it: the program on a virtual display of its own, shot once its
# board is on the screen.
#   desktop_first_frame.sh PROGRAM OUT.png   (under tests/desktop/with_xvfb.sh)
set -euo pipefail
program=$1
out=$2
unset QT_QPA_PLATFORM
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT
window=$(xdotool search --sync --onlyvisible --name '^plompwissel analyse$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# Shot until the board's frame has been painted (its top-left pixel is the
# frame's red), at most a hundred times.
for _ in $(seq 1 100); do
    import -window root -crop "461x215+$X+$Y" +repage -strip "$out" # no gamma chunk: the bytes as shown
    [ "$(convert "$out" -format '%[pixel:p{24,104}]' info:)" = "srgb(192,0,0)" ] && exit 0
done
echo "FAIL: the board never appeared" >&2
exit 1
