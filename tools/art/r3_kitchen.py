"""The ice-cream truck's kitchen in the park on a bright afternoon: the truck's back wall with the park in
its window, the counter, the cone iron, the scoop counter, the shake mixer, the tub trays, the trash can, the
smoke and the park path under the truck (content/art/r3/kitchen)."""
from kitchen import puff, tree, window_frame
from lib import *

def fountain(x, y):
    return [ell(x, y, 120, 26, "#9fb3c2", 5), ell(x, y - 6, 104, 18, "#7fcdf2", 4),
            rect(x - 14, y - 90, 28, 84, "#c8d6e0", 4, rx=8), ell(x, y - 92, 46, 12, "#9fb3c2", 4),
            stroke_path(f"M{x},{y - 96} Q{x - 40},{y - 150} {x - 70},{y - 20}", "#bfe8f5", 6),
            stroke_path(f"M{x},{y - 96} Q{x + 40},{y - 150} {x + 70},{y - 20}", "#bfe8f5", 6),
            circ(x, y - 110, 10, "#dff4ff", 3)]

def truck_back():
    d = Doc(1920, 1080, 6)
    sky = d.lin([(0, "#9ad8f5"), (0.75, "#d8f1fb"), (1, "#f2fbff")])
    wall = d.lin([(0, "#ff9fc2"), (1, "#f27aa6")])
    top = d.lin([(0, "#fff6fa"), (1, "#f5dbe6")])
    d.add(rect(0, 0, 1920, 1080, wall))
    for x in (60, 1860):
        d.add(line([(x, 20), (x, 620)], "#d95c8c", 5))
    for y in (40, 340, 620):
        for x in (30, 90, 1830, 1890):
            d.add(circ(x, y, 7, "#ffe0ec", 3))
    d.add(rect(120, 60, 1680, 560, sky, 6, rx=40))
    for cx, cy, s in ((460, 150, 1.0), (1100, 120, 0.8), (1560, 200, 0.6)):
        d.add(path(fur_ellipse(cx, cy, 110 * s, 34 * s, 9, 22 * s, 3.5), "#ffffff", 5))
    d.add(path("M124,440 Q500,380 900,430 Q1300,380 1796,440 L1796,612 L124,612 Z", "#9be36a", 6))
    d.add(path("M124,520 Q600,480 1000,520 Q1400,490 1796,520 L1796,612 L124,612 Z", "#86c95e", 6))
    d.add(path("M700,612 Q860,520 960,500 Q1060,520 1220,612 Z", "#f3dcb0", 5))
    d.add(fountain(960, 520))
    for x, y, s in ((300, 470, 1.2), (560, 450, 0.8), (1380, 450, 0.9), (1650, 470, 1.3)):
        d.add(tree(x, y, s, "#5fb35a", "#86c95e"))
    # flower beds and a bench
    for bx in (420, 1500):
        for i, c in enumerate(("#ff7aa8", "#ffd23f", "#c27be0", "#ffffff", "#ff7aa8")):
            d.add(circ(bx + i * 26, 580 - (i % 2) * 8, 9, c, 3))
    d.add(rect(1180, 548, 120, 12, "#b9804c", 4, rx=4), rect(1180, 526, 120, 10, "#b9804c", 4, rx=4),
          line([(1192, 560), (1192, 584)], "#5e3a22", 5), line([(1288, 560), (1288, 584)], "#5e3a22", 5))
    window_frame(d, "#fff6fa", ("#ff7aa8", "#ffffff"), "#d95c8c")
    d.add(rect(0, 640, 1920, 70, "#fff0f5", 6))
    for x in range(0, 1921, 80):
        d.add(line([(x, 640), (x, 710)], "#f5cadb", 3))
    d.add(line([(0, 675), (1920, 675)], "#f5cadb", 3))
    d.add(rect(-10, 700, 1940, 320, top, 6))
    for y in (780, 870, 960):
        d.add(line([(0, y), (1920, y)], "#eab8cc", 4))
    d.add(rect(-10, 1010, 1940, 80, "#d95c8c", 6))
    for x in range(80, 1920, 240):
        d.add(circ(x, 1052, 8, "#ffe0ec", 3))
    d.add(rect(0, 700, 1920, 12, "#ffffff", opacity=0.45))
    d.save("r3/kitchen/truck_back")

def ground():
    d = Doc(1920, 2216, 6)
    d.add(rect(0, 0, 1920, 2216, "#86c95e"))
    d.add(rect(0, 0, 1920, 40, "#5e3a22"))
    d.add(rect(0, 40, 1920, 400, "#f3dcb0"))
    for x in range(40, 1920, 160):
        d.add(ell(x, 240, 40, 14, "#e2c08a"))
    for x in range(0, 1921, 120):
        d.add(path(f"M{x},700 q10,-30 20,0 q10,-30 20,0", "#6cb04a", None))
    d.save("r3/kitchen/ground")

def counter():
    d = Doc(1920, 180, 5)
    top = d.lin([(0, "#c9f0e6"), (1, "#8fd8c6")])
    d.add(rect(0, 44, 1920, 132, "#ff9fc2", 5))
    for x in range(0, 1921, 96):
        d.add(path(f"M{x},44 L{x + 48},44 L{x + 24},96 Z", "#ffffff", None, opacity=0.9))
    d.add(rect(0, 150, 1920, 30, "#3b2a20", opacity=0.15))
    d.add(rect(-6, 6, 1932, 44, top, 5, rx=14))
    d.add(rect(20, 14, 1880, 8, "#ffffff", rx=4, opacity=0.5))
    d.save("r3/kitchen/counter")

