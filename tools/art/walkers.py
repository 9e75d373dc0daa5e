from lib import *

SW = 4.5

def dark(c, t=0.25):
    return mix(c, "#3b2a20", t)

def ears(kind, body, inner):
    it = []
    if kind == "round":
        for x in (58, 162):
            it += [circ(x, 104, 22, body, SW), circ(x, 104, 12, inner)]
    elif kind == "pointy":
        it += [path("M50,128 L56,56 L100,96 Z", body, SW), path("M60,112 L62,74 L88,98 Z", inner),
               path("M170,128 L164,56 L120,96 Z", body, SW), path("M160,112 L158,74 L132,98 Z", inner)]
    elif kind == "bunny":
        for x, r in ((84, -10), (136, 10)):
            it += [ell(x, 56, 15, 42, body, SW, transform=f"rotate({r} {x} 96)"),
                   ell(x, 60, 7, 30, inner, transform=f"rotate({r} {x} 96)")]
    elif kind == "antenna":
        it += [stroke_path("M94,100 Q88,70 74,52", OL, 5), stroke_path("M126,100 Q132,70 146,52", OL, 5),
               circ(74, 50, 10, "#ffd23f", SW), circ(146, 50, 10, "#ffd23f", SW),
               hl(71, 47, 3, 2, 0.7), hl(143, 47, 3, 2, 0.7)]
    elif kind == "tuft":
        it += [path("M84,100 Q86,66 100,80 Q106,54 116,80 Q128,62 134,100 Z", body, SW)]
    return it

def ears_front(kind, body, inner):
    if kind != "droopy":
        return []
    d = dark(body, 0.2)
    return [ell(42, 146, 17, 36, d, SW, transform="rotate(18 42 146)"),
            ell(178, 146, 17, 36, d, SW, transform="rotate(-18 178 146)")]

def hat(kind, col):
    if kind == "leaf":
        return [stroke_path("M110,94 Q108,80 112,68", OL, 5),
                path("M112,72 Q120,52 142,56 Q134,76 112,72 Z", "#6cc04a", SW),
                path("M110,78 Q96,62 80,70 Q92,86 110,78 Z", "#8fd86a", SW)]
    if kind == "bow":
        return [path("M150,100 L128,86 L130,116 Z", col, SW), path("M150,100 L172,84 L172,116 Z", col, SW),
                circ(150, 100, 8, dark(col, 0.1), SW), hl(136, 94, 4, 3, 0.5)]
    if kind == "beanie":
        return [path("M48,124 Q44,62 110,60 Q176,62 172,124 Q110,104 48,124 Z", col, SW),
                path("M46,126 Q110,104 174,126 L170,110 Q110,90 50,110 Z", dark(col, 0.2), SW),
                circ(110, 56, 13, "#fff4e0", SW), hl(80, 80, 14, 6, 0.4, -20)]
    if kind == "cap":
        return [path("M128,104 Q170,96 196,112 Q170,122 128,116 Z", dark(col, 0.15), SW),
                path("M56,112 Q54,66 110,64 Q166,66 164,112 Q110,98 56,112 Z", col, SW),
                circ(110, 64, 6, dark(col, 0.2), SW), hl(84, 84, 12, 5, 0.45, -20)]
    if kind == "acorn":
        return [path("M58,114 Q52,70 110,68 Q168,70 162,114 Q110,100 58,114 Z", "#a8703f", SW),
                stroke_path("M70,104 L100,74 M90,108 L130,72 M114,104 L148,80 M74,80 L112,106 M100,74 L138,104 M130,72 L156,98", "#7d4f28", 2.5),
                stroke_path("M110,68 Q112,56 120,50", OL, 6)]
    if kind == "flower":
        it = []
        for a in range(0, 360, 72):
            x = 66 + 12 * math.cos(math.radians(a - 90))
            y = 100 + 12 * math.sin(math.radians(a - 90))
            it.append(circ(x, y, 10, col, SW * 0.8))
        return it + [circ(66, 100, 8, "#ffd23f", SW * 0.8)]
    if kind == "tophat":
        return [ell(110, 96, 44, 10, dark(col, 0.15), SW), rect(82, 50, 56, 46, col, SW, rx=4),
                rect(82, 80, 56, 10, "#ffd23f", SW * 0.7), hl(94, 66, 4, 10, 0.4)]
    if kind == "beret":
        return [ell(104, 100, 56, 20, col, SW, transform="rotate(-8 104 100)"), circ(104, 78, 6, dark(col, 0.2), SW),
                hl(86, 94, 16, 5, 0.4, -8)]
    if kind == "party":
        return [poly([(80, 104), (140, 104), (116, 26)], "#ff7aa8", SW),
                line([(91, 80), (130, 74)], "#ffd23f", 6), line([(102, 52), (124, 49)], "#ffd23f", 6),
                circ(116, 26, 10, "#ffd23f", SW), hl(97, 86, 3, 8, 0.5, 20)]
    if kind == "toque":
        return [circ(80, 58, 22, "#ffffff", SW), circ(140, 58, 22, "#ffffff", SW), circ(110, 44, 28, "#ffffff", SW),
                rect(74, 62, 72, 40, "#ffffff", None), rect(74, 72, 72, 32, "#ffffff", SW, rx=6),
                line([(96, 80), (96, 96)], "#e0d8cc", 3), line([(124, 80), (124, 96)], "#e0d8cc", 3),
                hl(98, 38, 10, 5, 0.6)]
    if kind == "nightcap":
        return [path("M52,120 Q48,70 110,62 Q160,58 188,96 Q196,118 200,138 Q180,110 168,112 L168,120 Q110,104 52,120 Z", col, SW),
                stroke_path("M80,74 Q90,100 84,112 M120,64 Q132,90 130,108 M158,74 Q170,92 166,110", "#ffffff", 6),
                path("M50,124 Q110,102 172,124 L168,108 Q110,90 54,108 Z", "#ffffff", SW),
                circ(200, 140, 12, "#ffffff", SW)]
    if kind == "sunglasses":
        return [line([(84, 106), (136, 106)], OL, 5), ell(84, 108, 17, 12, "#2d3a4a", SW), ell(136, 108, 17, 12, "#2d3a4a", SW),
                hl(78, 104, 5, 3, 0.6), hl(130, 104, 5, 3, 0.6)]
    return []

