"""Shared pieces of the restaurant generators: dish families, the menu, the upgrade catalogue, the kitchen
layout and the level rows, written as the content files the game reads.

A restaurant module (restaurant2.py, restaurant3.py) lists its families, stations, plan and bonus pool and calls
`write_restaurant`; everything derived (component lists, sprites, prices, locked sources) comes from here, so
the restaurants stay consistent with each other.
"""
import json
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# Each family: its raw part cooked on the stove, the base added on the table, three toppings and three
# decorations, in the order the game declares the components.
FAMILIES = {
    "Main": {"raw": "RawMainDish", "base": "MainDish", "ups": ["MainUp1", "MainUp2", "MainUp3"],
             "decs": ["MainDec1", "MainDec2", "MainDec3"], "dish": "MainDish"},
    "Second": {"raw": "RawSecondDish", "base": "SecondDish", "ups": ["SecondUp1", "SecondUp2", "SecondUp3"],
               "decs": ["SecondDec1", "SecondDec2", "SecondDec3"], "dish": "SecondDish"},
}
DRINK_COMPONENTS = ["Drink", "DrinkUp1", "DrinkUp2", "DrinkUp3"]
COMPONENT_ORDER = ["RawMainDish", "MainDish", "MainUp1", "MainUp2", "MainUp3", "MainDec1", "MainDec2", "MainDec3",
                   "Drink", "DrinkUp1", "DrinkUp2", "DrinkUp3", "RawSecondDish", "SecondDish", "SecondUp1",
                   "SecondUp2", "SecondUp3", "SecondDec1", "SecondDec2", "SecondDec3"]


def family_dishes(family):
    """(dish, components) for every dish of a food family, raw part first."""
    f = FAMILIES[family]
    out = [(f["raw"], [f["raw"]]), (f["dish"], [f["raw"], f["base"]])]
    for i, up in enumerate(f["ups"], 1):
        out.append((f"{f['dish']}Up{i}", [f["raw"], f["base"], up]))
    for i, up in enumerate(f["ups"], 1):
        for j, dec in enumerate(f["decs"], 1):
            out.append((f"{f['dish']}Up{i}Dec{j}", [f["raw"], f["base"], up, dec]))
    return out


def drink_dishes():
    return [("Drink", ["Drink"])] + [(f"DrinkUp{i}", ["Drink", f"DrinkUp{i}"]) for i in (1, 2, 3)]


def dish_names(family, raw, plain, with_up, with_up_and_dec, up_names, dec_names, drinks):
    """Display names of a family's dishes and the drinks: `with_up` and `with_up_and_dec` are formats with
    {up} and {dec} for the topping and decoration names."""
    f = FAMILIES[family]
    names = {f["raw"]: raw, f["dish"]: plain, "Drink": drinks[0]}
    for i in (1, 2, 3):
        names[f"DrinkUp{i}"] = drinks[i]
        names[f"{f['dish']}Up{i}"] = with_up.format(up=up_names[i - 1])
        for j in (1, 2, 3):
            names[f"{f['dish']}Up{i}Dec{j}"] = with_up_and_dec.format(up=up_names[i - 1], dec=dec_names[j - 1])
    return names


def needs(dish):
    """Components a dish needs beyond its family's raw part and base (what a level must unlock)."""
    for family, dishes in (("Main", family_dishes("Main")), ("Second", family_dishes("Second"))):
        for name, comps in dishes:
            if name == dish:
                base = FAMILIES[family]
                return [c for c in comps if c not in (base["raw"], base["base"])]
    for name, comps in drink_dishes():
        if name == dish:
            return [c for c in comps if c != "Drink"]
    raise KeyError(dish)


def family_of(dish):
    if dish.startswith("Drink"):
        return "Drink"
    return "Second" if "Second" in dish else "Main"


