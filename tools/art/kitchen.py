from lib import *

def tree(x, y, s, c1, c2):
    return [rect(x - 14 * s, y - 20 * s, 28 * s, 90 * s, "#8a5a34", 5, rx=6 * s),
            path(fur_ellipse(x, y - 70 * s, 80 * s, 70 * s, 9, 18 * s, 0.3), c1, 5),
            path(fur_ellipse(x - 14 * s, y - 86 * s, 40 * s, 32 * s, 6, 9 * s, 0.5), c2),
            hl(x - 30 * s, y - 110 * s, 18 * s, 9 * s, 0.25, -20)]

def window_frame(d, frame, stripes, rail):
    """The serving window's frame (light `frame` colour between dark outlines) and the striped awning over it
    (scallops alternating between the two `stripes` colours, hung from a `rail`)."""
    d.add(rect(120, 60, 1680, 560, "none", 6, rx=40))
    d.add(el("rect", x=108, y=48, width=1704, height=584, rx=48, ry=48, fill="none", stroke=frame, stroke_width=18))
    d.add(el("rect", x=98, y=38, width=1724, height=604, rx=56, ry=56, fill="none", stroke="#3b2a20", stroke_width=6))
    d.add(el("rect", x=117, y=57, width=1686, height=566, rx=42, ry=42, fill="none", stroke="#3b2a20", stroke_width=5))
    n = 14
    w = 1724 / n
    for i in range(n):
        x0 = 98 + i * w
        col = stripes[i % 2]
        d.add(path(f"M{x0:.1f},20 L{x0+w:.1f},20 L{x0+w:.1f},96 Q{x0+w/2:.1f},134 {x0:.1f},96 Z", col, 5))
    d.add(rect(80, 8, 1760, 24, rail, 5, rx=12))

def truck_back():
    d = Doc(1920, 1080, 6)
    sky = d.lin([(0, "#7fcdf2"), (0.75, "#cdeffc"), (1, "#e8f8ff")])
    wall = d.lin([(0, "#4fb8a8"), (1, "#3a9d8f")])
    top = d.lin([(0, "#f3dcb0"), (1, "#e2bd85")])
    sunc = d.rad([(0, "#fff6c0"), (0.55, "#ffe066"), (1, "#ffd23f")])
    d.add(rect(0, 0, 1920, 1080, wall))
    # wall panels and rivets
    for x in (60, 1860):
        d.add(line([(x, 20), (x, 620)], "#2f8376", 5))
    for y in (40, 340, 620):
        for x in (30, 90, 1830, 1890):
            d.add(circ(x, y, 7, "#a7e3d9", 3))
    # window view
    d.add(rect(120, 60, 1680, 560, sky, 6, rx=40))
    d.add(circ(1560, 190, 110, "#fff3b0", opacity=0.45), circ(1560, 190, 72, sunc, 6))
    for cx, cy, s in ((420, 150, 1.0), (980, 110, 0.8), (1260, 220, 0.6)):
        d.add(path(fur_ellipse(cx, cy, 110 * s, 34 * s, 9, 22 * s, 3.5), "#ffffff", 5), hl(cx - 30 * s, cy - 14 * s, 40 * s, 8 * s, 0.6))
    d.add(path("M124,470 Q360,330 640,420 Q900,320 1180,410 Q1480,330 1796,430 L1796,612 L124,612 Z", "#a6dc7e", 6))
    d.add(path("M124,520 Q500,440 900,500 Q1300,450 1796,500 L1796,612 L124,612 Z", "#86c95e", 6))
    for x, y, s, c1, c2 in ((300, 470, 1.3, "#3f8f4a", "#5fb35a"), (560, 440, 0.9, "#4f9d48", "#72c064"),
                            (1400, 450, 1.1, "#3f8f4a", "#5fb35a"), (1680, 470, 1.4, "#4f9d48", "#72c064"),
                            (1000, 430, 0.7, "#5aa851", "#7cc86a")):
        d.add(tree(x, y, s, c1, c2))
    # berry bushes and mushrooms
    for bx, by in ((760, 560), (1180, 566)):
        d.add(path(fur_ellipse(bx, by, 90, 40, 8, 14, 3.3), "#5aab55", 5))
        for i, (ox, oy) in enumerate(((-40, -10), (-10, -24), (20, -4), (50, -18), (0, 8))):
            d.add(circ(bx + ox, by + oy, 11, "#7b3fa0", 4), hl(bx + ox - 3, by + oy - 4, 3, 2, 0.7))
    for mx, my, c in ((470, 580, "#e8463c"), (1530, 586, "#f2a444")):
        d.add(rect(mx - 10, my - 26, 20, 30, "#fff3dd", 4, rx=6), path(f"M{mx-34},{my-24} Q{mx},{my-70} {mx+34},{my-24} Z", c, 5),
              circ(mx - 10, my - 40, 5, "#ffffff"), circ(mx + 12, my - 34, 4, "#ffffff"))
    # window frame and valance
    window_frame(d, "#f6e6c8", ("#e8574a", "#fff3d6"), "#c9453a")
    # kitchen area: back splash tiles and worktop
    d.add(rect(0, 640, 1920, 70, "#f6ecd8", 6))
    for x in range(0, 1921, 80):
        d.add(line([(x, 640), (x, 710)], "#e0d2b6", 3))
    d.add(line([(0, 675), (1920, 675)], "#e0d2b6", 3))
    d.add(rect(-10, 700, 1940, 320, top, 6))
    for y in (780, 870, 960):
        d.add(line([(0, y), (1920, y)], "#d4a86c", 4))
    for x, y in ((300, 700), (900, 780), (1500, 700), (620, 870), (1240, 870), (400, 960), (1700, 870), (1100, 960)):
        d.add(line([(x, y), (x, y + 80 if y < 960 else y + 60)], "#d4a86c", 4))
    d.add(rect(-10, 1010, 1940, 80, "#b9804c", 6))
    d.add(rect(0, 1026, 1920, 10, "#d49a5e"))
    for x in range(80, 1920, 240):
        d.add(circ(x, 1052, 8, "#e7c08a", 3))
    d.add(rect(0, 700, 1920, 12, "#ffffff", opacity=0.35))
    d.save("r1/kitchen/truck_back")

