#!/usr/bin/env bash
# The command line, the GNU way: --help and --version answer on standard
# output and exit 0 without a display; anything else is one line on standard
# error that points to --help, and exit status 2.
#   command_line_test.sh PROGRAM
set -u
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
# arguments | status | words on standard output | words on standard error
cases=(
    "--help|0|Usage: plompwissel|"
    "--version|0|plompwissel 1.|"
    "-x|2||unknown argument '-x'; try 'plompwissel --help'"
    "--help extra|2||unknown argument 'extra'"
    "--versio|2||try 'plompwissel --help'"
    "-platform offscreen|2||unknown argument '-platform'"
)
for row in "${cases[@]}"; do
    IFS='|' read -r arguments want out err <<<"$row"
    # shellcheck disable=SC2086 # the arguments are words on purpose
    stdout=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" $arguments 2>"$errors" </dev/null)
    status=$?
    stderr=$(cat "$errors")
    wrong=
    [ "$status" -eq "$want" ] || wrong="exit status $status"
    if [ -n "$out" ]; then
        grep -qF -- "$out" <<<"$stdout" || wrong="${wrong:+$wrong, }standard output lacks \"$out\""
        [ -z "$stderr" ] || wrong="${wrong:+$wrong, }it wrote to standard error"
    fi
    if [ -n "$err" ]; then
        grep -qF -- "$err" <<<"$stderr" || wrong="${wrong:+$wrong, }standard error lacks \"$err\""
        [ "$(wc -l <<<"$stderr")" -eq 1 ] || wrong="${wrong:+$wrong, }more than one line"
        [ -z "$stdout" ] || wrong="${wrong:+$wrong, }it wrote to standard output"
    fi
    if [ -n "$wrong" ]; then
        echo "FAIL: plompwissel $arguments: $wrong"
        failed=1
    else
        echo "ok: plompwissel $arguments"
    fi
done
exit "$failed"
