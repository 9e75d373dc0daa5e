from lib import *

BASE = dict(
    bun="#f2a444", bun_hi="#ffc873", bun_cut="#ffe0a3", seed="#fff4d6",
    patty="#8a4a2b", patty_hi="#a8623a", patty_dot="#5e2f19",
    cheese="#ffd23f", cheese_hi="#ffe98a",
    tomato="#e8463c", tomato_hi="#ff8a73", seedc="#ffd0b0",
    bacon="#b83e2c", bacon_fat="#f7c1a6",
    ketchup="#d62828", lettuce="#6cc04a", lettuce_d="#4a9a33",
    onion="#f1e0f4", onion_d="#b77bb5",
)
CHAR = "#2a1d18"

def burnt_pal(p):
    return {k: mix(grey(v, 0.5), CHAR, 0.55) for k, v in p.items()}

# ---- burger layers: each takes (y_bottom, pal, sw) and returns (items, height)
def bottom_bun(y, p, sw):
    h = 16
    d = f"M-58,{y-h} L58,{y-h} Q62,{y-h} 60,{y-6} Q58,{y} 46,{y} L-46,{y} Q-58,{y} -60,{y-6} Q-62,{y-h} -58,{y-h} Z"
    return [path(d, p["bun"], sw), rect(-54, y - h + 2, 108, 5, p["bun_cut"], rx=2.5, opacity=0.8)], h

def patty_layer(y, p, sw):
    h = 17
    d = (f"M-60,{y-h} Q0,{y-h-5} 60,{y-h} Q66,{y-h/2} 60,{y-2} "
         + " ".join(f"Q{x+7.5},{y+3} {x},{y-1}" for x in range(45, -61, -15)) + " Q-66,{0} -60,{1} Z".format(y-h/2, y-h))
    items = [path(d, p["patty"], sw), rect(-50, y - h + 2, 100, 4, p["patty_hi"], rx=2, opacity=0.9)]
    for x, dy in ((-38, 7), (-12, 10), (16, 6), (40, 9)):
        items.append(ell(x, y - h + dy, 3.5, 2, p["patty_dot"]))
    return items, h

def cheese_layer(y, p, sw):
    k = p.get("k", 1)
    h = 10 * k
    t = y - h
    e = 16 * k
    d = (f"M-58,{t} L58,{t} L74,{y+6} L60,{y+3} L50,{y+2+e} L40,{y+2} L10,{y+2} L0,{y+4+e} L-10,{y+2} "
         f"L-34,{y+2} L-44,{y+e} L-54,{y+2} L-74,{y+6} Z")
    return [path(d, p["cheese"], sw), rect(-48, t + 2, 60, 3, p["cheese_hi"], rx=1.5)], h

def tomato_layer(y, p, sw):
    h = 16 * p.get("k", 1)
    items = []
    for cx in (-34, 34):
        items.append(rect(cx - 36, y - h, 72, h, p["tomato"], sw, rx=7))
        items.append(rect(cx - 28, y - h + 2.5, 24, 3, p["tomato_hi"], rx=1.5))
        for sx in (-10, 4, 18):
            items.append(ell(cx + sx, y - h / 2 + 1.5, 3.5, 2.2, p["seedc"]))
    return items, h

def bacon_layer(y, p, sw):
    h = 16 * p.get("k", 1)
    top = f"M-72,{y-h+2} Q-54,{y-h-6} -36,{y-h+2} T0,{y-h+2} T36,{y-h+2} T72,{y-h+2}"
    d = top + f" L72,{y+2} Q54,{y-6} 36,{y+2} T0,{y+2} T-36,{y+2} T-72,{y+2} Z"
    fat = f"M-64,{y-h/2+1} Q-50,{y-h/2-6} -36,{y-h/2+1} T-8,{y-h/2+1} T20,{y-h/2+1} T56,{y-h/2+1}"
    return [path(d, p["bacon"], sw), stroke_path(fat, p["bacon_fat"], 4.5)], h