def ground():
    # The pavement under the truck: only seen on tall (portrait) screens, below the kitchen floor.
    d = Doc(1920, 2216, 6)
    d.add(rect(0, 0, 1920, 2216, "#d9cfbf"))
    d.add(rect(0, 0, 1920, 40, "#8a6a4a"))
    d.add(rect(0, 40, 1920, 18, "#b8ab97"))
    for row, y in enumerate(range(58, 2216, 160)):
        d.add(line([(0, y), (1920, y)], "#c7bba8", 5))
        offset = 0 if row % 2 == 0 else 120
        for x in range(offset, 1921, 240):
            d.add(line([(x, y), (x, y + 160)], "#c7bba8", 5))
    d.save("r1/kitchen/ground")

def counter():
    d = Doc(1920, 180, 5)
    wood = d.lin([(0, "#f0bd7c"), (1, "#d9985a")])
    d.add(rect(0, 44, 1920, 132, "#e8574a", 5))
    d.add(rect(0, 96, 1920, 26, "#fff3d6", 5))
    for x in range(0, 1921, 120):
        d.add(circ(x + 60, 70, 10, "#7b3fa0", 4), hl(x + 57, 66, 3, 2, 0.7))
        d.add(line([(x, 122), (x, 176)], "#c9453a", 4))
    d.add(rect(0, 150, 1920, 30, "#3b2a20", opacity=0.15))
    d.add(rect(-6, 6, 1932, 44, wood, 5, rx=14))
    d.add(rect(20, 14, 1880, 8, "#ffffff", rx=4, opacity=0.4))
    d.save("r1/kitchen/counter")

