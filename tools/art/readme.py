import os
import glob, os, re
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art")
BURGER_PARTS = {"Up1": "cheese slice", "Up2": "tomato slices", "Up3": "bacon strips", "Dec1": "ketchup drizzle", "Dec2": "lettuce leaf", "Dec3": "onion rings on top"}
DRINK_PARTS = {"DrinkUp1": "ice cubes", "DrinkUp2": "lemon slice on the rim", "DrinkUp3": "whipped cream top and a berry"}
COMP = {"RawMainDish": "raw pink patty", "MainDish": "sesame bun", "MainUp1": "cheese slice", "MainUp2": "tomato",
        "MainUp3": "bacon strips", "MainDec1": "ketchup bottle", "MainDec2": "lettuce head", "MainDec3": "onion",
        "Drink": "berry soda jug", "DrinkUp1": "ice bucket", "DrinkUp2": "lemon and lemon slice", "DrinkUp3": "whipped cream can"}
LEVEL = {"0": "plain", "1": "on a cream disc with a golden rim, a little bigger", "2": "on a golden disc with sparkles, biggest portion"}

def burger_desc(name):
    m = re.match(r"MainDish(Up(\d))?(Dec(\d))?$", name)
    parts = ["bun + grilled patty"]
    if m.group(1): parts.append(BURGER_PARTS["Up" + m.group(2)])
    if m.group(3): parts.append(BURGER_PARTS["Dec" + m.group(4)])
    return "burger: " + " + ".join(parts)

def drink_desc(name):
    return "purple berry soda in a clear cup with a straw" + (" + " + DRINK_PARTS[name] if name in DRINK_PARTS else "")

