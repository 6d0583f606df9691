#!/usr/bin/env bash
# Whenever the window cannot be opened, the program says why in one line on
# standard error and exits with status 1: never Qt's abort and its paragraph
# about plug-ins.
#   no_display_test.sh PROGRAM
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# name | environment (beside an empty one) | words the line must hold
cases=(
    "no display at all||no display"
    "a display with no server behind it|DISPLAY=:77|could not connect to display :77"
    "xcb asked for without a display|QT_QPA_PLATFORM=xcb|could not connect"
    "a Wayland display with no compositor|WAYLAND_DISPLAY=plompwissel-none XDG_RUNTIME_DIR=$scratch|cannot open the window"
    "a platform Qt does not know|QT_QPA_PLATFORM=nonsense|nonsense"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name environment words <<<"$row"
    # shellcheck disable=SC2086 # the environment is words on purpose
    said=$(env -i PATH="$PATH" HOME="$scratch" $environment "$program" 2>&1 </dev/null)
    status=$?
    wrong=
    [ "$status" -eq 1 ] || wrong="exit status $status"
    [ "$(wc -l <<<"$said")" -eq 1 ] || wrong="${wrong:+$wrong, }$(wc -l <<<"$said") lines"
    grep -qF -- "$words" <<<"$said" || wrong="${wrong:+$wrong, }it does not say \"$words\""
    grep -q '^plompwissel: ' <<<"$said" || wrong="${wrong:+$wrong, }it does not name itself"
    if [ -n "$wrong" ]; then
        echo "FAIL: $name: $wrong:"
        sed 's/^/    /' <<<"$said"
        failed=1
    else
        echo "ok: $name: $said"
    fi
done
exit "$failed"
