#!/usr/bin/env python3
"""Plays one match on a private instance of the simulation server and measures it.

    tools/match/match.py LEFT_COMMAND RIGHT_COMMAND [--seconds S] [--real-time] ...

Each team command starts a team against {host}:{port}; the tool fills in both
placeholders. Example, Tesmera against the idle team, halves of 60 s:

    tools/match/match.py "tools/match/team.sh {host} {port} Tesmera" \\
                         "tools/match/idle_team.py {host} {port}" --seconds 60

The tool starts rcssserver3d with ports of its own (so it never disturbs another server),
in sync mode (as fast as the players answer) or with --real-time in real time; starts the
left team, then the right one, each in its own process group; gives the kick-offs (left in
the first half, right in the second) with trainer commands; and ends each half after
--seconds of game time (300 by default, the server's own half). The players talk to the
server through a relay of the tool that times their answers; the ground truth comes from
the server's monitor stream, which gives every body's exact position.

It prints the score as the match goes, and at the end a summary table and, as its last line,
one JSON object with every figure. Exit status: 0 after a match played to its end, 1 when
the match could not be played (server missing or stuck, a team that never connected), 2 for
a bad command line.
"""

import argparse
import asyncio
import json
import os
import shutil
import signal
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from figures import GAME_OVER, MatchFigures, mode_name  # noqa: E402
from processes import Team, become_subreaper  # noqa: E402
from proxy import Relay  # noqa: E402
from scene import LEFT, RIGHT, Scene  # noqa: E402

HALF = 300.0
SERVER_HINTS = ("/opt/simspark/bin/rcssserver3d", os.path.expanduser("~/simspark/bin/rcssserver3d"))
STUCK_AFTER = 60.0       # s of wall time without a monitor step: the server is stuck
TEAM_TIMEOUT = 120.0     # s of wall time for a team to bring its robots onto the field
KICK_OFF_DELAY = 3.0     # s of wall time between the robots' arrival and the kick-off
MEMORY_BASE_TIME = 60.0  # game s: memory growth is measured from the first sample after this
SET_PIECE_LIMIT = 15.0   # s: a set piece that lasts longer counts as not taken
CPU_WINDOW = 10.0        # game s per CPU-per-cycle figure


def find_server(given):
    for candidate in [given, os.environ.get("RCSSSERVER3D"), shutil.which("rcssserver3d"), *SERVER_HINTS]:
        if candidate and os.path.isfile(candidate) and os.access(candidate, os.X_OK):
            return os.path.realpath(candidate)
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """rcssserver3d in a run folder of its own, with init scripts that set the sync mode."""

    def __init__(self, binary, real_time, agent_port, monitor_port, log_path):
        self.folder = tempfile.mkdtemp(prefix="tesmera-match-")
        share = os.path.join(os.path.dirname(os.path.dirname(binary)), "share", "simspark")
        init = os.path.join(self.folder, "init")
        for target in (init, os.path.join(init, "simspark")):
            os.makedirs(target)
            for name in os.listdir(share):
                if name.endswith(".rb"):
                    shutil.copy(os.path.join(share, name), target)
            spark = os.path.join(target, "spark.rb")
            if os.path.exists(spark):
                with open(spark) as f:
                    lines = f.read().splitlines()
                lines = [f"$agentSyncMode = {'false' if real_time else 'true'}"
                         if line.strip().startswith("$agentSyncMode") else line for line in lines]
                with open(spark, "w") as f:
                    f.write("\n".join(lines) + "\n")
        environment = dict(os.environ)
        if not real_time:
            environment["SPARK_FAST_TIME"] = "true"
        self.log = open(log_path, "wb")
        self.process = subprocess.Popen(
            [binary, "--init-script-prefix", init, "--agent-port", str(agent_port), "--server-port",
             str(monitor_port)], cwd=self.folder, env=environment, stdout=self.log, stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL, start_new_session=True)

    def stop(self):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            if self.process.poll() is not None:
                break
            try:
                os.killpg(self.process.pid, sig)
            except ProcessLookupError:
                break
            try:
                self.process.wait(timeout=3)
            except subprocess.TimeoutExpired:
                pass
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class Monitor:
    """The tool's monitor connection: reads the stream into the scene and figures, sends
    trainer commands."""

    def __init__(self, scene, figures):
        self.scene, self.figures = scene, figures
        self.reader = self.writer = None
        self.last_step = time.monotonic()
        self.steps = 0
        self.closed = False

    async def connect(self, port, deadline):
        while True:
            try:
                self.reader, self.writer = await asyncio.open_connection("127.0.0.1", port)
                return True
            except OSError:
                if time.monotonic() > deadline:
                    return False
                await asyncio.sleep(0.2)

    def send(self, command):
        data = command.encode()
        self.writer.write(struct.pack(">I", len(data)) + data)

    async def run(self):
        try:
            while True:
                (length,) = struct.unpack(">I", await self.reader.readexactly(4))
                message = (await self.reader.readexactly(length)).decode(errors="replace")
                try:
                    self.scene.update(message)
                except ValueError:
                    continue
                if self.scene.out_of_step:
                    self.scene.out_of_step = False
                    self.send("(reqfullstate)")
                self.figures.record(self.scene)
                self.steps += 1
                self.last_step = time.monotonic()
        except (asyncio.IncompleteReadError, ConnectionError):
            self.closed = True


