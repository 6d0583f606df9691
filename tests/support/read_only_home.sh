#!/usr/bin/env bash
# Runs a command in a mount namespace of its own in which the user's home and
# XDG folders are read-only. A program of the command's that writes there
# fails on the spot ("Read-only file system", with the file's name), and
# nothing is left behind; the user's own programs, outside the namespace, go
# on writing there as they like. Folders named in PLOMP_WRITABLE (colon-
# separated, absolute: the source tree, the run's scratch, npm's cache) stay
# writable where they lie inside a read-only one.
#   read_only_home.sh --check      says in one line why the namespace cannot
#                                  be made here, and fails, where it cannot
#   read_only_home.sh COMMAND...   runs COMMAND there, and exits as it does
# Root makes the namespace alone. Any other user makes it as root of a user
# namespace of its own (unprivileged user namespaces, as Debian's kernel
# allows them), then runs the command as itself again in one nested there:
# the command's programs see the user they are, and cannot undo the mounts.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: read_only_home.sh --check | COMMAND..." >&2; exit 2; }

# The folders made read-only, each once: the home, and the XDG folders that
# lie outside it. A folder that is not there, or the root itself, is left be.
guarded() {
    local folder
    for folder in "${HOME:-}" "${XDG_CONFIG_HOME:-}" "${XDG_DATA_HOME:-}" "${XDG_CACHE_HOME:-}" \
        "${XDG_STATE_HOME:-}"; do
        [ -n "$folder" ] && [ -d "$folder" ] || continue
        folder=$(realpath -e "$folder")
        [ "$folder" != / ] && echo "$folder"
    done | awk '{ for (seen in kept) if (index($0 "/", kept[seen] "/") == 1) next; kept[NR] = $0; print }'
}

# Whether PATH lies at or below FOLDER.
under() { [[ $1/ == "$2"/* ]]; }

# Each mount point at or below FOLDER, as mountinfo writes it (a space as
# \040), decoded.
mounts_under() {
    local target
    findmnt -rn -o TARGET | while IFS= read -r target; do
        target=$(printf '%b' "$target")
        under "$target" "$1" && echo "$target"
    done | sort -u
}

# Makes the mount on TARGET read-only, keeping its other flags: inside a user
# namespace the flags it came with (nosuid, nodev, its atime) are locked, and
# a remount that left one out would be refused.
make_read_only() {
    local options
    options=$(findmnt -rn -o VFS-OPTIONS -M "$1" | tail -n 1)
    options=$(sed -E 's/(^|,)rw(,|$)/\1ro\2/' <<<"$options")
    mount -o "remount,bind,$options" "$1"
}

# In the new namespace: bind each folder onto itself with what is mounted
# below it, the writable folders onto themselves on top, then make every
# mount at or below each folder read-only but those of the writable ones.
inside() {
    local folders writable=() folder path mounted keep
    mapfile -t folders < <(guarded)
    IFS=: read -ra writable <<<"${PLOMP_WRITABLE:-}"
    for folder in "${folders[@]}"; do
        mount --rbind "$folder" "$folder"
    done
    for path in "${writable[@]}"; do
        [ -n "$path" ] && [ -d "$path" ] || continue
        path=$(realpath -e "$path")
        for folder in "${folders[@]}"; do
            under "$path" "$folder" && { mount --rbind "$path" "$path"; break; }
        done
    done
    for folder in "${folders[@]}"; do
        while IFS= read -r mounted; do
            keep=
            for path in "${writable[@]}"; do
                [ -n "$path" ] && [ -d "$path" ] && under "$mounted" "$(realpath -e "$path")" && keep=1
            done
            [ -n "$keep" ] || make_read_only "$mounted"
        done < <(mounts_under "$folder")
    done
}

if [ "${1:-}" = --inside ]; then
    # --inside UID GID COMMAND...: UID and GID are the user's outside.
    user=$2 group=$3
    shift 3
    inside
    [ "$user" -eq 0 ] || exec unshare --user --map-user="$user" --map-group="$group" -- "$@"
    exec "$@"
fi

namespace=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount --propagation private)
namespace+=(-- "$0" --inside "$(id -u)" "$(id -g)")
if [ "$1" = --check ]; then
    # The whole set-up, with a command that does nothing.
    if ! command -v unshare >/dev/null; then
        echo "unshare is missing"
        exit 1
    fi
    if ! said=$("${namespace[@]}" true 2>&1); then
        echo "${said:-"unshare failed"}" | tail -n 1
        exit 1
    fi
    exit 0
fi
exec "${namespace[@]}" "$@"