def lettuce_layer(y, p, sw):
    h = 12 * p.get("k", 1)
    n = 10
    d = f"M-70,{y-h}"
    d += f" Q0,{y-h-4} 70,{y-h} Q76,{y-h/2} 70,{y-2}"
    for i in range(n):
        x0 = 70 - 14 * i
        d += f" Q{x0-7},{y+10} {x0-14},{y-1}"
    d += f" Q-76,{y-h/2} -70,{y-h} Z"
    return [path(d, p["lettuce"], sw), stroke_path(f"M-50,{y-h+3} Q0,{y-h} 50,{y-h+3}", p["lettuce_d"], 2.5)], h

def top_bun(y, p, sw):
    h = 38
    d = f"M-62,{y-2} Q-66,{y-h} 0,{y-h} Q66,{y-h} 62,{y-2} Q60,{y+1} 54,{y+1} L-54,{y+1} Q-60,{y+1} -62,{y-2} Z"
    items = [path(d, p["bun"], sw),
             path(f"M-54,{y-5} Q0,{y-11} 54,{y-5} L56,{y-1} L-56,{y-1} Z", mix(p["bun"], "#c0702a", 0.35)),
             hl(-24, y - h + 12, 18, 7, 0.5, -12)]
    for sx, sy, r in ((-36, 22, -30), (-12, 31, -10), (10, 24, 15), (30, 33, 30), (40, 18, 40), (-28, 12, -20), (0, 14, 0), (22, 12, 20)):
        items.append(ell(sx, y - sy, 4, 2.2, p["seed"], 1.5, transform=f"rotate({r} {sx} {y-sy})"))
    return items, h

def ketchup_dec(ytop_bun, p, sw):
    y = ytop_bun
    d = f"M-46,{y+20} Q-36,{y+4} -24,{y+14} T0,{y+10} T24,{y+14} T46,{y+18}"
    drips = []
    for x, l in ((-30, 12), (8, 16), (36, 10)):
        drips.append(path(f"M{x-6},{y+42} L{x+6},{y+42} L{x+4},{y+42+l} Q{x},{y+48+l} {x-4},{y+42+l} Z", p["ketchup"], sw))
    return outlined_stroke(d, p["ketchup"], 7, sw) + drips + [stroke_path(f"M-30,{y+10} Q-26,{y+7} -20,{y+10}", "#ff8a8a", 2.5)]

def onion_dec(ytop_bun, p, sw):
    y = ytop_bun
    items = []
    for cx, cy, rot in ((-14, y + 2, -10), (16, y - 1, 12), (0, y - 8, 0)):
        for col, w in ((OL, 9 + 2 * sw), (p["onion"], 9)):
            items.append(el("ellipse", cx=cx, cy=cy, rx=17, ry=7, fill="none", stroke=col, stroke_width=w,
                            transform=f"rotate({rot} {cx} {fmt(float(cy))})"))
        items.append(el("ellipse", cx=cx, cy=cy, rx=17, ry=7, fill="none", stroke=p["onion_d"], stroke_width=1.5,
                        transform=f"rotate({rot} {cx} {fmt(float(cy))})"))
    return items

UPS = {1: cheese_layer, 2: tomato_layer, 3: bacon_layer}

def burger(up, dec, p, sw):
    """local coords: x centred, bottom at y=0. returns (items, top_y)"""
    items = []
    y = 0
    order = [bottom_bun, patty_layer]
    if up:
        order.append(UPS[up])
    if dec == 2:
        order.append(lettuce_layer)
    for f in order:
        it, h = f(y, p, sw)
        items += it
        y -= h
    # cheese overlaps patty visually (drips), it's thin: move up a bit less
    it, h = top_bun(y + 2, p, sw)
    items += it
    top = y + 2 - h
    if dec == 1:
        items += ketchup_dec(top, p, sw)
    if dec == 3:
        items += onion_dec(top, p, sw)
        top -= 16
    return items, top

def burger_bounds(up, dec):
    _, top = burger(up, dec, BASE, 4)
    return top