def say(text):
    print(text, flush=True)


async def wait_for_team(scene, side, expected, monitor):
    """Until the side has its robots on the field (or stays at a smaller number for 10 s)."""
    start = time.monotonic()
    last_count, since = -1, start
    while time.monotonic() - start < TEAM_TIMEOUT:
        count = sum(1 for r in scene.robots if r.side == side)
        if count != last_count:
            last_count, since = count, time.monotonic()
            say(f"match: {side} team: {count} robots")
        if count >= expected or (count > 0 and time.monotonic() - since > 30.0):
            return count
        if monitor.closed:
            return 0
        await asyncio.sleep(0.2)
    return last_count


async def play(args, server_binary, log_dir):
    agent_port, monitor_port, relay_port = free_port(), free_port(), free_port()
    mode = "real-time" if args.real_time else "sync"
    say(f"match: server {server_binary} ({mode} mode), agent port {agent_port}, monitor port "
        f"{monitor_port}, players connect to 127.0.0.1:{relay_port}; logs in {log_dir}")
    server = Server(server_binary, args.real_time, agent_port, monitor_port, os.path.join(log_dir, "server.log"))
    scene, figures = Scene(), MatchFigures()
    monitor = Monitor(scene, figures)
    relay = Relay(agent_port)
    teams = {}
    result = {"mode": mode, "seconds_per_half": args.seconds, "complete": False, "error": None}
    try:
        if not await monitor.connect(monitor_port, time.monotonic() + 30):
            result["error"] = "the server did not open its monitor port within 30 s (see server.log)"
            return result
        reading = asyncio.ensure_future(monitor.run())
        await relay.start(relay_port)
        for side, command in ((LEFT, args.left), (RIGHT, args.right)):
            command = command.replace("{host}", "127.0.0.1").replace("{port}", str(relay_port))
            teams[side] = Team(side, command, os.path.join(log_dir, f"team-{side}.log"))
            count = await wait_for_team(scene, side, args.players, monitor)
            say(f"match: {side} team: {count} robots on the field ({command})")
            if count == 0:
                result["error"] = f"the {side} team brought no robot onto the field (see team-{side}.log)"
                return result
        await asyncio.sleep(KICK_OFF_DELAY)
        monitor.send("(kickOff Left)")
        say("match: kick-off left")

        half_end = min(args.seconds, HALF)
        sent_half_time = sent_end = second_kick_off = False
        second_half_seen_at = None
        next_report = 30.0
        next_poll = 0.0
        while True:
            await asyncio.sleep(0.1)
            now = time.monotonic()
            if now >= next_poll:
                for team in teams.values():
                    team.poll(scene.time)
                next_poll = now + 1.0
            if monitor.closed:
                result["error"] = "the server closed the monitor connection"
                break
            if now - monitor.last_step > STUCK_AFTER:
                result["error"] = f"the server made no step for {STUCK_AFTER:.0f} s"
                break
            if scene.play_mode == GAME_OVER and (scene.half == 2 or sent_end):
                result["complete"] = True
                break
            if scene.half == 1 and scene.time >= half_end and half_end < HALF and not sent_half_time:
                monitor.send(f"(time {HALF})")
                sent_half_time = True
            if scene.half == 2 and not second_kick_off:
                second_half_seen_at = second_half_seen_at or now
                if now - second_half_seen_at >= KICK_OFF_DELAY:
                    monitor.send("(kickOff Right)")
                    second_kick_off = True
                    say("match: second half, kick-off right")
            if scene.half == 2 and scene.time >= HALF + half_end and half_end < HALF and not sent_end:
                monitor.send(f"(time {2 * HALF})")
                sent_end = True
            if scene.time >= next_report:
                say(f"match: {scene.time:6.1f} s  half {scene.half}  {scene.score[LEFT]}:{scene.score[RIGHT]}  "
                    f"{mode_name(scene.play_mode)}")
                next_report = scene.time + 30.0
        reading.cancel()
        figures.finish(scene)
    finally:
        for team in teams.values():
            team.poll(scene.time)
        for team in teams.values():
            team.stop()
        await relay.close()
        if monitor.writer is not None:
            monitor.writer.close()
        server.stop()
    result.update(summarise(args, scene, figures, teams, relay))
    return result