def cone_iron():
    d = Doc(520, 200, 4)
    body = d.lin([(0, "#ffd8a8"), (1, "#e8b36a")])
    d.add(rect(10, 104, 500, 88, "#c98a3d", 4, rx=16))
    for x in (90, 200, 320, 430):
        d.add(circ(x, 150, 14, "#fff3d6", 4), line([(x, 150), (x + 8, 140)], "#3b2a20", 4))
    d.add(rect(4, 10, 512, 108, body, 4, rx=18))
    d.add(rect(18, 22, 484, 84, "#7a5a3a", rx=12))
    for x in range(50, 500, 120):
        d.add(circ(x + 10, 64, 36, "#5e4a3a", 3))
    d.add(rect(14, 14, 492, 8, "#ffffff", rx=4, opacity=0.35))
    d.save("r3/kitchen/cone_iron")

def iron_slot():
    d = Doc(150, 110, 4)
    g = d.rad([(0, "#c9a27a"), (1, "#6a5a4c")], 0.5, 0.55, 0.6)
    d.add(circ(75, 56, 48, "#3d3530", 4), circ(75, 56, 40, g))
    for k in range(-2, 3):
        d.add(line([(75 + k * 14, 22), (75 + k * 14, 90)], "#5e4a3a", 4), line([(40, 56 + k * 14), (110, 56 + k * 14)], "#5e4a3a", 4))
    d.add(hl(58, 30, 14, 5, 0.25, -20))
    d.save("r3/kitchen/iron_slot")

def counter_top():
    d = Doc(520, 200, 4)
    glass = d.lin([(0, "#e6fbff"), (1, "#bfe8f5")])
    d.add(rect(6, 26, 508, 168, "#4fb8a8", 4, rx=22))
    d.add(rect(6, 10, 508, 140, "#8fd8c6", 4, rx=22))
    d.add(rect(24, 24, 472, 112, glass, 4, rx=14))
    for x in range(60, 500, 100):
        d.add(ell(x, 120, 34, 10, "#ffffff", opacity=0.6))
    d.add(rect(30, 30, 200, 8, "#ffffff", rx=4, opacity=0.6))
    d.save("r3/kitchen/counter_top")

def cone_stand():
    d = Doc(150, 110, 4)
    d.add(ell(75, 96, 44, 10, "#3b2a20", opacity=0.15))
    d.add(rect(67, 60, 16, 36, "#c8d6e0", 4, rx=4), ell(75, 96, 32, 8, "#9fb3c2", 4))
    d.add(el("ellipse", cx=75, cy=56, rx=30, ry=10, fill="none", stroke=OL, stroke_width=10),
          el("ellipse", cx=75, cy=56, rx=30, ry=10, fill="none", stroke="#dfe7ec", stroke_width=5))
    d.save("r3/kitchen/cone_stand")

def shake_mixer():
    d = Doc(320, 260, 4)
    body = d.lin([(0, "#c9f0e6"), (1, "#6fcdb8")], 0, 0, 1, 0)
    d.add(rect(54, 10, 212, 86, "#ff9fc2", 4, rx=24))
    for x in (100, 160, 220):
        d.add(circ(x, 52, 18, "#fff0f5", 4), circ(x, 52, 8, "#d95c8c", 3))
    d.add(rect(70, 18, 10, 60, "#ffffff", rx=5, opacity=0.5))
    d.add(rect(14, 92, 292, 160, body, 4, rx=22))
    d.add(rect(32, 106, 256, 36, "#4fb8a8", 4, rx=12))
    for x in (70, 160, 250):
        d.add(rect(x - 6, 136, 12, 30, "#c8d6e0", 3, rx=4), ell(x, 168, 10, 4, "#9fb3c2", 3))
        d.add(circ(x, 122, 9, "#ffd23f", 3))
    d.add(rect(28, 228, 264, 18, "#9aa4ad", 4, rx=8))
    d.add(rect(26, 98, 10, 120, "#ffffff", rx=5, opacity=0.3))
    d.save("r3/kitchen/shake_mixer")

def drink_slot():
    d = Doc(90, 40, 3)
    d.add(ell(45, 22, 40, 14, "#4fb8a8", 3), ell(45, 20, 30, 9, "#8fd8c6"))
    d.save("r3/kitchen/drink_slot")

def source_tray():
    d = Doc(130, 110, 4)
    d.add(rect(6, 28, 118, 76, "#ffe0ec", 4, rx=12))
    d.add(rect(6, 28, 118, 20, "#ff9fc2", 4, rx=10))
    for x in (26, 65, 104):
        d.add(circ(x, 80, 8, "#ffffff", 3))
    d.add(rect(16, 32, 60, 5, "#ffffff", rx=2.5, opacity=0.5))
    d.save("r3/kitchen/source_tray")

def trash():
    d = Doc(120, 140, 4)
    bin_ = d.lin([(0, "#ffb3cf"), (1, "#f27aa6")], 0, 0, 1, 0)
    d.add(path("M18,40 L102,40 L94,130 Q93,136 86,136 L34,136 Q27,136 26,130 Z", bin_, 4))
    for x in (44, 60, 76):
        d.add(line([(x, 54), (x - (60 - x) * 0.08, 122)], "#d95c8c", 5))
    d.add(rect(8, 24, 104, 18, "#ff9fc2", 4, rx=9))
    d.add(rect(44, 10, 32, 16, "none", 4, rx=6))
    d.add(rect(24, 48, 8, 64, "#ffffff", rx=4, opacity=0.3))
    d.save("r3/kitchen/trash")

def run():
    truck_back(); ground(); counter(); cone_iron(); iron_slot(); counter_top(); cone_stand(); shake_mixer()
    drink_slot(); source_tray(); trash()
    puff("r3/kitchen/smoke", "#5a524e", 0.9, "#3b2a20")

if __name__ == "__main__":
    run()
