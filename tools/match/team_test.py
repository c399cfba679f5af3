#!/usr/bin/env python3
"""Team test: our eleven players alone on the field, the ball placed at a few spots.

    tools/match/team_test.py [--seconds 20] [--real-time] [--server PATH] [--log-dir DIR]

For each spot the trainer puts the ball there at rest and plays on; after --seconds of game
time the tool reports the formation error, each player's distance from a place of the
formation for the ball where it then lies (the places shared out so that the sum of the
distances is smallest, as a team that agrees on roles would), and which players went for
the ball (came within GO_DISTANCE of it). Exactly one should have. The formation places
come from tesmera-formation-dump (build it first: scripts/build.sh run --target
tesmera-formation-dump), reading configuration/core/formation/default-formation.conf.

Prints a line per spot and, last, one JSON object.
"""

import argparse
import asyncio
import json
import math
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from figures import MatchFigures  # noqa: E402
from match import KICK_OFF_DELAY, Monitor, Server, find_server, free_port, say, wait_for_team  # noqa: E402
from processes import Team, become_subreaper  # noqa: E402
from proxy import Relay  # noqa: E402
from scene import LEFT, Scene  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPOTS = [(0.0, 0.0), (-8.0, 5.0), (8.0, -5.0), (-11.0, -6.0), (10.0, 6.0)]
GO_DISTANCE = 0.5  # m from torso to ball: the formation's player on the ball stands 0.75 m off


def formation_places(ball):
    """The eleven places of the default formation for a ball position, player 1 first."""
    dump = os.path.join(ROOT, "build", "tesmera-formation-dump")
    conf = os.path.join(ROOT, "configuration", "core", "formation", "default-formation.conf")
    out = subprocess.run([dump, conf, f"{ball[0]:.3f}", f"{ball[1]:.3f}"], capture_output=True, text=True,
                         check=True).stdout
    places = {}
    for line in out.splitlines():
        fields = line.split(",")
        if fields[0] == "player":
            places[int(fields[3])] = (float(fields[4]), float(fields[5]))
    return [places[n] for n in sorted(places)]


def assignment(cost):
    """Row-to-column assignment of a square cost matrix with the smallest sum (Hungarian
    method with potentials, O(n^3)); returns the column of each row."""
    n = len(cost)
    u, v = [0.0] * (n + 1), [0.0] * (n + 1)
    match, way = [0] * (n + 1), [0] * (n + 1)
    for row in range(1, n + 1):
        match[0], column0 = row, 0
        low, used = [math.inf] * (n + 1), [False] * (n + 1)
        while match[column0] != 0:
            used[column0] = True
            row0, delta, column1 = match[column0], math.inf, 0
            for column in range(1, n + 1):
                if not used[column]:
                    current = cost[row0 - 1][column - 1] - u[row0] - v[column]
                    if current < low[column]:
                        low[column], way[column] = current, column0
                    if low[column] < delta:
                        delta, column1 = low[column], column
            for column in range(n + 1):
                if used[column]:
                    u[match[column]] += delta
                    v[column] -= delta
                else:
                    low[column] -= delta
            column0 = column1
        while column0:
            column1 = way[column0]
            match[column0] = match[column1]
            column0 = column1
    result = [0] * n
    for column in range(1, n + 1):
        result[match[column] - 1] = column - 1
    return result


def formation_errors(players, places):
    """Each player's distance from the place it is given, places shared out by least total
    walking. players: {number: (x, y)}."""
    numbers = sorted(players)
    cost = [[math.dist(players[n], place) for place in places[:len(numbers)]] for n in numbers]
    columns = assignment(cost)
    return {n: cost[i][columns[i]] for i, n in enumerate(numbers)}


