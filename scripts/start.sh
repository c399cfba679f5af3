#!/usr/bin/env bash
# Starts players 1 to 11 against a server: scripts/start.sh [host] [port] [team]
# Installs what is missing and builds first if needed. Players log to logs/;
# their process ids go to run/players.pid for scripts/kill.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
HOST="${1:-127.0.0.1}"
PORT="${2:-3100}"
TEAM="${3:-Tesmera}"
PID_FILE="$ROOT/run/players.pid"

if [ -s "$PID_FILE" ]; then
    echo "error: players from an earlier start may still run; stop them with scripts/kill.sh" >&2
    exit 1
fi

"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh" --target tesmera-agent

mkdir -p "$ROOT/logs" "$ROOT/run"
: > "$PID_FILE"
# The agent finds its configuration at ../configuration/core/ from build/.
cd "$ROOT/build"
for number in $(seq 1 11); do
    ./tesmera-agent --server-ip "$HOST" --server-port "$PORT" --team-name "$TEAM" --agent-number "$number" \
        > "$ROOT/logs/player-$number.log" 2>&1 &
    echo "$!" >> "$PID_FILE"
    # The server creates one robot at a time; give it a moment per player.
    sleep 0.2
done
echo "Started 11 players of team $TEAM against $HOST:$PORT (logs in logs/, stop with scripts/kill.sh)"