# ---- raw patty on the grill (top-down-ish disc)
def patty_disc(state, sw):
    if state == "raw":
        top, side, dots = "#f4a3ad", "#d8707f", "#ffd3d9"
    elif state == "cooked":
        top, side, dots = "#9c5632", "#6b381e", "#b8703f"
    else:
        top, side, dots = "#3a2e2a", "#1f1816", "#544641"
    items = [ell(0, 8, 60, 32, side, sw), ell(0, 0, 60, 32, top, sw)]
    if state == "raw":
        for x, y, r in ((-30, -6, 6), (-6, 10, 5), (18, -10, 7), (32, 8, 4), (-20, 16, 3.5), (6, -18, 4)):
            items.append(ell(x, y, r, r * 0.6, dots))
        items.append(hl(-26, -14, 16, 6, 0.5, -10))
    elif state == "cooked":
        for dy in (-16, -4, 8, 20):
            hw = 60 * math.sqrt(max(0.0, 1 - ((dy) / 32.0) ** 2)) - 12
            items.append(line([(-hw, dy + 5), (hw, dy - 5)], "#4a2414", 6))
        items.append(hl(-26, -16, 14, 5, 0.35, -10))
    else:
        items.append(line([(-30, -8), (-12, 0), (-16, 14)], "#8a4a28", 3))
        items.append(line([(10, -18), (22, -4), (38, -2)], "#8a4a28", 3))
        items.append(line([(0, 6), (14, 16)], "#8a4a28", 3))
        items.append(hl(-24, -16, 12, 4, 0.15, -10))
    return items

# ---- drinks
SODA = "#8e3fb0"
SODA_HI = "#c27be0"

