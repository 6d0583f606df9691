#!/usr/bin/env bash
# Fails when a process marked with NAME=VALUE in its environment is still
# alive: what a test started (an X server, a bus, a browser, the program)
# carries its mark, handed down from the test. Looks at every process but
# its own ancestors, and gives processes that are ending a few seconds to go.
#   no_leftovers.sh NAME=VALUE
set -euo pipefail
mark=$1
[[ $mark == ?*=?* ]] || { echo "usage: no_leftovers.sh NAME=VALUE" >&2; exit 2; }

ancestors=" "
pid=$$
while [ "$pid" -gt 1 ]; do
    ancestors+="$pid "
    pid=$(awk '/^PPid:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 1)
done

marked() {
    local dir pid
    for dir in /proc/[0-9]*; do
        pid=${dir#/proc/}
        [[ $ancestors == *" $pid "* ]] && continue
        # Processes of other users, and those that ended meanwhile, cannot be read.
        { tr '\0' '\n' <"$dir/environ" | grep -qxF "$mark"; } 2>/dev/null || continue
        echo "$pid $({ tr '\0' ' ' <"$dir/cmdline"; } 2>/dev/null)"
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
