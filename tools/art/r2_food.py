"""The hot-dog truck's food: sausages on the roller, hot dogs with their toppings, iced tea, the food sources'
icons and the order bubbles' icons (content/art/r2/dish, r2/component, r2/order)."""
import food
from gen_food import component_icons, drink_doc, drink_set
from lib import *

PAL = dict(bun="#f0b25a", bun_hi="#ffd08a", bun_in="#ffe6b0", sausage="#c4532f", sausage_hi="#e37a4f",
           sausage_raw="#f39aa0", sausage_raw_hi="#ffc4c8", cheese="#ffc928", cheese_hi="#ffe27a",
           chili="#a8321f", chili_bean="#6b2414", kraut="#efe6a6", kraut_d="#c9bd6a", mustard="#f5c400",
           onion="#c98a3d", onion_d="#8f5a24", pickle="#6fae3c", pickle_hi="#b9e08a")
CHAR = "#2a1d18"
TEA, TEA_HI = "#d9822b", "#f2b36b"

def burnt(p):
    return {k: mix(grey(v, 0.5), CHAR, 0.55) for k, v in p.items()}

def sausage(y, p, sw, state="cooked"):
    """The sausage lying along x, its middle at height y."""
    body = p["sausage_raw"] if state == "raw" else p["sausage"]
    hi = p["sausage_raw_hi"] if state == "raw" else p["sausage_hi"]
    items = [rect(-66, y - 13, 132, 26, body, sw, rx=13), rect(-54, y - 9, 70, 5, hi, rx=2.5, opacity=0.9)]
    if state != "raw":
        for x in (-36, -8, 20, 46):
            items.append(line([(x - 6, y + 8), (x + 6, y - 8)], mix(body, CHAR, 0.45), 4))
    return items

def bun_back(y, p, sw):
    return [path(f"M-62,{y-4} Q-70,{y-22} -56,{y-24} L56,{y-24} Q70,{y-22} 62,{y-4} Z", p["bun_in"], sw)]

def bun_front(y, p, sw):
    d = f"M-64,{y-8} Q-70,{y+18} -44,{y+20} L44,{y+20} Q70,{y+18} 64,{y-8} Q0,{y+8} -64,{y-8} Z"
    return [path(d, p["bun"], sw), hl(-30, y + 12, 18, 4, 0.45, -4)]

def cheese_top(y, p, sw):
    d = f"M-58,{y-10} Q-44,{y-18} -30,{y-10} T-2,{y-10} T26,{y-10} T54,{y-10}"
    drips = [path(f"M{x-5},{y-8} L{x+5},{y-8} L{x+4},{y+4} Q{x},{y+9} {x-4},{y+4} Z", p["cheese"], sw)
             for x in (-40, -4, 30)]
    return outlined_stroke(d, p["cheese"], 9, sw) + drips

def chili_top(y, p, sw):
    items = [path(fur_ellipse(0, y - 12, 56, 10, 12, 5), p["chili"], sw)]
    for x, dy in ((-36, -14), (-14, -10), (8, -16), (30, -11), (46, -14)):
        items.append(ell(x, y + dy, 5, 3.5, p["chili_bean"]))
    return items

def kraut_top(y, p, sw):
    items = []
    for i, x in enumerate(range(-52, 56, 13)):
        lift = 6 if i % 2 else 0
        items += outlined_stroke(f"M{x-8},{y-8-lift} Q{x},{y-22-lift} {x+9},{y-10-lift}", p["kraut"], 5, sw * 0.7)
    return items

def mustard_dec(top, p, sw):
    pts = [(-50 + 12 * i, top - (6 if i % 2 else -2)) for i in range(9)]
    return [line(pts, OL, 7 + 2 * sw), line(pts, p["mustard"], 7)]

