#!/usr/bin/env bash
# Starts the eleven players of a Tesmera team for the match tool and returns:
#   tools/match/team.sh HOST PORT [TEAM] [LOG_DIR]
# Unlike scripts/start.sh it keeps no process-id file (the match tool ends the players by
# their process ids) and builds nothing: build the player first (scripts/build.sh run).
# Player N logs to LOG_DIR/TEAM-N.log (default logs/).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd -P)"
HOST="${1:?usage: team.sh HOST PORT [TEAM] [LOG_DIR]}"
PORT="${2:?usage: team.sh HOST PORT [TEAM] [LOG_DIR]}"
TEAM="${3:-Tesmera}"
LOG_DIR="$(mkdir -p "${4:-$ROOT/logs}" && cd "${4:-$ROOT/logs}" && pwd -P)"
AGENT="$ROOT/build/tesmera-agent"

if [ ! -x "$AGENT" ]; then
    echo "error: $AGENT is missing; build it first with scripts/build.sh run" >&2
    exit 1
fi
# The player finds its configuration at ../configuration/core/ from build/.
cd "$ROOT/build"
for number in $(seq 1 11); do
    ./tesmera-agent --server-ip "$HOST" --server-port "$PORT" --team-name "$TEAM" --agent-number "$number" \
        > "$LOG_DIR/$TEAM-$number.log" 2>&1 &
    # The server creates one robot at a time: players that connect within a
    # fraction of a second of each other can leave it waiting for good.
    sleep 1
done
