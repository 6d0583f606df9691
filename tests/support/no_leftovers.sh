#!/usr/bin/env bash
# Fails when a process marked with NAME=VALUE in its environment is still
# alive: what a test started (an X server, a bus, a browser, the program)
# carries its mark, handed down from the test. Looks at every process but
# its own ancestors, and gives processes that are ending a few seconds to go.
#   no_leftovers.sh NAME=VALUE
set -euo pipefail
mark=${1:-}
[[ $mark == ?*=?* ]] || { echo "usage: no_leftovers.sh NAME=VALUE" >&2; exit 2; }
# A process's environment as the kernel shows it is the one it started with:
# start again without the mark, so that what this script runs to look does
# not carry it.
name=${mark%%=*}
if printenv "$name" >/dev/null; then
    exec env -u "$name" "$0" "$@"
fi

ancestors=" "
pid=$$
while [ "$pid" -gt 1 ]; do
    ancestors+="$pid "
    pid=$(awk '/^PPid:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 1)
done

marked() {
    local file pid
    # Processes of other users, and those that end meanwhile, cannot be read.
    for file in $(grep -lzxF -- "$mark" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [[ $ancestors == *" $pid "* ]] && continue
        echo "$pid $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)"
    done
}

for _ in $(seq 1 50); do
    found=$(marked)
    [ -z "$found" ] && exit 0
    sleep 0.2
done
echo "FAIL: still running:" >&2
sed 's/^/    /' <<<"$found" >&2
exit 1
