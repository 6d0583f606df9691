#!/usr/bin/env bash
# Starts the Windows program PLOMP_WINDOWS_EXE under Wine, for window_appears.sh.
exec /usr/lib/wine/wine64 "$PLOMP_WINDOWS_EXE"