def onion_dec(top, p, sw):
    items = []
    for x, dy, r in ((-40, -4, 6), (-22, -8, 5), (-4, -3, 6), (14, -9, 5), (32, -4, 6), (48, -8, 4.5)):
        items.append(el("circle", cx=x, cy=top + dy, r=r, fill="none", stroke=OL, stroke_width=5 + 2 * sw))
        items.append(el("circle", cx=x, cy=top + dy, r=r, fill="none", stroke=p["onion"], stroke_width=5))
    return items

def pickle_dec(top, p, sw):
    items = []
    for x, dy in ((-34, -6), (0, -10), (34, -6)):
        items += [ell(x, top + dy, 14, 8, p["pickle"], sw), ell(x, top + dy, 8, 4, p["pickle_hi"])]
        items += [circ(x + ox, top + dy, 1.6, "#3f7a28") for ox in (-4, 0, 4)]
    return items

UPS = {1: cheese_top, 2: chili_top, 3: kraut_top}
DECS = {1: mustard_dec, 2: onion_dec, 3: pickle_dec}
UP_HEIGHT = {0: 13, 1: 20, 2: 22, 3: 30}

def hot_dog(up, dec, p, sw):
    """Local coords: x centred, the bun's bottom at y=0 (about 70 high)."""
    y = -30
    items = bun_back(y, p, sw) + sausage(y - 6, p, sw) + bun_front(y, p, sw)
    if up:
        items += UPS[up](y - 12, p, sw)
    top = y - 6 - UP_HEIGHT[up]
    if dec:
        items += DECS[dec](top, p, sw)
    return items

def dog_doc(w, h, up, dec, state, scale):
    d = Doc(w, h)
    p = burnt(PAL) if state == "burnt" else PAL
    sw = 4 / scale
    items = hot_dog(up, dec, p, sw)
    if state == "burnt":
        items += smoke_wisps([-30, 4, 34], -110, -60, "#8d8580", 7)
    d.group(f"translate({w / 2:.1f} {h * 0.78:.1f}) scale({scale})", items)
    return d

def roller_sausage(state):
    d = Doc(160, 120)
    p = burnt(PAL) if state == "burnt" else PAL
    items = sausage(0, p, 4, "raw" if state == "raw" else "cooked")
    if state == "burnt":
        items += smoke_wisps([-24, 8, 34], -56, -14, "#8d8580", 7)
    if state == "cooked":
        items += smoke_wisps([-10, 22], -56, -22, "#ffffff", 6, 0.6)
    d.group("translate(80 70)", items)
    return d

# ---- the food sources' icons (centred on 0,0, radius about 40)
def comp_sausage(sw):
    return [rect(-36, -12, 72, 24, PAL["sausage_raw"], sw, rx=12), rect(-28, -8, 36, 4, PAL["sausage_raw_hi"], rx=2),
            rect(-30, 12, 60, 18, "#ffffff", sw * 0.6, rx=5, opacity=0.9)]

def comp_bun(sw):
    return [
        path("M-40,-4 Q-44,-16 -34,-18 L34,-18 Q44,-16 40,-4 Z", PAL["bun_in"], sw),
        path("M-42,-8 Q-46,14 -28,16 L28,16 Q46,14 42,-8 Q0,4 -42,-8 Z", PAL["bun"], sw),
        hl(-16, 8, 12, 3, 0.5)]

def comp_bottle(color, label):
    def draw(sw):
        return [path("M-4,-42 L4,-42 L8,-30 L-8,-30 Z", label, sw), rect(-14, -32, 28, 10, "#f6f0e6", sw, rx=3),
                path("M-20,-22 L20,-22 L24,30 Q24,38 16,38 L-16,38 Q-24,38 -24,30 Z", color, sw),
                rect(-12, 0, 24, 16, "#fff4d6", sw * 0.6, rx=4), hl(-12, -10, 4, 10, 0.5)]
    return draw

