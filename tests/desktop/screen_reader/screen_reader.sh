#!/usr/bin/env bash
# Runs the real program as a screen reader's user would: a session bus, the
# AT-SPI bus and registry on it, the program on a virtual display of its own
# with accessibility on, and screen_reader.py reading what arrives over the
# bus while it drives the window with real input.
#   screen_reader.sh PROGRAM [CATALOGUE.mo]       (under with_xvfb.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${PLOMP_IN_SESSION_BUS:-}" ]; then
    PLOMP_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
unset QT_QPA_PLATFORM
export NO_AT_BRIDGE=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null; wait 2>/dev/null' EXIT
# The reader listens first and then starts the program, as a screen reader
# runs before the programs it reads.
/usr/bin/python3 "$here/screen_reader.py" "$@"