def eyes(kind, body):
    it = []
    if kind == "happy":
        for x in (84, 136):
            it.append(stroke_path(f"M{x-15},{156} Q{x},{136} {x+15},{156}", OL, 7))
        return it
    for x in (84, 136):
        it += [ell(x, 152, 19, 23, "#ffffff", SW), circ(x + 3, 156, 11, "#2b1d16"), circ(x + 7, 150, 4, "#ffffff"),
               circ(x - 1, 161, 2, "#ffffff", opacity=0.8)]
        if kind in ("sleepy", "relaxed"):
            low = 156 if kind == "sleepy" else 150
            it.append(path(f"M{x-21},{low} Q{x-22},{126} {x},{127} Q{x+22},{126} {x+21},{low} Q{x},{low-6} {x-21},{low} Z", body, SW))
    return it

def mouth(kind):
    if kind == "grin":
        return [path("M92,184 Q110,186 128,184 Q126,208 110,208 Q94,208 92,184 Z", "#8a2d3a", SW),
                path("M100,200 Q110,194 120,200 Q116,206 110,206 Q104,206 100,200 Z", "#ff7a8a")]
    if kind == "o":
        return [ell(110, 192, 7, 8, "#8a2d3a", SW)]
    if kind == "flat":
        return [stroke_path("M100,190 Q110,194 120,189", OL, 4.5)]
    return [stroke_path("M96,186 Q110,200 124,186", OL, 5)]

def walker(name, body, belly, ear, hatk, hatc, eye="normal", mouthk="smile", chubby=False, extra=None, walk=False,
           folder="r1/walker"):
    d = Doc(220, 300)
    rx = 92 if chubby else 78
    d.add(ell(110, 286, 72 if not walk else 80, 10, OL, opacity=0.18))
    foot = dark(body, 0.3)
    if walk:
        legs = [stroke_path("M92,236 L68,272", OL, 18 + 2 * SW), stroke_path("M92,236 L68,272", dark(body, 0.15), 18),
                stroke_path("M128,236 L152,264", OL, 18 + 2 * SW), stroke_path("M128,236 L152,264", dark(body, 0.15), 18),
                ell(62, 278, 22, 12, foot, SW, transform="rotate(-10 62 278)"),
                ell(158, 268, 22, 12, foot, SW, transform="rotate(14 158 268)")]
    else:
        legs = [rect(80, 232, 20, 40, dark(body, 0.15), SW, rx=8), rect(120, 232, 20, 40, dark(body, 0.15), SW, rx=8),
                ell(86, 276, 24, 12, foot, SW), ell(134, 276, 24, 12, foot, SW)]
    d.add(legs)
    tr = "translate(0 -6) rotate(-3 110 170)" if walk else "translate(0 0)"
    d.group(tr, walker_items(body, belly, ear, hatk, hatc, eye, mouthk, chubby, extra, walk))
    d.save(f"{folder}/{name}" + ("_walk" if walk else ""))

