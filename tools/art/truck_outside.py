"""The outside of each truck, seen only on a screen taller than the kitchen (an upright phone): the roof with
the truck's sign and its menu board above the awning (<r>/kitchen/roof), and the body on its wheels with the
street under it below the counter (<r>/kitchen/body). Both are 1920 wide like the kitchen; the roof's bottom
edge and the body's top edge meet the kitchen's picture."""
from lib import *

# Per truck: the wall's two shades (as its kitchen wall), the trim under the counter, the trim's dots, the
# marquee bulbs and the sign drawn on the roof.
TRUCKS = {
    "r1": dict(wall=("#4fb8a8", "#3a9d8f"), dark="#2f8376", trim="#b9804c", dots="#e7c08a", stripe="#e8574a",
               light="#fff3d6", sign="burger"),
    "r2": dict(wall=("#3f6fc4", "#2f58a0"), dark="#2a4c8a", trim="#2f58a0", dots="#a9c4f0", stripe="#ffd23f",
               light="#ffffff", sign="hotdog"),
    "r3": dict(wall=("#ff9fc2", "#f27aa6"), dark="#d95c8c", trim="#d95c8c", dots="#ffe0ec", stripe="#ffffff",
               light="#ffe0ec", sign="icecream"),
}

def burger(cx, cy, s):
    return [
        path(f"M{cx - 190 * s},{cy + 60 * s} L{cx + 190 * s},{cy + 60 * s} Q{cx + 190 * s},{cy + 110 * s} "
             f"{cx + 140 * s},{cy + 110 * s} L{cx - 140 * s},{cy + 110 * s} Q{cx - 190 * s},{cy + 110 * s} "
             f"{cx - 190 * s},{cy + 60 * s} Z", "#e8a85a", 6),
        rect(cx - 205 * s, cy + 20 * s, 410 * s, 44 * s, "#8a4a2a", 6, rx=22 * s),
        path(f"M{cx - 215 * s},{cy + 14 * s} " + " ".join(
            f"Q{cx - 215 * s + (i + 0.5) * 53.75 * s},{cy + 44 * s} {cx - 215 * s + (i + 1) * 53.75 * s},{cy + 14 * s}"
            for i in range(8)) + f" L{cx + 215 * s},{cy + 4 * s} L{cx - 215 * s},{cy + 4 * s} Z", "#6cc24a", 5),
        poly([(cx - 150 * s, cy + 6 * s), (cx + 150 * s, cy + 6 * s), (cx + 110 * s, cy + 36 * s),
              (cx - 110 * s, cy + 36 * s)], "#ffd23f", 5),
        path(f"M{cx - 200 * s},{cy + 8 * s} Q{cx - 200 * s},{cy - 140 * s} {cx},{cy - 140 * s} "
             f"Q{cx + 200 * s},{cy - 140 * s} {cx + 200 * s},{cy + 8 * s} Z", "#f0b566", 6),
        [ell(cx + dx * s, cy + dy * s, 12 * s, 6 * s, "#fff3d6") for dx, dy in
         ((-100, -70), (-40, -105), (30, -80), (100, -95), (140, -45), (-150, -30), (60, -40))],
        hl(cx - 90 * s, cy - 95 * s, 50 * s, 16 * s, rot=-20),
    ]

def hotdog(cx, cy, s):
    return [
        rect(cx - 220 * s, cy - 10 * s, 440 * s, 110 * s, "#e8b26a", 6, rx=55 * s),
        rect(cx - 250 * s, cy - 40 * s, 500 * s, 70 * s, "#c8553a", 6, rx=35 * s),
        stroke_path(f"M{cx - 200 * s},{cy - 5 * s} " + " ".join(
            f"L{cx - 200 * s + (i + 1) * 40 * s},{cy + (-25 if i % 2 == 0 else -5) * s}" for i in range(10)),
            "#ffd23f", 12 * s),
        rect(cx - 220 * s, cy + 40 * s, 440 * s, 60 * s, "#f0c27e", 6, rx=30 * s),
        hl(cx - 150 * s, cy - 25 * s, 50 * s, 10 * s),
    ]