KITCHEN = {
    "ground": ("1920x2216", "pavement under the truck, seen below the kitchen floor on tall (portrait) screens"),
    "truck_back": ("1920x1080", "background: truck interior with the serving window onto a sunny forest clearing (window y 40-640, red/cream awning at the top); worktop area from y 640 to the bottom"),
    "counter": ("1920x180", "counter strip clients stand behind: wooden ledge (y 6-50) over a red truck panel"),
    "grill": ("520x200", "grill station: dark grate top (y 10-120) holding up to 4 grill_slot plates side by side, knobs on the front"),
    "grill_slot": ("150x110", "one grill plate with grate bars and a warm glow; the dish sprite sits on it"),
    "table": ("520x200", "wooden assembly board (top y 10-150) for up to 4 table_slot plates"),
    "table_slot": ("150x110", "white plate seen from above"),
    "drink_machine": ("320x260", "purple berry-soda machine: glass tank on top, 3 nozzles at x 70/160/250, drip tray y 228-246 for the cups"),
    "drink_slot": ("90x40", "round drip grate under one cup; place under a nozzle"),
    "source_tray": ("130x110", "wooden crate under a food source icon (icon drawn above its top edge)"),
    "trash": ("120x140", "green trash can with lid"),
    "steam": ("96x96", "white steam puff (cooking / just cooked)"),
    "smoke": ("96x96", "dark smoke puff (burning)"),
    "locked": ("80x96", "golden padlock overlay for locked slots/stations"),
}
WALKER = {
    "Regular": "orange fox-eared folk with a leaf sprout", "Regular1": "pink bunny-eared folk with a red bow",
    "Regular2": "blue round-eared folk in a red pompom beanie", "Regular3": "green folk with yellow-tipped antennae and an acorn cap",
    "Regular4": "purple droopy-eared folk in a yellow cap", "Regular5": "yellow tufted folk with a pink flower, big grin",
    "Regular6": "brown bear-eared folk in a green top hat", "Regular7": "red fox-eared folk in a blue beret",
    "Happy": "beaming orange folk with a party hat and sparkles", "Tumblo": "chubby baker in a chef's hat holding a cake",
    "AnyDish": "relaxed mint folk, sunglasses pushed up, thought bubble with a question mark shape",
    "Forgetful": "sleepy lavender folk in a striped nightcap holding a notepad",
}
UI = {
    "client/bubble": ("220x130", "order speech bubble, white with outline; tail at bottom-left (tip at about x 60, y 126); content area x 10-210, y 10-94"),
    "client/patience_frame": ("180x26", "patience bar track (dark); draw first"),
    "client/patience_fill": ("180x26", "patience bar fill, white/light grey so the game can tint it green/yellow/red; bar inset at x 6-174, y 6-20; draw over the frame, clip the width"),
    "client/heart_like": ("64x64", "pink heart: a like"), "client/tip_coin": ("64x64", "gold coin with a star: a tip"),
    "client/angry": ("64x64", "red anger mark"), "client/check": ("64x64", "green tick on a white disc: served"),
    "client/topping_badge": ("64x64", "pale disc behind a topping icon under an ordered dish"),
    "hud/goal_Clients": ("96x96", "goal: clients served (a folk face with a green tick)"), "hud/goal_Money": ("96x96", "goal: money (coin stack)"),
    "hud/goal_Dishes": ("96x96", "goal: dishes (a burger)"), "hud/goal_Likes": ("96x96", "goal: likes (a heart)"),
    "hud/bonus_NoBurntFood": ("96x96", "bonus goal: no burnt food (charred patty, crossed out)"),
    "hud/bonus_NoTrash": ("96x96", "bonus goal: nothing thrown away (trash can, crossed out)"),
    "hud/bonus_NoUnservicedClient": ("96x96", "bonus goal: no client left unserved (angry face, crossed out)"),
    "hud/clock": ("96x96", "alarm clock: level time"), "hud/clients_left": ("96x96", "three folk faces: clients left"),
    "hud/berry": ("96x96", "Glimbleberry currency: shiny purple berry with a leaf"),
    "hud/sugar": ("96x96", "Sugar currency: sparkling sugar cube"), "hud/combo": ("96x96", "combo badge: flame on a star"),
    "hud/cake_button": ("110x110", "round pink button with a cake"), "hud/pause": ("96x96", "pause button"),
    "hud/star": ("96x96", "gold star (earned)"), "hud/star_empty": ("96x96", "grey star (not earned)"),
    "hud/life_heart": ("96x96", "red life heart"),
    "common/close": ("96x96", "red round close button with a cross"), "common/sound": ("96x96", "speaker (sound)"),
    "common/music": ("96x96", "music note"), "common/off_mark": ("96x96", "red slash drawn over a switched-off icon"),
    "common/lock": ("96x96", "padlock (locked booster)"), "common/ad": ("96x96", "film screen with a play mark (watch an ad)"),
    "common/buy": ("96x96", "green badge with a plus (buy more)"), "common/settings": ("96x96", "white gear (settings)"),
    "hud/timer_ring": ("100x100", "ring track for a radial timer (ring centre radius 40, 12 px wide inside a dark outline)"),
    "hud/progress_frame": ("400x40", "long progress bar track (dark)"),
    "hud/progress_fill": ("400x40", "progress bar fill, white for tinting; bar inset x 7-393, y 7-33"),
    "hud/booster_InstantCooking": ("96x96", "booster: instant cooking (lightning over a pan), warm badge"),
    "hud/booster_BurnProtection": ("96x96", "booster: burn protection (shield over a struck-out flame)"),
    "hud/booster_BonusMoney": ("96x96", "booster: bonus money (coin with a plus)"),
    "hud/booster_AutoDelivery": ("96x96", "booster: auto delivery (winged serving dome)"),
    "hud/booster_Cake": ("96x96", "booster: cake"),
    "hud/assist_SpeedUp": ("96x96", "assistant effect: speed up (double chevron), teal badge"),
    "hud/assist_AddWaitingTime": ("96x96", "assistant effect: more waiting time (hourglass with a plus)"),
    "hud/assist_BonusMoney": ("96x96", "assistant effect: bonus money (berry with a plus)"),
    "common/panel": ("600x400", "cream panel with a brown wooden border; inner area x 22-578, y 22-370"),
    "common/button_green": ("240x90", "green candy button (pressed depth 6 px at the bottom; label centre y ~40)"),
    "common/button_orange": ("240x90", "orange candy button"), "common/button_round": ("110x110", "round green candy button"),
    "start/logo": ("640x400", "game logo without text: teal food truck with Glimble in the window and a big berry on the roof"),
    "start/tap_hand": ("120x140", "white pointing hand, fingertip at about (48, 10)"),
    "start/start_panel": ("720x480", "start panel: cream board with a red ribbon header (y 10-70) and berries in the corners"),
}

