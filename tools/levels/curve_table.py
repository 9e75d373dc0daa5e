#!/usr/bin/env python3
"""Runs the bots over a restaurant's levels and prints the per-level table (win rates of the good, casual and
idle bots, the casual bot's margin and main cause of a loss) as Markdown, with a text chart of the win rates.

    python3 tools/levels/curve_table.py --restaurant 2 --levels 1-50 [--runs 30] [--seed 1] [--zuzuvidi PATH]

It runs `zuzuvidi sim --bot good,casual,idle --runs N --seed S --format summary-csv` once; the figures are the
same games for every bot, a fresh player (no upgrades, boosters or assistants).
"""
import argparse
import csv
import io
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def notes(content, restaurant):
    with open(os.path.join(content, "restaurants", f"{restaurant}.json")) as f:
        levels = json.load(f)["levels"]
    return [level["name"].split(": ", 1)[-1] for level in levels]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--restaurant", type=int, required=True)
    parser.add_argument("--levels", required=True)
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--zuzuvidi", default=os.path.join(HERE, "..", "..", "build", "release", "src", "app",
                                                           "zuzuvidi"))
    parser.add_argument("--content", default=None)
    args = parser.parse_args()
    command = [args.zuzuvidi, "sim", "--restaurant", str(args.restaurant), "--levels", args.levels,
               "--bot", "good,casual,idle", "--runs", str(args.runs), "--seed", str(args.seed),
               "--format", "summary-csv"]
    if args.content:
        command += ["--content", args.content]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        sys.exit(result.returncode)
    table = {}
    for row in csv.DictReader(io.StringIO(result.stdout)):
        table.setdefault(int(row["level"]), {})[row["bot"]] = row
    names = notes(args.content or os.path.join(HERE, "..", "..", "content"), args.restaurant)
    print("| level | idea | good win | casual win | casual margin | casual main loss | idle win | chart (g good, c casual) |")
    print("|---|---|---|---|---|---|---|---|")
    for level in sorted(table):
        good, casual, idle = (table[level][b] for b in ("good", "casual", "idle"))
        g, c, i = (round(float(r["win_rate"]) * 100) for r in (good, casual, idle))
        loss = "-" if casual["main_loss"] == "-" else f"{casual['main_loss']} {casual['main_loss_count']}/{casual['losses']}"
        bar = "".join("g" if k * 5 < g and k * 5 >= c else ("c" if k * 5 < c else ".") for k in range(20))
        idea = names[level - 1] if level - 1 < len(names) else ""
        print(f"| {level} | {idea} | {g} % | {c} % | {float(casual['mean_margin']) * 100:+.0f} % | {loss} | {i} % | `{bar}` |")


if __name__ == "__main__":
    main()
