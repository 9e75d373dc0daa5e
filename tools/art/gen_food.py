from food import *

def burger_doc(w, h, up, dec, state, scale, k=1.0):
    sw = 4 / scale
    d = Doc(w, h)
    p = dict(BASE if state != "burnt" else burnt_pal(BASE))
    p["k"] = k
    items, top = burger(up, dec, p, sw)
    extra_top = 26 if state == "burnt" else 0
    total = (-top + 16 + extra_top) * scale  # +16: ketchup/cheese drips below bottom + margin
    oy = (h - total) / 2 + (-top + extra_top) * scale + 2
    if state == "burnt":
        items = items + smoke_wisps([-30, 4, 34], top - 34, top + 6, "#8d8580", 7)
    d.group(f"translate({w/2:.1f} {oy:.1f}) scale({scale})", items)
    return d

def drink_doc(w, h, up, state, scale, extra=None):
    """A drink in its cup; `extra(up, state, level, sw)` may replace the cup's own topping (called with the
    topping number, it returns the new topping's items, drawn over the cup)."""
    sw = 4 / scale
    d = Doc(w, h)
    top = drink_top(up)
    level = {"raw": 0.42, "cooked": 0.86, "burnt": 0.95}[state]
    extra_items = extra(up, state, level, sw) if extra else None
    cup_up = 0 if extra_items is not None else up
    items = cup(level, cup_up if not (state == "raw" and cup_up == 3) else 0, state, sw, pour=(state == "raw"))
    if extra_items:
        items = items + extra_items
    if state == "raw":
        top = min(top, -78 - 30)
    total = (-top + 12) * scale
    oy = (h - total) / 2 + (-top) * scale
    if state == "raw":
        oy = h - 8 * scale
    d.group(f"translate({w/2:.1f} {oy:.1f}) scale({scale})", items)
    return d

BURGERS = [("MainDish", 0, 0), ("MainDishUp1", 1, 0), ("MainDishUp2", 2, 0), ("MainDishUp3", 3, 0)]
for i in (1, 2, 3):
    for j in (1, 2, 3):
        BURGERS.append((f"MainDishUp{i}Dec{j}", i, j))
DRINKS = [("Drink", 0), ("DrinkUp1", 1), ("DrinkUp2", 2), ("DrinkUp3", 3)]

def run():
    # grill patty
    for st in ("raw", "cooked", "burnt"):
        d = Doc(160, 120)
        items = patty_disc(st, 4)
        if st == "burnt":
            items += smoke_wisps([-24, 8, 34], -56, -14, "#8d8580", 7)
        if st == "cooked":
            items += smoke_wisps([-10, 22], -56, -26, "#ffffff", 6, 0.6)
        d.group("translate(80 72)", items)
        d.save(f"r1/dish/RawMainDish_{st}")
    for name, up, dec in BURGERS:
        for st in ("raw", "cooked", "burnt"):
            burger_doc(160, 120, up, dec, st, 0.92 if dec == 3 else 1.0).save(f"r1/dish/{name}_{st}")
        burger_doc(96, 96, up, dec, "cooked", 0.62 if dec != 3 else 0.58, k=1.5).save(f"r1/order/{name}")
    drink_set("r1", drink_doc)
    for name, fn in COMPONENTS.items():
        component_icons(f"r1/component/{name}", fn, 42 if name == "Drink" else 48)

def drink_set(rest, doc):
    """Every drink's three looks in a slot and its order icon, drawn by `doc` (drink_doc or a recoloured one)."""
    for name, up in DRINKS:
        for st in ("raw", "cooked", "burnt"):
            doc(160, 120, up, st, 0.82 if up == 3 else 1.0).save(f"{rest}/dish/{name}_{st}")
        doc(96, 96, up, "cooked", 0.66 if up == 3 else 0.8).save(f"{rest}/order/{name}")

def component_icons(rel, fn, cx=48):
    """A food source's icon at food levels 0, 1 and 2 (rel_0 .. rel_2): plain, on a cream disc, on a gold disc
    with sparkles."""
    for lvl in (0, 1, 2):
        d = Doc(96, 96)
        sc = (0.9, 0.95, 1.02)[lvl]
        sw = 4 / sc
        if lvl == 1:
            d.add(circ(48, 48, 44, "#fff3d6", 3, opacity=1), circ(48, 48, 44, "none", None),
                  el("circle", cx=48, cy=48, r=41, fill="none", stroke="#f2b630", stroke_width=4))
        if lvl == 2:
            g = d.rad([(0, "#fff6c8"), (0.7, "#ffd95a"), (1, "#f2a81d")])
            d.add(circ(48, 48, 45, g, 3), el("circle", cx=48, cy=48, r=41, fill="none", stroke="#fff0a0", stroke_width=2.5))
        d.group(f"translate({cx} {50 if lvl else 48}) scale({sc})", fn(sw))
        if lvl == 2:
            d.add(sparkle(14, 16, 9, 2), sparkle(82, 22, 7, 2), sparkle(80, 80, 8, 2))
        if lvl == 1:
            d.add(sparkle(82, 16, 7, 2))
        d.save(f"{rel}_{lvl}")

if __name__ == "__main__":
    run()
    print(len(SAVED))
