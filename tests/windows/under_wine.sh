#!/usr/bin/env bash
# Tests the Windows program under Wine, on the current X display (run it
# through with_xvfb.sh): in a Wine prefix of this run's own, made once with
# wineboot and ended with wineserver -k. The program is started from
# outside and found on the X server, and the test's player plays it through
# the real window. In two parts, which can run side by side, each on an X
# server of its own:
#   play: the layout at 96 dpi, the scenario table and a random session,
#         what a screen reader is told, the teaching menu, the keys, the
#         number's arrows, the Alt chords and the help;
#   look: the form without its fonts, the table in English, the dark and
#         high-contrast looks and the visual style; then the command line,
#         the installer's round trip with a running copy on the way, and the
#         layout and the help at 144 dpi, the help in every language;
#   languages: the table, the help and the About box in French and in
#         German, every caption measured; and unequal counts.
#   under_wine.sh play|look|languages PROGRAM.EXE PLAYER.EXE SCENARIOS SETUP.EXE
set -eEuo pipefail
part=$1 program=$2 player=$3 table=$4 setup=$5
# A step outside the checks that fails ends the part: it says which, as it
# ends (the last command that failed, kept as each one fails).
stopped_at=
trap 'stopped_at="line $LINENO: \"$BASH_COMMAND\" ended with status $?"' ERR
said_stop() { # the status the part ends with
    [ "$1" = 0 ] || [ "${failed:-0}" != 0 ] || echo "FAIL: under_wine.sh $part stopped at ${stopped_at:-an unknown step}"
}
case $part in
play | look | languages) ;;
*) echo "usage: under_wine.sh play|look|languages PROGRAM.EXE PLAYER.EXE SCENARIOS SETUP.EXE" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
wine=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver
# No Mono or Gecko to install, and no menu builder: it would put the
# installer's shortcut, icons and folders into the desktop of whoever runs this.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WINEPREFIX=$(mktemp -d)
trap 'said_stop $?; "$server" -k 2>/dev/null || true; "$server" -w 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
failed=0
check() { # check NAME COMMAND...: runs it, says how it went and how long it took
    local name=$1 since=$SECONDS
    shift
    if "$@"; then echo "ok: $name ($((SECONDS - since)) s)"; else echo "FAIL: $name"; failed=1; fi
}
# A value set in the prefix's registry (reg add KEY OPTIONS /f). Seen to fail
# once, with status 1 and nothing shown, right after the uninstaller had run:
# it says what reg said, and tries once more when the server has gone.
setting() { # setting KEY OPTIONS...
    local said
    said=$("$wine" reg add "$@" /f 2>&1) && return
    echo "reg add $1 failed: ${said:0:300}; once more"
    "$server" -w
    "$wine" reg add "$@" /f >/dev/null 2>&1
}
# The user's language: Wine takes it from the locale of its process, which
# the C library can only set up from a compiled locale. This run compiles
# those it needs into a folder of its own (LOCPATH), and speaks Dutch
# unless a check asks for English.
export LOCPATH=$WINEPREFIX-locales
mkdir "$LOCPATH"
trap 'said_stop $?; "$server" -k 2>/dev/null || true; "$server" -w 2>/dev/null || true; rm -rf "$WINEPREFIX" "$LOCPATH"' EXIT
for locale in nl_NL en_GB fr_FR de_DE; do
    localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8"
done
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=nl_NL.UTF-8
english() { LANG=en_GB.UTF-8 "$@"; }
"$wine" wineboot --init >/dev/null 2>&1
# Wine's own visual style off, as its settings turn it off: the window as
# Windows draws it without one (its classic look, in the system colours).
# The buttons' check below turns it on.
themes='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'
setting "$themes" /v ThemeActive /t REG_SZ /d 0
"$server" -w
win() { "$wine" winepath -w "$1" 2>/dev/null; }
explorer='HKCU\Software\Wine\Explorer'

