#!/usr/bin/env python3
"""Searches motion configuration values on the real server with the motion lab.

Each candidate is a copy of configuration/core/ with some numbers changed; the
motion lab runs a trial with it (best in the server's sync mode) and an
objective computed from the lab's JSON result lines scores it. The search is a
simple evolution strategy: around the best candidate so far, draw a few
perturbed ones, keep the best, and shrink the steps when no candidate wins.

    tools/motion-search/motion_search.py \\
        --file control/walk/sprint-parameters.json \\
        --value period=0.2:0.14:0.3 --value zCom=0.33:0.28:0.37 \\
        --objective "speed - 2 * fell" --iterations 30 \\
        -- --trial walk --vx 0.8 --mode 5 --seconds 10

A value is PATH=START:LOW:HIGH; PATH names a number in the JSON file, with
dots between keys and list indices (steps.2.leftKneePitch). Several paths
joined by commas take the same number, and a path written with a leading "-"
takes it negated, so a left joint and its mirror move together:
steps.2.leftHipRoll,-steps.2.rightHipRoll=0:-0.3:0.3. The objective is
a Python expression over the fields of one result line (missing fields count
as 0); a candidate's score is the median (or, with --summary mean, the mean)
over the lines of its runs. Give the lab's own arguments after "--". With
--write, the best values are written into the repository's file at the end.

The server keeps its clock in single precision, and in sync mode the clock
races while no agent is connected: after an hour or so of searching, its steps
no longer add up to 0.02 s and the robot's motions run at the wrong pace. With
--server-command, the search starts the server itself and starts it afresh
whenever the clock passes --clock-limit (stopping it with SIGINT).
"""

import argparse
import json
import math
import os
import random
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONFIGURATION = os.path.join(ROOT, "configuration", "core")
BUILD = os.path.join(ROOT, "build")
LAB = os.path.join(BUILD, "tesmera-motion-lab")
# Below this clock reading (s) the server's single-precision steps still add
# up to 0.02 s within 0.1 %; past 8192 s they are 2 % off.
CLOCK_LIMIT = 4000.0


class Value:
    def __init__(self, text):
        try:
            path, bounds = text.split("=", 1)
            start, low, high = (float(part) for part in bounds.split(":"))
        except ValueError:
            raise argparse.ArgumentTypeError("expected PATH=START:LOW:HIGH, got " + text)
        if not low <= start <= high or low == high:
            raise argparse.ArgumentTypeError("START must lie in [LOW, HIGH] and LOW < HIGH in " + text)
        self.targets = []
        for target in path.split(","):
            sign = -1.0 if target.startswith("-") else 1.0
            self.targets.append((sign, target.lstrip("-").split(".")))
        self.name = path
        self.start, self.low, self.high = start, low, high

    def clamp(self, number):
        return min(self.high, max(self.low, number))


def set_path(document, path, number):
    node = document
    for key in path[:-1]:
        node = node[int(key)] if isinstance(node, list) else node[key]
    last = path[-1]
    if isinstance(node, list):
        node[int(last)] = number
    else:
        node[last] = number


def apply_values(document, values, numbers, digits=None):
    for value, number in zip(values, numbers):
        for sign, path in value.targets:
            written = sign * number
            set_path(document, path, round(written, digits) if digits is not None else written)


def score_lines(lines, objective, summary="median"):
    scores = []
    for line in lines:
        fields = {key: (float(value) if isinstance(value, (bool, int, float)) else 0.0)
                  for key, value in line.items()}
        scores.append(float(eval(objective, {"__builtins__": {}}, _Defaulting(fields))))
    if not scores:
        return -math.inf
    return statistics.mean(scores) if summary == "mean" else statistics.median(scores)


class _Defaulting(dict):
    """Result fields; a field the line lacks (or holds null) counts as 0."""
    FUNCTIONS = {"math": math, "abs": abs, "min": min, "max": max}

    def __missing__(self, key):
        return self.FUNCTIONS.get(key, 0.0)