def walker_items(body, belly, ear, hatk, hatc, eye="normal", mouthk="smile", chubby=False, extra=None, walk=False):
    """The walker's body, face, hat and arms in its 220x300 frame (no legs or shadow)."""
    rx = 92 if chubby else 78
    items = []
    items += ears(ear, body, belly)
    items.append(path(fur_ellipse(110, 166, rx, 80, 20, 6, 0.1), body, SW))
    items.append(ell(110, 206, rx * 0.6, 40, belly))
    items.append(hl(66 if not chubby else 58, 118, 22, 11, 0.4, -35))
    items += ears_front(ear, body, belly)
    items += [ell(62, 184, 12, 7, "#ff7a8a", opacity=0.5), ell(158, 184, 12, 7, "#ff7a8a", opacity=0.5)]
    items += eyes(eye, body)
    items += mouth(mouthk)
    items += hat(hatk, hatc)
    # tiny arms
    ax = 110 - rx + 6
    bx = 110 + rx - 6
    if walk:
        items += [ell(ax, 196, 12, 19, body, SW, transform=f"rotate(35 {ax} 196)"),
                  ell(bx, 204, 12, 19, body, SW, transform=f"rotate(-10 {bx} 204)")]
    elif extra != "cake":
        items += [ell(ax, 204, 12, 19, body, SW, transform=f"rotate(20 {ax} 204)"),
                  ell(bx, 204, 12, 19, body, SW, transform=f"rotate(-20 {bx} 204)")]
    if extra == "cake":
        items += [rect(72, 202, 76, 40, "#fff2d6", SW, rx=8),
                  path("M72,214 Q72,200 84,200 L136,200 Q148,200 148,214 Q140,224 132,214 Q124,226 116,214 Q108,226 100,214 Q92,226 84,214 Q78,222 72,214 Z", "#ff8fb5", SW),
                  line([(80, 232), (140, 232)], "#f0a860", 4),
                  circ(110, 194, 8, "#7b3fa0", SW), hl(107, 191, 2.5, 2, 0.7),
                  ell(66, 222, 14, 12, body, SW), ell(154, 222, 14, 12, body, SW)]
    if extra == "notepad":
        items += [rect(150, 186, 40, 50, "#fffbe8", SW, rx=4, transform="rotate(12 170 211)"),
                  line([(158, 200), (180, 204)], "#8fb8e0", 3), line([(156, 210), (178, 214)], "#8fb8e0", 3),
                  line([(154, 220), (170, 223)], "#8fb8e0", 3),
                  rect(150, 182, 40, 8, "#e8463c", SW * 0.8, rx=3, transform="rotate(12 170 186)"),
                  ell(bx - 4, 214, 12, 14, body, SW)]
        items += [line([(30, 64), (46, 64), (30, 82), (46, 82)], OL, 4), line([(14, 40), (24, 40), (14, 52), (24, 52)], OL, 3.5)]
    if extra == "thought":
        items += [circ(150, 96, 5, "#ffffff", 3), circ(162, 80, 8, "#ffffff", 3.5), circ(186, 46, 28, "#ffffff", SW),
                  stroke_path("M176,38 Q176,27 186,27 Q196,27 196,37 Q196,44 187,47 L187,53", OL, 7),
                  circ(187, 64, 4.5, OL)]
    if extra == "sparkles":
        items += [sparkle(26, 60, 14, 3), sparkle(196, 52, 12, 3), sparkle(200, 150, 9, 2.5), sparkle(20, 156, 8, 2.5)]
    return items

LOOKS = [
    ("Regular", "#e8954a", "#ffd9a8", "pointy", "leaf", None, {}),
    ("Regular1", "#ef8fb3", "#ffdbe7", "bunny", "bow", "#d6336c", {}),
    ("Regular2", "#5fa8e8", "#d2eaff", "round", "beanie", "#e8463c", {}),
    ("Regular3", "#86c95e", "#e2f5cf", "antenna", "acorn", None, {"mouthk": "o"}),
    ("Regular4", "#9b72cf", "#e6d8f7", "droopy", "cap", "#f2c230", {}),
    ("Regular5", "#f2c94c", "#fff3c6", "tuft", "flower", "#ff7aa8", {"mouthk": "grin"}),
    ("Regular6", "#a8754f", "#eed3b4", "round", "tophat", "#3f8f6a", {"mouthk": "flat"}),
    ("Regular7", "#e46a5a", "#ffd6cc", "pointy", "beret", "#3d6fc4", {}),
    ("Happy", "#ffb347", "#ffe8bd", "round", "party", None, {"eye": "happy", "mouthk": "grin", "extra": "sparkles"}),
    ("Tumblo", "#d98f6a", "#f9dcc8", "round", "toque", None, {"chubby": True, "extra": "cake"}),
    ("AnyDish", "#6fcdb8", "#d6f5ec", "tuft", "sunglasses", None, {"eye": "relaxed", "extra": "thought"}),
    ("Forgetful", "#a99fd6", "#e6e1f7", "none", "nightcap", "#5a78c8", {"eye": "sleepy", "mouthk": "o", "extra": "notepad"}),
]

def run():
    for name, body, belly, ear, hk, hc, kw in LOOKS:
        for w in (False, True):
            walker(name, body, belly, ear, hk, hc, walk=w, **kw)

if __name__ == "__main__":
    run()