def percentile(values, share):
    if not values:
        return None
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def cpu_per_cycle_windows(samples, window=CPU_WINDOW):
    """CPU milliseconds per server cycle over windows of at least `window` game seconds:
    /proc counts CPU time in 10 ms ticks, too coarse for one second of a light process."""
    values = []
    start = samples[0] if samples else None
    for previous, sample in zip(samples, samples[1:]):
        if sample[0] - previous[0] > window / 2 or sample[0] < previous[0]:
            start = sample  # the trainer moved the clock
        elif sample[0] - start[0] >= window:
            values.append((sample[1] - start[1]) / ((sample[0] - start[0]) / 0.02) * 1000.0)
            start = sample
    return values


def summarise(args, scene, figures, teams, relay):
    played = 2 * min(args.seconds, HALF)
    summary = figures.summary(played)
    names = dict(scene.team_names)
    links = {(link.team, link.number): link for link in relay.links}
    players = []
    for side, team in teams.items():
        for watched in team.processes.values():
            link = links.get((names.get(side), watched.number))
            per_cycle = cpu_per_cycle_windows(watched.samples)
            base = next((rss for t, _, rss in watched.samples if t >= MEMORY_BASE_TIME), None)
            later = [rss for t, _, rss in watched.samples if t >= MEMORY_BASE_TIME]
            players.append({
                "side": side, "team": names.get(side), "number": watched.number, "pid": watched.pid,
                "ended": watched.ended, "ended_during_match": bool(watched.ended) and not watched.ended_by_us,
                "ended_at": watched.ended_at if not watched.ended_by_us else None,
                "peak_rss_mb": round(watched.peak_kb / 1024, 1),
                "memory_growth_after_60s": round(max(later) / base - 1.0, 3) if base else None,
                "cpu_s": round(watched.cpu_s, 2),
                "cpu_ms_per_cycle": round(watched.cpu_s / link.server_messages * 1000, 3)
                if link and link.server_messages else None,
                "cpu_ms_per_cycle_median": round(statistics.median(per_cycle), 3) if per_cycle else None,
                "cpu_ms_per_cycle_p99": round(percentile(per_cycle, 0.99), 3) if per_cycle else None,
                "server_messages": link.server_messages if link else None,
                "unanswered": link.unanswered if link else None,
                "answered_share": round(1 - link.unanswered / link.server_messages, 5)
                if link and link.server_messages else None,
                "reply_ms_median": round(statistics.median(link.reply_delays) * 1000, 3)
                if link and link.reply_delays else None,
                "reply_ms_p99": round(percentile(link.reply_delays, 0.99) * 1000, 3)
                if link and link.reply_delays else None,
            })
    players.sort(key=lambda p: (p["side"], p["number"] if p["number"] is not None else 99))
    late = [p for p in summary["set_pieces"] if p["lasted_s"] > SET_PIECE_LIMIT]
    return {"teams_names": names, "score": [scene.score[LEFT], scene.score[RIGHT]],
            **summary, "set_pieces_over_15s": late, "players": players}