def cup(level, up, state, sw, pour=False):
    """local: x centred, bottom at y=0, height 80"""
    H, T, B = 78, 31, 22
    burnt = state == "burnt"
    soda = "#8c8291" if burnt else SODA
    soda_hi = "#b4aab8" if burnt else SODA_HI
    glass = "#e3e6ea" if burnt else "#eaf6fc"
    items = []
    out = [(-T, -H), (T, -H), (B, 0), (-B, 0)]
    if burnt:
        items.append(ell(0, 1, 52, 8, soda, sw))  # puddle
        items.append(ell(-20, -1, 8, 2, soda_hi, opacity=0.8))
    # straw behind
    if not burnt:
        items.append(poly([(6, -H + 10), (14, -H + 10), (30, -H - 22), (22, -H - 26)], "#ff7aa8", sw))
        items.append(line([(10, -H - 4), (20, -H - 12)], "#ffffff", 3))
    items.append(poly(out, glass, sw))
    ly = -H * level
    def xat(y):
        t = -y / H
        return B + (T - B) * t
    inset = 5
    sp = [(-xat(ly) + inset, ly), (xat(ly) - inset, ly), (B - inset + 1, -4), (-B + inset - 1, -4)]
    items.append(poly(sp, soda))
    items.append(rect(-xat(ly) + inset + 2, ly + 2, 2 * xat(ly) - 2 * inset - 4, 4, soda_hi, rx=2, opacity=0.9))
    for bx, by, r in ((-6, -14, 3), (6, -26, 2.5), (-2, -40, 2), (8, -10, 2)):
        if by > ly + 6:
            items.append(circ(bx, by, r, soda_hi, opacity=0.8))
    if up == 1:
        for cx, cy, rot in ((-12, ly + 6, -15), (6, ly + 3, 12), (-2, ly + 18, 30)):
            if cy < -12:
                items.append(rect(cx - 8, cy - 8, 16, 16, "#dff4ff", sw * 0.6, rx=4, opacity=0.95,
                                  transform=f"rotate({rot} {fmt(float(cx))} {fmt(float(cy))})"))
                items.append(rect(cx - 5, cy - 5, 5, 3, "#ffffff", rx=1.5,
                                  transform=f"rotate({rot} {fmt(float(cx))} {fmt(float(cy))})"))
    # glass highlight
    items.append(poly([(-T + 7, -H + 6), (-T + 13, -H + 6), (-B + 9, -8), (-B + 5, -8)], "#ffffff", opacity=0.6))
    # rim
    items.append(rect(-T - 3, -H - 4, 2 * T + 6, 8, "#f6fbff" if not burnt else "#d9dadc", sw, rx=4))
    if burnt:
        # overflow foam and drips down the sides
        for fx, fy, r in ((-22, -H - 8, 9), (-6, -H - 12, 11), (12, -H - 10, 10), (26, -H - 6, 7)):
            items.append(circ(fx, fy, r, soda, sw))
        for x, l in ((-T + 2, 30), (T - 2, 44), (4, 18)):
            d = f"M{x-5},{-H} L{x+5},{-H} L{x+4},{-H+l} Q{x},{-H+l+7} {x-4},{-H+l} Z"
            items.append(path(d, soda, sw))
        items.append(hl(-8, -H - 15, 4, 2.5, 0.5))
    if up == 2:
        cx, cy, r = T - 4, -H - 6, 15
        items.append(circ(cx, cy, r, "#f2c40f" if not burnt else "#b5ad8a", sw))
        items.append(circ(cx, cy, r - 4, "#fff07a" if not burnt else "#d8d2b5"))
        for a in range(0, 360, 60):
            ax = cx + (r - 5) * math.cos(math.radians(a))
            ay = cy + (r - 5) * math.sin(math.radians(a))
            items.append(line([(cx, cy), (ax, ay)], "#f2c40f" if not burnt else "#b5ad8a", 2))
    if up == 3 and (state != "raw"):
        c = "#fffaf0" if not burnt else "#d8d4d0"
        y0 = -H - 2
        d = (f"M{-T-2},{y0} Q{-T-6},{y0-14} {-T+10},{y0-14} Q{-16},{y0-28} 0,{y0-26} Q{16},{y0-30} {T-10},{y0-14} "
             f"Q{T+6},{y0-14} {T+2},{y0} Z")
        items.append(path(d, c, sw))
        items.append(path(f"M{-12},{y0-24} Q0,{y0-40} 12,{y0-24} Q0,{y0-20} {-12},{y0-24} Z", c, sw))
        items.append(stroke_path(f"M{-T+8},{y0-6} Q0,{y0-14} {T-8},{y0-6}", "#e8dccb", 2.5))
        items.append(circ(4, y0 - 36, 6, "#7b3fa0" if not burnt else "#6d6570", sw))
        items.append(hl(2, y0 - 38, 2, 1.5, 0.7))
    if pour:
        items.append(rect(-5, -H - 60, 10, 60 + H + ly - 2, soda, sw, rx=5))
        items.append(circ(0, ly, 7, soda_hi, opacity=0.9))
    return items

def drink_top(up):
    return -78 - (48 if up == 3 else 26)

# ---- components (local coords centred on 0,0, fits radius ~40)
def comp_patty(sw):
    return [ell(0, 8, 38, 20, "#d8707f", sw), ell(0, 2, 38, 20, "#f4a3ad", sw),
            ell(-14, -2, 5, 3, "#ffd3d9"), ell(10, 6, 4, 2.5, "#ffd3d9"), ell(14, -6, 3, 2, "#ffd3d9"), hl(-16, -8, 10, 4, 0.5, -10)]

def comp_bun(sw):
    p = BASE
    d = "M-40,8 Q-44,-30 0,-30 Q44,-30 40,8 Q38,12 32,12 L-32,12 Q-38,12 -40,8 Z"
    it = [path("M-38,16 L38,16 Q42,28 28,30 L-28,30 Q-42,28 -38,16 Z", p["bun"], sw), path(d, p["bun"], sw),
          hl(-14, -18, 12, 5, 0.5, -12)]
    for x, y, r in ((-20, -6, -30), (-4, -14, -10), (12, -8, 20), (24, -18, 35), (-6, 0, 0), (22, 2, 10)):
        it.append(ell(x, y, 3.5, 2, p["seed"], 1.2, transform=f"rotate({r} {x} {y})"))
    return it