# A Wine without Liberation Sans or Arial, as on a system without
# fonts-liberation: a prefix of its own, made with fontconfig shown every
# font folder of the system but Liberation's. (Wine reads the folders'
# caches itself, past any rule that would leave a font out, and keeps the
# fonts it has found in its prefix.)
bare=$WINEPREFIX/without-liberation
mkdir -p "$bare/cache"
{
    echo '<?xml version="1.0"?><fontconfig>'
    for dir in /usr/share/fonts/*/*/; do
        case $dir in */liberation*) ;; *) echo "<dir>$dir</dir>" ;; esac
    done
    echo "<cachedir>$bare/cache</cachedir></fontconfig>"
} >"$bare/fonts.conf"
without_liberation() {
    WINEPREFIX=$bare/prefix FONTCONFIG_FILE=$bare/fonts.conf "$@"
}
trap 'said_stop $?; without_liberation "$server" -k 2>/dev/null || true; "$server" -k 2>/dev/null || true; "$server" -w 2>/dev/null || true; rm -rf "$WINEPREFIX" "$LOCPATH"' EXIT

play() {
    PLOMP_WINDOWS_EXE=$program check "the window appears when started from outside" \
        "$here/../desktop/window_appears.sh" "$here/start_under_wine.sh"
    "$server" -k
    "$server" -w
    check "the layout at 96 dpi" "$wine" "$player" layout "$(win "$program")"
    check "the scenario table" "$wine" "$player" scenarios "$(win "$program")" "$(win "$table")"
    check "a random session" "$wine" "$player" random "$(win "$program")" "${PLOMP_WINE_SEED:-$RANDOM}" \
        "${PLOMP_WINE_ACTIONS:-150}"
    check "the accessible board" "$wine" "$player" accessible "$(win "$program")"
    check "the accessible board in English" english "$wine" "$player" accessible "$(win "$program")" en
    check "the teaching menu and the move values' marks" "$wine" "$player" teaching "$(win "$program")"
    check "the access keys underlined after Alt" "$wine" "$player" keys "$(win "$program")"
    check "the number's arrows step as a spin box's, and the wheel over the number" "$wine" "$player" arrows "$(win "$program")"
    check "an Alt chord ends without the menu, Alt let go before the letter or after" "$wine" "$player" chords "$(win "$program")"
    # In Wine's virtual desktop, where Alt let go before the letter comes as a
    # WM_KEYUP as on Windows (without it Wine sends a WM_SYSKEYUP).
    setting "$explorer" /v Desktop /t REG_SZ /d Default
    setting "$explorer\Desktops" /v Default /t REG_SZ /d 1024x768
    check "an Alt chord ends without the menu, in Wine's virtual desktop" "$wine" "$player" chords "$(win "$program")"
    "$wine" reg delete "$explorer" /v Desktop /f >/dev/null 2>&1
    "$server" -k
    "$server" -w
    check "the help dialog and the About box" "$wine" "$player" help "$(win "$program")"
    check "the help dialog and the About box in English" english "$wine" "$player" help "$(win "$program")" en
}