def option_value(lab_arguments, name, default):
    for index, argument in enumerate(lab_arguments):
        if argument == name and index + 1 < len(lab_arguments):
            return lab_arguments[index + 1]
        if argument.startswith(name + "="):
            return argument[len(name) + 1:]
    return default


class Server:
    """A server the search starts itself, and starts afresh once its clock has run too far."""

    def __init__(self, command, address, clock_limit):
        self.command, self.address, self.clock_limit = command, address, clock_limit
        self.process = None

    def start(self):
        self.process = subprocess.Popen(self.command, shell=True, start_new_session=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60.0
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                sys.exit("the server command ended (status %d): %s" % (self.process.returncode, self.command))
            try:
                socket.create_connection(self.address, timeout=1.0).close()
                return
            except OSError:
                time.sleep(0.05)
        self.stop()
        sys.exit("the server command opened no port %s:%d within a minute" % self.address)

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        os.killpg(self.process.pid, signal.SIGINT)
        try:
            self.process.wait(timeout=20.0)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()

    def refresh(self, lines):
        if last_clock(lines) > self.clock_limit:
            self.stop()
            self.start()


def last_clock(lines):
    return max((line.get("server_clock") or 0.0 for line in lines), default=0.0)


def run_lab(arguments, command):
    """The finished lab (None when it timed out) and its result lines."""
    try:
        finished = subprocess.run(command, cwd=os.path.dirname(os.path.abspath(arguments.lab)),
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  text=True, timeout=arguments.timeout)
    except subprocess.TimeoutExpired:
        return None, []
    lines = []
    for text in finished.stdout.splitlines():
        text = text.strip()
        if text.startswith("{"):
            try:
                lines.append(json.loads(text))
            except json.JSONDecodeError:
                pass
    return finished, lines


def run_candidate(arguments, values, numbers, lab_arguments, workspace):
    folder = os.path.join(workspace, "core")
    if os.path.exists(folder):
        shutil.rmtree(folder)
    shutil.copytree(CONFIGURATION, folder)
    target = os.path.join(folder, arguments.file)
    with open(target) as stream:
        document = json.load(stream)
    apply_values(document, values, numbers)
    with open(target, "w") as stream:
        json.dump(document, stream, indent=4)
    command = [arguments.lab, "--configuration", folder + "/"] + lab_arguments
    finished, lines = run_lab(arguments, command)
    if finished is None:
        return -math.inf, []
    if finished.returncode != 0 and not lines and arguments.server:
        # A server of its own that stopped answering gets one more chance.
        print("motion lab failed (status %d); starting the server afresh" % finished.returncode, file=sys.stderr)
        arguments.server.stop()
        arguments.server.start()
        finished, lines = run_lab(arguments, command)
        if finished is None:
            return -math.inf, []
    if finished.returncode != 0 and not lines:
        print("motion lab failed (status %d): %s\n%s" % (finished.returncode, " ".join(command),
                                                       "\n".join(finished.stderr.splitlines()[-5:])),
              file=sys.stderr)
        sys.exit(1)
    if arguments.server:
        arguments.server.refresh(lines)
    elif last_clock(lines) > 2 * arguments.clock_limit and not arguments.clock_warned:
        print("the server's clock passed %.0f s: its steps no longer add up to 0.02 s; restart it, or give "
              "--server-command" % last_clock(lines), file=sys.stderr)
        arguments.clock_warned = True
    return score_lines(lines, arguments.objective, arguments.summary), lines


def main():
    argv = sys.argv[1:]
    lab_arguments = []
    if "--" in argv:
        split = argv.index("--")
        argv, lab_arguments = argv[:split], argv[split + 1:]
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--file", required=True, help="JSON file below configuration/core/")
    parser.add_argument("--value", type=Value, action="append", required=True, help="PATH=START:LOW:HIGH")
    parser.add_argument("--objective", required=True, help="Python expression over a result line's fields")
    parser.add_argument("--iterations", type=int, default=20)
    parser.add_argument("--candidates", type=int, default=4, help="perturbed candidates per iteration")
    parser.add_argument("--step", type=float, default=0.15, help="first step, as a share of each range")
    parser.add_argument("--shrink", type=float, default=0.85, help="step factor after an iteration without gain")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--summary", choices=["median", "mean"], default="median",
                        help="how the runs of a candidate make its score; the mean rewards how often it succeeds")
    parser.add_argument("--reevaluate", action="store_true",
                        help="run the best candidate again every iteration and score it by the mean of its runs")
    parser.add_argument("--timeout", type=float, default=600.0, help="seconds per lab run")
    parser.add_argument("--write", action="store_true", help="write the best values into the repository")
    parser.add_argument("--lab", default=LAB, help="the motion lab to run; a copy keeps a long search safe from rebuilds")
    parser.add_argument("--server-command",
                        help="shell command that runs the server (in the foreground); the search starts it and "
                             "starts it afresh when its clock passes --clock-limit")
    parser.add_argument("--clock-limit", type=float, default=CLOCK_LIMIT,
                        help="server clock (s) past which --server-command is run afresh")
    arguments = parser.parse_args(argv)
    if not os.path.exists(arguments.lab):
        print("no motion lab at %s: build the project first (scripts/build.sh)" % arguments.lab, file=sys.stderr)
        return 1
    if not os.path.exists(os.path.join(CONFIGURATION, arguments.file)):
        print("no file %s below %s" % (arguments.file, CONFIGURATION), file=sys.stderr)
        return 2

    arguments.clock_warned = False
    arguments.server = None
    if arguments.server_command:
        address = (option_value(lab_arguments, "--server-ip", "127.0.0.1"),
                   int(option_value(lab_arguments, "--server-port", "3100")))
        arguments.server = Server(arguments.server_command, address, arguments.clock_limit)
        # Stopped from outside, the search still stops the server it started.
        signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(128 + number))
        arguments.server.start()
    try:
        return search(arguments, lab_arguments)
    finally:
        if arguments.server:
            arguments.server.stop()