def grill():
    d = Doc(520, 200, 4)
    steel = d.lin([(0, "#76838c"), (1, "#56626b")])
    d.add(rect(10, 100, 500, 92, steel, 4, rx=16))
    d.add(rect(4, 10, 512, 110, "#444c53", 4, rx=18))
    d.add(rect(18, 22, 484, 86, "#30363b", rx=12))
    glow = d.rad([(0, "#ff9a3c", 0.55), (1, "#ff9a3c", 0)], 0.5, 1, 0.6)
    d.add(rect(18, 22, 484, 86, glow, rx=12))
    for x in range(38, 500, 24):
        d.add(line([(x, 30), (x, 100)], "#596269", 4))
    d.add(rect(14, 16, 492, 10, "#ffffff", rx=5, opacity=0.18))
    for x in (90, 200, 320, 430):
        d.add(circ(x, 152, 16, "#e8e2d6", 4), line([(x, 152), (x, 140)], "#3b2a20", 5))
    d.add(rect(150, 176, 220, 10, "#ff7a3c", 3, rx=5))
    d.add(rect(18, 112, 8, 70, "#ffffff", rx=4, opacity=0.25))
    d.save("r1/kitchen/grill")

def grill_slot():
    d = Doc(150, 110, 4)
    g = d.rad([(0, "#a0785c"), (1, "#6a7279")], 0.5, 0.55, 0.6)
    d.add(rect(5, 6, 140, 98, "#3d454c", 4, rx=18))
    d.add(rect(13, 14, 124, 82, g, rx=12))
    for x in range(30, 130, 18):
        d.add(line([(x, 20), (x, 90)], "#4d555c", 5))
    d.add(rect(14, 12, 60, 6, "#ffffff", rx=3, opacity=0.2))
    d.save("r1/kitchen/grill_slot")

def table():
    d = Doc(520, 200, 4)
    wood = d.lin([(0, "#f3c48a"), (1, "#e2a866")])
    d.add(rect(30, 150, 24, 46, "#8a5a34", 4, rx=6), rect(466, 150, 24, 46, "#8a5a34", 4, rx=6))
    d.add(rect(6, 26, 508, 144, "#b9804c", 4, rx=22))
    d.add(rect(6, 10, 508, 140, wood, 4, rx=22))
    for y, x0, x1 in ((48, 60, 240), (80, 200, 460), (112, 40, 300), (132, 330, 480)):
        d.add(line([(x0, y), (x1, y)], "#d6975a", 3.5))
    d.add(rect(468, 60, 26, 40, "#b9804c", 4, rx=13))
    d.add(rect(22, 16, 300, 8, "#ffffff", rx=4, opacity=0.4))
    d.save("r1/kitchen/table")

def table_slot():
    d = Doc(150, 110, 4)
    d.add(ell(75, 60, 70, 44, "#3b2a20", opacity=0.15))
    d.add(ell(75, 55, 68, 44, "#ffffff", 4), ell(75, 57, 46, 28, "#eef3f7", 3), hl(48, 30, 18, 5, 0.8, -12))
    d.add(el("ellipse", cx=75, cy=55, rx=60, ry=37, fill="none", stroke="#9fd6e8", stroke_width=3))
    d.save("r1/kitchen/table_slot")

def drink_machine():
    d = Doc(320, 260, 4)
    body = d.lin([(0, "#a25ccf"), (1, "#7b3fa0")], 0, 0, 1, 0)
    tank = d.lin([(0, "#b36ee0"), (1, "#7b2f9f")])
    d.add(rect(44, 70, 232, 24, "#5e2d7d", 4, rx=6))
    d.add(path("M70,72 L70,34 Q70,6 160,6 Q250,6 250,34 L250,72 Z", "#eaf6fc", 4))
    d.add(path("M78,70 L78,40 Q120,32 160,40 Q200,48 242,40 L242,70 Z", tank))
    for x, y in ((110, 56), (150, 48), (196, 58), (226, 50)):
        d.add(circ(x, y, 7, "#4a1f66", 3), hl(x - 2, y - 2, 2, 1.5, 0.7))
    d.add(rect(84, 16, 10, 44, "#ffffff", rx=5, opacity=0.6))
    d.add(rect(14, 90, 292, 162, body, 4, rx=22))
    d.add(rect(32, 104, 256, 40, "#5e2d7d", 4, rx=12))
    for x in (70, 160, 250):
        d.add(rect(x - 12, 136, 24, 22, "#d8dde2", 4, rx=5), rect(x - 5, 156, 10, 8, "#9aa4ad", 3, rx=2))
        d.add(circ(x, 122, 9, "#ffd23f", 3))
    d.add(rect(28, 228, 264, 18, "#9aa4ad", 4, rx=8))
    for x in range(44, 290, 16):
        d.add(line([(x, 233), (x, 241)], "#6d7880", 3))
    d.add(rect(26, 98, 10, 120, "#ffffff", rx=5, opacity=0.25))
    d.save("r1/kitchen/drink_machine")

