#!/usr/bin/env bash
# When the display goes away under the open window, the program ends with
# status 1 and one line of its own on standard error, as for every other
# error it meets.
#   lost_display_test.sh PROGRAM          (under with_xvfb.sh)
set -u
program=$1
scratch=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
unset QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES
export LANG=en_US.UTF-8 # the line in English; the Dutch is no_display_test's
export XDG_RUNTIME_DIR=$scratch/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$program" 2>"$scratch/errors" &
pid=$!
timeout 15 xdotool search --sync --pid "$pid" --name '^plompwissel analyse$' >/dev/null 2>&1 ||
    { echo "FAIL: no window"; cat "$scratch/errors"; exit 1; }
kill "$PLOMP_XVFB_PID"
wait "$pid"
status=$?
pid=
said=$(cat "$scratch/errors")
wrong=
[ "$status" -eq 1 ] || wrong="exit status $status"
[ "$(wc -l <"$scratch/errors")" -eq 1 ] || wrong="${wrong:+$wrong, }$(wc -l <"$scratch/errors") lines"
grep -q '^plompwissel: lost the connection to the display' <<<"$said" ||
    wrong="${wrong:+$wrong, }it does not say in its own words that the display was lost"
if [ -n "$wrong" ]; then
    echo "FAIL: $wrong:"
    sed 's/^/    /' <<<"$said"
    exit 1
fi
echo "ok: the display went away: $said"
