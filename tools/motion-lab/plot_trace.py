#!/usr/bin/env python3
"""Plots a motion-lab trace (tesmera-motion-lab --trace FILE) with gnuplot.

    tools/motion-lab/plot_trace.py TRACE.csv OUTPUT_FOLDER

Writes walk-speed.png (the speed of every walk and turn run over time,
averaged over half a second, from the exact head positions) and square.png
(a top view of every square run). Needs gnuplot with its png terminal.
"""

import csv
import math
import os
import subprocess
import sys
import tempfile

WINDOW = 0.5  # seconds of averaging for the speed
MAX_WALKING_SPEED = 3.0  # m/s
MAX_STEP = 0.5  # m between two exact poses (0.06 s apart) that the robot can walk


def read_runs(path):
    runs = {}
    with open(path) as stream:
        for row in csv.DictReader(stream):
            key = "%s run %s" % (row["trial"], row["run"])
            runs.setdefault(key, []).append((float(row["time"]), float(row["x"]), float(row["y"])))
    return runs


def speeds(samples):
    start = samples[0][0]
    points = []
    j = 0
    for i, (time, x, y) in enumerate(samples):
        while samples[j][0] < time - WINDOW:
            j += 1
        then, x0, y0 = samples[j]
        if time > then:
            speed = math.hypot(x - x0, y - y0) / (time - then)
            # The trainer places the robot before each run: a jump, not a walk.
            if speed < MAX_WALKING_SPEED:
                points.append((time - start, speed))
    return points


def path(samples):
    """The walked path: the longest stretch without a jump (the trainer
    places the robot before each run)."""
    segments = [[]]
    for previous, current in zip([None] + samples[:-1], samples):
        if previous is not None and math.hypot(current[1] - previous[1], current[2] - previous[2]) > MAX_STEP:
            segments.append([])
        segments[-1].append((current[1], current[2]))
    return max(segments, key=len)


def plot(script, output, series, xlabel, ylabel, title, square=False):
    with tempfile.TemporaryDirectory() as folder:
        commands = ['set terminal png size 900,600', 'set output "%s"' % output, 'set title "%s"' % title,
                    'set xlabel "%s"' % xlabel, 'set ylabel "%s"' % ylabel, 'set grid', 'set key outside']
        if square:
            commands.append('set size ratio -1')
        plots = []
        for index, (name, points) in enumerate(series):
            data = os.path.join(folder, "%d.dat" % index)
            with open(data, "w") as stream:
                stream.writelines("%f %f\n" % point for point in points)
            plots.append('"%s" using 1:2 with lines title "%s"' % (data, name))
        if not plots:
            return False
        commands.append("plot " + ", ".join(plots))
        subprocess.run([script], input="\n".join(commands) + "\n", text=True, check=True)
    return True


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    runs = read_runs(sys.argv[1])
    os.makedirs(sys.argv[2], exist_ok=True)
    walks = [(name, speeds(samples)) for name, samples in runs.items()
             if name.startswith("walk") and len(samples) > 2]
    squares = [(name, path(samples)) for name, samples in runs.items() if name.startswith("square")]
    wrote = plot("gnuplot", os.path.join(sys.argv[2], "walk-speed.png"), walks, "time since the run began (s)",
                 "speed (m/s)", "Walking speed over time (exact head position, 0.5 s average)")
    wrote |= plot("gnuplot", os.path.join(sys.argv[2], "square.png"), squares, "x (m)", "y (m)",
                  "Top view of the 2 m square", square=True)
    if not wrote:
        print("no walk or square runs in %s" % sys.argv[1], file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
