#!/usr/bin/env python3
"""Writes restaurant 3, the ice-cream truck in the park: content/restaurants/3.json (its 70 levels and bonus
pool), menus/3.json, upgrades/3.json and levelscenes/3.json.

The kitchen: a cone iron bakes the waffle cones (quickly, and they burn quickly too), the scoop counter fills
them (vanilla, then strawberry, chocolate or pistachio; sprinkles, a cherry or caramel on top), a shake mixer
blends milkshakes (chocolate chips, banana, whipped cream).
Each row of PLAN is one level; it introduces one new thing every few levels on an easy level first, then asks
for it in harder ones. Targets follow the ramp in kitchen.write_restaurant unless a row or TARGETS sets one (set
with the simulator; docs/restaurant-curves.md). Run it after changing anything here, then `zuzuvidi validate-content`
and the simulator.
"""
from kitchen import Row, dish_names, level_scene, menu, tuned, upgrades, write_json, write_restaurant

REST = 3
NAMES = {"RawMainDish": "Cone", "MainDish": "Vanilla", "MainUp1": "Strawberry", "MainUp2": "Chocolate",
         "MainUp3": "Pistachio", "MainDec1": "Sprinkles", "MainDec2": "Cherry", "MainDec3": "Caramel",
         "Drink": "Milkshake", "DrinkUp1": "ChocoChips", "DrinkUp2": "Banana", "DrinkUp3": "ShakeCream"}
DISH_NAMES = dish_names("Main", "Waffle cone", "Vanilla cone", "Vanilla and {up} cone",
                        "Vanilla and {up} cone with {dec}", ["strawberry", "chocolate", "pistachio"],
                        ["sprinkles", "a cherry", "caramel"],
                        ["Milkshake", "Milkshake with chocolate chips", "Banana milkshake",
                         "Milkshake with whipped cream"])

CONE = ["MainDish"]
BERRY = ["MainDishUp1"]
CHOC = ["MainDishUp2"]
PIST = ["MainDishUp3"]
SPRINKLE = ["MainDishUp1Dec1", "MainDishUp2Dec1"]
SPRINKLE3 = ["MainDishUp3Dec1"]
CHERRY = ["MainDishUp1Dec2", "MainDishUp2Dec2", "MainDishUp3Dec2"]
CARAMEL = ["MainDishUp1Dec3", "MainDishUp2Dec3", "MainDishUp3Dec3"]
SHAKE = ["Drink"]
CHIPS = ["DrinkUp1"]
BANANA = ["DrinkUp2"]
WHIP = ["DrinkUp3"]
SHAKES = SHAKE + CHIPS + BANANA + WHIP
CONES = BERRY + CHOC + PIST + SPRINKLE + SPRINKLE3 + CHERRY + CARAMEL