MAP = {
    "background": ("2640x1280", "the map: sky, hills and a meadow with a sandy road linking three parking patches 600 px apart (centres x 720/1320/1920, y 820/730/820); wider than 16:9 so screens up to 2.4:1 show no edge, and taller than the 1080 band the trucks stand on so a 4:3 screen shows none either"),
    "background_portrait": ("1920x3840", "the map on a portrait screen, stretched to its height: sky and hills at the top, a sandy road climbing from the bottom through three parking patches for trucks drawn 1.8 times their size (feet at x 0.28/0.72/0.28 of the width, 0.18/0.35/0.52 of the height from the bottom)"),
    "truck_1": ("440x300", "teal food truck with a red/cream awning over the serving window and a burger-and-berry sign on the roof"),
    "truck_2": ("440x300", "blue food truck with a yellow/white awning and a hot-dog sign on the roof"),
    "truck_3": ("440x300", "pink food truck with a purple/cream awning and an ice-cream sign on the roof"),
    "truck_locked": ("440x300", "a truck under a grey tarp tied with a rope, a golden padlock in front: not open yet"),
    "badge": ("220x84", "cream pill with a wooden rim: the badge that counts levels towards the next truck"),
    "infinity": ("120x64", "golden infinity sign: the bonus levels past the regular ones"),
}

rows = []
def add(section, name, size, desc):
    rows.append((section, name, size, desc))

for f in sorted(glob.glob(ROOT + "/r1/dish/*.svg")):
    n = os.path.basename(f)[:-4]
    dish, st = n.rsplit("_", 1)
    if dish == "RawMainDish":
        desc = {"raw": "raw pink patty on the grill", "cooked": "grilled brown patty with grill marks", "burnt": "charred black patty with smoke"}[st]
    elif dish.startswith("Drink"):
        desc = drink_desc(dish) + {"raw": ", being filled (part full, pouring stream)", "cooked": ", full", "burnt": ", greyish, overflowing and spilled"}[st]
    else:
        desc = burger_desc(dish) + {"raw": "", "cooked": " (same as raw)", "burnt": ", darkened and smoking"}[st]
    add("Dishes in a slot (r1/dish)", f"r1/dish/{n}", "160x120", desc)
for f in sorted(glob.glob(ROOT + "/r1/order/*.svg")):
    n = os.path.basename(f)[:-4]
    add("Order icons (r1/order)", f"r1/order/{n}", "96x96 (show 48-96)", drink_desc(n) if n.startswith("Drink") else burger_desc(n))
for f in sorted(glob.glob(ROOT + "/r1/component/*.svg")):
    n = os.path.basename(f)[:-4]
    c, lvl = n.rsplit("_", 1)
    add("Food source components (r1/component), per food level", f"r1/component/{n}", "96x96", f"{COMP[c]}, level {lvl}: {LEVEL[lvl]}")
for k, (size, desc) in KITCHEN.items():
    add("Kitchen (r1/kitchen)", f"r1/kitchen/{k}", size, desc)
for k, desc in WALKER.items():
    add("Walkers (r1/walker), facing the counter", f"r1/walker/{k}", "220x300 (show ~150x205)", desc + "; standing")
    add("Walkers (r1/walker), facing the counter", f"r1/walker/{k}_walk", "220x300", desc + "; walking frame (legs apart), alternate with the standing one")
for k, (size, desc) in MAP.items():
    add("Map (map)", f"map/{k}", size, desc)
for k, (size, desc) in UI.items():
    add({"client": "Client UI (ui/client)", "hud": "HUD (ui/hud)", "common": "Common UI (ui/common)", "start": "Start screen (ui/start)"}[k.split("/")[0]], f"ui/{k}", size, desc)

names = {r[1] for r in rows}
files = {os.path.relpath(f, ROOT)[:-4] for f in glob.glob(ROOT + "/r1/**/*.svg", recursive=True) + glob.glob(ROOT + "/ui/**/*.svg", recursive=True) + glob.glob(ROOT + "/map/*.svg")}
assert names == files, (names ^ files)