look() {
    without_liberation "$wine" wineboot --init >/dev/null 2>&1
    without_liberation "$wine" reg add "$themes" /v ThemeActive /t REG_SZ /d 0 /f >/dev/null 2>&1
    without_liberation "$server" -w
    check "without Liberation Sans and Arial, every caption whole in a sans face the system has" \
        without_liberation "$wine" "$player" fonts "$(win "$program")"
    without_liberation "$server" -k
    without_liberation "$server" -w
    check "the scenario table in English, for a user who prefers it" english "$wine" "$player" scenarios "$(win "$program")" \
        "$(win "$table")" en
    # Windows' dark app mode, as its colour settings set it.
    personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
    setting "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0
    check "the dark app mode gives the dark look" "$wine" "$player" dark "$(win "$program")"
    "$wine" reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null 2>&1
    # High contrast in each of Windows' schemes, set where its settings keep them.
    check "the high-contrast schemes draw in their colours only" "$wine" "$player" contrast "$(win "$program")"
    # Wine's own visual style turned on: the buttons are the style's.
    setting "$themes" /v ThemeActive /t REG_SZ /d 1
    setting "$themes" /v DllName /t REG_SZ /d 'C:\windows\resources\themes\light\light.msstyles'
    "$server" -k
    "$server" -w
    check "the buttons are drawn by the visual style" "$wine" "$player" themed "$(win "$program")"
    check "the access keys underlined after Alt, with the visual style" "$wine" "$player" keys "$(win "$program")"
    setting "$themes" /v ThemeActive /t REG_SZ /d 0
    "$server" -k
    "$server" -w

    # The command line, as a console shows it.
    version=$("$wine" "$program" --version | tr -d '\r')
    check "--version in Dutch" grep -q '^Licentie: MIT$' <<<"$version"
    check "--version in English, for a user who prefers it" grep -q '^Licence: MIT$' <<<"$(english "$wine" "$program" --version | tr -d '\r')"
    check "--version" test "$(head -1 <<<"$version")" = "plompwissel $(sed -n 's/^project(plompwissel VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")"
    status=0
    "$wine" "$program" --frobnicate >/dev/null 2>&1 || status=$?
    check "a bad option exits 2" test "$status" = 2
    check "/?, Windows' own switch, answers as --help does" \
        test "$("$wine" "$program" '/?' | tr -d '\r')" = "$("$wine" "$program" --help | tr -d '\r')"
    status=0
    together=$("$wine" "$program" --version --help 2>&1 >/dev/null | tr -d '\r') || status=$?
    check "--version and --help together exit 2, and say so" \
        test "$status:$together" = "2:plompwissel: '--version' en '--help' gaan niet samen; probeer 'plompwissel --help'"

    # The installer's round trip: it installs for the user, and leaves nothing.
    user_dir=$WINEPREFIX/drive_c/users/$(id -un)
    install_dir=$user_dir/AppData/Local/Programs/plompwissel
    shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/plompwissel.lnk"
    key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\plompwissel'
    icons() { wrestool -x -t 14 "$1" | icotool -l - 2>/dev/null; } # the sizes of the icon it shows
    check "the installer shows the program's icon" test "$(icons "$setup")" = "$(icons "$program")"
    # What Windows shows of the file, in either language: its version resource's description.
    described() { wrestool -x --raw -t 16 "$program" | strings -el | grep -qxF "$1"; }
    check "the program describes itself in Dutch" described "plompwissel: het kikkerspel"
    check "and in English" described "plompwissel: the frog-jump puzzle"
    check "and in French" described "plompwissel : le jeu des grenouilles"
    check "and in German" described "plompwissel: das Froschspiel"
    # The installer's language, as its window's title says it: whether, started
    # for a user of that language, it opens under that title.
    installer_titled() { # installer_titled LANG TITLE
        LANG=$1 "$wine" "$setup" &
        local started=$! found=0
        # NSIS ends its caption with a space.
        timeout 60 xdotool search --sync --name "^$2 ?\$" >/dev/null 2>&1 && found=1
        "$server" -k
        "$server" -w
        wait "$started" 2>/dev/null || true
        [ "$found" = 1 ]
    }
    check "the installer speaks Dutch" installer_titled nl_NL.UTF-8 'plompwissel-installatie'
    check "and English to a user whose Windows prefers it" installer_titled en_GB.UTF-8 'plompwissel Setup'
    check "and French" installer_titled fr_FR.UTF-8 'Installation de plompwissel'
    check "and German" installer_titled de_DE.UTF-8 'Installation von plompwissel'
    "$wine" "$setup" /S
    "$server" -w
    check "the installer puts the program in the user's programs" test -f "$install_dir/plompwissel.exe"
    check "and a shortcut in the Start menu" test -f "$shortcut"
    # What reg says when it finds no key is shown, and the checks below fail by name.
    queried=0
    uninstall=$("$wine" reg query "$key" 2>&1 | tr -d '\r') || queried=$?
    check "reg finds the uninstall key (exit status $queried)" test "$queried" = 0
    [ "$queried" = 0 ] || printf '%s\n' "$uninstall"
    for value in DisplayName DisplayVersion Publisher DisplayIcon InstallLocation EstimatedSize NoModify NoRepair \
        UninstallString QuietUninstallString; do
        check "the uninstall key has $value" grep -q "^ *$value " <<<"$uninstall"
    done
    size=$(awk '$1 == "EstimatedSize" {print $3}' <<<"$uninstall")
    files=$(( ($(stat -c %s "$install_dir/plompwissel.exe") + $(stat -c %s "$install_dir/uninstall.exe")) / 1024 ))
    check "EstimatedSize counts all it installs ($((size)) KB, the files $files KB)" \
        test "$((size))" -ge "$((files - 1))" -a "$((size))" -le "$((files + 1))"
    check "the installed program answers" "$wine" "$install_dir/plompwissel.exe" --version >/dev/null

    # A copy that runs is neither replaced nor removed: silently, the installer
    # and the uninstaller (run in place, with _?=, so that its status is its
    # own) end with exit status 2 and leave it as it is.
    "$wine" "$install_dir/plompwissel.exe" &
    running=$!
    for _ in $(seq 1 100); do
        xdotool search --name '^plompwissel analyse$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    status=0
    "$wine" "$setup" /S || status=$?
    check "the installer leaves a running copy alone (exit status $status)" test "$status" = 2
    status=0
    "$wine" "$install_dir/uninstall.exe" /S "_?=$(win "$install_dir")" || status=$?
    check "and so does the uninstaller (exit status $status)" test "$status" = 2 -a -f "$install_dir/plompwissel.exe"
    kill "$running"
    wait "$running" 2>/dev/null || true
    "$server" -w
    "$wine" "$install_dir/uninstall.exe" /S
    "$server" -w
    check "uninstalling leaves no folder" test ! -e "$install_dir"
    check "nor the shortcut" test ! -e "$shortcut"
    check "nor the key" bash -c "! '$wine' reg query '$key' >/dev/null 2>&1"

    # The same window at 144 dpi: everything 1.5 times as large.
    setting 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144
    "$server" -k
    "$server" -w
    check "the layout at 144 dpi" "$wine" "$player" layout "$(win "$program")"
    check "a random session at 144 dpi" "$wine" "$player" random "$(win "$program")" "${PLOMP_WINE_SEED:-$RANDOM}" 40
    # A low screen, Wine's virtual desktop of 1024 x 600: the help inside its
    # work area, at 144 dpi with its texts scrolling, and at 96.
    setting "$explorer" /v Desktop /t REG_SZ /d Default
    setting "$explorer\Desktops" /v Default /t REG_SZ /d 1024x600
    "$server" -k
    "$server" -w
    check "the help fits a 1024 x 600 screen at 144 dpi, its texts scrolling" "$wine" "$player" helpfits "$(win "$program")"
    for locale in en_GB fr_FR de_DE; do
        check "and in ${locale%_*}" env LANG="$locale.UTF-8" "$wine" "$player" helpfits "$(win "$program")" "${locale%_*}"
    done
    setting 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96
    "$server" -k
    "$server" -w
    check "and at 96 dpi" "$wine" "$player" helpfits "$(win "$program")"
}

languages() {
    check "unequal counts: the Y-frogs' number by Alt+N, 2 and 3 solved by hints, and today's form back" \
        "$wine" "$player" unequal "$(win "$program")"
    check "the scenario table in French, for a user who prefers it" env LANG=fr_FR.UTF-8 "$wine" "$player" scenarios \
        "$(win "$program")" "$(win "$table")" fr
    check "the scenario table in German, for a user who prefers it" env LANG=de_DE.UTF-8 "$wine" "$player" scenarios \
        "$(win "$program")" "$(win "$table")" de
    check "the help dialog and the About box in French" env LANG=fr_FR.UTF-8 "$wine" "$player" help "$(win "$program")" fr
    check "the help dialog and the About box in German" env LANG=de_DE.UTF-8 "$wine" "$player" help "$(win "$program")" de
}

"$part"
exit "$failed"
