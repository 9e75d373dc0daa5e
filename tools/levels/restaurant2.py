#!/usr/bin/env python3
"""Writes restaurant 2, the hot-dog truck by the sea: content/restaurants/2.json (its 50 levels and bonus
pool), menus/2.json, upgrades/2.json and levelscenes/2.json.

The kitchen: a roller grill cooks the sausages, the bun table dresses them (cheese sauce, chili, sauerkraut;
mustard, crispy onions, pickles), a tea tap pours iced tea (crushed ice, a slice of lemon, whipped cream).
Each row of PLAN is one level; it introduces one new thing every few levels on an easy level first, then asks
for it in harder ones. Targets follow the ramp in kitchen.write_restaurant unless a row or TARGETS sets one
(those were set with the simulator; docs/restaurant-curves.md). Run it after changing anything here, then
`zuzuvidi validate-content` and the simulator.
"""
from kitchen import Row, dish_names, level_scene, menu, tuned, upgrades, write_json, write_restaurant

REST = 2
NAMES = {"RawSecondDish": "Sausage", "SecondDish": "HotDogBun", "SecondUp1": "CheeseSauce", "SecondUp2": "Chili",
         "SecondUp3": "Sauerkraut", "SecondDec1": "Mustard", "SecondDec2": "CrispyOnion", "SecondDec3": "Pickles",
         "Drink": "IcedTea", "DrinkUp1": "CrushedIce", "DrinkUp2": "TeaLemon", "DrinkUp3": "Whip"}
DISH_NAMES = dish_names("Second", "Sausage", "Hot dog", "Hot dog with {up}", "Hot dog with {up} and {dec}",
                        ["cheese sauce", "chili", "sauerkraut"], ["mustard", "crispy onions", "pickles"],
                        ["Iced tea", "Iced tea with crushed ice", "Iced tea with lemon",
                         "Iced tea with whipped cream"])

DOG = ["SecondDish"]
CHEESE = ["SecondDishUp1"]
CHILI = ["SecondDishUp2"]
KRAUT = ["SecondDishUp3"]
MUSTARD = ["SecondDishUp1Dec1", "SecondDishUp2Dec1"]
MUSTARD3 = ["SecondDishUp3Dec1"]
ONION = ["SecondDishUp1Dec2", "SecondDishUp2Dec2", "SecondDishUp3Dec2"]
PICKLE = ["SecondDishUp1Dec3", "SecondDishUp2Dec3", "SecondDishUp3Dec3"]
TEA = ["Drink"]
ICE = ["DrinkUp1"]
TEA_LEMON = ["DrinkUp2"]
WHIP = ["DrinkUp3"]
DRINKS = TEA + ICE + TEA_LEMON + WHIP
DOGS = CHEESE + CHILI + KRAUT + MUSTARD + MUSTARD3 + ONION + PICKLE

