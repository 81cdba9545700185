#!/bin/bash
# Starts a team of eleven agents (numbers 1 to 11) in the background and
# returns. Usage: ./start.sh [server-ip] [server-port] [team-name]
# The agents run from build/ so that they find ../configuration/core/; their
# output goes to build/agent_<number>.log and their process ids to
# build/korvane_agents.pids, which kill.sh reads.

set -u

HOST="${1:-127.0.0.1}"
PORT="${2:-3100}"
TEAM="${3:-Korvane}"

ROOT="$(cd "$(dirname "$0")" && pwd)"
BUILD="$ROOT/build"
BINARY="$BUILD/korvane_agent"
PIDS="$BUILD/korvane_agents.pids"

if [ ! -x "$BINARY" ]; then
    echo "start.sh: $BINARY not found; build first (cmake -S . -B build && cmake --build build)" >&2
    exit 1
fi
if [ -s "$PIDS" ]; then
    echo "start.sh: $PIDS exists; run ./kill.sh first" >&2
    exit 1
fi

cd "$BUILD" || exit 1
: > "$PIDS"
for number in 1 2 3 4 5 6 7 8 9 10 11; do
    ./korvane_agent --server-ip "$HOST" --server-port "$PORT" --team-name "$TEAM" \
        --agent-number "$number" > "agent_$number.log" 2>&1 &
    echo $! >> "$PIDS"
    # Robots whose scenes are created in the same server cycles spawn in the
    # same spot and knock each other over.
    if [ "$number" -lt 11 ]; then
        sleep 1
    fi
done
echo "started 11 agents of team $TEAM against $HOST:$PORT (process ids in $PIDS)"
