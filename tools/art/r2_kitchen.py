"""The hot-dog truck's kitchen by the sea at sunset: the truck's back wall with the beach in its window, the
counter, the roller grill, the bun table, the tea tap, the source crates, the trash can, the smoke and the
boardwalk under the truck (content/art/r2/kitchen)."""
from kitchen import puff, window_frame
from lib import *

def palm(x, y, s):
    trunk = f"M{x},{y} Q{x + 30 * s},{y - 120 * s} {x + 10 * s},{y - 240 * s}"
    items = outlined_stroke(trunk, "#a0703f", 22 * s, 5)
    top = (x + 10 * s, y - 240 * s)
    for ang, ln in ((-160, 120), (-120, 110), (-60, 120), (-20, 110), (-90, 80)):
        a = math.radians(ang)
        ex, ey = top[0] + ln * s * math.cos(a), top[1] + ln * s * math.sin(a) + 30 * s
        mx, my = top[0] + ln * s * 0.5 * math.cos(a), top[1] + ln * s * 0.5 * math.sin(a) - 20 * s
        items.append(path(f"M{top[0]:.1f},{top[1]:.1f} Q{mx:.1f},{my:.1f} {ex:.1f},{ey:.1f} "
                          f"Q{mx:.1f},{my + 26 * s:.1f} {top[0]:.1f},{top[1] + 8 * s:.1f} Z", "#3f9a5a", 5))
    items += [circ(top[0] - 8 * s, top[1] + 10 * s, 10 * s, "#7a4a28", 4), circ(top[0] + 10 * s, top[1] + 12 * s, 10 * s, "#7a4a28", 4)]
    return items

def truck_back():
    d = Doc(1920, 1080, 6)
    sky = d.lin([(0, "#ff9a76"), (0.55, "#ffc48a"), (1, "#ffe3b0")])
    sea = d.lin([(0, "#3aa6c9"), (1, "#1f7fa8")])
    wall = d.lin([(0, "#3f6fc4"), (1, "#2f58a0")])
    top = d.lin([(0, "#e8eef2"), (1, "#c9d4db")])
    sun = d.rad([(0, "#fff2b0"), (0.6, "#ffb347"), (1, "#ff8a3c")])
    d.add(rect(0, 0, 1920, 1080, wall))
    for x in (60, 1860):
        d.add(line([(x, 20), (x, 620)], "#2a4c8a", 5))
    for y in (40, 340, 620):
        for x in (30, 90, 1830, 1890):
            d.add(circ(x, y, 7, "#a9c4f0", 3))
    d.add(rect(120, 60, 1680, 560, sky, 6, rx=40))
    d.add(circ(960, 420, 150, "#fff3b0", opacity=0.35), circ(960, 420, 104, sun, 6))
    for cx, cy, s in ((420, 170, 0.9), (1400, 130, 0.7)):
        d.add(path(fur_ellipse(cx, cy, 110 * s, 30 * s, 9, 20 * s, 3.5), "#ffe6d2", 5))
    d.add(rect(124, 400, 1672, 120, sea))
    for y, x0 in ((430, 200), (460, 700), (490, 1200), (445, 1500), (475, 400)):
        d.add(stroke_path(f"M{x0},{y} q30,-12 60,0 t60,0", "#bfe8f5", 5))
    d.add(path("M124,500 Q700,470 1200,505 Q1500,520 1796,495 L1796,612 L124,612 Z", "#f6d79a", 6))
    for x, y in ((300, 560), (820, 580), (1350, 566), (1650, 585)):
        d.add(ell(x, y, 18, 6, "#e6be78"))
    # beach umbrella and a boat on the horizon
    d.add(path("M1480,470 Q1560,400 1640,470 Z", "#e8574a", 5), path("M1520,470 Q1560,420 1600,470 Z", "#fff3d6", 4),
          line([(1560, 440), (1560, 560)], "#5e3a22", 6))
    d.add(path("M620,400 L700,400 L688,414 L632,414 Z", "#fff3d6", 4), poly([(660, 398), (660, 360), (684, 396)], "#ffffff", 4))
    d.add(palm(250, 612, 1.2), palm(1720, 612, 1.0))
    window_frame(d, "#f6f1e4", ("#ffd23f", "#ffffff"), "#e8a317")
    d.add(rect(0, 640, 1920, 70, "#e9f4f8", 6))
    for x in range(0, 1921, 60):
        d.add(line([(x, 640), (x, 710)], "#c6dde6", 3))
    d.add(rect(-10, 700, 1940, 320, top, 6))
    for y in (780, 870, 960):
        d.add(line([(0, y), (1920, y)], "#aebcc6", 4))
    d.add(rect(-10, 1010, 1940, 80, "#2f58a0", 6))
    for x in range(80, 1920, 240):
        d.add(circ(x, 1052, 8, "#a9c4f0", 3))
    d.add(rect(0, 700, 1920, 12, "#ffffff", opacity=0.4))
    d.save("r2/kitchen/truck_back")