def icecream(cx, cy, s):
    cone = [(cx - 110 * s, cy), (cx + 110 * s, cy), (cx, cy + 210 * s)]
    items = [poly(cone, "#e8b26a", 6)]
    for t in (0.25, 0.5, 0.75):
        items.append(line([(cx - 110 * s * (1 - t), cy + 210 * s * t), (cx + 110 * s * (1 - t), cy + 210 * s * t)],
                          "#c8904a", 5))
    items += [
        circ(cx, cy - 40 * s, 105 * s, "#ff8fb6", 6),
        path(f"M{cx - 120 * s},{cy + 4 * s} Q{cx - 120 * s},{cy - 50 * s} {cx - 60 * s},{cy - 40 * s} "
             f"Q{cx},{cy - 70 * s} {cx + 60 * s},{cy - 40 * s} Q{cx + 120 * s},{cy - 50 * s} {cx + 120 * s},{cy + 4 * s} "
             f"Q{cx + 80 * s},{cy + 30 * s} {cx + 40 * s},{cy + 8 * s} Q{cx},{cy + 34 * s} {cx - 40 * s},{cy + 8 * s} "
             f"Q{cx - 80 * s},{cy + 30 * s} {cx - 120 * s},{cy + 4 * s} Z", "#fff6e8", 6),
        circ(cx + 10 * s, cy - 150 * s, 26 * s, "#e8374a", 5),
        stroke_path(f"M{cx + 14 * s},{cy - 174 * s} Q{cx + 30 * s},{cy - 210 * s} {cx + 60 * s},{cy - 214 * s}",
                    OL, 5),
        hl(cx - 45 * s, cy - 90 * s, 30 * s, 14 * s, rot=-30),
    ]
    return items

SIGNS = {"burger": burger, "hotdog": hotdog, "icecream": icecream}

def roof(name, t):
    d = Doc(1920, 561, 6)
    wall = d.lin([(0, t["wall"][0]), (1, t["wall"][1])])
    # the sign on its two posts, then the roof's edge and the front wall over the awning
    for x in (800, 1120):
        d.add(rect(x - 12, 150, 24, 140, "#8d8f99", 5))
    d.add(SIGNS[t["sign"]](960, 140, 0.62))
    d.add(rect(-10, 270, 1940, 40, t["dark"], 6, rx=14))
    d.add(rect(-10, 306, 1940, 270, wall, 6))
    for x in range(40, 1920, 80):
        d.add(circ(x, 330, 11, "#ffe066", 4), circ(x - 3, 326, 3, "#ffffff", opacity=0.8))
    for x in (60, 1860):
        d.add(line([(x, 360), (x, 561)], t["dark"], 5))
    # the menu board: the truck's three dishes, each with its price coins
    d.add(rect(620, 366, 680, 180, "#8a6a4a", 6, rx=20), rect(640, 384, 640, 144, "#3f4a44", 5, rx=12))
    dish = SIGNS[t["sign"]]
    for i, x in enumerate((760, 960, 1160)):
        d.add(dish(x, 440, 0.22))
        for c in range(i + 1):
            d.add(circ(x - 12 * i + 24 * c, 506, 9, "#ffd23f", 3))
    for x in (450, 1470):
        d.add(rect(x - 80, 380, 160, 150, t["light"], 6, rx=24), rect(x - 60, 400, 120, 24, t["stripe"], 4, rx=12))
        d.add(circ(x, 480, 26, t["stripe"], 4))
    d.save(f"{name}/kitchen/roof")

def body(name, t):
    d = Doc(1920, 665, 6)
    wall = d.lin([(0, t["wall"][1]), (1, t["dark"])])
    road = d.lin([(0, "#6b6f78"), (1, "#5a5e66")])
    # the street under the truck, then the truck's shadow, its chassis, body and wheels
    d.add(rect(-10, 330, 1940, 300, road, 6))
    for x in range(40, 1920, 240):
        d.add(rect(x, 566, 140, 16, "#f2f2ee", 3, rx=8))
    d.add(rect(-10, 626, 1940, 44, "#c9c4bb", 6))
    d.add(ell(960, 410, 900, 34, "#3b3f46", opacity=0.5))
    d.add(rect(70, 250, 1780, 60, "#4a4a52", 6, rx=16))
    d.add(rect(-10, -6, 1940, 262, wall, 6))
    d.add(rect(-10, 60, 1940, 40, t["stripe"], 5), rect(-10, 100, 1940, 16, t["light"], 4))
    for x in range(80, 1920, 240):
        d.add(circ(x, 30, 8, t["dots"], 3), circ(x, 220, 8, t["dots"], 3))
    d.add(circ(960, 175, 62, t["light"], 6), SIGNS[t["sign"]](960, 175, 0.2))
    d.add(rect(240, 270, 140, 40, "#b8b8c0", 5, rx=10), rect(1540, 270, 140, 40, "#b8b8c0", 5, rx=10))
    for x in (600, 1320):
        d.add(path(f"M{x - 150},256 Q{x},110 {x + 150},256 Z", "#3b3f46", 6))
        d.add(circ(x, 310, 100, "#2e2e34", 6), circ(x, 310, 48, "#b8b8c0", 5), circ(x, 310, 14, "#6b6f78", 4))
    d.save(f"{name}/kitchen/body")

def run():
    for name, t in TRUCKS.items():
        roof(name, t)
        body(name, t)

if __name__ == "__main__":
    run()
