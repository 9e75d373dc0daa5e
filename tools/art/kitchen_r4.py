"""The adventure truck's own kitchen (restaurant 4): a dusk forest behind the window, a plum wall, a gold and
teal valance, a lantern-lit counter and a mossy path below. The stations and food reuse restaurant 1's art."""
import random

from lib import *

def pine(x, y, s, c1, c2):
    out = [rect(x - 10 * s, y - 10 * s, 20 * s, 50 * s, "#5a3a2a", 4, rx=4 * s)]
    for i, (w, h) in enumerate(((80, 70), (62, 60), (44, 50))):
        top = y - 40 * s - i * 42 * s
        out.append(poly([(x - w * s, top), (x + w * s, top), (x, top - h * s)], c1 if i % 2 == 0 else c2, 4))
    return out

def lantern(x, y, s=1.0):
    glow = [circ(x, y + 22 * s, 46 * s, "#ffd27a", opacity=0.28)]
    return glow + [line([(x, y - 30 * s), (x, y)], OL, 4),
                   rect(x - 18 * s, y, 36 * s, 46 * s, "#ffcf5a", 4, rx=10 * s),
                   rect(x - 22 * s, y - 6 * s, 44 * s, 10 * s, "#7a3f8c", 4, rx=4 * s),
                   rect(x - 22 * s, y + 42 * s, 44 * s, 10 * s, "#7a3f8c", 4, rx=4 * s),
                   hl(x - 6 * s, y + 16 * s, 5 * s, 10 * s, 0.6)]

def truck_back():
    d = Doc(1920, 1080, 6)
    sky = d.lin([(0, "#2d2a6e"), (0.55, "#7a4f9a"), (1, "#f2a27a")])
    wall = d.lin([(0, "#8a4b8f"), (1, "#6b3672")])
    top = d.lin([(0, "#cfe7d8"), (1, "#9ccdb4")])
    moon = d.rad([(0, "#fffbe6"), (0.7, "#fff0b8"), (1, "#ffe38a")])
    d.add(rect(0, 0, 1920, 1080, wall))
    for x in (60, 1860):
        d.add(line([(x, 20), (x, 620)], "#5a2a61", 5))
    for y in (40, 340, 620):
        for x in (30, 90, 1830, 1890):
            d.add(circ(x, y, 7, "#f2c46b", 3))
    # the window view: dusk over a forest where the path gets lost
    d.add(rect(120, 60, 1680, 560, sky, 6, rx=40))
    rng = random.Random(4)
    for _ in range(26):
        d.add(sparkle(rng.randint(170, 1750), rng.randint(90, 300), rng.randint(6, 12), 0, "#fff6c8"))
    d.add(circ(420, 200, 120, "#fff3b0", opacity=0.25), circ(420, 200, 78, moon, 6),
          circ(392, 186, 12, "#f2dc9a"), circ(446, 224, 8, "#f2dc9a"))
    d.add(path("M124,450 Q420,340 700,420 Q980,330 1260,420 Q1520,350 1796,430 L1796,612 L124,612 Z", "#3f6a6e", 6))
    d.add(path("M124,510 Q520,440 900,500 Q1300,450 1796,500 L1796,612 L124,612 Z", "#2f5a52", 6))
    # the winding path into the trees
    d.add(path("M860,612 Q900,560 960,540 Q1040,520 1000,500 Q960,486 990,470 L1010,470 Q1000,488 1030,500 "
               "Q1080,525 1010,550 Q960,570 1000,612 Z", "#e8c89a", 4))
    for x, y, s, c1, c2 in ((230, 540, 1.3, "#2c5b4a", "#3d7a5e"), (520, 500, 0.9, "#35654f", "#4b8a66"),
                            (1420, 510, 1.1, "#2c5b4a", "#3d7a5e"), (1700, 540, 1.4, "#35654f", "#4b8a66"),
                            (760, 470, 0.7, "#3d6e58", "#57967a"), (1200, 470, 0.75, "#3d6e58", "#57967a")):
        d.add(pine(x, y, s, c1, c2))
    for _ in range(18):
        fx, fy = rng.randint(180, 1740), rng.randint(380, 590)
        d.add(circ(fx, fy, 9, "#fff27a", opacity=0.35), circ(fx, fy, 4, "#fffbd0"))
    d.add(rect(120, 60, 1680, 560, "none", 6, rx=40))
    d.add(el("rect", x=108, y=48, width=1704, height=584, rx=48, ry=48, fill="none", stroke="#f2c46b", stroke_width=18))
    d.add(el("rect", x=98, y=38, width=1724, height=604, rx=56, ry=56, fill="none", stroke="#3b2a20", stroke_width=6))
    d.add(el("rect", x=117, y=57, width=1686, height=566, rx=42, ry=42, fill="none", stroke="#3b2a20", stroke_width=5))
    n = 14
    w = 1724 / n
    for i in range(n):
        x0 = 98 + i * w
        col = "#2f9c8f" if i % 2 == 0 else "#f2c46b"
        d.add(path(f"M{x0:.1f},20 L{x0+w:.1f},20 L{x0+w:.1f},96 Q{x0+w/2:.1f},134 {x0:.1f},96 Z", col, 5))
    d.add(rect(80, 8, 1760, 24, "#247a70", 5, rx=12))
    for x in (300, 960, 1620):
        d.add(lantern(x, 130, 0.9))
    # back splash and worktop
    d.add(rect(0, 640, 1920, 70, "#f3e6f0", 6))
    for x in range(0, 1921, 80):
        d.add(line([(x, 640), (x, 710)], "#dcc6d8", 3))
    d.add(line([(0, 675), (1920, 675)], "#dcc6d8", 3))
    d.add(rect(-10, 700, 1940, 320, top, 6))
    for y in (780, 870, 960):
        d.add(line([(0, y), (1920, y)], "#86b89e", 4))
    for x, y in ((300, 700), (900, 780), (1500, 700), (620, 870), (1240, 870), (400, 960), (1700, 870), (1100, 960)):
        d.add(line([(x, y), (x, y + 80 if y < 960 else y + 60)], "#86b89e", 4))
    d.add(rect(-10, 1010, 1940, 80, "#5a3a6e", 6))
    d.add(rect(0, 1026, 1920, 10, "#7a5a8e"))
    for x in range(80, 1920, 240):
        d.add(circ(x, 1052, 8, "#f2c46b", 3))
    d.add(rect(0, 700, 1920, 12, "#ffffff", opacity=0.35))
    d.save("r4/kitchen/truck_back")

