"""The ice-cream truck's food: waffle cones on the cone iron, cones with their scoops and toppings,
milkshakes, the food sources' icons and the order bubbles' icons (content/art/r3/dish, r3/component,
r3/order)."""
import food
from gen_food import component_icons, drink_doc, drink_set
from lib import *
from r2_food import comp_bottle, comp_bowl, with_tea

PAL = dict(cone="#e8b36a", cone_d="#c98a3d", batter="#fbe3b0", vanilla="#fff3d6", vanilla_d="#f0dcb0",
           strawberry="#ff8fb5", strawberry_d="#e8648f", chocolate="#8a4a2b", chocolate_d="#6b381e",
           pistachio="#a8d86a", pistachio_d="#7fb84a", cherry="#d62828", caramel="#d9822b")
SPRINKLES = ["#ff7aa8", "#5fa8e8", "#ffd23f", "#6cc04a", "#ffffff"]
CHAR = "#2a1d18"
SHAKE, SHAKE_HI = "#f9c6d3", "#fde3ea"

def burnt(p):
    return {k: mix(grey(v, 0.5), CHAR, 0.55) for k, v in p.items()}

def cone(p, sw):
    """The waffle cone, its tip at 0,0 and its rim at y -64."""
    items = [poly([(-30, -64), (30, -64), (0, 0)], p["cone"], sw)]
    for k in (-2, -1, 0, 1, 2):
        items.append(line([(k * 14 - 12, -62), (k * 7 + 6, -10)], p["cone_d"], 3))
        items.append(line([(k * 14 + 12, -62), (k * 7 - 6, -10)], p["cone_d"], 3))
    items.append(rect(-33, -70, 66, 10, p["cone"], sw, rx=5))
    return items

def scoop(y, colour, shade, sw, r=30):
    """A scoop sitting on height y (its bottom edge), with a dripping rim."""
    d = (f"M{-r},{y} Q{-r - 4},{y - r * 1.5} 0,{y - r * 1.6} Q{r + 4},{y - r * 1.5} {r},{y} "
         f"Q{r * 0.6},{y + 8} {r * 0.3},{y + 2} Q0,{y + 10} {-r * 0.3},{y + 2} Q{-r * 0.6},{y + 8} {-r},{y} Z")
    return [path(d, colour, sw), path(f"M{-r + 6},{y - 4} Q0,{y + 2} {r - 6},{y - 4}", "none", None),
            stroke_path(f"M{-r + 8},{y - 6} Q0,{y - 2} {r - 8},{y - 6}", shade, 3), hl(-r * 0.35, y - r * 1.1, 8, 5, 0.5, -20)]

UP_COLOURS = {1: ("strawberry", "strawberry_d"), 2: ("chocolate", "chocolate_d"), 3: ("pistachio", "pistachio_d")}

def sprinkles(top, sw):
    items = []
    for i, (x, dy, rot) in enumerate(((-16, 10, 30), (-4, 4, -20), (10, 8, 60), (18, 16, -40), (-10, 18, 80),
                                     (4, 14, 10), (-20, 22, -60), (14, 24, 40))):
        items.append(rect(x - 5, top + dy - 1.5, 10, 3.5, SPRINKLES[i % len(SPRINKLES)], 1.2, rx=1.5,
                          transform=f"rotate({rot} {x} {top + dy})"))
    return items

def cherry(top, p, sw):
    return [stroke_path(f"M2,{top + 2} Q6,{top - 16} 16,{top - 22}", "#4a9a33", 4),
            circ(0, top + 4, 11, p["cherry"], sw), hl(-4, top, 3.5, 2.5, 0.7)]

def caramel(top, p, sw):
    d = f"M-24,{top + 22} Q-12,{top + 8} 0,{top + 14} T24,{top + 18}"
    drips = [path(f"M{x - 4},{top + 16} L{x + 4},{top + 16} L{x + 3},{top + 16 + l} Q{x},{top + 21 + l} {x - 3},{top + 16 + l} Z",
                  p["caramel"], sw) for x, l in ((-16, 12), (10, 16))]
    return outlined_stroke(d, p["caramel"], 6, sw) + drips