def ground():
    d = Doc(1920, 2216, 6)
    d.add(rect(0, 0, 1920, 2216, "#c79a62"))
    d.add(rect(0, 0, 1920, 40, "#6a4a2a"))
    for y in range(40, 2216, 120):
        d.add(line([(0, y), (1920, y)], "#9c7444", 6))
        for x in range((y // 120) % 2 * 160, 1921, 320):
            d.add(circ(x + 40, y + 60, 6, "#8a6236"), circ(x + 280, y + 60, 6, "#8a6236"))
    d.save("r2/kitchen/ground")

def counter():
    d = Doc(1920, 180, 5)
    top = d.lin([(0, "#ffffff"), (1, "#d9e6ee")])
    d.add(rect(0, 44, 1920, 132, "#3f6fc4", 5))
    for x in range(0, 1921, 80):
        d.add(rect(x, 44, 40, 132, "#ffffff", opacity=0.85))
    d.add(rect(0, 150, 1920, 30, "#3b2a20", opacity=0.15))
    d.add(rect(-6, 6, 1932, 44, top, 5, rx=14))
    d.add(rect(20, 14, 1880, 8, "#ffffff", rx=4, opacity=0.6))
    d.save("r2/kitchen/counter")

def roller():
    d = Doc(520, 200, 4)
    steel = d.lin([(0, "#c9d2d8"), (1, "#8f9ba4")])
    d.add(rect(10, 104, 500, 88, "#e8574a", 4, rx=16))
    for x in range(40, 500, 60):
        d.add(rect(x, 120, 30, 56, "#ffffff", opacity=0.8))
    d.add(rect(4, 12, 512, 104, steel, 4, rx=18))
    d.add(rect(18, 24, 484, 80, "#5d6870", rx=12))
    glow = d.rad([(0, "#ff9a3c", 0.5), (1, "#ff9a3c", 0)], 0.5, 1, 0.6)
    d.add(rect(18, 24, 484, 80, glow, rx=12))
    for y in (36, 52, 68, 84, 96):
        d.add(rect(24, y - 5, 472, 9, "#b8c2c9", 2, rx=4.5))
    d.add(rect(14, 16, 492, 8, "#ffffff", rx=4, opacity=0.4))
    d.save("r2/kitchen/roller")

def roller_slot():
    d = Doc(150, 110, 4)
    d.add(rect(5, 10, 140, 90, "#4b555c", 4, rx=16))
    for y in (26, 44, 62, 80):
        d.add(rect(12, y - 6, 126, 12, "#c3ccd2", 2.5, rx=6), rect(16, y - 4, 60, 3, "#ffffff", rx=1.5, opacity=0.6))
    d.save("r2/kitchen/roller_slot")

def table():
    d = Doc(520, 200, 4)
    top = d.lin([(0, "#7fd6c9"), (1, "#4fb8a8")])
    d.add(rect(30, 150, 24, 46, "#2f8376", 4, rx=6), rect(466, 150, 24, 46, "#2f8376", 4, rx=6))
    d.add(rect(6, 26, 508, 144, "#2f8376", 4, rx=22))
    d.add(rect(6, 10, 508, 140, top, 4, rx=22))
    for x in range(40, 500, 52):
        d.add(line([(x, 24), (x, 136)], "#6cc9bb", 3))
    d.add(rect(22, 16, 300, 8, "#ffffff", rx=4, opacity=0.45))
    d.save("r2/kitchen/table")

def table_slot():
    # A paper tray with red checks, the hot dog's boat.
    d = Doc(150, 110, 4)
    d.add(ell(75, 66, 70, 30, "#3b2a20", opacity=0.15))
    d.add(path("M8,40 L142,40 L128,92 Q126,98 118,98 L32,98 Q24,98 22,92 Z", "#ffffff", 4))
    for x in range(20, 140, 20):
        d.add(rect(x, 44, 10, 50, "#e8574a", opacity=0.55))
    for y in (52, 72):
        d.add(rect(14, y, 122, 10, "#e8574a", opacity=0.35))
    d.add(path("M8,40 L142,40 L128,92 Q126,98 118,98 L32,98 Q24,98 22,92 Z", "none", 4))
    d.save("r2/kitchen/table_slot")

def tea_tap():
    d = Doc(320, 260, 4)
    glass = d.lin([(0, "#f2b36b"), (1, "#d9822b")])
    body = d.lin([(0, "#ffd23f"), (1, "#e8a317")], 0, 0, 1, 0)
    d.add(rect(54, 8, 212, 90, "#eaf6fc", 4, rx=20))
    d.add(rect(62, 30, 196, 62, glass, rx=14))
    for x, y in ((100, 56), (150, 72), (200, 50), (228, 76)):
        d.add(rect(x - 9, y - 9, 18, 18, "#fff6e6", 3, rx=4, opacity=0.9))
    d.add(circ(120, 44, 14, "#f2c40f", 3), circ(120, 44, 9, "#fff07a"))
    d.add(rect(70, 14, 10, 70, "#ffffff", rx=5, opacity=0.6))
    d.add(rect(14, 94, 292, 158, body, 4, rx=22))
    d.add(rect(32, 106, 256, 36, "#b87a10", 4, rx=12))
    for x in (70, 160, 250):
        d.add(rect(x - 12, 136, 24, 22, "#d8dde2", 4, rx=5), rect(x - 5, 156, 10, 8, "#9aa4ad", 3, rx=2))
        d.add(circ(x, 122, 9, "#3f6fc4", 3))
    d.add(rect(28, 228, 264, 18, "#9aa4ad", 4, rx=8))
    d.add(rect(26, 100, 10, 120, "#ffffff", rx=5, opacity=0.3))
    d.save("r2/kitchen/tea_tap")

def drink_slot():
    d = Doc(90, 40, 3)
    d.add(ell(45, 22, 40, 14, "#2f58a0", 3), ell(45, 20, 30, 9, "#6f95d8"))
    d.save("r2/kitchen/drink_slot")

def source_tray():
    d = Doc(130, 110, 4)
    d.add(rect(6, 28, 118, 76, "#3f8fd0", 4, rx=10))
    for x in (30, 65, 100):
        d.add(rect(x - 10, 40, 20, 52, "#2f6fa8", rx=6))
    d.add(rect(2, 20, 126, 14, "#5fa8e8", 4, rx=7))
    d.add(rect(16, 24, 60, 5, "#ffffff", rx=2.5, opacity=0.45))
    d.save("r2/kitchen/source_tray")

def trash():
    d = Doc(120, 140, 4)
    bin_ = d.lin([(0, "#5fa8e8"), (1, "#2f6fa8")], 0, 0, 1, 0)
    d.add(path("M18,40 L102,40 L94,130 Q93,136 86,136 L34,136 Q27,136 26,130 Z", bin_, 4))
    for y in (66, 96):
        d.add(line([(24, y), (96, y)], "#ffffff", 6, opacity=0.8))
    d.add(rect(8, 24, 104, 18, "#3f8fd0", 4, rx=9))
    d.add(rect(44, 10, 32, 16, "none", 4, rx=6))
    d.add(rect(24, 48, 8, 64, "#ffffff", rx=4, opacity=0.3))
    d.save("r2/kitchen/trash")

def run():
    truck_back(); ground(); counter(); roller(); roller_slot(); table(); table_slot(); tea_tap(); drink_slot()
    source_tray(); trash()
    puff("r2/kitchen/smoke", "#5a524e", 0.9, "#3b2a20")

if __name__ == "__main__":
    run()
