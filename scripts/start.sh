#!/usr/bin/env bash
# Starts players 1 to 11 against a server: scripts/start.sh [host] [port] [team]
# Installs what is missing and builds the player first if needed. Players log to
# logs/player-N.log; the process ids of those that run go to run/players.pid for
# scripts/kill.sh.
# Exit status 0 when all 11 still run a moment after their start; 1 when any of them
# died at start (each is named, with its exit status and the last line of its log),
# or when players of an earlier start still run.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd -P)"
HOST="${1:-127.0.0.1}"
PORT="${2:-3100}"
TEAM="${3:-Tesmera}"
PID_FILE="$ROOT/run/players.pid"
AGENT="$ROOT/build/tesmera-agent"
PLAYERS=11

# True while the process runs our agent: a process id may have been reused, and
# a rebuilt binary shows as "... (deleted)". A player that has exited has no exe.
is_player() {
    local exe
    exe="$(readlink "/proc/$1/exe" 2>/dev/null || true)"
    [[ "$exe" == "$AGENT" || "$exe" == "$AGENT (deleted)" ]]
}

if [ -s "$PID_FILE" ]; then
    running=()
    while read -r pid; do
        if [[ "$pid" =~ ^[0-9]+$ ]] && is_player "$pid"; then
            running+=("$pid")
        fi
    done < "$PID_FILE"
    if [ ${#running[@]} -gt 0 ]; then
        echo "error: players of an earlier start still run (process ids ${running[*]});" \
            "stop them with scripts/kill.sh" >&2
        exit 1
    fi
    echo "run/players.pid is stale (none of its players runs any more); starting anew"
fi

"$ROOT/scripts/install-deps.sh" run
"$ROOT/scripts/build.sh" run --target tesmera-agent

mkdir -p "$ROOT/logs" "$ROOT/run"
: > "$PID_FILE"
# The agent finds its configuration at ../configuration/core/ from build/.
cd "$ROOT/build"
pids=()
for number in $(seq 1 $PLAYERS); do
    ./tesmera-agent --server-ip "$HOST" --server-port "$PORT" --team-name "$TEAM" --agent-number "$number" \
        > "$ROOT/logs/player-$number.log" 2>&1 &
    pids[number]=$!
    echo "$!" >> "$PID_FILE"
    # The server creates one robot at a time: players that connect within a
    # fraction of a second of each other can leave it waiting for good.
    sleep 1
done

# A player that cannot play (no server at the address, a command line it refuses)
# exits at once.
sleep 1
died=0
survivors=()
for number in $(seq 1 $PLAYERS); do
    pid="${pids[number]}"
    if is_player "$pid"; then
        survivors+=("$pid")
        continue
    fi
    died=$((died + 1))
    status=0
    wait "$pid" || status=$?
    if [ "$status" -gt 128 ]; then
        how="ended by signal $((status - 128))"
    else
        how="exit status $status"
    fi
    # Its last words: the error line of a command line it refused (the list of
    # options follows it), else the last line of its log.
    log="$ROOT/logs/player-$number.log"
    last="$(grep -m 1 '^tesmera-agent: ' "$log" 2>/dev/null || true)"
    [ -n "$last" ] || last="$(grep -v '^[[:space:]]*$' "$log" 2>/dev/null | tail -n 1 || true)"
    echo "error: player $number died at start ($how): ${last:-its log is empty}" >&2
done

if [ ${#survivors[@]} -gt 0 ]; then
    printf '%s\n' "${survivors[@]}" > "$PID_FILE"
else
    rm -f "$PID_FILE"
fi

if [ "$died" -gt 0 ]; then
    started=$((PLAYERS - died))
    if [ "$started" -gt 0 ]; then
        echo "error: $died of $PLAYERS players died at start, $started started (logs in logs/;" \
            "stop those that run with scripts/kill.sh)" >&2
    else
        echo "error: all $PLAYERS players died at start; none started (logs in logs/)" >&2
    fi
    exit 1
fi
echo "Started $PLAYERS players of team $TEAM against $HOST:$PORT (logs in logs/, stop with scripts/kill.sh)"