def ice_cream(up, dec, p, sw):
    """Local coords: the cone's tip at 0,0; returns the items and the top."""
    items = cone(p, sw) + scoop(-66, p["vanilla"], p["vanilla_d"], sw)
    top = -66 - 48
    if up:
        colour, shade = UP_COLOURS[up]
        items += scoop(top + 12, p[colour], p[shade], sw, r=26)
        top = top + 12 - 42
    if dec == 1:
        items += sprinkles(top, sw)
    elif dec == 2:
        items += cherry(top, p, sw)
        top -= 22
    elif dec == 3:
        items += caramel(top, p, sw)
    return items, top

def cone_doc(w, h, up, dec, state):
    d = Doc(w, h)
    p = burnt(PAL) if state == "burnt" else PAL
    _, top = ice_cream(up, dec, PAL, 4)
    scale = min(1.0, (h - 8) / (-top + 4))
    items, _ = ice_cream(up, dec, p, 4 / scale)
    if state == "burnt":
        items += smoke_wisps([-24, 6, 30], top - 10, top + 40, "#8d8580", 7)
    d.group(f"translate({w / 2:.1f} {h - 4:.1f}) scale({scale:.3f})", items)
    return d

def waffle(state):
    """A waffle on the iron: pale batter, a golden rolled cone, or a charred one."""
    d = Doc(160, 120)
    if state == "raw":
        items = [ell(0, 6, 58, 28, PAL["batter"], 4), ell(-6, 0, 40, 16, "#fff3d6", None), hl(-22, -6, 14, 4, 0.5)]
    else:
        p = burnt(PAL) if state == "burnt" else PAL
        items = []
        d.group("translate(80 70) rotate(-70) translate(0 30)", cone(p, 4))
        if state == "burnt":
            items += smoke_wisps([-24, 8, 34], -56, -14, "#8d8580", 7)
        else:
            items += smoke_wisps([-10, 22], -56, -26, "#ffffff", 6, 0.6)
    d.group("translate(80 70)", items)
    return d

# ---- milkshakes: the shake in the first kitchen's cup, with toppings of their own
def shake_topping(up, state, level, sw):
    if up == 3:
        return None  # the cup's own whipped cream
    if up == 0 or state == "raw":
        return []
    H = 78
    y = -H * level
    if up == 1:
        dots = [(-14, y + 10), (-2, y + 16), (10, y + 8), (4, y + 26), (-10, y + 30), (14, y + 22)]
        return [ell(x, yy, 3.5, 2.5, "#5a2a18" if state != "burnt" else "#6d6570") for x, yy in dots] + \
            [stroke_path(f"M-20,{-H + 2} Q-14,{-H + 16} -8,{-H + 4} Q0,{-H + 18} 8,{-H + 4}", "#6b381e", 4)]
    cx, cy = 26, -H - 6
    return [ell(cx, cy, 15, 11, "#ffe066" if state != "burnt" else "#b5ad8a", sw),
            ell(cx, cy, 9, 6, "#fff6c8" if state != "burnt" else "#d8d2b5"),
            circ(cx - 2, cy, 1.8, "#c9a24a"), circ(cx + 3, cy - 1, 1.8, "#c9a24a"), circ(cx, cy + 2, 1.8, "#c9a24a")]

def with_shake(fn):
    def draw(*args, **kwargs):
        saved = food.SODA, food.SODA_HI
        food.SODA, food.SODA_HI = SHAKE, SHAKE_HI
        try:
            return fn(*args, **kwargs)
        finally:
            food.SODA, food.SODA_HI = saved
    return draw

def shake_doc(w, h, up, state, scale):
    return with_shake(drink_doc)(w, h, up, state, scale, extra=shake_topping)

# ---- the food sources' icons (centred on 0,0, radius about 40)
def comp_cones(sw):
    out = []
    for dx, dy in ((12, 6), (0, 0), (-12, 6)):
        out.append(f'<g transform="translate({dx} {dy + 36}) scale(0.55)">')
        out += cone(PAL, sw / 0.55)
        out.append("</g>")
    return out

