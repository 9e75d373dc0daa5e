#!/usr/bin/env python3
"""Writes content/restaurants/1.json from the level plan below.

Each row is one level: what it introduces, how many clients, which dishes can be ordered, the goal and the
bonus goal. Dish lists and targets are derived here so the ramp stays readable: money targets come from the
menu's component prices at upgrade level 0, the other targets from the client and dish counts.
Run it after changing the plan, then `zuzuvidi validate-content` and the simulator.
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

BURGERS = ["MainDish"]
CHEESE = ["MainDishUp1"]
TOMATO = ["MainDishUp2"]
BACON = ["MainDishUp3"]
DEC1 = ["MainDishUp1Dec1", "MainDishUp2Dec1"]
DEC2 = ["MainDishUp1Dec2", "MainDishUp2Dec2", "MainDishUp3Dec2"]
DEC3 = ["MainDishUp1Dec3", "MainDishUp3Dec1", "MainDishUp3Dec3"]
DRINK = ["Drink"]
ICE = ["DrinkUp1"]
LEMON = ["DrinkUp2"]
CREAM = ["DrinkUp3"]
ALL_COMPONENTS = ["MainUp1", "MainUp2", "MainUp3", "MainDec1", "MainDec2", "MainDec3", "DrinkUp1", "DrinkUp2",
                  "DrinkUp3"]

# Components a dish needs beyond the patty, bun and soda, to know which sources a level must unlock.
NEEDS = {
    "MainDishUp1": ["MainUp1"], "MainDishUp2": ["MainUp2"], "MainDishUp3": ["MainUp3"],
    "DrinkUp1": ["DrinkUp1"], "DrinkUp2": ["DrinkUp2"], "DrinkUp3": ["DrinkUp3"],
}
for up in (1, 2, 3):
    for dec in (1, 2, 3):
        NEEDS[f"MainDishUp{up}Dec{dec}"] = [f"MainUp{up}", f"MainDec{dec}"]

# (clients, dishes per client, pool, goal, bonus goal, special clients, level time, time between clients,
#  extra patience, note[, extras])
# extras: "target" (the target itself, instead of the ramp below), "keepCounts" (per-client dish counts in
# client order), "noBurgers" (the grill's sources locked).
# The targets of levels 10 on were set with the simulator (30 seeds per level) for a player who buys kitchen
# upgrades as the shop offers them (`zuzuvidi sim --upgrades thrifty`): the casual bot wins about 65 % around
# level 10 and about 40 % by level 30, with an easier level after each peak, never below 20 %, and the good bot
# at least 90 % everywhere. A skilled player who never upgrades wins every level too, the expert ones included
# (`docs/level-curve.md`).
PLAN = [
    (3, 1.0, BURGERS, "Clients", "None", {}, 0, 3, 10, "first burgers"),
    (4, 1.0, BURGERS, "Clients", "None", {}, 0, 3, 8, "a bigger queue"),
    (4, 1.25, BURGERS + DRINK, "Clients", "None", {}, 0, 3, 8, "berry soda"),
    (5, 1.4, BURGERS + DRINK, "Clients", "None", {}, 0, 3, 6, "two things at once"),
    (5, 1.4, BURGERS + DRINK + CHEESE, "Clients", "None", {}, 0, 3, 6, "cheese"),
    (6, 1.5, BURGERS + DRINK + CHEESE, "Money", "None", {}, 0, 3, 5, "earn money"),
    (6, 1.5, BURGERS + CHEESE + TOMATO + DRINK, "Clients", "None", {}, 0, 3, 5, "tomato"),
    (7, 1.5, BURGERS + CHEESE + TOMATO + DRINK, "Clients", "None", {"Happy": 1}, 0, 3, 4, "a happy client"),
    (7, 1.6, CHEESE + TOMATO + DRINK + ICE, "Dishes", "None", {}, 0, 3, 4, "ice"),
    (8, 1.6, BURGERS + CHEESE + TOMATO + DRINK + ICE, "Money", "NoBurntFood", {}, 0, 3, 4, "do not burn"),
    (8, 1.6, CHEESE + TOMATO + DEC1 + DRINK, "Clients", "None", {"Happy": 1}, 0, 3, 4, "ketchup"),
    (8, 1.7, BURGERS + CHEESE + DEC1 + DRINK + ICE, "Dishes", "None", {}, 110, 2, 3, "against the clock"),
    (9, 1.7, CHEESE + TOMATO + BACON + DRINK + ICE, "Clients", "None", {"Tumblo": 1}, 0, 3, 3, "bacon, a baker"),
    (9, 1.7, CHEESE + TOMATO + BACON + DEC1 + DRINK, "Dishes", "NoTrash", {}, 0, 3, 3, "no waste"),
    (9, 1.8, BURGERS + BACON + DEC1 + DRINK + LEMON, "Likes", "None", {}, 0, 3, 4, "likes, lemon"),
    (10, 1.8, CHEESE + TOMATO + DEC1 + DEC2 + DRINK + ICE, "Clients", "None", {"AnyDish": 2}, 0, 2, 3,
     "lettuce, easy-going clients"),
    (10, 1.8, CHEESE + BACON + DEC2 + DRINK + LEMON, "Money", "NoBurntFood", {"Happy": 1, "Tumblo": 1}, 0, 2, 3,
     "mixed crowd"),
    (10, 1.9, TOMATO + BACON + DEC1 + DEC2 + ICE + LEMON, "Dishes", "None", {}, 140, 2, 3, "rush hour"),
    # Everyone must be served: a short, patient queue that a newcomer can clear.
    (8, 1.5, CHEESE + TOMATO + DEC1 + DEC2 + DRINK + ICE, "Clients", "NoUnservicedClient", {"Happy": 2}, 0, 4,
     14, "keep everyone"),
    (11, 1.9, BACON + DEC2 + DEC3 + DRINK + CREAM, "Likes", "None", {"Forgetful": 1}, 0, 3, 3, "onion rings, cream"),
    (11, 2.0, CHEESE + TOMATO + BACON + DEC1 + DRINK + ICE + LEMON, "Money", "NoBurntFood", {"Tumblo": 2}, 150,
     2, 3, "bakers' day"),
    # New: a hot day, nobody wants a burger; the grill stays cold and the drink machine runs flat out.
    (18, 2.2, DRINK + ICE + LEMON + CREAM, "Dishes", "None", {"AnyDish": 2}, 120, 1, 0, "hot day: drinks only",
     {"noBurgers": True}),
    (12, 2.0, CHEESE + TOMATO + BACON + DEC2 + DRINK + CREAM, "Clients", "NoBurntFood", {"Happy": 2}, 0, 2, 3,
     "careful grill"),
    (12, 2.1, BURGERS + DEC1 + DEC3 + DRINK + ICE + LEMON, "Money", "NoBurntFood", {"Tumblo": 1, "Forgetful": 1},
     160, 2, 2, "busy lunch"),
    # New: the drink machine is broken; only burgers, with every topping there is.
    (12, 1.8, CHEESE + BACON + DEC1 + DEC2 + DEC3, "Likes", "None", {"Happy": 1, "AnyDish": 1}, 0, 3, 6,
     "the drink machine is broken"),
    (9, 1.6, TOMATO + BACON + DEC2 + DEC3 + DRINK + LEMON, "Clients", "NoUnservicedClient", {"Happy": 1}, 0, 4,
     12, "nobody leaves"),
    (13, 2.2, CHEESE + TOMATO + BACON + DEC1 + DEC2 + ICE + LEMON + CREAM, "Dishes", "None",
     {"Happy": 1, "Tumblo": 1}, 180, 2, 2, "everything"),
    # New: families, three dishes on every order, in the order they come.
    (6, 3.0, CHEESE + TOMATO + DEC1 + DEC3 + DRINK + ICE + CREAM, "Dishes", "None", {"Happy": 1}, 0, 3, 14,
     "family orders", {"keepCounts": True}),
    (14, 2.3, CHEESE + TOMATO + BACON + DEC1 + DEC3 + ICE + LEMON, "Clients", "NoTrash",
     {"Happy": 1, "Tumblo": 2}, 0, 2, 2, "tidy kitchen"),
    (15, 2.4, BURGERS + CHEESE + TOMATO + BACON + DEC1 + DEC2 + DEC3 + DRINK + ICE + LEMON + CREAM, "Dishes",
     "None", {"Happy": 2, "Tumblo": 1, "AnyDish": 1}, 200, 2, 2, "the big day"),
]

# Targets of levels 10 on, set with the simulator (see above); the others follow the ramp in make_level.
TARGETS = {10: 145, 11: 7, 12: 13, 13: 8, 14: 14, 15: 3, 16: 9, 17: 265, 18: 16, 19: 8, 20: 4, 21: 282, 22: 17, 23: 8, 24: 352, 25: 4, 26: 9, 27: 24, 28: 18, 29: 12, 30: 33}

# Expert levels: the end of a hard stretch, each followed by an easier level. Money with nothing burnt: the
# targets are what a skilled player earns in a kitchen that was never upgraded (about 4 % under the good bot's
# lowest take of 30 games), and a patty left on the grill loses the level, upgrades or not.
EXPERT = {17, 21, 24}

INFINITE = [
    (12, 2.0, CHEESE + TOMATO + BACON + DEC1 + DEC2 + DRINK + ICE + LEMON, "Money", "None",
     {"Happy": 1, "Tumblo": 1}, 120, 2, 3, "bonus: lunch"),
    (12, 2.0, DEC1 + DEC2 + DEC3 + ICE + LEMON + CREAM, "Clients", "None", {"AnyDish": 2}, 0, 2, 3,
     "bonus: fancy"),
    (14, 2.2, BURGERS + CHEESE + BACON + DEC3 + DRINK + CREAM, "Dishes", "None", {"Happy": 1, "Tumblo": 1}, 0, 2,
     3, "bonus: crowd"),
]


def load_prices():
    with open(os.path.join(ROOT, "upgrades", "1.json")) as f:
        items = json.load(f)["items"]
    with open(os.path.join(ROOT, "menus", "1.json")) as f:
        menu = json.load(f)
    cost = {item["foodType"]: item["cost"][0] for item in items if "foodType" in item}
    return {dish: sum(cost.get(c, 0) for c in d["components"]) for dish, d in menu["dishes"].items()}


def make_level(index, row, prices, prefix):
    clients, per_client, pool, goal, bonus, special, level_time, between, patience, note = row[:10]
    extras = row[10] if len(row) > 10 else {}
    dish_count = min(int(round(clients * per_client)), clients * 3)
    dishes = [pool[i % len(pool)] for i in range(dish_count)]
    # Each level shuffles with its own generator, so changing one level leaves the others as they were.
    random.Random(f"{prefix} {index + 1}").shuffle(dishes)
    needed = {c for d in dishes for c in NEEDS.get(d, [])}
    locked = [c for c in ALL_COMPONENTS if c not in needed]
    # The drink machine runs only where drinks are ordered, the grill's sources only where burgers are.
    if not any(d.startswith("Drink") for d in dishes):
        locked.append("Drink")
    if extras.get("noBurgers"):
        locked += ["RawMainDish", "MainDish"]
    money = sum(prices[d] for d in dishes)
    # Targets ask for more of what the level offers as the restaurant goes on: 65 % of it at first, 85 % by the
    # last regular level (bonus levels ask the same as the last regular one).
    share = 0.65 + 0.20 * min(index, 29) / 29 if prefix == "Level" else 0.85
    if goal == "Clients":
        target = max(1, round(clients * share))
    elif goal == "Money":
        target = int(money * (share - 0.05) / 5) * 5
    elif goal == "Dishes":
        target = max(1, round(dish_count * share))
    else:  # Likes: clients served quickly
        target = max(1, round(clients * (share - 0.35)))
    if prefix == "Level":
        target = TARGETS.get(index + 1, target)
    target = extras.get("target", target)
    if prefix == "Level" and index + 1 in EXPERT:
        if goal != "Money" or bonus != "NoBurntFood":
            raise SystemExit(f"level {index + 1} is an expert level: it needs the Money goal and NoBurntFood")
        note += " (expert)"
    level = {
        "name": f"{prefix} {index + 1}: {note}",
        "reward": {"Glimbleberry": 20 + 5 * index},
        "clientsForContinue": 3,
        "clientNum": clients,
        "clientTypes": special,
        "timeBetweenClients": between,
        "addWaitingTime": patience,
        "levelTime": level_time,
        "bonusTime": 20 if level_time > 0 else 0,
        "target": target,
        "goal": goal,
        "bonusGoal": bonus,
        "dishes": dishes,
        "randomize": index >= 4,
        "lockedComponents": locked,
    }
    if extras.get("keepCounts"):
        level["notRandomizeOrdersCount"] = True
    return level


def main():
    prices = load_prices()
    levels = [make_level(i, row, prices, "Level") for i, row in enumerate(PLAN)]
    infinite = [make_level(i, row, prices, "Bonus") for i, row in enumerate(INFINITE)]
    restaurant = {"restNum": 1, "sceneName": "Restaurant1", "foodTruckName": "BerryBurger", "levels": levels,
                  "infiniteLevels": infinite}
    with open(os.path.join(ROOT, "restaurants", "1.json"), "w") as f:
        json.dump(restaurant, f, indent=1)
        f.write("\n")
    print(f"wrote {len(levels)} levels and {len(infinite)} bonus levels")


if __name__ == "__main__":
    main()
