#!/usr/bin/env bash
# What Orca, Debian's screen reader, says during a short game played with the
# keyboard alone: its "SPEECH OUTPUT" lines, one per utterance. Run by hand
# (it needs the orca and openbox packages, which the test command does not
# install); the test command's screen_reader.sh checks the same events over
# AT-SPI without Orca.
#   tests/desktop/with_xvfb.sh tests/desktop/screen_reader/orca_says.sh PROGRAM
set -euo pipefail
if [ -z "${PLOMP_IN_SESSION_BUS:-}" ]; then
    PLOMP_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# The bus starts services (dconf, the AT-SPI registry) with its own
# environment, from before these folders: they get them too.
dbus-update-activation-environment XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME
cp "$(dirname "$0")/../../support/orca-customizations.py" "$XDG_DATA_HOME/orca/"

/usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)
openbox >/dev/null 2>&1 & pids+=($!) # a window manager, so that the window is active
log=$scratch/orca.log
# Orca wants a terminal; script gives it one.
script -qfc "orca --debug-file=$log" /dev/null >/dev/null 2>&1 & pids+=($!)
until grep -q "Startup complete" "$log" 2>/dev/null; do sleep 0.2; done
"$program" & pids+=($!)
window=
until [ -n "$window" ]; do window=$(xdotool search --name '^plompwissel analyse$' 2>/dev/null | head -n 1 || true); sleep 0.2; done
xdotool windowactivate --sync "$window"
# A person's pace: Orca speaks each step before the next key.
say() { sleep 1.5; xdotool key "$@"; }
sleep 2
say Tab; say Tab; say Tab           # to the board
say Right; say Right; say Right     # the cursor onto the X-frog that can jump
say space                           # jump
say Right; say Right; say space     # on to the Y-frog, jump
say Tab; say Tab; say Tab; say Return   # "terug"
say alt+a; say Return               # analyse, "go"
say alt+r; say Return; say Return   # replay, two steps
sleep 2
orca --quit >/dev/null 2>&1 || true
sleep 1
grep "SPEECH OUTPUT" "$log" | sed -e "s/^[0-9:.]* - SPEECH OUTPUT: //" -e "s/{'established': False}//"