def print_table(result):
    names = result.get("teams_names", {})
    say("")
    say(f"{'':24}{'left':>14}{'right':>14}")
    say(f"{'team':24}{str(names.get(LEFT)):>14}{str(names.get(RIGHT)):>14}")
    score = result.get("score", [None, None])
    say(f"{'score':24}{score[0]!s:>14}{score[1]!s:>14}")
    for i, half in enumerate(result.get("halves", []), 1):
        say(f"{'after half ' + str(i):24}{half.get(LEFT)!s:>14}{half.get(RIGHT)!s:>14}")
    teams = result.get("teams", {})
    for key, label in (("falls", "falls"), ("fallen_s", "time fallen (s)"),
                       ("most_fallen_share", "most fallen player"), ("kicks", "kicks"),
                       ("ball_in_opponent_half_s", "ball in their half (s)")):
        say(f"{label:24}{teams.get(LEFT, {}).get(key)!s:>14}{teams.get(RIGHT, {}).get(key)!s:>14}")
    for goal in result.get("goals", []):
        kick = goal["last_kick"]
        by = f"last kick by {kick['side']} {kick['number']}" if kick else "no kick seen"
        say(f"goal {goal['side']:5} half {goal['half']} at {goal['time']:7.2f} s ({by})")
    say("play modes (s): " + ", ".join(f"{k} {v}" for k, v in result.get("play_modes_s", {}).items()))
    for piece in result.get("set_pieces_over_15s", []):
        say(f"set piece not taken within 15 s: {piece['mode']} at {piece['start']} s, {piece['lasted_s']} s")
    say(f"{'player':14}{'ended':>22}{'peak MB':>9}{'mem+':>7}{'cpu ms/cyc':>11}{'p99':>8}{'answered':>10}"
        f"{'reply ms':>9}")
    for p in result.get("players", []):
        ended = p["ended"] if p["ended_during_match"] else "ran to the end"
        say(f"{p['side'] + ' ' + str(p['number']):14}{ended:>22}{p['peak_rss_mb']!s:>9}"
            f"{p['memory_growth_after_60s']!s:>7}{p['cpu_ms_per_cycle_median']!s:>11}{p['cpu_ms_per_cycle_p99']!s:>8}"
            f"{p['answered_share']!s:>10}{p['reply_ms_median']!s:>9}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0],
                                     epilog="Team commands get {host} and {port} filled in.")
    parser.add_argument("left", help="command that starts the left team")
    parser.add_argument("right", help="command that starts the right team")
    parser.add_argument("--seconds", type=float, default=HALF, help="game seconds per half (at most 300)")
    parser.add_argument("--real-time", action="store_true", help="a real-time server instead of sync mode")
    parser.add_argument("--server", help="the rcssserver3d executable (default: $RCSSSERVER3D, PATH, "
                                         "/opt/simspark/bin, ~/simspark/bin)")
    parser.add_argument("--players", type=int, default=11, help="robots each team is expected to field")
    parser.add_argument("--log-dir", help="where the server's and teams' output goes (default: a new "
                                          "folder under logs/match/)")
    parser.add_argument("--json", help="also write the final JSON object to this file")
    args = parser.parse_args()
    if not 0 < args.seconds <= HALF:
        parser.error("--seconds must lie in (0, 300]")

    server_binary = find_server(args.server)
    if server_binary is None:
        print("match: rcssserver3d not found. Install the simulation server (SimSpark with rcssserver3d) and "
              "put rcssserver3d on PATH, set RCSSSERVER3D=/path/to/rcssserver3d, or give "
              "--server /path/to/rcssserver3d.", file=sys.stderr)
        return 1
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    log_dir = args.log_dir or os.path.join(root, "logs", "match", time.strftime("%Y%m%d-%H%M%S"))
    os.makedirs(log_dir, exist_ok=True)
    become_subreaper()
    result = asyncio.run(play(args, server_binary, log_dir))
    if result.get("error"):
        print(f"match: {result['error']}", file=sys.stderr)
    print_table(result)
    line = json.dumps(result, sort_keys=True)
    if args.json:
        with open(args.json, "w") as f:
            f.write(line + "\n")
    print(line, flush=True)
    return 0 if result.get("complete") else 1


if __name__ == "__main__":
    sys.exit(main())
