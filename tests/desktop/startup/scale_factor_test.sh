#!/usr/bin/env bash
# The window at each scale factor a user may set: a valid one scales it, one
# that is no number Qt can draw at is ignored with one warning line, and the
# window opens at scale 1 all the same.
#   scale_factor_test.sh PROGRAM          (under with_xvfb.sh)
set -u
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8 # the warnings in English, as the cases write them
program=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
unset QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
export XDG_RUNTIME_DIR=$scratch/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
failed=0

# variable=value | window size | what standard error holds ("" for nothing)
cases=(
    "QT_SCALE_FACTOR=1|461x215|"
    "QT_SCALE_FACTOR=2|922x430|"
    "QT_SCALE_FACTOR=0.5|231x108|"
    "QT_SCALE_FACTOR=8|3688x1720|"
    "QT_SCALE_FACTOR=|461x215|"
    "QT_SCALE_FACTOR=0|461x215|ignoring QT_SCALE_FACTOR=0:"
    "QT_SCALE_FACTOR=-1|461x215|ignoring QT_SCALE_FACTOR=-1:"
    "QT_SCALE_FACTOR=nan|461x215|ignoring QT_SCALE_FACTOR=nan:"
    "QT_SCALE_FACTOR=inf|461x215|ignoring QT_SCALE_FACTOR=inf:"
    "QT_SCALE_FACTOR=1e-9|461x215|ignoring QT_SCALE_FACTOR=1e-9:"
    "QT_SCALE_FACTOR=0.0001|461x215|ignoring QT_SCALE_FACTOR=0.0001:"
    "QT_SCALE_FACTOR=100|461x215|ignoring QT_SCALE_FACTOR=100:"
    "QT_SCALE_FACTOR=1000|461x215|ignoring QT_SCALE_FACTOR=1000:"
    "QT_SCALE_FACTOR=two|461x215|ignoring QT_SCALE_FACTOR=two:"
    "QT_SCREEN_SCALE_FACTORS=2|922x430|"
    "QT_SCREEN_SCALE_FACTORS=screen=1000|461x215|ignoring QT_SCREEN_SCALE_FACTORS=screen=1000:"
)
for row in "${cases[@]}"; do
    IFS='|' read -r setting size said <<<"$row"
    env "$setting" "$program" 2>"$scratch/errors" &
    pid=$!
    window=$(timeout 15 xdotool search --sync --pid "$pid" --name '^plompwissel analyse$' 2>/dev/null | head -n 1)
    wrong=
    if [ -z "$window" ]; then
        wrong="no window within 15 seconds"
        kill "$pid" 2>/dev/null
    else
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "${WIDTH}x${HEIGHT}" = "$size" ] || wrong="a window of ${WIDTH}x${HEIGHT}, not $size"
        "$here/../close_window.py" "$window"
    fi
    wait "$pid"
    status=$?
    pid=
    [ -n "$window" ] && [ "$status" -ne 0 ] && wrong="${wrong:+$wrong, }exit status $status"
    lines=$(wc -l <"$scratch/errors")
    if [ -n "$said" ]; then
        [ "$lines" -eq 1 ] && grep -q "^plompwissel: $said" "$scratch/errors" ||
            wrong="${wrong:+$wrong, }standard error is not the one line \"plompwissel: $said ...\""
    else
        [ "$lines" -eq 0 ] || wrong="${wrong:+$wrong, }it wrote to standard error"
    fi
    if [ -n "$wrong" ]; then
        echo "FAIL: $setting: $wrong"
        sed 's/^/    /' "$scratch/errors"
        failed=1
    else
        echo "ok: $setting: ${WIDTH}x${HEIGHT}${said:+, \"$(cat "$scratch/errors")\"}"
    fi
done
exit "$failed"