def comp_bowl(fill_items):
    def draw(sw):
        return fill_items(sw) + [path("M-38,-4 L38,-4 Q36,30 0,32 Q-36,30 -38,-4 Z", "#e9f1f5", sw),
                                 rect(-40, -8, 80, 8, "#ffffff", sw, rx=4), hl(-20, 8, 6, 10, 0.45)]
    return draw

def chili_fill(sw):
    return [path(fur_ellipse(0, -8, 34, 12, 9, 5), PAL["chili"], sw)] + \
        [ell(x, -10, 5, 3.5, PAL["chili_bean"]) for x in (-18, 0, 16)]

def cheese_fill(sw):
    return [path("M-34,-4 Q-30,-22 -10,-20 Q0,-30 14,-20 Q32,-22 34,-4 Z", PAL["cheese"], sw),
            path("M-14,-4 L-10,10 Q-8,14 -6,10 L-4,-4 Z", PAL["cheese"], sw * 0.8),
            hl(-10, -14, 8, 3, 0.6)]

def kraut_fill(sw):
    out = []
    for x in range(-30, 34, 10):
        out += outlined_stroke(f"M{x-6},-6 Q{x},-22 {x+7},-8", PAL["kraut"], 4, sw * 0.6)
    return out

def onion_fill(sw):
    out = []
    for x, y in ((-20, -10), (-4, -16), (12, -10), (26, -14), (4, -6)):
        out += [el("circle", cx=x, cy=y, r=6, fill="none", stroke=OL, stroke_width=5 + 2 * sw),
                el("circle", cx=x, cy=y, r=6, fill="none", stroke=PAL["onion"], stroke_width=5)]
    return out

def comp_pickle(sw):
    return [ell(0, 0, 18, 36, PAL["pickle"], sw, transform="rotate(30 0 0)"),
            ell(-6, -8, 4, 12, PAL["pickle_hi"], transform="rotate(30 0 0)", opacity=0.8)] + \
        [circ(x, y, 2.5, "#3f7a28") for x, y in ((6, 10), (-8, 2), (10, -14), (-2, 18))]

def with_tea(fn):
    """Draws a drink part in the tea's colours (the drink art reads them from the food module)."""
    def draw(*args, **kwargs):
        saved = food.SODA, food.SODA_HI
        food.SODA, food.SODA_HI = TEA, TEA_HI
        try:
            return fn(*args, **kwargs)
        finally:
            food.SODA, food.SODA_HI = saved
    return draw

COMPONENTS = {
    "RawSecondDish": comp_sausage, "SecondDish": comp_bun, "SecondUp1": comp_bowl(cheese_fill),
    "SecondUp2": comp_bowl(chili_fill), "SecondUp3": comp_bowl(kraut_fill),
    "SecondDec1": comp_bottle(PAL["mustard"], "#ffffff"), "SecondDec2": comp_bowl(onion_fill),
    "SecondDec3": comp_pickle, "Drink": with_tea(food.comp_jug), "DrinkUp1": food.comp_ice_bucket,
    "DrinkUp2": food.comp_lemon, "DrinkUp3": food.comp_cream_can,
}
DOGS = [("SecondDish", 0, 0)] + [(f"SecondDishUp{i}", i, 0) for i in (1, 2, 3)] + \
    [(f"SecondDishUp{i}Dec{j}", i, j) for i in (1, 2, 3) for j in (1, 2, 3)]

def run():
    for st in ("raw", "cooked", "burnt"):
        roller_sausage(st).save(f"r2/dish/RawSecondDish_{st}")
    for name, up, dec in DOGS:
        for st in ("raw", "cooked", "burnt"):
            dog_doc(160, 120, up, dec, st, 1.0).save(f"r2/dish/{name}_{st}")
        dog_doc(96, 96, up, dec, "cooked", 0.7).save(f"r2/order/{name}")
    drink_set("r2", with_tea(drink_doc))
    for name, fn in COMPONENTS.items():
        component_icons(f"r2/component/{name}", fn, 42 if name == "Drink" else 48)

if __name__ == "__main__":
    run()
    print(len(SAVED))
