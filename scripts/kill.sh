#!/usr/bin/env bash
# Stops the players that scripts/start.sh started, by the process ids it recorded.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd -P)"
PID_FILE="$ROOT/run/players.pid"

if [ ! -f "$PID_FILE" ]; then
    echo "No players recorded in run/players.pid"
    exit 0
fi

stopped=0
while read -r pid; do
    [[ "$pid" =~ ^[0-9]+$ ]] || continue
    # Only signal a process that is still one of ours: the id may have been reused.
    # (A rebuilt binary shows as "... (deleted)".)
    exe="$(readlink "/proc/$pid/exe" 2>/dev/null || true)"
    if [[ "$exe" == "$ROOT/build/tesmera-agent" || "$exe" == "$ROOT/build/tesmera-agent (deleted)" ]]; then
        kill "$pid" && stopped=$((stopped + 1))
    fi
done < "$PID_FILE"
rm -f "$PID_FILE"
echo "Stopped $stopped players"