out = ["# Art", "",
       "Every sprite is an SVG rendered by SDL2_image. A sprite's name is its path under `content/art/` without `.svg`",
       "(for example `r1/dish/MainDish_cooked`). All sprites have a transparent background, a `viewBox` and a matching",
       "`width`/`height`; the size listed is the authored size, which is also the intended display size on a 1920x1080",
       "layout unless a smaller size is noted (scale by 2/3 for 1280x720). No sprite contains text: labels and numbers",
       "are drawn by the game.", "",
       "`r1/` holds restaurant 1 (\"Berry Burger Truck\"); `ui/` holds art shared by all restaurants; `map/` the map",
       "scene's landscape, trucks and badges. `test/` holds fixtures for the art cache tests.", "",
       "The later restaurants keep the same folders, sizes and layout rules as `r1/` (listed below) with their own",
       "look: `r2/` the hot-dog truck by the sea at sunset (`tools/art/r2_food.py`, `r2_kitchen.py`,",
       "`r2_walkers.py`: sausages on a roller grill, hot dogs in paper trays, iced tea from a tea tap, clients",
       "dressed for the beach); `r3/` the ice-cream truck in the park (`tools/art/r3_food.py`, `r3_kitchen.py`,",
       "`r3_walkers.py`: waffle cones from a cone iron, scoops on a glass counter, milkshakes from a mixer).", "",
       "## Rules for new art", "",
       "- Flat cartoon style: bold rounded shapes, dark outline `#3b2a20` about 4 px at the authored size (5-6 px on",
       "  backgrounds), one soft white highlight per object (white, opacity 0.3-0.6), warm saturated colours.",
       "- Only `svg`, `defs`, `g`, `path`, `rect`, `circle`, `ellipse`, `polygon`, `polyline`, `line`, `linearGradient`,",
       "  `radialGradient`, `stop`; attributes inline; `transform` allowed. No filters, masks, clip paths, text, fonts,",
       "  CSS classes, `<style>`, embedded bitmaps or external references.",
       "- Gradient coordinates are written as percentages (`x2=\"100%\"`): the SVG renderer reads bare numbers as user",
       "  units, which collapses an `objectBoundingBox` gradient to its first pixel.",
       "- Bars meant to be tinted (`patience_fill`, `progress_fill`) are white/light grey so colour modulation gives the",
       "  tint.", "",
       "## Palette", "",
       "| Use | Colour |", "|---|---|",
       "| outline | `#3b2a20` |", "| bun / bun light / cut face | `#f2a444` / `#ffc873` / `#ffe0a3` |",
       "| patty grilled / raw / charred | `#8a4a2b` / `#f4a3ad` / `#3a2e2a` |", "| cheese | `#ffd23f` |",
       "| tomato, ketchup, truck red | `#e8463c`, `#d62828`, `#e8574a` |", "| bacon / fat | `#b83e2c` / `#f7c1a6` |",
       "| lettuce, leaves | `#6cc04a`, `#4a9a33` |", "| onion | `#f1e0f4` / `#b77bb5` |",
       "| berry / berry dark / berry light | `#7b3fa0` / `#5a2a78` / `#c27be0` |", "| berry soda | `#8e3fb0` / `#c27be0` |",
       "| lemon | `#f2c40f` / `#fff07a` |", "| cream / panel cream | `#fffaf0` / `#fff3dd` |", "| ice / glass | `#dff4ff` / `#eaf6fc` |",
       "| gold (coins, level rims, stars) | `#ffc83d` / `#e39a12` / `#fff0a0` |",
       "| Glimble / truck teal | `#4fc4ae` / `#4fb8a8` |", "| sky | `#7fcdf2` to `#e8f8ff` |", "| grass | `#86c95e` / `#a6dc7e` |",
       "| wood | `#f3c48a` / `#d49a5e` / `#b9804c` / `#8a5a34` |", "| steel | `#76838c` / `#444c53` |",
       "| button green / orange / pink | `#9be36a`-`#4fae36` / `#ffc46b`-`#f28a1e` / `#ffb3cf`-`#ff6f9f` |",
       "| booster badge / assistant badge | `#ffe3a8` / `#bfeee4` |", "",
       "## Layout notes", "",
       "- Dish sprites (160x120) are drawn centred on their slot plate (`grill_slot`, `table_slot` 150x110, or a",
       "  cup spot of the drink machine); burgers and drinks stand on the lower part of the canvas.",
       "- Order icons fit a 96x96 cell; two fit side by side in the bubble's content area at ~80 px, three at ~64 px.",
       "- Component icons sit on `source_tray` with their lower edge ~20 px below the tray's top.",
       "- Walkers stand on their feet at the bottom of the canvas (ground shadow at y ~286); the head top reaches",
       "  y ~85 (hats and ears up to y ~15). The counter strip hides them from about y 250 down when they stand behind it.", "",
       "## Sprites", ""]
sec = None
for s, n, size, desc in rows:
    if s != sec:
        out += ["", f"### {s}", "", "| Sprite | Size | Description |", "|---|---|---|"]
        sec = s
    out.append(f"| `{n}` | {size} | {desc} |")
out += ["", "### Test fixtures (test)", "", "`test/*` are small shapes used by the art cache tests; not game art.", ""]
open(ROOT + "/README.md", "w").write("\n".join(out))
print(len(rows))
