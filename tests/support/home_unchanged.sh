#!/usr/bin/env bash
# Whether the test suite left the user's home and XDG folders as it found
# them: a snapshot of every file there (its kind, size and time of change)
# taken before the suite, and compared with one taken after it.
#   home_unchanged.sh take SNAPSHOT       writes the snapshot
#   home_unchanged.sh compare SNAPSHOT    fails, naming each file created,
#                                         changed or removed since
# Not looked at: npm's cache, which `npm ci` fills as a package manager does;
# the source tree and the run's own scratch when they lie inside the home
# (PLOMP_SCRATCH); and what PLOMP_UNWATCHED names, folders under the home
# (colon-separated, relative to it) that programs of the user's own write
# into while the suite runs.
set -euo pipefail
action=${1:-} snapshot=${2:-}
[[ $action == take || $action == compare ]] && [ -n "$snapshot" ] ||
    { echo "usage: home_unchanged.sh take|compare SNAPSHOT" >&2; exit 2; }
root=$(cd "$(dirname "$0")/../.." && pwd)

# The folders watched, each once: the home and the XDG folders that lie
# outside it.
folders=("$HOME")
for folder in "${XDG_CONFIG_HOME:-}" "${XDG_DATA_HOME:-}" "${XDG_CACHE_HOME:-}" "${XDG_STATE_HOME:-}"; do
    [ -n "$folder" ] && [ -d "$folder" ] && [[ $folder/ != "$HOME"/* ]] && folders+=("$folder")
done
skipped=("${npm_config_cache:-$HOME/.npm}" "$root" ${PLOMP_SCRATCH:+"$PLOMP_SCRATCH"})
IFS=: read -ra unwatched <<<"${PLOMP_UNWATCHED:-}"
for folder in "${unwatched[@]}"; do
    [ -n "$folder" ] && skipped+=("$HOME/${folder#/}")
done

# A folder is listed by its name alone: what changes in it is listed below it.
list() {
    local prune=() path
    for path in "${skipped[@]}"; do
        prune+=(-path "${path%/}" -o)
    done
    find "${folders[@]}" \( "${prune[@]}" -false \) -prune -o \
        \( -type d -printf 'folder %p\n' \) -o -printf '%y %s %T@ %p\n' 2>/dev/null | LC_ALL=C sort -u
}

if [ "$action" = take ]; then
    list >"$snapshot"
    exit 0
fi
# Each path whose line differs, said as created, changed or removed.
changes=$({ LC_ALL=C diff "$snapshot" <(list) || true; } | awk '
    /^[<>] / {
        side = substr($0, 1, 1)
        line = substr($0, 3)
        path = $2 == "folder" ? substr(line, 8) : substr(line, length($2 $3 $4) + 4)
        seen[path] = seen[path] side
    }
    END {
        for (path in seen)
            print (seen[path] == ">" ? "created " : seen[path] == "<" ? "removed " : "changed ") path
    }' | LC_ALL=C sort -k2)
[ -z "$changes" ] && exit 0
echo "FAIL: the test suite changed the user's files:" >&2
head -n 40 <<<"$changes" | sed 's/^/    /' >&2
count=$(wc -l <<<"$changes")
[ "$count" -le 40 ] || echo "    and $((count - 40)) more" >&2
exit 1