def drink_slot():
    d = Doc(90, 40, 3)
    d.add(ell(45, 22, 40, 14, "#6d7880", 3), ell(45, 20, 30, 9, "#9aa4ad"))
    for x in (30, 40, 50, 60):
        d.add(line([(x, 14), (x, 26)], "#6d7880", 2.5))
    d.save("r1/kitchen/drink_slot")

def source_tray():
    d = Doc(130, 110, 4)
    d.add(path("M14,30 L116,30 L108,18 L22,18 Z", "#5e3a22", 4))
    d.add(rect(6, 28, 118, 76, "#d49a5e", 4, rx=10))
    d.add(line([(8, 52), (122, 52)], "#b07a4a", 4), line([(8, 78), (122, 78)], "#b07a4a", 4))
    d.add(rect(6, 28, 118, 76, "none", 4, rx=10))
    for x, y in ((20, 40), (110, 40), (20, 92), (110, 92)):
        d.add(circ(x, y, 4, "#8a5a34"))
    d.add(rect(16, 32, 60, 6, "#ffffff", rx=3, opacity=0.35))
    d.save("r1/kitchen/source_tray")

def trash():
    d = Doc(120, 140, 4)
    bin_ = d.lin([(0, "#7cc45a"), (1, "#4a9a33")], 0, 0, 1, 0)
    d.add(path("M18,40 L102,40 L94,130 Q93,136 86,136 L34,136 Q27,136 26,130 Z", bin_, 4))
    for x in (44, 60, 76):
        d.add(line([(x, 54), (x - (60 - x) * 0.08, 122)], "#3f7a28", 5))
    d.add(rect(44, 10, 32, 16, "none", 4, rx=6))
    d.add(rect(8, 24, 104, 18, "#5fb35a", 4, rx=9))
    d.add(rect(16, 28, 40, 5, "#ffffff", rx=2.5, opacity=0.45))
    d.add(rect(24, 48, 8, 64, "#ffffff", rx=4, opacity=0.3))
    d.save("r1/kitchen/trash")

def puff(name, fill, op, line_col):
    d = Doc(96, 96, 3)
    for cx, cy, r in ((36, 60, 22), (60, 56, 20), (48, 36, 22), (70, 34, 12), (26, 40, 12)):
        d.add(el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=line_col, stroke_width=3, opacity=op))
    d.add(hl(42, 28, 8, 4, 0.5, -20))
    d.save(name)

def locked():
    d = Doc(80, 96, 4)
    d.add(stroke_path("M22,46 L22,30 Q22,10 40,10 Q58,10 58,30 L58,46", OL, 14))
    d.add(stroke_path("M22,46 L22,30 Q22,10 40,10 Q58,10 58,30 L58,46", "#c9ced3", 6))
    g = d.lin([(0, "#ffd95a"), (1, "#e8a317")])
    d.add(rect(8, 42, 64, 48, g, 4, rx=12))
    d.add(circ(40, 60, 7, OL), path("M36,62 L44,62 L46,78 L34,78 Z", OL))
    d.add(rect(14, 48, 22, 6, "#ffffff", rx=3, opacity=0.55))
    d.save("r1/kitchen/locked")

def run():
    truck_back(); ground(); counter(); grill(); grill_slot(); table(); table_slot(); drink_machine(); drink_slot()
    source_tray(); trash(); locked()
    puff("r1/kitchen/steam", "#ffffff", 0.9, "#c9d3dc")
    puff("r1/kitchen/smoke", "#5a524e", 0.9, "#3b2a20")

if __name__ == "__main__":
    run()