PLAN = [
    Row(3, 1.0, DOG, "Clients", "first hot dogs", patience=12),
    Row(4, 1.0, DOG, "Clients", "a longer queue", patience=9),
    Row(4, 1.25, DOG + TEA, "Clients", "iced tea", patience=9),
    Row(5, 1.4, DOG + TEA, "Clients", "two things at once", patience=7),
    Row(5, 1.4, DOG + TEA + CHEESE, "Clients", "cheese sauce", patience=7),
    Row(6, 1.5, DOG + CHEESE + TEA, "Money", "earn money", patience=6),
    Row(6, 1.5, DOG + CHEESE + TEA, "Clients", "a happy client", special={"Happy": 1}, patience=6),
    Row(7, 1.5, DOG + CHEESE + CHILI + TEA, "Clients", "chili", patience=5),
    Row(7, 1.6, CHEESE + CHILI + TEA, "Dishes", "count the dishes", patience=5),
    Row(7, 1.5, DOG + CHEESE + CHILI + TEA, "Money", "do not burn", bonus="NoBurntFood", patience=5),
    Row(8, 1.6, CHEESE + CHILI + MUSTARD + TEA, "Clients", "mustard", patience=4),
    Row(8, 1.6, DOG + CHEESE + MUSTARD + TEA, "Money", "against the clock", level_time=110, between=2,
        patience=4),
    Row(8, 1.7, CHEESE + CHILI + KRAUT + TEA, "Clients", "sauerkraut, a baker", special={"Tumblo": 1},
        patience=4),
    Row(9, 1.7, CHEESE + KRAUT + MUSTARD + TEA, "Dishes", "no waste", bonus="NoTrash", patience=4),
    Row(8, 1.6, DOG + CHILI + MUSTARD + ICE, "Likes", "likes, crushed ice", patience=5),
    Row(9, 1.7, CHEESE + CHILI + MUSTARD + ONION + TEA, "Clients", "crispy onions, easy-going clients",
        special={"AnyDish": 2}, patience=3),
    Row(10, 1.8, CHEESE + KRAUT + ONION + TEA + ICE, "Money", "mixed crowd", bonus="NoBurntFood",
        special={"Happy": 1, "Tumblo": 1}, patience=3),
    Row(10, 1.8, CHILI + KRAUT + MUSTARD + ONION + ICE, "Dishes", "rush hour", level_time=130, between=2,
        patience=3),
    Row(7, 1.5, CHEESE + CHILI + MUSTARD + ONION + TEA, "Clients", "keep everyone",
        bonus="NoUnservicedClient", special={"Happy": 2}, between=4, patience=14),
    Row(8, 1.7, KRAUT + ONION + PICKLE + TEA, "Likes", "pickles, a forgetful client",
        special={"Forgetful": 1}, patience=6),
    Row(10, 1.8, CHEESE + CHILI + KRAUT + MUSTARD + TEA + TEA_LEMON, "Money", "a slice of lemon", special={"Tumblo": 1},
        patience=4),
    Row(12, 2.0, TEA + ICE + TEA_LEMON, "Dishes", "a hot afternoon: drinks only", special={"AnyDish": 2},
        level_time=185, between=1, patience=4, share=0.68),
    Row(11, 1.9, CHEESE + CHILI + KRAUT + ONION + TEA + ICE, "Clients", "careful roller",
        bonus="NoBurntFood", special={"Happy": 2}, between=2, patience=3),
    Row(10, 1.8, DOG + MUSTARD + PICKLE + TEA + WHIP, "Money", "whipped cream",
        special={"Tumblo": 1, "Forgetful": 1}, patience=4),
    Row(11, 1.8, CHEESE + KRAUT + MUSTARD + ONION + PICKLE, "Likes", "the tea tap is broken",
        special={"Happy": 1, "AnyDish": 1}, patience=6),
    Row(8, 1.6, CHILI + KRAUT + ONION + PICKLE + TEA + TEA_LEMON, "Clients", "nobody leaves",
        bonus="NoUnservicedClient", special={"Happy": 1}, between=4, patience=12),
    Row(12, 2.0, CHEESE + CHILI + KRAUT + MUSTARD + ONION + ICE + TEA_LEMON + WHIP, "Dishes", "everything",
        special={"Happy": 1, "Tumblo": 1}, level_time=170, between=2, patience=2),
    Row(6, 3.0, CHEESE + CHILI + MUSTARD + PICKLE + TEA + ICE + WHIP, "Dishes", "family orders",
        special={"Happy": 1}, patience=14, keep_counts=True),
    Row(12, 2.0, CHEESE + CHILI + KRAUT + MUSTARD + PICKLE + ICE + TEA_LEMON, "Clients", "tidy kitchen",
        bonus="NoTrash", special={"Happy": 1, "Tumblo": 2}, between=2, patience=3),
    Row(13, 2.1, DOG + DOGS + DRINKS, "Money", "the beach party", bonus="NoBurntFood",
        special={"Happy": 2, "Tumblo": 1, "AnyDish": 1}, level_time=190, between=2, patience=3),
    Row(8, 1.5, CHEESE + CHILI + ONION + TEA + ICE, "Clients", "a sunset stroll", patience=8),
    Row(13, 2.0, CHEESE + KRAUT + MUSTARD + PICKLE + TEA_LEMON, "Money", "a crowd of easy-goers",
        special={"AnyDish": 5}, between=2, patience=1, share=0.72),
    Row(12, 2.0, CHILI + KRAUT + MUSTARD3 + ONION + TEA + WHIP, "Money", "mustard on sauerkraut",
        special={"Happy": 1}, between=2, patience=1, share=0.85),
    Row(12, 2.0, CHEESE + CHILI + MUSTARD + PICKLE + ICE + TEA_LEMON, "Dishes", "the bakers' outing",
        special={"Tumblo": 3}, between=2, patience=3),
    Row(9, 1.6, DOG + CHEESE + ONION + TEA + ICE, "Likes", "quick likes", patience=6),
    Row(12, 2.0, KRAUT + MUSTARD + MUSTARD3 + ONION + PICKLE + TEA + TEA_LEMON, "Likes", "likes against the clock",
        special={"Happy": 1}, level_time=150, between=2, patience=4),
    Row(13, 2.1, CHEESE + CHILI + KRAUT + ONION + PICKLE + ICE + WHIP, "Clients", "the forgetful club",
        special={"Forgetful": 3, "Happy": 1}, between=2, patience=3),
    Row(12, 2.0, CHEESE + CHILI + MUSTARD + ONION + TEA + TEA_LEMON, "Money", "nothing burnt on the clock",
        bonus="NoBurntFood", level_time=180, between=2, patience=3),
    Row(9, 1.7, DOG + CHILI + PICKLE + TEA + ICE, "Clients", "a calm evening", special={"Happy": 1},
        patience=7),
    Row(8, 3.0, CHEESE + CHILI + KRAUT + MUSTARD + ONION + TEA + ICE + TEA_LEMON, "Dishes", "the family picnic",
        special={"Happy": 2}, patience=5, keep_counts=True),
    Row(14, 2.1, DOGS + TEA + WHIP, "Money", "the boardwalk fair", bonus="NoBurntFood",
        special={"Tumblo": 2, "AnyDish": 2}, level_time=200, between=2, patience=2),
    Row(9, 1.6, CHEESE + KRAUT + ONION + PICKLE + TEA + TEA_LEMON, "Clients", "nobody leaves the pier",
        bonus="NoUnservicedClient", special={"Happy": 2}, between=4, patience=9),
    Row(14, 2.2, DOGS + ICE + TEA_LEMON, "Dishes", "lunch rush", special={"Happy": 1, "Tumblo": 1}, between=2,
        patience=2),
    Row(12, 2.0, CHEESE + CHILI + KRAUT + MUSTARD + ONION + TEA + ICE, "Money", "a careful roller, a long day",
        bonus="NoBurntFood", special={"Happy": 2, "AnyDish": 1}, between=2, patience=3),
    Row(9, 1.6, DOG + CHEESE + MUSTARD + TEA + WHIP, "Likes", "a breather", special={"Happy": 1}, patience=10),
    Row(12, 2.0, DRINKS, "Dishes", "the heatwave: drinks only", special={"AnyDish": 3}, level_time=180, between=1,
        patience=0, share=0.62),
    Row(11, 1.8, DOGS, "Clients", "the tap is broken again", special={"Tumblo": 1, "Forgetful": 1},
        between=3, patience=10),
    Row(12, 2.0, DOGS + ICE + TEA_LEMON + WHIP, "Clients", "tidy to the last", bonus="NoTrash",
        special={"Happy": 1, "Tumblo": 1}, between=2, patience=12),
    Row(10, 1.7, CHEESE + CHILI + ONION + TEA + ICE, "Clients", "before the finale", special={"Happy": 1},
        patience=8),
    Row(15, 2.3, DOG + DOGS + DRINKS, "Money", "the grand finale", bonus="NoBurntFood",
        special={"Happy": 2, "Tumblo": 2, "AnyDish": 1, "Forgetful": 1}, level_time=220, between=2, patience=2),
]