PLAN = [
    # 1-10: the kitchen, one thing at a time
    Row(3, 1.0, CONE, "Clients", "first cones", patience=12),
    Row(4, 1.0, CONE, "Clients", "a longer queue", patience=9),
    Row(4, 1.25, CONE + SHAKE, "Clients", "milkshakes", patience=9),
    Row(5, 1.4, CONE + SHAKE, "Clients", "two at once", patience=7),
    Row(5, 1.4, CONE + BERRY + SHAKE, "Clients", "strawberry", patience=7),
    Row(6, 1.5, CONE + BERRY + SHAKE, "Money", "earn money", patience=6),
    Row(6, 1.5, CONE + BERRY + SHAKE, "Clients", "a happy client", special={"Happy": 1}, patience=6),
    Row(7, 1.5, CONE + BERRY + CHOC + SHAKE, "Clients", "chocolate", patience=5),
    Row(7, 1.6, BERRY + CHOC + SHAKE, "Dishes", "count the cones", patience=5),
    Row(7, 1.5, CONE + BERRY + CHOC + SHAKE, "Money", "do not burn the cones", bonus="NoBurntFood",
        patience=5),
    # 11-20: toppings and the first special clients
    Row(8, 1.6, BERRY + CHOC + SPRINKLE + SHAKE, "Clients", "sprinkles", patience=4),
    Row(8, 1.6, CONE + BERRY + SPRINKLE + SHAKE, "Money", "against the clock", level_time=110, between=2,
        patience=4),
    Row(8, 1.7, BERRY + CHOC + PIST + SHAKE, "Clients", "pistachio, a baker", special={"Tumblo": 1},
        patience=4),
    Row(9, 1.7, BERRY + PIST + SPRINKLE + SHAKE, "Dishes", "no waste", bonus="NoTrash", patience=4),
    Row(8, 1.6, CONE + CHOC + SPRINKLE + CHIPS, "Likes", "likes, chocolate chips", patience=5),
    Row(9, 1.7, BERRY + CHOC + SPRINKLE + CHERRY + SHAKE, "Clients", "a cherry on top, easy-going clients",
        special={"AnyDish": 2}, patience=3),
    Row(10, 1.8, BERRY + PIST + CHERRY + SHAKE + CHIPS, "Money", "mixed crowd", bonus="NoBurntFood",
        special={"Happy": 1, "Tumblo": 1}, patience=3),
    Row(10, 1.8, CHOC + PIST + SPRINKLE + CHERRY + CHIPS, "Dishes", "rush hour", level_time=130, between=2,
        patience=3),
    Row(7, 1.5, BERRY + CHOC + SPRINKLE + CHERRY + SHAKE, "Clients", "keep everyone",
        bonus="NoUnservicedClient", special={"Happy": 2}, between=4, patience=14),
    Row(8, 1.7, PIST + CHERRY + CARAMEL + SHAKE, "Likes", "caramel, a forgetful client",
        special={"Forgetful": 1}, patience=6),
    # 21-30: every part of the menu
    Row(10, 1.8, BERRY + CHOC + PIST + SPRINKLE + SHAKE + BANANA, "Money", "banana shakes",
        special={"Tumblo": 1}, patience=4),
    Row(12, 2.0, SHAKE + CHIPS + BANANA, "Dishes", "a hot afternoon: shakes only", special={"AnyDish": 2},
        level_time=185, between=1, patience=4, share=0.62),
    Row(11, 1.9, BERRY + CHOC + PIST + CHERRY + SHAKE + CHIPS, "Clients", "careful with the iron",
        bonus="NoBurntFood", special={"Happy": 2}, between=2, patience=3),
    Row(10, 1.8, CONE + SPRINKLE + CARAMEL + SHAKE + WHIP, "Money", "whipped cream",
        special={"Tumblo": 1, "Forgetful": 1}, patience=4),
    Row(11, 1.8, BERRY + PIST + SPRINKLE + CHERRY + CARAMEL, "Likes", "the mixer is broken",
        special={"Happy": 1, "AnyDish": 1}, patience=6),
    Row(8, 1.6, CHOC + PIST + CHERRY + CARAMEL + SHAKE + BANANA, "Clients", "nobody leaves",
        bonus="NoUnservicedClient", special={"Happy": 1}, between=4, patience=12),
    Row(12, 2.0, BERRY + CHOC + PIST + SPRINKLE + CHERRY + CHIPS + BANANA + WHIP, "Dishes", "everything",
        special={"Happy": 1, "Tumblo": 1}, level_time=150, between=2, patience=2),
    Row(6, 3.0, BERRY + CHOC + SPRINKLE + CARAMEL + SHAKE + CHIPS + WHIP, "Dishes", "family orders",
        special={"Happy": 1}, patience=10, keep_counts=True),
    Row(12, 2.0, BERRY + CHOC + PIST + SPRINKLE + CARAMEL + CHIPS + BANANA, "Clients", "tidy kitchen",
        bonus="NoTrash", special={"Happy": 1, "Tumblo": 2}, between=2, patience=7),
    Row(13, 2.1, CONE + CONES + SHAKES, "Money", "the park fete", bonus="NoBurntFood",
        special={"Happy": 2, "Tumblo": 1, "AnyDish": 1}, level_time=190, between=2, patience=3),
    # 31-40: crowds of one kind
    Row(8, 1.5, BERRY + CHOC + CHERRY + SHAKE + CHIPS, "Clients", "a quiet morning", patience=8),
    Row(13, 2.0, BERRY + PIST + SPRINKLE + CARAMEL + BANANA, "Money", "a crowd of easy-goers",
        special={"AnyDish": 5}, between=2, patience=1, share=0.72),
    Row(12, 2.0, CHOC + PIST + SPRINKLE3 + CHERRY + SHAKE + WHIP, "Money", "sprinkles on pistachio",
        special={"Happy": 1}, between=2, patience=1, share=0.85),
    Row(12, 2.0, BERRY + CHOC + SPRINKLE + CARAMEL + CHIPS + BANANA, "Dishes", "the bakers' picnic",
        special={"Tumblo": 3}, between=2, patience=3),
    Row(9, 1.6, CONE + BERRY + CHERRY + SHAKE + CHIPS, "Likes", "quick likes", patience=6),
    Row(12, 2.0, PIST + SPRINKLE + SPRINKLE3 + CHERRY + CARAMEL + SHAKE + BANANA, "Likes",
        "likes against the clock", special={"Happy": 1}, level_time=150, between=2, patience=4),
    Row(13, 2.1, BERRY + CHOC + PIST + CHERRY + CARAMEL + CHIPS + WHIP, "Clients", "the forgetful club",
        special={"Forgetful": 3, "Happy": 1}, between=2, patience=3),
    Row(12, 2.0, BERRY + CHOC + SPRINKLE + CHERRY + SHAKE + BANANA, "Money", "no waste on the clock",
        bonus="NoTrash", level_time=180, between=2, patience=3),
    Row(9, 1.7, CONE + CHOC + CARAMEL + SHAKE + CHIPS, "Clients", "a calm afternoon", special={"Happy": 1},
        patience=7),
    Row(8, 3.0, BERRY + CHOC + PIST + SPRINKLE + CHERRY + SHAKE + CHIPS + BANANA, "Dishes", "the school trip",
        special={"Happy": 2}, patience=3, keep_counts=True),
    # 41-50: long days
    Row(14, 2.1, CONES + SHAKE + WHIP, "Money", "the summer fair", special={"Tumblo": 2, "AnyDish": 2},
        level_time=200, between=2, patience=2),
    Row(9, 1.6, BERRY + PIST + CHERRY + CARAMEL + SHAKE + BANANA, "Clients", "nobody leaves the park",
        bonus="NoUnservicedClient", special={"Happy": 2}, between=4, patience=12),
    Row(14, 2.2, CONES + CHIPS + BANANA, "Dishes", "lunch rush", special={"Happy": 1, "Tumblo": 1}, between=2,
        patience=5),
    Row(12, 2.0, BERRY + CHOC + PIST + SPRINKLE + CHERRY + SHAKE + CHIPS, "Money", "a careful iron, a long day",
        bonus="NoBurntFood", special={"Happy": 2, "AnyDish": 1}, between=2, patience=3),
    Row(9, 1.6, CONE + BERRY + SPRINKLE + SHAKE + WHIP, "Likes", "a breather", special={"Happy": 1},
        patience=10),
    Row(12, 2.0, SHAKES, "Dishes", "the heatwave: shakes only", special={"AnyDish": 3}, level_time=180,
        between=1, patience=4, share=0.62),
    Row(11, 1.8, CONES, "Clients", "the mixer is broken again", special={"Tumblo": 1, "Forgetful": 1},
        between=3, patience=9),
    Row(12, 2.0, CONES + CHIPS + BANANA + WHIP, "Clients", "tidy to the last", bonus="NoTrash",
        special={"Happy": 1, "Tumblo": 1}, between=2, patience=8),
    Row(10, 1.7, BERRY + CHOC + CHERRY + SHAKE + CHIPS, "Clients", "before the parade", special={"Happy": 1},
        patience=6),
    Row(15, 2.2, CONE + CONES + SHAKES, "Money", "the parade", bonus="NoBurntFood",
        special={"Happy": 2, "Tumblo": 2, "AnyDish": 1, "Forgetful": 1}, level_time=220, between=2, patience=2),
    # 51-60: double trouble, two rules at once
    Row(9, 1.6, BERRY + CHOC + SPRINKLE + SHAKE, "Clients", "an autumn stroll", patience=8),
    Row(11, 1.8, BERRY + PIST + CHERRY + CARAMEL + SHAKE + CHIPS, "Likes", "likes without waste",
        bonus="NoTrash", special={"Happy": 1}, patience=5),
    Row(12, 2.0, CHOC + PIST + SPRINKLE + CARAMEL + BANANA + WHIP, "Money", "money without burning",
        bonus="NoBurntFood", special={"Tumblo": 2}, level_time=170, between=2, patience=3),
    Row(10, 1.7, BERRY + CHOC + CHERRY + SHAKE + BANANA, "Clients", "everyone happy", bonus="NoUnservicedClient",
        special={"Happy": 3}, between=4, patience=12),
    Row(13, 2.1, CONES + SHAKE + CHIPS, "Dishes", "the ice-cream club", special={"AnyDish": 2, "Forgetful": 2},
        between=2, patience=2),
    Row(10, 1.7, CONE + PIST + CARAMEL + SHAKE + WHIP, "Likes", "sunday best", special={"Happy": 1},
        patience=7),
    Row(13, 2.1, BERRY + CHOC + PIST + SPRINKLE + CHERRY + CARAMEL + CHIPS + BANANA, "Money",
        "the bakery next door", bonus="NoBurntFood", special={"Tumblo": 3, "Happy": 1}, level_time=190, between=2,
        patience=2),
    Row(7, 3.0, CONES + SHAKES, "Dishes", "big families", special={"Happy": 1}, patience=8, keep_counts=True),
    Row(14, 2.2, CONES + SHAKE + BANANA + WHIP, "Clients", "the marathon", special={"Happy": 1, "Tumblo": 1},
        between=2, patience=5),
    Row(10, 1.7, CONE + BERRY + CHOC + SHAKE + CHIPS, "Clients", "a cool evening", special={"Happy": 1},
        patience=7),
    # 61-70: the grand season
    Row(13, 2.1, CONES + SHAKES, "Money", "the first frost", special={"AnyDish": 2, "Tumblo": 1},
        level_time=190, between=2, patience=3),
    Row(10, 1.7, PIST + SPRINKLE3 + CHERRY + CARAMEL + SHAKE + WHIP, "Clients", "nobody leaves the fair",
        bonus="NoUnservicedClient", special={"Happy": 2}, between=4, patience=12),
    Row(13, 2.1, CONES + CHIPS + BANANA + WHIP, "Dishes", "a tidy rush", bonus="NoTrash",
        special={"Happy": 1, "Tumblo": 1}, level_time=200, between=2, patience=3),
    Row(10, 1.7, CONE + BERRY + CHERRY + SHAKE + BANANA, "Likes", "a gentle breeze", special={"Happy": 1},
        patience=8),
    Row(14, 2.2, CONES + SHAKE + CHIPS + WHIP, "Money", "the festival", bonus="NoBurntFood",
        special={"Tumblo": 2, "AnyDish": 2}, level_time=210, between=2, patience=2),
    Row(12, 2.0, SHAKES, "Dishes", "the last heatwave: shakes only", special={"AnyDish": 3}, level_time=180,
        between=1, patience=4, share=0.58),
    Row(12, 2.0, CONES, "Clients", "the mixer gives up", special={"Tumblo": 1, "Forgetful": 2}, between=3,
        patience=13),
    Row(12, 2.0, BERRY + CHOC + PIST + SPRINKLE + CHERRY + SHAKE + BANANA, "Clients", "not a single burnt cone",
        bonus="NoBurntFood", special={"Happy": 2}, between=2, patience=5),
    Row(10, 1.7, CONE + BERRY + CHOC + CARAMEL + SHAKE + CHIPS, "Clients", "before the grand finale",
        special={"Happy": 1}, patience=7),
    Row(16, 2.3, CONE + CONES + SHAKES, "Money", "the grand finale", bonus="NoBurntFood",
        special={"Happy": 2, "Tumblo": 2, "AnyDish": 2, "Forgetful": 1}, level_time=240, between=2, patience=2),
]

