#!/usr/bin/env python3
"""Plots a motion-lab trace (tesmera-motion-lab --trace FILE) with gnuplot.

    tools/motion-lab/plot_trace.py TRACE.csv OUTPUT_FOLDER

Writes walk-speed.png (the speed of every walk and turn run over time,
averaged over half a second, from the exact head positions), square.png
(a top view of every square run) and, for the localisation runs,
localize-square.png and localize-route.png: the true path against the self
model's estimate (est_x, est_y), from above, in our field frame, and, for the
ball trial, BALL-LABEL-tracking.png: the world model's ball (est_ball_x,
est_ball_y) against the exact one over the first run of each part, x and y
against time, with the trainer's placements marked. Needs gnuplot with its
png terminal.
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


def read_runs(path, columns=("x", "y")):
    """Samples (time, then the columns) of each run, keyed "LABEL run N";
    rows without the columns (traces written before they existed) are left
    out."""
    runs = {}
    with open(path) as stream:
        for row in csv.DictReader(stream):
            if any(not row.get(column) for column in columns):
                continue
            key = "%s run %s" % (row["trial"], row["run"])
            runs.setdefault(key, []).append(tuple(float(row[name]) for name in ("time",) + tuple(columns)))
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


def walked_stretch(samples):
    """Indices (first, last + 1) of the longest stretch without a jump of the
    exact position (the trainer places the robot before each run)."""
    best = (0, 0)
    first = 0
    for i in range(1, len(samples) + 1):
        if i == len(samples) or math.hypot(samples[i][1] - samples[i - 1][1],
                                           samples[i][2] - samples[i - 1][2]) > MAX_STEP:
            if i - first > best[1] - best[0]:
                best = (first, i)
            first = i
    return best


def path(samples):
    """The walked path: the longest stretch without a jump."""
    first, end = walked_stretch(samples)
    return [(sample[1], sample[2]) for sample in samples[first:end]]


def estimated_against_true(runs):
    """For each localisation label, the series of its plot: per run the true
    path and the estimate over the same stretch (the estimate may jump)."""
    plots = {}
    for name, samples in runs.items():
        label = name.split(" run ")[0]
        if not label.startswith("localize"):
            continue
        first, end = walked_stretch(samples)
        stretch = samples[first:end]
        series = plots.setdefault(label, [])
        series.append(("%s true" % name, [(s[1], s[2]) for s in stretch]))
        # Points: an estimate that stays put or jumps shows as well as one
        # that follows the path.
        series.append(("%s estimate" % name, [(s[3], s[4]) for s in stretch], "points pointtype 7 pointsize 0.4"))
    return plots


# The exact ball moving further than this (m) between two vision cycles was
# put down elsewhere by the trainer.
PLACEMENT_JUMP = 0.3
BALL_COLUMNS = ("ball_x", "ball_y", "est_ball_x", "est_ball_y", "ball_seen")


def ball_tracking(runs):
    """For the first run of each ball part: the times (from the run's start)
    of its samples and of the trainer's placements."""
    firsts = {}
    for name, samples in runs.items():
        label, run = name.split(" run ")
        if label.startswith("ball") and (label not in firsts or int(run) < int(firsts[label][0])):
            firsts[label] = (run, samples)
    tracks = {}
    for label, (_, samples) in firsts.items():
        start = samples[0][0]
        placements = [b[0] - start for a, b in zip(samples, samples[1:])
                      if math.hypot(b[1] - a[1], b[2] - a[2]) > PLACEMENT_JUMP]
        tracks[label] = ([(s[0] - start,) + s[1:] for s in samples], placements)
    return tracks


def plot_ball_tracking(script, output, label, samples, placements):
    """Two panels, x and y against time: the exact ball as a line, the
    estimate as dots, filled at the cycles that saw the ball."""
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "ball.dat")
        with open(data, "w") as stream:
            stream.writelines("%f %f %f %f %f %d\n" % (t, x, y, ex, ey, seen) for t, x, y, ex, ey, seen in samples)
        commands = ['set terminal png size 1200,800', 'set output "%s"' % output, 'set multiplot layout 2,1 title '
                    '"%s: the world model\'s ball against the exact one (field frame; dashed: the trainer puts it '
                    'down)"' % label, 'set grid', 'set key outside', 'set xlabel "time since the part began (s)"']
        commands.extend('set arrow from %f, graph 0 to %f, graph 1 nohead dt 2 lc rgb "gray"' % (t, t)
                        for t in placements)
        for axis, (exact, estimate) in (("x", (2, 4)), ("y", (3, 5))):
            commands.append('set ylabel "%s (m)"' % axis)
            commands.append('plot "{0}" using 1:{1} with lines lw 2 lc rgb "black" title "exact", '
                            '"{0}" using 1:($6 > 0 ? ${2} : NaN) with points pt 7 ps 0.5 lc rgb "blue" '
                            'title "estimate, seen", '
                            '"{0}" using 1:($6 > 0 ? NaN : ${2}) with points pt 6 ps 0.5 lc rgb "red" '
                            'title "estimate, not seen"'.format(data, exact, estimate))
        commands.append("unset multiplot")
        subprocess.run([script], input="\n".join(commands) + "\n", text=True, check=True)
    return True