def comp_cheese(sw):
    it = [poly([(-34, -22), (30, -32), (38, 24), (-30, 32)], "#ffd23f", sw)]
    for x, y, r in ((-14, -10, 7), (14, 4, 8), (-8, 16, 5), (20, -18, 4)):
        it.append(circ(x, y, r, "#f0b020", sw * 0.6))
    it.append(hl(-16, -22, 12, 3, 0.55, -8))
    return it

def comp_tomato(sw):
    return [circ(0, 4, 34, "#e8463c", sw),
            path("M0,-30 L8,-40 L10,-28 L22,-32 L14,-22 L-14,-22 L-22,-32 L-10,-28 L-8,-40 Z", "#5aa83a", sw * 0.8),
            line([(0, -28), (2, -40)], "#3f7a28", 4),
            hl(-14, -8, 10, 7, 0.55, -30), circ(16, 18, 3, "#ff8a73", opacity=0.7)]

def comp_bacon(sw):
    it = []
    for dy, c in ((-14, "#c8553d"), (12, "#b84a34")):
        d = (f"M-38,{dy-8} Q-28,{dy-16} -18,{dy-8} T2,{dy-8} T22,{dy-8} T40,{dy-8} L40,{dy+6} "
             f"Q30,{dy-2} 20,{dy+6} T0,{dy+6} T-20,{dy+6} T-38,{dy+6} Z")
        it.append(path(d, c, sw))
        it.append(stroke_path(f"M-32,{dy-1} Q-24,{dy-7} -16,{dy-1} T0,{dy-1} T16,{dy-1} T34,{dy-1}", "#f7c1a6", 3.5))
    return it

def comp_ketchup(sw):
    return [path("M-4,-42 L4,-42 L6,-30 L-6,-30 Z", "#ffffff", sw),
            rect(-14, -32, 28, 10, "#f6f0e6", sw, rx=3),
            path("M-20,-22 Q-22,-24 -16,-24 L16,-24 Q22,-24 20,-22 L24,30 Q24,38 16,38 L-16,38 Q-24,38 -24,30 Z", "#d62828", sw),
            rect(-13, 0, 26, 18, "#fff4d6", sw * 0.6, rx=4),
            path("M-5,12 Q-8,6 -4,4 Q0,2 0,7 Q0,2 4,4 Q8,6 5,12 L0,16 Z", "#d62828"),
            hl(-12, -10, 4, 10, 0.5)]

def comp_lettuce(sw):
    d = fur_ellipse(0, 2, 34, 30, 11, 7)
    return [path(d, "#6cc04a", sw), path(fur_ellipse(0, 4, 20, 18, 8, 5, 0.3), "#8fd86a", sw * 0.7),
            stroke_path("M0,22 L0,-6 M0,8 L-12,-2 M0,8 L12,-2", "#4a9a33", 3), hl(-16, -12, 9, 5, 0.4, -30)]

def comp_onion(sw):
    d = "M0,-36 Q6,-24 20,-16 Q40,-2 34,16 Q28,34 0,34 Q-28,34 -34,16 Q-40,-2 -20,-16 Q-6,-24 0,-36 Z"
    return [line([(-6, 34), (-8, 42)], "#c9a27a", 3), line([(6, 34), (8, 42)], "#c9a27a", 3), line([(0, 34), (0, 43)], "#c9a27a", 3),
            path(d, "#d9a6d8", sw),
            stroke_path("M0,-30 Q-22,-6 -12,30 M0,-30 Q22,-6 12,30 M0,-30 L0,32", "#b77bb5", 2.5),
            path("M-4,-34 Q0,-48 6,-46 Q2,-40 4,-34 Z", "#7cc45a", sw * 0.7), hl(-16, -4, 5, 10, 0.5, 20)]