# Targets of levels 10 on, set with the simulator (30 seeds per level): a player who never upgrades wins every
# level when skilled (the good bot, at least nine games in ten), and a newcomer (the casual bot) wins about two
# games in three around level 10, fewer towards the hard stretches and the expert levels, with an easier level
# after each peak. A player who buys the kitchen's upgrades (`zuzuvidi sim --upgrades thrifty`) wins more of them.
TARGETS = {10: 120, 11: 7, 12: 170, 13: 7, 14: 14, 15: 4, 16: 8, 18: 15, 21: 235, 23: 10, 24: 230, 27: 21, 28: 18,
           29: 11, 30: 385, 31: 8, 33: 295, 34: 21, 35: 5, 37: 11, 39: 9, 40: 23, 42: 9, 43: 29, 45: 6, 47: 10,
           48: 11, 49: 10, 50: 455, 51: 9, 52: 6, 55: 23, 56: 7, 57: 390, 58: 21, 59: 12, 62: 10, 63: 22, 64: 6,
           65: 395, 67: 11, 68: 12, 69: 10, 70: 485}

# Expert levels: money on the clock with nothing burnt. The targets are what a skilled player earns in a kitchen
# that was never upgraded; a cone left in the iron loses the level, upgrades or not. Each ends a hard stretch.
EXPERT = {30, 50, 57, 65, 70}

