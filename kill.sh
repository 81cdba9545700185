#!/bin/bash
# Stops the agents that start.sh started, by the process ids it recorded.

set -u

ROOT="$(cd "$(dirname "$0")" && pwd)"
PIDS="$ROOT/build/korvane_agents.pids"

if [ ! -f "$PIDS" ]; then
    echo "kill.sh: no agents recorded ($PIDS not found)" >&2
    exit 0
fi

while read -r pid; do
    [ -n "$pid" ] || continue
    # Only a process that is still one of our agents: the id may have been
    # reused since the agent ended.
    if [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' < "/proc/$pid/cmdline" | grep -q "korvane_agent"; then
        kill "$pid" 2> /dev/null
    fi
done < "$PIDS"
rm -f "$PIDS"
