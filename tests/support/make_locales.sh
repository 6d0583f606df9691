#!/usr/bin/env bash
# Compiles the locales into a folder of their own, for a test's LOCPATH:
# the C library (and so gettext) honours a locale only when it is installed.
#   make_locales.sh FOLDER LOCALE...      (each LOCALE as en_GB, in UTF-8)
set -euo pipefail
folder=$1
shift
mkdir -p "$folder"
for locale in "$@"; do
    [ -d "$folder/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$folder/$locale.UTF-8" &
done
wait
