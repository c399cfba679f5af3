#!/usr/bin/env python3
"""Draws the score of one match over game time from the match tool's JSON line.

    tools/match/plot_match.py MATCH.json OUT.png [--title TEXT]

Each goal is a step of its team's line, marked with the number of the player whose kick
came last before it. Below it, where the ball was along the field (x, toward the right
team's goal), once a second, from the JSON's ball path: black in play on, grey while a set
piece or a stoppage holds it. Needs Python 3 and matplotlib (Debian: python3-matplotlib).
"""

import argparse
import json

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("match")
    parser.add_argument("out")
    parser.add_argument("--title")
    args = parser.parse_args()
    with open(args.match) as f:
        result = json.loads(f.read().strip().splitlines()[-1])
    names = result.get("teams_names", {})
    half = result.get("seconds_per_half", 300.0)
    end = 300.0 + half
    path = result.get("ball_path", [])
    if path:
        fig, (ax, ball_ax) = plt.subplots(2, 1, figsize=(7, 5.2), sharex=True,
                                          gridspec_kw={"height_ratios": [1, 1.2]})
    else:
        fig, ax = plt.subplots(figsize=(7, 3.2))
    for side, colour in (("left", "tab:blue"), ("right", "tab:red")):
        times, score = [0.0], [0]
        for goal in result.get("goals", []):
            if goal["side"] == side:
                times.append(goal["time"])
                score.append(score[-1] + 1)
                kick = goal.get("last_kick")
                if kick:
                    ax.annotate(f"{kick['side'][0]}{kick['number']}", (goal["time"], score[-1]),
                                textcoords="offset points", xytext=(2, 4), fontsize=7, color=colour)
        times.append(end)
        score.append(score[-1])
        ax.step(times, score, where="post", color=colour, label=f"{names.get(side)} ({side})")
    ax.axvspan(half, 300.0, color="0.9")  # the clock jumps from the end of the first half to 300 s
    if path:
        for in_play, colour in ((False, "0.7"), (True, "black")):
            points = [p for p in path if (p[3] == "PlayOn") == in_play]
            ball_ax.scatter([p[0] for p in points], [p[1] for p in points], s=2, color=colour)
        for goal in result.get("goals", []):
            ball_ax.axvline(goal["time"], color="tab:blue" if goal["side"] == "left" else "tab:red", lw=0.6)
        ball_ax.axvspan(half, 300.0, color="0.9")
        ball_ax.set_ylim(-15.5, 15.5)
        ball_ax.set_ylabel("ball x (m)")
        ball_ax.set_xlabel("game time (s); the second half starts at 300 s")
    else:
        ax.set_xlabel("game time (s); the second half starts at 300 s")
    ax.set_ylabel("goals")
    ax.set_xlim(0, end)
    ax.legend(loc="upper left", fontsize=8)
    ax.set_title(args.title or f"{names.get('left')} {result['score'][0]}:{result['score'][1]} {names.get('right')}",
                 fontsize=9)
    fig.tight_layout()
    fig.savefig(args.out, dpi=110)


if __name__ == "__main__":
    main()
