#!/usr/bin/env python3
"""Writes the adventure truck's content (restaurant 4): content/restaurants/4.json (its seven levels),
menus/4.json, upgrades/4.json and levelscenes/4.json.

The adventure is played by players well into the game, on a truck that comes fully equipped: every station
works at its best grade from the start and nothing is for sale, so each table below holds one value for every
grade. The kitchen is the first truck's turned around (the drink machine on the left, the grill on the right,
the trash by the drinks), and it reuses the first truck's station and food art under its own background.

The seven levels climb to a climax: each one adds a kind of client or a rule, and the last asks for
everything at once. Targets were set with the simulator (`zuzuvidi sim --restaurant 4 --levels 1-7`, 30
seeds): the good bot wins every level, the casual bot fewer and fewer towards the end, the idle bot none.
Run it after changing the plan, then `zuzuvidi validate-content` and the simulator.
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
REST = 4

# The dish groups and what each dish needs come from the first truck's plan: the adventure cooks its menu.
from make_levels import (ALL_COMPONENTS, BACON, BURGERS, CHEESE, CREAM, DEC1, DEC2, DEC3, DRINK, ICE, LEMON, NEEDS,
                         TOMATO)

EVERYTHING = BURGERS + CHEESE + TOMATO + BACON + DEC1 + DEC2 + DEC3 + DRINK + ICE + LEMON + CREAM

# (clients, dishes per client, pool, goal, bonus goal, special clients, level time, time between clients,
#  extra patience, target, name)
PLAN = [
    (8, 1.5, CHEESE + TOMATO + DRINK + ICE, "Clients", "None", {"Happy": 1}, 0, 2, 4, 7,
     "into the woods"),
    (10, 1.7, CHEESE + BACON + DEC1 + DRINK + LEMON, "Money", "None", {"Tumblo": 1}, 0, 2, 3, 290,
     "lantern light"),
    (10, 1.8, TOMATO + DEC1 + DEC2 + ICE + LEMON, "Dishes", "NoTrash", {"AnyDish": 2}, 0, 2, 3, 17,
     "lost travellers"),
    (12, 1.9, BACON + DEC2 + DEC3 + DRINK + CREAM, "Likes", "None", {"Forgetful": 1, "Happy": 1}, 0, 2, 5, 5,
     "the night market"),
    (12, 2.0, CHEESE + TOMATO + BACON + DEC1 + DEC3 + ICE + LEMON, "Money", "None", {"Tumblo": 2}, 150,
     2, 3, 410, "fog on the path"),
    (11, 1.8, DEC1 + DEC2 + DEC3 + DRINK + ICE + CREAM, "Clients", "NoUnservicedClient", {"Happy": 2}, 0, 3, 6,
     11, "the rope bridge"),
    (16, 2.4, EVERYTHING, "Money", "None", {"Happy": 2, "Tumblo": 2, "AnyDish": 1, "Forgetful": 1}, 210, 2, 2,
     670, "the feast at the end of the path"),
]

# Component prices: the adventure pays better than the first truck.
COSTS = {"RawMainDish": 12, "MainDish": 6, "MainUp1": 5, "MainUp2": 5, "MainUp3": 8, "MainDec1": 3,
         "MainDec2": 3, "MainDec3": 3, "Drink": 7, "DrinkUp1": 3, "DrinkUp2": 3, "DrinkUp3": 4}
# The items of the first truck that price the components, by name.
COMPONENT_ITEMS = {"RawMainDish": "Patty", "MainDish": "Bun", "MainUp1": "Cheese", "MainUp2": "Tomato",
                   "MainUp3": "Bacon", "MainDec1": "Ketchup", "MainDec2": "Lettuce", "MainDec3": "Onion",
                   "Drink": "BerrySoda", "DrinkUp1": "Ice", "DrinkUp2": "Lemon", "DrinkUp3": "Cream"}
# Stations at their best grade: cooking seconds and usable slots.
STATIONS = [
    {"name": "Grill", "restaurant": REST, "upgradeType": "MainDishStove", "speed": [3, 3, 3], "cargo": [4, 4, 4]},
    {"name": "AssemblyTable", "restaurant": REST, "upgradeType": "MainTable", "cargo": [4, 4, 4]},
    {"name": "DrinkMachine", "restaurant": REST, "upgradeType": "DrinkMachine", "speed": [2, 2, 2],
     "cargo": [3, 3, 3]},
]
# The adventure's own names for the first truck's dishes.
DISH_NAMES = {
    "RawMainDish": "Campfire patty", "MainDish": "Trail burger", "MainDishUp1": "Trail burger with cheese",
    "MainDishUp2": "Trail burger with tomato", "MainDishUp3": "Trail burger with bacon",
    "Drink": "Lantern soda", "DrinkUp1": "Frosty lantern soda", "DrinkUp2": "Lemon lantern soda",
    "DrinkUp3": "Creamy lantern soda",
}


def read(name):
    with open(os.path.join(ROOT, name)) as f:
        return json.load(f)


def write(name, data):
    with open(os.path.join(ROOT, name), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def menu():
    first = read("menus/1.json")
    dishes = {}
    for dish, entry in first["dishes"].items():
        entry = dict(entry)
        entry["name"] = DISH_NAMES.get(dish, "Trail " + entry["name"][0].lower() + entry["name"][1:])
        dishes[dish] = entry
    return {"dishes": dishes, "components": first["components"]}


def upgrades():
    items = list(STATIONS)
    for component, item in COMPONENT_ITEMS.items():
        items.append({"name": item, "restaurant": REST, "foodType": component, "cost": [COSTS[component]] * 3})
    return {"items": items, "shop": [], "recommended": [], "levelPresets": []}


def mirror_point(p):
    return {"x": -p["x"], "y": p["y"]}


def level_scene():
    scene = read("levelscenes/1.json")
    scene["art"] = dict(scene["art"])
    scene["art"]["ground"] = "r4/kitchen/ground"
    scene["background"] = "r4/kitchen/truck_back"
    scene["counterSprite"] = "r4/kitchen/counter"
    for station in scene["stations"]:
        station["position"] = mirror_point(station["position"])
        station["slots"] = [mirror_point(p) for p in station["slots"]]
        # Fully equipped from the start: the body at every grade is the largest one.
        if "looks" in station:
            best = station["looks"][-1]
            station["looks"] = [{"position": mirror_point(best["position"]), "size": best["size"]}
                                for _ in station["looks"]]
    scene["sources"] = [dict(s, position=mirror_point(s["position"])) for s in scene["sources"]]
    scene["trash"] = mirror_point(scene["trash"])
    # Travellers on the lost path wait a little longer.
    for behaviour in scene["behaviours"].values():
        behaviour["waitingTime"] += 4
    return scene


def make_level(index, row, prefix):
    clients, per_client, pool, goal, bonus, special, level_time, between, patience, target, note = row
    dish_count = min(int(round(clients * per_client)), clients * 3)
    dishes = [pool[i % len(pool)] for i in range(dish_count)]
    random.Random(f"adventure {prefix} {index + 1}").shuffle(dishes)
    needed = {c for d in dishes for c in NEEDS.get(d, [])}
    locked = [c for c in ALL_COMPONENTS if c not in needed]
    if not any(d.startswith("Drink") for d in dishes):
        locked.append("Drink")
    return {
        "name": f"{prefix} {index + 1}: {note}",
        "reward": {"Glimbleberry": 150 + 50 * index, "Sugar": 2 if index == len(PLAN) - 1 else 0},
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
        "randomize": True,
        "lockedComponents": locked,
    }


def main():
    levels = [make_level(i, row, "Adventure") for i, row in enumerate(PLAN)]
    # A run never goes past its seventh level (the map starts it over); the pool only keeps the restaurant
    # playable should the counter be set beyond it.
    infinite = [make_level(len(PLAN) - 1, PLAN[-1], "Encore")]
    write(f"restaurants/{REST}.json", {"restNum": REST, "sceneName": f"Restaurant{REST}",
                                        "foodTruckName": "DozzleLost", "levels": levels,
                                        "infiniteLevels": infinite})
    write(f"menus/{REST}.json", menu())
    write(f"upgrades/{REST}.json", upgrades())
    write(f"levelscenes/{REST}.json", level_scene())
    print(f"wrote {len(levels)} adventure levels")


if __name__ == "__main__":
    main()