def ground():
    # The mossy path under the truck: only seen on tall (portrait) screens, below the kitchen floor.
    d = Doc(1920, 2216, 6)
    d.add(rect(0, 0, 1920, 2216, "#6f8f6a"))
    d.add(rect(0, 0, 1920, 40, "#4a3a5a"))
    d.add(rect(0, 40, 1920, 18, "#5d7a58"))
    rng = random.Random(44)
    for row, y in enumerate(range(120, 2216, 180)):
        for x in range(90 if row % 2 else 0, 1921, 260):
            rx, ry = rng.randint(70, 100), rng.randint(40, 56)
            d.add(ell(x + rng.randint(-20, 20), y, rx, ry, "#a9a2b4", 5), hl(x - rx * 0.3, y - ry * 0.4, rx * 0.3, ry * 0.2, 0.35))
    d.save("r4/kitchen/ground")

def counter():
    d = Doc(1920, 180, 5)
    wood = d.lin([(0, "#b98ac0"), (1, "#8f5f9a")])
    d.add(rect(0, 44, 1920, 132, "#2f9c8f", 5))
    d.add(rect(0, 96, 1920, 26, "#f2c46b", 5))
    for x in range(0, 1921, 120):
        d.add(sparkle(x + 60, 70, 14, 3, "#fff2b0"))
        d.add(line([(x, 122), (x, 176)], "#247a70", 4))
    d.add(rect(0, 150, 1920, 30, "#3b2a20", opacity=0.15))
    d.add(rect(-6, 6, 1932, 44, wood, 5, rx=14))
    d.add(rect(20, 14, 1880, 8, "#ffffff", rx=4, opacity=0.4))
    d.save("r4/kitchen/counter")

def run():
    truck_back(); ground(); counter()

if __name__ == "__main__":
    run()
