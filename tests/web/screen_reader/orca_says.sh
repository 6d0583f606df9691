#!/usr/bin/env bash
# What Orca, Debian's screen reader, says on the page in a browser, as a
# blind player meets it with the keyboard: Alt+A and "go", Alt+P under the
# focus, Tab to the board, Right there (in Orca's browse mode, as a page
# starts), the help opened and closed. Orca's "SPEECH OUTPUT" lines, one per utterance, with a
# line "== STEP" before what each step made it say. Run by hand (it needs
# the orca and openbox packages, which the test command does not install).
#   tests/desktop/with_xvfb.sh tests/web/screen_reader/orca_says.sh firefox|chromium PAGE
set -euo pipefail
if [ -z "${PLOMP_IN_SESSION_BUS:-}" ]; then
    PLOMP_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
browser=$1 page=$(realpath "$2")
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$(dirname "$0")/../../support/orca-customizations.py" "$XDG_DATA_HOME/orca/"
export GNOME_ACCESSIBILITY=1 # Chromium shows itself on the accessibility bus only then
/usr/libexec/at-spi-bus-launcher --launch-immediately & pids+=($!)
openbox >/dev/null 2>&1 & pids+=($!) # a window manager, so that the browser's window is active
log=$scratch/orca.log
# Orca wants a terminal; script gives it one.
script -qfc "orca --debug-file=$log" /dev/null >/dev/null 2>&1 & pids+=($!)
until grep -q "Startup complete" "$log" 2>/dev/null; do sleep 0.2; done
case $browser in
firefox)
    mkdir -p "$scratch/profile"
    # No first-run pages, no updates, no "what's new": only the page.
    cat >"$scratch/profile/user.js" <<'JS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.aboutwelcome.enabled", false);
JS
    firefox-esr --no-remote --profile "$scratch/profile" --new-window "file://$page" >/dev/null 2>&1 & pids+=($!)
    ;;
chromium)
    mkdir -p "$scratch/profile/Default"
    # Its translation prompt would be read out too.
    echo '{"translate":{"enabled":false}}' >"$scratch/profile/Default/Preferences"
    flags=(--user-data-dir="$scratch/profile" --no-first-run --disable-background-networking --disable-component-update
           --disable-sync --force-renderer-accessibility --disable-gpu)
    [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)
    chromium "${flags[@]}" "file://$page" >/dev/null 2>&1 & pids+=($!)
    ;;
esac
window=
until [ -n "$window" ]; do window=$(xdotool search --name 'plompwissel analyse' 2>/dev/null | head -n 1 || true); sleep 0.3; done
xdotool windowactivate --sync "$window"
sleep 4
# A person's pace: Orca speaks each step before the next. The page starts
# with the focus on the number.
# Orca writes its log through a file position of its own, so the steps are
# marked by how many utterances came before each.
spoken() { grep -c "SPEECH OUTPUT" "$log" || true; }
marks=()
step() {
    marks+=("$(spoken) $*")
    xdotool key "$@"
    sleep 2
}
step alt+a               # analyse: the action button becomes "go"
step Tab; step Tab       # clear, then "go"
step space               # "oplossing in 15 zetten"
step alt+p               # probeer, under the focus: "terug"
step Tab                 # the board
step Right; step Right   # the cursor, as a player meets it (browse mode)
step F1                  # the help opens
step Escape              # and closes
orca --quit >/dev/null 2>&1 || true
sleep 1
grep "SPEECH OUTPUT" "$log" | sed -e "s/^[0-9:.]* - SPEECH OUTPUT: //" -e "s/{'established': False}//" >"$scratch/said"
said=0
for mark in "${marks[@]}" "$(wc -l <"$scratch/said") end"; do
    head -n "${mark%% *}" "$scratch/said" | tail -n "+$((said + 1))"
    said=${mark%% *}
    [ "${mark#* }" = end ] || echo "== ${mark#* }"
done
