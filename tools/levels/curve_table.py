#!/usr/bin/env python3
"""Runs the bots over a restaurant's levels and prints the per-level table (win rates of the good, casual and
idle bots, the casual bot's margin and main cause of a loss) as Markdown, with a text chart of the win rates.

    python3 tools/levels/curve_table.py --restaurant 2 --levels 1-50 [--runs 30] [--seed 1] [--upgrades thrifty]
        [--jobs N] [--zuzuvidi PATH]

It runs `zuzuvidi sim --bot good,casual,idle --runs N --seed S --format summary-csv` once; the figures are the
same games for every bot, a fresh player (no upgrades, boosters or assistants). With --upgrades it runs the good
and casual bots a second time as a player who buys upgrades by that policy between levels and adds their columns
and a second chart of that player's rates. --jobs plays that many levels at once (the figures are the same).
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
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--zuzuvidi", default=os.path.join(HERE, "..", "..", "build", "release", "src", "app",
                                                           "zuzuvidi"))
    parser.add_argument("--content", default=None)
    parser.add_argument("--upgrades", default=None, help="also play as a player who upgrades: thrifty or all")
    args = parser.parse_args()
    table = simulate(args, "good,casual,idle", [])
    upgrading = simulate(args, "good,casual", ["--upgrades", args.upgrades]) if args.upgrades else None
    names = notes(args.content or os.path.join(HERE, "..", "..", "content"), args.restaurant)
    header = ["level", "idea", "good win", "casual win", "casual margin", "casual main loss", "idle win"]
    if upgrading:
        header += ["good win, upgrading", "casual win, upgrading", "casual margin, upgrading",
                   "casual main loss, upgrading"]
    header.append("chart (g good, c casual)")
    if upgrading:
        header.append("chart, upgrading")
    print("| " + " | ".join(header) + " |")
    print("|---" * len(header) + "|")
    for level in sorted(table):
        good, casual, idle = (table[level][b] for b in ("good", "casual", "idle"))
        cells = [str(level), names[level - 1] if level - 1 < len(names) else "", percent(good), percent(casual),
                 margin(casual), main_loss(casual), percent(idle)]
        charts = [chart(good, casual)]
        if upgrading:
            good, casual = (upgrading[level][b] for b in ("good", "casual"))
            cells += [percent(good), percent(casual), margin(casual), main_loss(casual)]
            charts.append(chart(good, casual))
        print("| " + " | ".join(cells + charts) + " |")


def chart(good, casual):
    """One character per 5 %: the casual bot's win rate as `c`, the good bot's beyond it as `g`."""
    g, c = (round(float(r["win_rate"]) * 100) for r in (good, casual))
    return "`" + "".join("g" if c <= k * 5 < g else ("c" if k * 5 < c else ".") for k in range(20)) + "`"


def simulate(args, bots, extra):
    """Per level and bot, the summary row of one `zuzuvidi sim` run."""
    command = [args.zuzuvidi, "sim", "--restaurant", str(args.restaurant), "--levels", args.levels,
               "--bot", bots, "--runs", str(args.runs), "--seed", str(args.seed), "--jobs", str(args.jobs),
               "--format", "summary-csv"] + extra
    if args.content:
        command += ["--content", args.content]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        sys.exit(result.returncode)
    table = {}
    for row in csv.DictReader(io.StringIO(result.stdout)):
        table.setdefault(int(row["level"]), {})[row["bot"]] = row
    return table


def percent(row):
    return f"{round(float(row['win_rate']) * 100)} %"


def margin(row):
    return f"{float(row['mean_margin']) * 100:+.0f} %"


def main_loss(row):
    return "-" if row["main_loss"] == "-" else f"{row['main_loss']} {row['main_loss_count']}/{row['losses']}"


if __name__ == "__main__":
    main()