def write_json(rel, data):
    path = os.path.join(ROOT, rel)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def menu(rest, names, dish_names, families):
    """The food menu: every dish of the restaurant's families with its three looks, every component with its
    catalogue item and icons. `names` maps a component to its catalogue item, `dish_names` a dish to its name."""
    dishes = {}
    all_dishes = []
    for family in families:
        all_dishes += drink_dishes() if family == "Drink" else family_dishes(family)
    for dish, comps in all_dishes:
        dishes[dish] = {"name": dish_names[dish], "components": comps,
                        "rawSprite": f"r{rest}/dish/{dish}_raw", "cookedSprite": f"r{rest}/dish/{dish}_cooked",
                        "burntSprite": f"r{rest}/dish/{dish}_burnt"}
    used = {c for _, comps in all_dishes for c in comps}
    components = {}
    for c in COMPONENT_ORDER:
        if c in used:
            components[c] = {"name": names[c], "upgrade": names[c],
                             "icons": [f"r{rest}/component/{c}_{lvl}" for lvl in range(3)]}
    return {"dishes": dishes, "components": components}


def upgrades(rest, stations, foods, recommended):
    """The upgrade catalogue. `stations`: (item, upgradeType, unlockAfterLvl, price0, price1, speed, cargo, sprite);
    `foods`: (item, component, unlockAfterLvl, price0, price1, cost table). Delivery times and the fast-delivery
    prices grow with the price, as in the first kitchen."""
    items = []
    for name, kind, unlock, p0, p1, speed, cargo, sprite in stations:
        item = {"name": name, "restaurant": rest, "upgradeType": kind, "icons": [sprite] * 3,
                "unlockAfterLvl": unlock, "price": [{"Glimbleberry": p0}, {"Glimbleberry": p1}],
                "deliveryTime": [600 if unlock > 2 else 0, 3600],
                "fastDeliveryPrices": [{"Sugar": 3 if unlock > 2 else 0}, {"Sugar": 8}]}
        if speed:
            item["speed"] = speed
        item["cargo"] = cargo
        items.append(item)
    for name, component, unlock, p0, p1, cost in foods:
        slow = unlock >= 20
        items.append({"name": name, "restaurant": rest, "foodType": component,
                      "icons": [f"r{rest}/component/{component}_{lvl}" for lvl in range(3)],
                      "unlockAfterLvl": unlock, "price": [{"Glimbleberry": p0}, {"Glimbleberry": p1}],
                      "deliveryTime": [1200 if slow else 600, 5400 if slow else 2700],
                      "fastDeliveryPrices": [{"Sugar": 3}, {"Sugar": 7 if slow else 6}], "cost": cost})
    shop = [i["name"] for i in sorted(items, key=lambda i: (i["unlockAfterLvl"], i["name"]))]
    return {"items": items, "shop": shop, "recommended": recommended, "levelPresets": []}


def prices(rest):
    with open(os.path.join(ROOT, "upgrades", f"{rest}.json")) as f:
        items = json.load(f)["items"]
    with open(os.path.join(ROOT, "menus", f"{rest}.json")) as f:
        dishes = json.load(f)["dishes"]
    cost = {item["foodType"]: item["cost"][0] for item in items if "foodType" in item}
    return {dish: sum(cost.get(c, 0) for c in d["components"]) for dish, d in dishes.items()}


class Row:
    """One level of a plan. Targets follow the restaurant's ramp unless `target` is given."""

    def __init__(self, clients, per_client, pool, goal, note, bonus="None", special=None, level_time=0,
                 between=3, patience=6, target=None, keep_counts=False, locked=(), share=None):
        self.clients, self.per_client, self.pool, self.goal = clients, per_client, pool, goal
        self.note, self.bonus, self.special = note, bonus, special or {}
        self.level_time, self.between, self.patience = level_time, between, patience
        self.target, self.keep_counts, self.locked, self.share = target, keep_counts, list(locked), share


def tuned(plan, targets, expert):
    """The plan with the simulator's targets and the expert levels marked in their names."""
    for number, row in enumerate(plan, 1):
        if number in targets:
            row.target = targets[number]
        if number in expert:
            row.note += " (expert)"
    return plan