BONUS = [
    Row(12, 2.0, BERRY + CHOC + PIST + SPRINKLE + CHERRY + SHAKE + CHIPS + BANANA, "Money", "bonus: park lunch",
        special={"Happy": 1, "Tumblo": 1}, level_time=140, between=2, patience=3),
    Row(12, 2.0, SPRINKLE + SPRINKLE3 + CHERRY + CARAMEL + CHIPS + WHIP, "Clients", "bonus: fancy cones",
        special={"AnyDish": 2}, between=2, patience=3),
    Row(13, 2.1, CONE + BERRY + PIST + CARAMEL + SHAKE + BANANA, "Dishes", "bonus: the crowd",
        special={"Happy": 1, "Tumblo": 1}, between=2, patience=3),
    Row(11, 1.9, BERRY + CHOC + CHERRY + SHAKE + CHIPS, "Likes", "bonus: quick service", special={"Happy": 1},
        patience=4),
    Row(10, 1.8, CHOC + PIST + SPRINKLE + CARAMEL + SHAKE, "Clients", "bonus: no burning", bonus="NoBurntFood",
        special={"Forgetful": 1}, between=3, patience=5),
]

STATIONS = [  # item, kind, unlock, prices, speed, cargo, shop icon
    ("ConeIron", "MainDishStove", 2, 400, 1950, [4, 3, 2], [2, 3, 4], "r3/kitchen/cone_iron"),
    ("ScoopCounter", "MainTable", 4, 500, 2100, None, [2, 3, 4], "r3/kitchen/counter_top"),
    ("ShakeMixer", "DrinkMachine", 4, 420, 1900, [4, 3, 2], [1, 2, 3], "r3/kitchen/shake_mixer"),
]
FOODS = [  # item, component, unlock, prices, cost per level
    ("Cone", "RawMainDish", 1, 200, 1200, [6, 9, 12]),
    ("Vanilla", "MainDish", 3, 270, 1350, [5, 7, 9]),
    ("Milkshake", "Drink", 3, 270, 1350, [6, 8, 10]),
    ("Strawberry", "MainUp1", 5, 330, 1550, [3, 4, 6]),
    ("Chocolate", "MainUp2", 8, 390, 1700, [4, 5, 7]),
    ("Sprinkles", "MainDec1", 11, 480, 1750, [2, 3, 4]),
    ("Pistachio", "MainUp3", 13, 560, 2000, [4, 6, 8]),
    ("ChocoChips", "DrinkUp1", 15, 450, 1800, [2, 3, 4]),
    ("Cherry", "MainDec2", 16, 620, 1900, [2, 3, 4]),
    ("Caramel", "MainDec3", 20, 700, 2400, [2, 3, 4]),
    ("Banana", "DrinkUp2", 21, 660, 2150, [2, 3, 4]),
    ("ShakeCream", "DrinkUp3", 24, 720, 2400, [3, 4, 5]),
]
RECOMMENDED = [
    {"name": "a faster cone iron", "level": 3, "item": "ConeIron", "grade": 1},
    {"name": "crispier cones", "level": 4, "item": "Cone", "grade": 1},
    {"name": "thicker shakes", "level": 5, "item": "Milkshake", "grade": 1},
    {"name": "a longer scoop counter", "level": 6, "item": "ScoopCounter", "grade": 1},
    {"name": "a second mixer", "level": 8, "item": "ShakeMixer", "grade": 1},
    {"name": "strawberry", "level": 9, "item": "Strawberry", "grade": 1},
    {"name": "the best cone iron", "level": 16, "item": "ConeIron", "grade": 2},
    {"name": "chocolate", "level": 20, "item": "Chocolate", "grade": 1},
    {"name": "the long scoop counter", "level": 28, "item": "ScoopCounter", "grade": 2},
    {"name": "the big mixer", "level": 36, "item": "ShakeMixer", "grade": 2},
]

SCENE = dict(stove="ConeIron", stove_sprite="r3/kitchen/cone_iron", stove_slot="r3/kitchen/iron_slot",
             cooking_sound="iron_loop", cook_time=4, burn_time=5, table="ScoopCounter",
             table_sprite="r3/kitchen/counter_top", table_slot="r3/kitchen/cone_stand", tap="ShakeMixer",
             tap_sprite="r3/kitchen/shake_mixer", tap_slot="r3/kitchen/drink_slot", music="music_loop_r3",
             patience={"Regular": 30, "Happy": 30, "Tumblo": 34, "AnyDish": 28, "Forgetful": 24}, combo_time=3.5)


def main():
    write_json(f"upgrades/{REST}.json", upgrades(REST, STATIONS, FOODS, RECOMMENDED))
    write_json(f"menus/{REST}.json", menu(REST, NAMES, DISH_NAMES, ["Main", "Drink"]))
    write_json(f"levelscenes/{REST}.json", level_scene(REST, "Main", **SCENE))
    write_restaurant(REST, "Restaurant3", "IceCream", tuned(PLAN, TARGETS, EXPERT), BONUS, ["Main", "Drink"],
                     0.65, 0.85)


if __name__ == "__main__":
    main()