def comp_tub(colour, shade):
    def draw(sw):
        return [path(fur_ellipse(0, -10, 30, 14, 8, 6), colour, sw), stroke_path("M-20,-8 Q0,-2 20,-8", shade, 3),
                path("M-36,-4 L36,-4 L30,34 Q29,38 24,38 L-24,38 Q-29,38 -30,34 Z", "#f6fbff", sw),
                rect(-30, 8, 60, 10, colour, opacity=0.8), rect(-38, -8, 76, 8, "#ffffff", sw, rx=4),
                hl(-18, 20, 5, 10, 0.45)]
    return draw

def comp_sprinkle_jar(sw):
    return [rect(-24, -20, 48, 56, "#eaf6fc", sw, rx=10), rect(-26, -32, 52, 14, "#ff7aa8", sw, rx=5)] + \
        [rect(x - 5, y - 1.5, 10, 3.5, SPRINKLES[i % 5], 1, rx=1.5, transform=f"rotate({r} {x} {y})")
         for i, (x, y, r) in enumerate(((-12, -4, 30), (6, 0, -30), (-4, 12, 60), (12, 18, 20), (-14, 24, -50),
                                         (2, 28, 10)))] + [hl(-14, 0, 4, 12, 0.4)]

def comp_cherries(sw):
    return [stroke_path("M-12,8 Q-6,-22 8,-34 M14,10 Q10,-16 8,-34", "#4a9a33", 4),
            path("M8,-34 Q22,-40 28,-30 Q16,-26 8,-34 Z", "#6cc04a", sw * 0.7),
            circ(-14, 16, 15, PAL["cherry"], sw), circ(16, 18, 15, PAL["cherry"], sw),
            hl(-19, 10, 4, 3, 0.7), hl(11, 12, 4, 3, 0.7)]

def chips_fill(sw):
    return [ell(x, y, 5, 3.5, "#5a2a18") for x, y in ((-18, -10), (-4, -16), (10, -10), (24, -14), (2, -6), (-12, -4))]

def comp_banana(sw):
    d = "M-34,-14 Q-30,30 20,30 Q36,28 38,18 Q10,22 -6,4 Q-18,-10 -22,-24 Z"
    return [path(d, "#ffe066", sw), stroke_path("M-26,-12 Q-20,16 14,22", "#e8c030", 3),
            rect(-27, -32, 8, 10, "#8a5a34", sw * 0.7, rx=2), hl(-22, 0, 4, 10, 0.4, -30)]

COMPONENTS = {
    "RawMainDish": comp_cones, "MainDish": comp_tub(PAL["vanilla"], PAL["vanilla_d"]),
    "MainUp1": comp_tub(PAL["strawberry"], PAL["strawberry_d"]), "MainUp2": comp_tub(PAL["chocolate"], PAL["chocolate_d"]),
    "MainUp3": comp_tub(PAL["pistachio"], PAL["pistachio_d"]), "MainDec1": comp_sprinkle_jar,
    "MainDec2": comp_cherries, "MainDec3": comp_bottle(PAL["caramel"], "#ffffff"),
    "Drink": with_shake(food.comp_jug), "DrinkUp1": comp_bowl(chips_fill), "DrinkUp2": comp_banana,
    "DrinkUp3": food.comp_cream_can,
}
CONES = [("MainDish", 0, 0)] + [(f"MainDishUp{i}", i, 0) for i in (1, 2, 3)] + \
    [(f"MainDishUp{i}Dec{j}", i, j) for i in (1, 2, 3) for j in (1, 2, 3)]

def run():
    for st in ("raw", "cooked", "burnt"):
        waffle(st).save(f"r3/dish/RawMainDish_{st}")
    for name, up, dec in CONES:
        for st in ("raw", "cooked", "burnt"):
            cone_doc(160, 120, up, dec, st).save(f"r3/dish/{name}_{st}")
        cone_doc(96, 96, up, dec, "cooked").save(f"r3/order/{name}")
    drink_set("r3", shake_doc)
    for name, fn in COMPONENTS.items():
        component_icons(f"r3/component/{name}", fn, 42 if name == "Drink" else 48)

if __name__ == "__main__":
    run()
    print(len(SAVED))