def make_level(rest, index, row, price, prefix, all_components, share, families):
    dish_count = min(int(round(row.clients * row.per_client)), row.clients * 3)
    dishes = [row.pool[i % len(row.pool)] for i in range(dish_count)]
    # Each level shuffles with its own generator, so changing one level leaves the others as they were.
    random.Random(f"r{rest} {prefix} {index + 1}").shuffle(dishes)
    needed = {c for d in dishes for c in needs(d)}
    locked = [c for c in all_components if c not in needed]
    # A station's sources stay locked in levels that order nothing of its family.
    ordered = {family_of(d) for d in dishes}
    for family in families:
        if family not in ordered:
            if family == "Drink":
                locked.append("Drink")
            else:
                locked += [FAMILIES[family]["raw"], FAMILIES[family]["base"]]
    locked += [c for c in row.locked if c not in locked]
    money = sum(price[d] for d in dishes)
    share = row.share if row.share is not None else share
    if row.goal == "Clients":
        target = max(1, round(row.clients * share))
    elif row.goal == "Money":
        target = int(money * (share - 0.05) / 5) * 5
    elif row.goal == "Dishes":
        target = max(1, round(dish_count * share))
    else:  # Likes: clients served quickly
        target = max(1, round(row.clients * (share - 0.35)))
    if row.target is not None:
        target = row.target
    level = {
        "name": f"{prefix} {index + 1}: {row.note}",
        "reward": {"Glimbleberry": 40 + 5 * index},
        "clientsForContinue": 3,
        "clientNum": row.clients,
        "clientTypes": row.special,
        "timeBetweenClients": row.between,
        "addWaitingTime": row.patience,
        "levelTime": row.level_time,
        "bonusTime": 20 if row.level_time > 0 else 0,
        "target": target,
        "goal": row.goal,
        "bonusGoal": row.bonus,
        "dishes": dishes,
        "randomize": index >= 3,
        "lockedComponents": [c for c in COMPONENT_ORDER if c in locked],
    }
    if row.keep_counts:
        level["notRandomizeOrdersCount"] = True
    return level


def write_restaurant(rest, scene, truck, plan, bonus, families, first_share, last_share):
    """Writes restaurants/<rest>.json: targets ask for `first_share` of what the first level offers, rising to
    `last_share` by the last regular level (bonus levels ask as much as the last one)."""
    price = prices(rest)
    comps = []
    for family in families:
        comps += DRINK_COMPONENTS[1:] if family == "Drink" else FAMILIES[family]["ups"] + FAMILIES[family]["decs"]
    last = len(plan) - 1
    levels = [make_level(rest, i, row, price, "Level", comps, first_share + (last_share - first_share) * i / last,
                         families) for i, row in enumerate(plan)]
    infinite = [make_level(rest, i, row, price, "Bonus", comps, last_share, families) for i, row in enumerate(bonus)]
    write_json(f"restaurants/{rest}.json", {"restNum": rest, "sceneName": scene, "foodTruckName": truck,
                                           "levels": levels, "infiniteLevels": infinite})
    print(f"restaurant {rest}: wrote {len(levels)} levels and {len(infinite)} bonus levels")


def p(x, y):
    return {"x": x, "y": y}


def looks(x0, width3, y, h):
    """The station's body at its three upgrade levels: it grows to the right from its left edge."""
    left = x0 - width3 / 2
    return [{"position": p(round(left + w / 2, 3), y), "size": [w, h]}
            for w in (round(width3 - 2.4, 2), round(width3 - 1.2, 2), width3)]


