#!/usr/bin/env bash
# The guard the test command keeps around the user's home, tried on a home of
# the test's own: in read_only_home.sh a step that writes into the home or an
# XDG folder fails naming the file, and leaves nothing; the source tree inside
# the home stays writable; the user's own writes meanwhile, outside, trip
# nothing. And the snapshot that stands in where the namespace cannot be
# made names a file the suite left.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
writer=
trap '[ -z "$writer" ] || kill "$writer" 2>/dev/null; rm -rf "$scratch"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

if ! why=$("$here/read_only_home.sh" --check); then
    echo "the namespace cannot be made here ($why): only the snapshot is tried"
    namespace=
else
    namespace=1
fi

home=$scratch/home
mkdir -p "$home/.cache" "$home/.config" "$home/clone" "$scratch/state"
guarded() {
    env HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= XDG_STATE_HOME="$scratch/state" \
        PLOMP_WRITABLE="$home/clone" "$here/read_only_home.sh" "$@"
}

if [ -n "$namespace" ]; then
    # A stage-like step that writes where a test must not, each place alone.
    for probe in "$home/.plomp-guard-probe" "$home/.config/plompwissel.conf" "$scratch/state/history"; do
        if said=$(guarded bash -c 'echo probe >"$1"' step "$probe" 2>&1); then
            fail "a step wrote $probe"
        elif [[ $said != *"$probe: Read-only file system"* ]]; then
            fail "the failed write did not name $probe: $said"
        fi
        [ ! -e "$probe" ] || fail "$probe was left behind"
    done

    # The source tree in the home stays writable, and what is written there stays.
    guarded bash -c 'echo built >"$HOME/clone/built"' || fail "the source tree in the home was not writable"
    [ "$(cat "$home/clone/built" 2>/dev/null)" = built ] || fail "what was written in the source tree is gone"

    # The user's own programs write into the home meanwhile: the step sees
    # their writes arrive and passes.
    (
        count=0
        while :; do
            count=$((count + 1))
            echo "$count" >"$home/.cache/own"
            echo "$count" >"$home/.config/own"
            sleep 0.2
        done
    ) &
    writer=$!
    guarded bash -c '
        first=$(cat "$HOME/.cache/own" 2>/dev/null || echo 0)
        for _ in $(seq 1 100); do
            [ "$(cat "$HOME/.config/own" 2>/dev/null || echo 0)" -gt $((first + 3)) ] && exit 0
            sleep 0.1
        done
        echo "the user'"'"'s own writes never arrived" >&2
        exit 1' || fail "a step failed while the user's own programs wrote into the home"
    kill "$writer"
    wait "$writer" 2>/dev/null || true
    writer=
fi

# The snapshot names what a run left in the home, and nothing of npm's cache
# or of a folder left out by PLOMP_UNWATCHED.
snapshot() {
    env HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME= XDG_STATE_HOME= PLOMP_SCRATCH= \
        npm_config_cache="$home/.npm" PLOMP_UNWATCHED=clone "$here/home_unchanged.sh" "$@"
}
snapshot take "$scratch/before"
mkdir -p "$home/.npm"
touch "$home/.plomp-guard-probe" "$home/.npm/cached" "$home/clone/more"
if said=$(snapshot compare "$scratch/before" 2>&1); then
    fail "the snapshot missed a file left in the home"
elif [[ $said != *"created $home/.plomp-guard-probe"* ]] || [[ $said == *.npm* ]] || [[ $said == *clone* ]]; then
    fail "the snapshot named the wrong files: $said"
fi

[ "$status" -eq 0 ] && echo "the home's guard holds"
exit "$status"
