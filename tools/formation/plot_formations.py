#!/usr/bin/env python3
"""Draws the formations as the player computes them, one PNG per formation
file: several small panels, each the field with the ball and the eleven
numbered players for one ball position, over the triangles of sample ball
positions the positions are interpolated in.

The positions come from tesmera-formation-dump (built with the project), so
the pictures show exactly what the player's code gives.

    tools/formation/plot_formations.py [--dump build/tesmera-formation-dump]
        [--formations configuration/core/formation] [--out docs]

Needs Python 3 and matplotlib (Debian: python3-matplotlib).
"""

import argparse
import csv
import io
import os
import subprocess
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.patches import Circle, Rectangle  # noqa: E402

HALF_LENGTH, HALF_WIDTH = 15.0, 10.0
GOAL_WIDTH, GOAL_DEPTH = 2.1, 0.6
CENTER_CIRCLE_RADIUS = 2.0

# Ball positions (m, our field: our goal at -x) drawn for each formation.
PANELS = {
    "default-formation": [(0, 0), (-10, 6), (-14, -9), (6, -5), (13, 8), (15, -10)],
    "own-corner-kick-formation": [(15, 10), (15, -10), (11, 7), (0, 0)],
    "own-goal-kick-formation": [(-13.4, 0), (-14.4, 1), (-14.4, -1.5), (0, 0)],
    "opponent-goal-kick-formation": [(13.4, 0), (14.4, 1), (14.4, -1.5), (0, 0)],
}
TITLES = {
    "default-formation": "Normal play",
    "own-corner-kick-formation": "Our corner kick",
    "own-goal-kick-formation": "Our goal kick",
    "opponent-goal-kick-formation": "The opponent's goal kick",
}


def dump(executable, conf, balls):
    args = [executable, conf] + [f"{v}" for ball in balls for v in ball]
    text = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    triangles, players = [], {}
    for row in csv.reader(io.StringIO(text)):
        if row[0] == "triangle":
            values = [float(v) for v in row[1:]]
            triangles.append(list(zip(values[0::2], values[1::2])))
        elif row[0] == "player":
            bx, by, n, x, y = float(row[1]), float(row[2]), int(row[3]), float(row[4]), float(row[5])
            players.setdefault((bx, by), []).append((n, x, y))
    return triangles, players


def draw_field(ax, triangles):
    ax.add_patch(Rectangle((-HALF_LENGTH - 1, -HALF_WIDTH - 1), 2 * HALF_LENGTH + 2, 2 * HALF_WIDTH + 2,
                           color="#3f8f3f", zorder=0))
    line = dict(color="white", linewidth=1, zorder=1)
    ax.add_patch(Rectangle((-HALF_LENGTH, -HALF_WIDTH), 2 * HALF_LENGTH, 2 * HALF_WIDTH, fill=False, **line))
    ax.plot([0, 0], [-HALF_WIDTH, HALF_WIDTH], **line)
    ax.add_patch(Circle((0, 0), CENTER_CIRCLE_RADIUS, fill=False, **line))
    for side, colour in ((-1, "#4060ff"), (1, "#ff5040")):
        x = side * HALF_LENGTH if side > 0 else -HALF_LENGTH - GOAL_DEPTH
        ax.add_patch(Rectangle((x, -GOAL_WIDTH / 2), GOAL_DEPTH, GOAL_WIDTH, color=colour, zorder=1))
    for corners in triangles:
        xs, ys = zip(*(corners + corners[:1]))
        ax.plot(xs, ys, color="white", alpha=0.18, linewidth=0.5, zorder=1)


def draw_panel(ax, triangles, ball, players):
    draw_field(ax, triangles)
    for n, x, y in players:
        colour = "#f0c020" if n == 1 else "#2050d0"
        ax.add_patch(Circle((x, y), 0.55, color=colour, ec="black", linewidth=0.6, zorder=3))
        ax.text(x, y, str(n), ha="center", va="center", fontsize=7, color="black" if n == 1 else "white",
                fontweight="bold", zorder=4)
    ax.add_patch(Circle(ball, 0.3, color="white", ec="black", linewidth=0.8, zorder=5))
    ax.set_title(f"ball ({ball[0]:g}, {ball[1]:g}) m", fontsize=9)
    ax.set_xlim(-HALF_LENGTH - 1, HALF_LENGTH + 1)
    ax.set_ylim(-HALF_WIDTH - 1, HALF_WIDTH + 1)
    ax.set_aspect("equal")
    ax.set_xticks([])
    ax.set_yticks([])


def plot(executable, folder, out, stem):
    balls = PANELS[stem]
    triangles, players = dump(executable, os.path.join(folder, stem + ".conf"), balls)
    columns = 3 if len(balls) > 4 else 2
    rows = (len(balls) + columns - 1) // columns
    fig, axes = plt.subplots(rows, columns, figsize=(4.2 * columns, 3.0 * rows + 0.5))
    for ax, ball in zip(axes.flat, balls):
        draw_panel(ax, triangles, ball, players[(float(ball[0]), float(ball[1]))])
    for ax in list(axes.flat)[len(balls):]:
        ax.axis("off")
    fig.suptitle(f"{TITLES[stem]} ({stem}.conf)\nwe play towards +x (red goal); 1 (yellow) is the goalkeeper")
    fig.tight_layout()
    name = os.path.join(out, "formation-" + stem.replace("-formation", "") + ".png")
    fig.savefig(name, dpi=90)
    plt.close(fig)
    return name


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--dump", default=os.path.join(root, "build", "tesmera-formation-dump"))
    parser.add_argument("--formations", default=os.path.join(root, "configuration", "core", "formation"))
    parser.add_argument("--out", default=os.path.join(root, "docs"))
    args = parser.parse_args()
    if not os.access(args.dump, os.X_OK):
        sys.exit(f"{args.dump} not found: build it with cmake --build build --target tesmera-formation-dump")
    for stem in PANELS:
        print(plot(args.dump, args.formations, args.out, stem))


if __name__ == "__main__":
    main()