def comp_jug(sw):
    body = "M-26,-30 L22,-30 L26,-36 L30,-30 Q34,-26 30,-18 L28,30 Q28,36 20,36 L-20,36 Q-28,36 -28,30 L-30,-18 Q-32,-26 -26,-30 Z"
    return [stroke_path("M24,-14 Q46,-12 44,8 Q42,24 26,22", OL, 8 + 2 * sw),
            stroke_path("M24,-14 Q46,-12 44,8 Q42,24 26,22", "#eaf6fc", 8),
            path(body, "#eaf6fc", sw),
            path("M-27,-6 Q0,0 27,-6 L26,28 Q26,32 20,32 L-20,32 Q-26,32 -26,28 Z", SODA),
            rect(-22, -8, 30, 3, SODA_HI, rx=1.5),
            circ(-8, 14, 8, "#5a2a78", sw * 0.6), circ(-10, 12, 2.5, "#ffffff", opacity=0.7),
            path("M-8,6 Q-4,-2 4,0 Q0,6 -8,6 Z", "#6cc04a", sw * 0.5),
            rect(-22, -26, 5, 48, "#ffffff", rx=2.5, opacity=0.5)]

def comp_ice_bucket(sw):
    it = [stroke_path("M-30,-8 Q0,-46 30,-8", OL, 5)]
    for cx, cy, r in ((-16, -12, -14), (2, -16, 10), (16, -10, 28), (-4, -6, 40)):
        it.append(rect(cx - 10, cy - 10, 20, 20, "#dff4ff", sw * 0.7, rx=5, transform=f"rotate({r} {cx} {cy})"))
        it.append(rect(cx - 6, cy - 6, 6, 3, "#ffffff", rx=1.5, transform=f"rotate({r} {cx} {cy})"))
    it += [path("M-34,-4 L34,-4 L26,36 Q25,40 20,40 L-20,40 Q-25,40 -26,36 Z", "#9fb3c2", sw),
           rect(-36, -8, 72, 10, "#c8d6e0", sw, rx=5),
           line([(-30, 16), (30, 16)], "#7d93a3", 3), hl(-18, 10, 4, 12, 0.45)]
    return it

def comp_lemon(sw):
    whole = "M-36,2 Q-40,-4 -34,-8 Q-26,-30 -2,-28 Q4,-34 8,-28 Q24,-20 20,0 Q14,16 -10,16 Q-30,16 -36,2 Z"
    it = [path(whole, "#f7d417", sw), hl(-16, -16, 10, 4, 0.5, -15)]
    cx, cy, r = 12, 14, 24
    it += [circ(cx, cy, r, "#f2c40f", sw), circ(cx, cy, r - 5, "#fff07a")]
    for a in range(0, 360, 45):
        it.append(line([(cx, cy), (cx + (r - 6) * math.cos(math.radians(a)), cy + (r - 6) * math.sin(math.radians(a)))], "#f2c40f", 2.5))
    it.append(circ(cx, cy, 3, "#fffbd0"))
    return it

def comp_cream_can(sw):
    return [path("M-4,-44 L4,-44 L10,-34 L-2,-34 Z", "#f4f4f4", sw * 0.8),
            rect(-14, -36, 28, 12, "#ff7aa8", sw, rx=4),
            rect(-20, -26, 40, 64, "#f9f4ec", sw, rx=8),
            rect(-20, -2, 40, 14, "#7b3fa0"),
            rect(-20, -26, 40, 64, "none", sw, rx=8),
            path("M-10,-10 Q-12,-20 0,-20 Q12,-20 10,-10 Z", "#ffffff", sw * 0.6),
            circ(0, -20, 3.5, "#d62828"),
            hl(-12, 14, 3, 16, 0.5)]

COMPONENTS = {
    "RawMainDish": comp_patty, "MainDish": comp_bun, "MainUp1": comp_cheese, "MainUp2": comp_tomato,
    "MainUp3": comp_bacon, "MainDec1": comp_ketchup, "MainDec2": comp_lettuce, "MainDec3": comp_onion,
    "Drink": comp_jug, "DrinkUp1": comp_ice_bucket, "DrinkUp2": comp_lemon, "DrinkUp3": comp_cream_can,
}