async def run(args, server_binary, log_dir):
    agent_port, monitor_port, relay_port = free_port(), free_port(), free_port()
    server = Server(server_binary, args.real_time, agent_port, monitor_port, os.path.join(log_dir, "server.log"))
    scene, figures = Scene(), MatchFigures()
    monitor = Monitor(scene, figures)
    relay = Relay(agent_port)
    team = None
    spots = []
    try:
        if not await monitor.connect(monitor_port, time.monotonic() + 30):
            return {"error": "the server did not open its monitor port"}
        reading = asyncio.ensure_future(monitor.run())
        await relay.start(relay_port)
        command = args.team.replace("{host}", "127.0.0.1").replace("{port}", str(relay_port))
        team = Team(LEFT, command, os.path.join(log_dir, "team.log"))
        count = await wait_for_team(scene, LEFT, 11, monitor)
        if count == 0:
            return {"error": "the team brought no robot onto the field"}
        await asyncio.sleep(KICK_OFF_DELAY)
        monitor.send("(kickOff Left)")
        for x, y in SPOTS:
            await asyncio.sleep(2.0)
            monitor.send(f"(ball (pos {x} {y} 0.042))")
            monitor.send("(ball (vel 0 0 0))")
            monitor.send("(playMode PlayOn)")
            start = scene.time
            nearest = {}
            while scene.time - start < args.seconds:
                await asyncio.sleep(0.02)
                if monitor.closed:
                    return {"error": "the server closed the monitor connection"}
                ball = scene.ball()
                for robot in scene.robots:
                    body = scene.body(robot)
                    d = math.dist(body[:2], ball[:2])
                    nearest[robot.number] = min(nearest.get(robot.number, math.inf), d)
            ball = scene.ball()
            players = {r.number: scene.body(r)[:2] for r in scene.robots if r.side == LEFT}
            errors = formation_errors(players, formation_places(ball))
            went = sorted(n for n, d in nearest.items() if d < GO_DISTANCE)
            spot = {"spot": [x, y], "ball_after": [round(ball[0], 2), round(ball[1], 2)],
                    "formation_error_median_m": round(statistics.median(errors.values()), 2),
                    "formation_error_max_m": round(max(errors.values()), 2),
                    "formation_error_m": {str(n): round(e, 2) for n, e in sorted(errors.items())},
                    "went_for_ball": went, "exactly_one_went": len(went) == 1,
                    "fallen": sorted(r.number for r in scene.robots if scene.head(r)[2] < 0.3)}
            spots.append(spot)
            say(f"team test: ball at ({x:5.1f}, {y:5.1f}) -> ({ball[0]:5.1f}, {ball[1]:5.1f}): formation error "
                f"median {spot['formation_error_median_m']} m, max {spot['formation_error_max_m']} m; "
                f"went for the ball: {went}")
        reading.cancel()
    finally:
        if team is not None:
            team.stop()
        await relay.close()
        if monitor.writer is not None:
            monitor.writer.close()
        server.stop()
    return {"seconds": args.seconds, "spots": spots,
            "exactly_one_went": sum(s["exactly_one_went"] for s in spots),
            "formation_error_median_m": round(statistics.median(s["formation_error_median_m"] for s in spots), 2)
            if spots else None}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--team", default=os.path.join(ROOT, "tools", "match", "team.sh") + " {host} {port} Tesmera",
                        help="command that starts our team ({host} and {port} filled in)")
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--real-time", action="store_true")
    parser.add_argument("--server")
    parser.add_argument("--log-dir")
    args = parser.parse_args()
    server_binary = find_server(args.server)
    if server_binary is None:
        print("team_test: rcssserver3d not found; put it on PATH, set RCSSSERVER3D or give --server",
              file=sys.stderr)
        return 1
    log_dir = args.log_dir or os.path.join(ROOT, "logs", "team-test", time.strftime("%Y%m%d-%H%M%S"))
    os.makedirs(log_dir, exist_ok=True)
    become_subreaper()
    result = asyncio.run(run(args, server_binary, log_dir))
    print(json.dumps(result, sort_keys=True), flush=True)
    return 0 if not result.get("error") else 1


if __name__ == "__main__":
    sys.exit(main())
