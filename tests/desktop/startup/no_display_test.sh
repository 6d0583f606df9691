#!/usr/bin/env bash
# Whenever the window cannot be opened, the program says why in one line on
# standard error and exits with status 1: never Qt's abort and its paragraph
# about plug-ins.
#   no_display_test.sh PROGRAM
set -u
program=$1
scratch=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
failed=0

# A display with a server behind it that refuses the program: an X server of
# this test's own, on the number it picks itself (-displayfd), which admits
# only clients with its cookie.
xauth -q -f "$scratch/cookie" add :0 MIT-MAGIC-COOKIE-1 "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -auth "$scratch/cookie" 3>"$scratch/display" 2>/dev/null &
server=$!
read -r refusing <"$scratch/display" || { echo "FAIL: Xvfb did not start"; exit 1; }

# name | environment (beside an empty one) | words the line must hold
cases=(
    "no display at all||geen beeldscherm"
    "no display at all, in English|LANG=en_GB.UTF-8|no display to open the window on"
    "a display whose server refuses the program|DISPLAY=:$refusing|could not connect to display :$refusing"
    "xcb asked for without a display|QT_QPA_PLATFORM=xcb|could not connect"
    "a Wayland display with no compositor|WAYLAND_DISPLAY=plompwissel-none XDG_RUNTIME_DIR=$scratch|kan het venster niet openen"
    "the same in English|LANGUAGE=it:en LANG=it_IT.UTF-8 WAYLAND_DISPLAY=plompwissel-none XDG_RUNTIME_DIR=$scratch|cannot open the window"
    "and in German|LANGUAGE=de:en LANG=de_DE.UTF-8 WAYLAND_DISPLAY=plompwissel-none XDG_RUNTIME_DIR=$scratch|das Fenster kann nicht geöffnet werden"
    "no display at all, in French|LANG=fr_FR.UTF-8|pas d'écran où ouvrir la fenêtre"
    "a platform Qt does not know|QT_QPA_PLATFORM=nonsense|nonsense"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name environment words <<<"$row"
    # shellcheck disable=SC2086 # the environment is words on purpose
    said=$(env -i PATH="$PATH" HOME="$scratch" ${PLOMP_TEST_RUN:+PLOMP_TEST_RUN=$PLOMP_TEST_RUN} $environment \
        "$program" 2>&1 </dev/null)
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