# The field's outline, halfway line and centre circle (m), drawn behind the
# paths of the route across the field.
FIELD = ['set object 1 rectangle from -15,-10 to 15,10 fillstyle empty border lc rgb "gray" behind',
         'set arrow 1 from 0,-10 to 0,10 nohead lc rgb "gray" back',
         'set object 2 circle at 0,0 size 2 fillstyle empty border lc rgb "gray" behind',
         'set xrange [-16:16]', 'set yrange [-11:11]']


# A margin, so that an estimate on the edge of the data is not hidden by the border.
PADDED = ['set offsets 0.5, 0.5, 0.5, 0.5']


def plot(script, output, series, xlabel, ylabel, title, square=False, extra=()):
    with tempfile.TemporaryDirectory() as folder:
        commands = ['set terminal png size 900,600', 'set output "%s"' % output, 'set title "%s"' % title,
                    'set xlabel "%s"' % xlabel, 'set ylabel "%s"' % ylabel, 'set grid', 'set key outside']
        if square:
            commands.append('set size ratio -1')
        commands.extend(extra)
        plots = []
        for index, (name, points, *style) in enumerate(series):
            data = os.path.join(folder, "%d.dat" % index)
            with open(data, "w") as stream:
                stream.writelines("%f %f\n" % point for point in points)
            plots.append('"%s" using 1:2 with %s title "%s"' % (data, style[0] if style else "lines", name))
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
    localizing = read_runs(sys.argv[1], ("x", "y", "est_x", "est_y"))
    os.makedirs(sys.argv[2], exist_ok=True)
    walks = [(name, speeds(samples)) for name, samples in runs.items()
             if name.startswith("walk") and len(samples) > 2]
    squares = [(name, path(samples)) for name, samples in runs.items() if name.startswith("square")]
    wrote = plot("gnuplot", os.path.join(sys.argv[2], "walk-speed.png"), walks, "time since the run began (s)",
                 "speed (m/s)", "Walking speed over time (exact head position, 0.5 s average)")
    wrote |= plot("gnuplot", os.path.join(sys.argv[2], "square.png"), squares, "x (m)", "y (m)",
                  "Top view of the 2 m square", square=True)
    for label, series in estimated_against_true(localizing).items():
        wrote |= plot("gnuplot", os.path.join(sys.argv[2], "%s.png" % label), series, "x (m)", "y (m)",
                      "%s: true path against the self model's estimate (our field frame)" % label, square=True,
                      extra=FIELD if label == "localize-route" else PADDED)
    for label, (samples, placements) in ball_tracking(read_runs(sys.argv[1], BALL_COLUMNS)).items():
        wrote |= plot_ball_tracking("gnuplot", os.path.join(sys.argv[2], "%s-tracking.png" % label), label, samples,
                                    placements)
    if not wrote:
        print("no walk, square, localize or ball runs in %s" % sys.argv[1], file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
