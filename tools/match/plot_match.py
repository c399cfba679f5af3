#!/usr/bin/env python3
"""Draws the score of one match over game time from the match tool's JSON line.

    tools/match/plot_match.py MATCH.json OUT.png [--title TEXT]

Each goal is a step of its team's line, marked with the number of the player whose kick
came last before it. Needs Python 3 and matplotlib (Debian: python3-matplotlib).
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