# Targets of levels 10 on, set with the simulator (30 seeds per level): a player who never upgrades wins every
# level when skilled (the good bot, at least nine games in ten), and a newcomer (the casual bot) wins about one
# game in two around level 10, fewer towards the hard stretches and the expert levels, with an easier level after
# each peak. A player who buys the kitchen's upgrades (`zuzuvidi sim --upgrades thrifty`) wins more of them.
TARGETS = {10: 130, 11: 7, 12: 165, 13: 7, 14: 13, 15: 4, 16: 8, 17: 225, 18: 14, 19: 7, 21: 235, 24: 215, 26: 8,
           27: 21, 28: 17, 29: 10, 30: 390, 31: 7, 32: 300, 34: 21, 35: 5, 37: 11, 38: 365, 39: 9, 40: 24,
           41: 410, 42: 9, 43: 27, 45: 6, 47: 10, 48: 11, 49: 10, 50: 465}

# Expert levels: money on the clock with nothing burnt. The targets are what a skilled player earns in a kitchen
# that was never upgraded; a sausage left on the roller loses the level, upgrades or not. Each ends a hard stretch.
EXPERT = {30, 38, 41, 50}

BONUS = [
    Row(12, 2.0, CHEESE + CHILI + KRAUT + MUSTARD + ONION + TEA + ICE + TEA_LEMON, "Money", "bonus: boardwalk lunch",
        special={"Happy": 1, "Tumblo": 1}, level_time=140, between=2, patience=3),
    Row(12, 2.0, MUSTARD + MUSTARD3 + ONION + PICKLE + ICE + WHIP, "Clients", "bonus: fancy dogs",
        special={"AnyDish": 2}, between=2, patience=3),
    Row(13, 2.1, DOG + CHEESE + KRAUT + PICKLE + TEA + TEA_LEMON, "Dishes", "bonus: the crowd",
        special={"Happy": 1, "Tumblo": 1}, between=2, patience=3),
    Row(11, 1.9, CHEESE + CHILI + ONION + TEA + ICE, "Likes", "bonus: quick service", special={"Happy": 1},
        patience=4),
    Row(10, 1.8, CHILI + KRAUT + MUSTARD + PICKLE + TEA, "Clients", "bonus: no burning", bonus="NoBurntFood",
        special={"Forgetful": 1}, between=3, patience=5),
]

