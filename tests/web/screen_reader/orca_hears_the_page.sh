#!/usr/bin/env bash
# Orca and a browser as a blind player has them: a session bus, the AT-SPI
# bus on it, a window manager (so that the browser's window is active) and
# folders of this run's own; orca_hears_the_page.py does the rest.
#   orca_hears_the_page.sh firefox|chromium PAGE      (under with_xvfb.sh)
set -euo pipefail
if [ -z "${PLOMP_IN_SESSION_BUS:-}" ]; then
    PLOMP_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# The bus starts services (dconf, the AT-SPI registry) with its own
# environment, from before these folders: they get them too.
dbus-update-activation-environment XDG_DATA_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME
export GNOME_ACCESSIBILITY=1 # Chromium shows itself on the accessibility bus only then
/usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)
openbox >/dev/null 2>&1 & pids+=($!)
/usr/bin/python3 "$(dirname "$0")/orca_hears_the_page.py" "$@"