def level_scene(rest, family, stove, stove_sprite, stove_slot, cooking_sound, cook_time, burn_time, table,
                table_sprite, table_slot, tap, tap_sprite, tap_slot, music, patience, combo_time):
    """A three-station kitchen: the stove cooks the family's raw part and passes it to the table, where the
    base, toppings and decorations finish the dish; the drink tap fills cups by itself. Four client places,
    the sources in a row under the stations."""
    f = FAMILIES[family]
    dishes = [d for d, _ in family_dishes(family)]
    table_sources = [f["base"]] + f["ups"] + f["decs"]
    art = f"r{rest}/kitchen"
    return {
        "art": {"walkers": f"r{rest}/walker", "orders": f"r{rest}/order", "components": f"r{rest}/component",
                "sourceTray": f"{art}/source_tray", "trash": f"{art}/trash", "smoke": f"{art}/smoke",
                "ground": f"{art}/ground"},
        "background": f"{art}/truck_back",
        "counterSprite": f"{art}/counter",
        "counter": p(0, -0.35),
        "clientPoints": [p(-6.3, 1.35), p(-2.1, 1.35), p(2.1, 1.35), p(6.3, 1.35)],
        "spawnPoints": [p(-12.5, 1.35), p(12.5, 1.35)],
        "stations": [
            {"name": stove, "upgrade": stove, "cookingSound": cooking_sound, "sprite": stove_sprite,
             "position": p(-5.8, -2.3), "size": [5.2, 2.0], "slotSprite": stove_slot,
             "slotSize": [1.15, 0.85], "slots": [p(x, -2.25) for x in (-7.6, -6.4, -5.2, -4.0)],
             "acceptableDishes": [f["raw"]], "cookTime": cook_time, "burnTime": burn_time, "burnable": True,
             "next": table, "flyable": True, "looks": looks(-5.8, 5.2, -2.3, 2.0)},
            {"name": table, "upgrade": table, "sprite": table_sprite, "position": p(0.0, -2.3),
             "size": [5.2, 2.0], "slotSprite": table_slot, "slotSize": [1.15, 0.85],
             "slots": [p(x, -2.25) for x in (-1.8, -0.6, 0.6, 1.8)], "acceptableDishes": dishes,
             "cookTime": 0, "looks": looks(0.0, 5.2, -2.3, 2.0)},
            {"name": tap, "upgrade": tap, "sprite": tap_sprite, "position": p(5.7, -2.2), "size": [3.4, 2.6],
             "slotSprite": tap_slot, "slotSize": [0.95, 1.0], "slots": [p(x, -2.5) for x in (4.75, 5.7, 6.65)],
             "acceptableDishes": ["Drink", "DrinkUp1", "DrinkUp2", "DrinkUp3"], "cookTime": 4,
             "generator": ["Drink"],
             "looks": [{"position": p(4.75, -2.2), "size": [1.6, 2.6]},
                       {"position": p(5.225, -2.2), "size": [2.5, 2.6]},
                       {"position": p(5.7, -2.2), "size": [3.4, 2.6]}]},
        ],
        "sources": [{"component": f["raw"], "station": stove, "position": p(-5.8, -4.35)}] +
                   [{"component": c, "station": table, "position": p(round(-3.6 + 1.2 * i, 2), -4.35)}
                    for i, c in enumerate(table_sources)] +
                   [{"component": c, "station": tap, "position": p(x, -4.35)}
                    for c, x in (("DrinkUp1", 5.0), ("DrinkUp2", 6.2), ("DrinkUp3", 7.4))],
        "trash": p(8.5, -2.2),
        "behaviours": {"Regular": {"waitingTime": patience["Regular"], "tips": 2},
                       "Happy": {"waitingTime": patience["Happy"], "tips": 3},
                       "Tumblo": {"waitingTime": patience["Tumblo"], "tips": 4},
                       "AnyDish": {"waitingTime": patience["AnyDish"], "tips": 2, "anyOrder": True},
                       "Forgetful": {"waitingTime": patience["Forgetful"], "tips": 2}},
        "forbiddenOrders": [f["raw"]],
        "tipsMultipliers": [0, 1, 2, 3, 4, 6],
        "comboTime": combo_time,
        "flightDuration": 0.5,
        "flightHeight": 0.02,
        "music": music,
    }
