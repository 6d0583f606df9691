#!/usr/bin/env bash
# The command line, the GNU way: --help (-h) and --version answer on standard
# output and exit 0 without a display; anything else is one line on standard
# error that points to --help, and exit status 2, whatever the argument holds.
#   command_line_test.sh PROGRAM
set -u
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
# In the player's language: Dutch unless another language the program speaks comes first.
english=(LANG=en_US.UTF-8)
# the language's settings | arguments | status | words on standard output | words on standard error
cases=(
    "LANG=en_US.UTF-8|--help|0|Usage: plompwissel|"
    "LANG=en_US.UTF-8|-h|0|Usage: plompwissel|"
    "LANG=en_US.UTF-8|--version|0|Licence: MIT|"
    "LANG=en_US.UTF-8|-x|2||unknown argument '-x'; try 'plompwissel --help'"
    "LANG=en_US.UTF-8|--help extra|2||unknown argument 'extra'"
    "LANG=en_US.UTF-8|--versio|2||try 'plompwissel --help'"
    "LANG=en_US.UTF-8|-platform offscreen|2||unknown argument '-platform'"
    "LANGUAGE=de:en LANG=de_DE.UTF-8|--help|0|Aufruf: plompwissel|"
    "LANGUAGE=it:en LANG=it_IT.UTF-8|--help|0|Usage: plompwissel|"
    "LANG=C|--help|0|Gebruik: plompwissel|"
    "LANG=nl_BE.UTF-8|-h|0|deze hulp tonen en stoppen|"
    "LANG=fr_FR.UTF-8|--version|0|Licence: MIT|"
    "LANG=fr_BE.UTF-8|-x|2||argument inconnu '-x'; essayez 'plompwissel --help'"
    "LANG=de_AT.UTF-8|-h --version|2||'-h' und '--version' gehen nicht zusammen"
    "LANG=it_IT.UTF-8|--version|0|Licentie: MIT|"
    "LANGUAGE=nl:en LANG=en_US.UTF-8|-x|2||onbekend argument '-x'; probeer 'plompwissel --help'"
    "|--help extra|2||onbekend argument 'extra'"
    "LANG=en_US.UTF-8|--version --help|2||'--version' and '--help' do not go together"
    "|-h --version|2||'-h' en '--version' gaan niet samen"
    "LANG=en_US.UTF-8|-h --help|0|Usage: plompwissel|"
    "LANG=en_US.UTF-8|/?|2||unknown argument '/?'"
)
for row in "${cases[@]}"; do
    IFS='|' read -r language arguments want out err <<<"$row"
    # shellcheck disable=SC2086 # the settings and the arguments are words on purpose, and no patterns ("/?")
    stdout=$(set -f; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
        $language "$program" $arguments 2>"$errors" </dev/null)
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
        echo "FAIL: ${language:-no language:} plompwissel $arguments: $wrong"
        failed=1
    else
        echo "ok: ${language:-no language:} plompwissel $arguments"
    fi
done

# One argument that could break the line or drive the terminal: it is quoted
# with its control characters escaped, and cut when long.
# name | the argument (printf format) | what the line quotes
long=$(printf 'a%.0s' $(seq 1 100000))
awkward=(
    "a newline|two\\nlines|'two\\nlines'"
    "a terminal escape|\\033[31mred|'\\x1b[31mred'"
    "a tab and a carriage return|a\\tb\\rc|'a\\tb\\rc'"
    "a byte that is not UTF-8|\\377x|'\\xffx'"
    "a C1 control in UTF-8|\\302\\233x|'\\xc2\\x9bx'"
    "Dutch letters|één|'één'"
    "a backslash|a\\\\b|'a\\\\b'"
    "100,000 characters|$long|'$(printf 'a%.0s' $(seq 1 60))…'"
)
for row in "${awkward[@]}"; do
    IFS='|' read -r name format quoted <<<"$row"
    # shellcheck disable=SC2059 # the argument is a format on purpose
    argument=$(printf "$format"; echo .)
    argument=${argument%.}
    stdout=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES "${english[@]}" \
        "$program" "$argument" 2>"$errors" </dev/null)
    status=$?
    wrong=
    [ "$status" -eq 2 ] || wrong="exit status $status"
    [ "$(wc -l <"$errors")" -eq 1 ] || wrong="${wrong:+$wrong, }$(wc -l <"$errors") lines"
    [ "$(cat "$errors")" = "plompwissel: unknown argument $quoted; try 'plompwissel --help'" ] ||
        wrong="${wrong:+$wrong, }the line does not quote it as $quoted"
    if [ -n "$wrong" ]; then
        echo "FAIL: $name: $wrong:"
        sed 's/^/    /' "$errors" | cut -c 1-200
        failed=1
    else
        echo "ok: $name: $(cat "$errors")"
    fi
done
exit "$failed"