STATIONS = [  # item, kind, unlock, prices, speed, cargo, shop icon
    ("Roller", "SecondDishStove", 2, 350, 1250, [5, 4, 3], [2, 3, 4], "r2/kitchen/roller"),
    ("BunTable", "SecondTable", 4, 460, 1425, None, [2, 3, 4], "r2/kitchen/table"),
    ("TeaTap", "DrinkMachine", 4, 370, 1285, [4, 3, 2], [1, 2, 3], "r2/kitchen/tea_tap"),
]
FOODS = [  # item, component, unlock, prices, cost per level
    ("Sausage", "RawSecondDish", 1, 180, 800, [8, 11, 15]),
    ("HotDogBun", "SecondDish", 3, 250, 915, [4, 6, 8]),
    ("IcedTea", "Drink", 3, 250, 915, [5, 7, 9]),
    ("CheeseSauce", "SecondUp1", 5, 310, 1060, [3, 4, 6]),
    ("Chili", "SecondUp2", 8, 375, 1185, [4, 5, 7]),
    ("Mustard", "SecondDec1", 11, 475, 1205, [2, 3, 4]),
    ("Sauerkraut", "SecondUp3", 13, 545, 1400, [3, 5, 7]),
    ("CrushedIce", "DrinkUp1", 15, 430, 1270, [2, 3, 4]),
    ("CrispyOnion", "SecondDec2", 16, 605, 1340, [2, 3, 4]),
    ("Pickles", "SecondDec3", 20, 680, 1690, [2, 3, 4]),
    ("TeaLemon", "DrinkUp2", 21, 640, 1500, [2, 3, 4]),
    ("Whip", "DrinkUp3", 24, 700, 1700, [3, 4, 5]),
]
RECOMMENDED = [
    {"name": "a faster roller", "level": 3, "item": "Roller", "grade": 1},
    {"name": "juicier sausages", "level": 4, "item": "Sausage", "grade": 1},
    {"name": "fresh iced tea", "level": 5, "item": "IcedTea", "grade": 1},
    {"name": "a bigger bun table", "level": 6, "item": "BunTable", "grade": 1},
    {"name": "a second tap", "level": 8, "item": "TeaTap", "grade": 1},
    {"name": "cheese sauce", "level": 9, "item": "CheeseSauce", "grade": 1},
    {"name": "the best roller", "level": 14, "item": "Roller", "grade": 2},
    {"name": "chili", "level": 16, "item": "Chili", "grade": 1},
    {"name": "the long bun table", "level": 22, "item": "BunTable", "grade": 2},
    {"name": "the big tea tap", "level": 28, "item": "TeaTap", "grade": 2},
]


SCENE = dict(stove="Roller", stove_sprite="r2/kitchen/roller", stove_slot="r2/kitchen/roller_slot",
             cooking_sound="roller_loop", cook_time=5, burn_time=7, table="BunTable",
             table_sprite="r2/kitchen/table", table_slot="r2/kitchen/table_slot", tap="TeaTap",
             tap_sprite="r2/kitchen/tea_tap", tap_slot="r2/kitchen/drink_slot", music="music_loop_r2",
             patience={"Regular": 32, "Happy": 32, "Tumblo": 36, "AnyDish": 30, "Forgetful": 26}, combo_time=4.0)


def main():
    write_json(f"upgrades/{REST}.json", upgrades(REST, STATIONS, FOODS, RECOMMENDED))
    write_json(f"menus/{REST}.json", menu(REST, NAMES, DISH_NAMES, ["Second", "Drink"]))
    write_json(f"levelscenes/{REST}.json", level_scene(REST, "Second", **SCENE))
    write_restaurant(REST, "Restaurant2", "HotDog", tuned(PLAN, TARGETS, EXPERT), BONUS, ["Second", "Drink"],
                     0.65, 0.85)


if __name__ == "__main__":
    main()
