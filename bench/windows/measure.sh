#!/usr/bin/env bash
# Measures the Windows program's start-up under Wine against a bare window
# with one label, and against the same window with the program's manifest,
# on an X server and in a Wine prefix of its own. From the project's root,
# after ./scripts/windows:
#   tests/desktop/with_xvfb.sh bench/windows/measure.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
wine=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver
# No Mono or Gecko to install, and no menu builder: it would put the
# installer's shortcut, icons and folders into the desktop of whoever runs this.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WINEPREFIX=$(mktemp -d)
trap '"$server" -k 2>/dev/null || true; "$server" -w 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
"$wine" wineboot --init >/dev/null 2>&1
"$server" -w
tree=$root/build/windows-tree
cd "$tree/bench/windows"
"$wine" startup.exe "${1:-15}" "$("$wine" winepath -w "$root/build/windows/plompwissel.exe")" bare_window.exe \
    bare_window_manifest.exe
echo "(goal: at most 1.2 x bare_window_manifest.exe, the bare window with the program's manifest)"