def search(arguments, lab_arguments):
    random_numbers = random.Random(arguments.seed)
    values = arguments.value
    with tempfile.TemporaryDirectory(prefix="motion-search-") as workspace:
        best = [value.start for value in values]
        best_score, lines = run_candidate(arguments, values, best, lab_arguments, workspace)
        # Every score the best candidate got; with --reevaluate it is run again
        # each iteration, so one lucky score does not keep it on top.
        best_scores = [best_score]
        print(json.dumps({"iteration": 0, "score": best_score, "values": dict(zip([v.name for v in values], best))}),
              flush=True)
        step = arguments.step
        for iteration in range(1, arguments.iterations + 1):
            improved = False
            if arguments.reevaluate:
                score, lines = run_candidate(arguments, values, best, lab_arguments, workspace)
                best_scores.append(score)
                best_score = statistics.mean(best_scores)
            for _ in range(arguments.candidates):
                candidate = [value.clamp(number + random_numbers.gauss(0.0, step * (value.high - value.low)))
                             for value, number in zip(values, best)]
                score, lines = run_candidate(arguments, values, candidate, lab_arguments, workspace)
                if score > best_score:
                    best, best_score, improved = candidate, score, True
                    best_scores = [score]
            if not improved:
                step *= arguments.shrink
            print(json.dumps({"iteration": iteration, "score": best_score, "runs": len(best_scores), "step": step,
                              "values": dict(zip([v.name for v in values], best))}), flush=True)

    if arguments.write:
        target = os.path.join(CONFIGURATION, arguments.file)
        with open(target) as stream:
            document = json.load(stream)
        apply_values(document, values, best, digits=4)
        with open(target, "w") as stream:
            json.dump(document, stream, indent=4)
            stream.write("\n")
        print("wrote %s" % target, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
