"""The map scene: its landscape, the three food trucks (and the covered truck still locked), the badge that
counts levels towards the next truck and the infinity sign of the bonus levels."""
from lib import *
from kitchen import tree

GOLD, GOLD_D, GOLD_L = "#ffc83d", "#e39a12", "#fff0a0"

# The background is wider than 16:9 so screens up to 2.4:1 show no edge; the layout centres it. Where the
# trucks stand on it (centre of the parking patch, y down, in the 1080 band): 600 units apart around the middle.
W = 2640
EXTRA = 100
SPOTS = ((720, 650), (1320, 560), (1920, 650))


def background():
    # Drawn on a 1080 high band; EXTRA more sky above and meadow below cover a 4:3 screen, whose canvas is
    # taller than the band, while the band stays where the layout's trucks expect it.
    d = Doc(W, 1080 + 2 * EXTRA, 6)
    sky = d.lin([(0, "#7fcdf2"), (0.7, "#cdeffc"), (1, "#e8f8ff")])
    meadow = d.lin([(0, "#a6dc7e"), (1, "#86c95e")])
    d.add(rect(0, 0, W, 1080 + EXTRA, sky), rect(0, 1080, W, 2 * EXTRA, "#86c95e"))
    d.body.append(f'<g transform="translate(0,{EXTRA})">')
    d.add(circ(2060, 150, 120, "#fff3b0", opacity=0.45), circ(2060, 150, 78, "#ffe066", 6))
    for cx, cy, s in ((660, 170, 1.0), (1220, 120, 0.8), (1660, 230, 0.65), (180, 140, 0.9), (2480, 200, 0.8)):
        d.add(path(fur_ellipse(cx, cy, 120 * s, 36 * s, 9, 22 * s, 3.5), "#ffffff", 5),
              hl(cx - 30 * s, cy - 14 * s, 44 * s, 8 * s, 0.6))
    # far hills, then the meadow
    d.add(path("M0,450 Q300,330 620,420 Q920,320 1220,400 Q1540,310 1840,400 Q2200,320 2640,430 L2640,1180 L0,1180 Z",
               "#8fcf6a", 6))
    d.add(path("M0,540 Q480,450 920,520 Q1360,440 1800,520 Q2200,460 2640,530 L2640,1180 L0,1180 Z", meadow, 6))
    for x, y, s, c1, c2 in ((110, 560, 1.2, "#3f8f4a", "#5fb35a"), (420, 540, 1.3, "#4f9d48", "#72c064"),
                            (1060, 470, 0.8, "#4f9d48", "#72c064"), (1600, 470, 0.85, "#4f9d48", "#72c064"),
                            (2220, 540, 1.3, "#3f8f4a", "#5fb35a"), (2530, 560, 1.2, "#4f9d48", "#72c064")):
        d.add(tree(x, y, s, c1, c2))
    # the sandy road that links the three truck spots, with a dashed middle line
    road = ("M-40,900 C300,900 520,720 720,700 C920,670 1060,610 1320,610 C1580,610 1720,670 1920,700 "
            "C2120,722 2340,900 2680,900")
    d.add(stroke_path(road, OL, 118), stroke_path(road, "#f3d9a4", 106), stroke_path(road, "#ffffff", 5,
                                                                                      stroke_dasharray="26 30",
                                                                                      opacity=0.7))
    # a parking patch under each truck
    for x, y in SPOTS:
        d.add(ell(x, y + 70, 250, 56, "#e7c98e", 5), ell(x - 40, y + 56, 120, 14, "#ffffff", opacity=0.3))
    # berry bushes and flowers in the grass
    for bx, by in ((1000, 860), (1640, 860), (420, 1000), (2220, 1000), (1320, 980)):
        d.add(path(fur_ellipse(bx, by, 90, 40, 8, 14, 3.3), "#5aab55", 5))
        for ox, oy in ((-40, -10), (-10, -24), (20, -4), (50, -18), (0, 8)):
            d.add(circ(bx + ox, by + oy, 11, "#7b3fa0", 4), hl(bx + ox - 3, by + oy - 4, 3, 2, 0.7))
    for fx, fy, c in ((880, 780, "#ff8fb8"), (1780, 790, "#fff07a"), (1180, 1040, "#ffffff"), (1460, 1030, "#ff8fb8"),
                      (560, 860, "#fff07a"), (2080, 860, "#ffffff"), (200, 760, "#ff8fb8"), (2460, 760, "#fff07a")):
        for a in range(5):
            ang = math.radians(a * 72)
            d.add(circ(fx + 11 * math.cos(ang), fy + 11 * math.sin(ang), 8, c, 3))
        d.add(circ(fx, fy, 6, "#f2a444", 3))
    d.body.append("</g>")
    d.save("map/background")


# The portrait map: drawn for a 1:2 screen and stretched to the screen's height, so a truck spot is a
# fraction of the height (the layout anchors the trucks there). The road climbs from the bottom through the
# three spots, each truck drawn 1.8 times its landscape size; the sky is at the top, under the map's buttons.
PW, PH, PS = 1920, 3840, 1.8
PORTRAIT_SPOTS = ((0.28, 0.18), (0.72, 0.35), (0.28, 0.52))  # (x, y from the bottom) of each truck's foot


def background_portrait():
    d = Doc(PW, PH, 6)
    sky = d.lin([(0, "#7fcdf2"), (0.7, "#cdeffc"), (1, "#e8f8ff")])
    meadow = d.lin([(0, "#a6dc7e"), (1, "#86c95e")])
    d.add(rect(0, 0, PW, 1400, sky))
    d.add(circ(1500, 760, 150, "#fff3b0", opacity=0.45), circ(1500, 760, 98, "#ffe066", 6))
    for cx, cy, s in ((420, 720, 1.3), (1020, 600, 1.0), (1760, 1010, 0.9), (700, 1040, 0.8)):
        d.add(path(fur_ellipse(cx, cy, 120 * s, 36 * s, 9, 22 * s, 3.5), "#ffffff", 5),
              hl(cx - 30 * s, cy - 14 * s, 44 * s, 8 * s, 0.6))
    # far hills, then the meadow down to the bottom
    d.add(path("M0,1230 Q260,1090 560,1180 Q900,1060 1220,1160 Q1560,1070 1920,1190 L1920,3840 L0,3840 Z",
               "#8fcf6a", 6))
    d.add(path("M0,1340 Q420,1240 860,1310 Q1320,1230 1920,1320 L1920,3840 L0,3840 Z", meadow, 6))
    spots = [(x * PW, (1 - y) * PH) for x, y in PORTRAIT_SPOTS]
    for x, y, s, c1, c2 in ((1640, 1330, 1.4, "#4f9d48", "#72c064"), (180, 1360, 1.2, "#3f8f4a", "#5fb35a"),
                            (1690, 1980, 1.9, "#4f9d48", "#72c064"),
                            (1650, 3260, 2.0, "#3f8f4a", "#5fb35a"), (150, 3650, 1.6, "#4f9d48", "#72c064")):
        d.add(tree(x, y, s, c1, c2))
    # the sandy road from the bottom through the three truck spots, on into the hills
    (x1, y1), (x2, y2), (x3, y3) = spots
    road = (f"M1500,{PH + 60} C1400,3600 {x1 + 420},{y1 + 140} {x1},{y1 - 30} "
            f"C{x1 - 420},{y1 - 200} {x2 - 700},{y2 + 120} {x2},{y2 - 30} "
            f"C{x2 + 500},{y2 - 180} {x3 + 700},{y3 + 160} {x3},{y3 - 30} "
            f"C{x3 - 300},{y3 - 130} 700,1420 1000,1300")
    d.add(stroke_path(road, OL, 118 * PS), stroke_path(road, "#f3d9a4", 106 * PS),
          stroke_path(road, "#ffffff", 5 * PS, stroke_dasharray="46 54", opacity=0.7))
    # a parking patch under each truck
    for x, y in spots:
        d.add(ell(x, y - 30, 250 * PS, 56 * PS, "#e7c98e", 6), ell(x - 70, y - 55, 120 * PS, 14 * PS, "#ffffff",
                                                                  opacity=0.3))
    # berry bushes and flowers in the grass
    for bx, by in ((1500, 2900), (420, 1800), (170, 2110), (1300, 3720), (500, 3560), (1700, 2420), (1000, 1520)):
        d.add(path(fur_ellipse(bx, by, 120, 52, 8, 18, 3.3), "#5aab55", 5))
        for ox, oy in ((-52, -13), (-13, -31), (26, -5), (65, -23), (0, 10)):
            d.add(circ(bx + ox, by + oy, 14, "#7b3fa0", 4), hl(bx + ox - 4, by + oy - 5, 4, 3, 0.7))
    for fx, fy, c in ((1240, 3360, "#ff8fb8"), (300, 3120, "#fff07a"), (1800, 3600, "#ffffff"), (900, 2250, "#ff8fb8"),
                      (1200, 1700, "#fff07a"), (120, 2000, "#ffffff"), (1820, 2700, "#ff8fb8"), (700, 2900, "#fff07a"),
                      (380, 1560, "#ff8fb8"), (1480, 1480, "#ffffff")):
        for a in range(5):
            ang = math.radians(a * 72)
            d.add(circ(fx + 14 * math.cos(ang), fy + 14 * math.sin(ang), 10, c, 3))
        d.add(circ(fx, fy, 8, "#f2a444", 3))
    d.save("map/background_portrait")


def truck(name, body, body_d, awning, sign):
    d = Doc(440, 300, 5)
    paint = d.lin([(0, body), (1, body_d)])
    d.add(ell(220, 284, 190, 14, OL, opacity=0.2))
    # body with the cab on the right
    d.add(path("M20,80 Q20,60 40,60 L330,60 L330,250 L30,250 Q20,250 20,240 Z", paint, 5))
    d.add(path("M330,110 L380,110 Q404,110 414,134 L428,186 Q432,200 432,214 L432,240 Q432,250 422,250 L330,250 Z",
               paint, 5))
    d.add(path("M342,124 L378,124 Q392,124 398,140 L410,180 L342,180 Z", "#dff4ff", 4), hl(362, 140, 10, 5, 0.7, -20))
    # serving window with its awning
    d.add(rect(52, 96, 250, 104, "#fff3dd", 5, rx=10), rect(64, 108, 226, 80, "#7fcdf2", 4, rx=6))
    d.add(rect(52, 196, 250, 16, "#f3c48a", 4, rx=6))
    for i in range(7):
        x = 44 + i * 38
        d.add(path(f"M{x},78 L{x + 38},78 L{x + 38},96 Q{x + 19},116 {x},96 Z", awning if i % 2 == 0 else "#fffaf0", 4))
    d.add(rect(24, 226, 300, 10, "#ffffff", opacity=0.35, rx=5))
    # wheels
    for x in (100, 350):
        d.add(circ(x, 252, 34, "#444c53", 5), circ(x, 252, 15, "#cfd6db", 4), hl(x - 10, 240, 8, 4, 0.5))
    # roof sign
    d.add(rect(110, 22, 160, 40, "#fffaf0", 5, rx=14))
    d.add(sign)
    d.add(hl(80, 74, 40, 6, 0.45))
    d.save(name)


def burger_sign():
    return [ell(190, 36, 26, 12, "#f2a444", 4), rect(166, 38, 48, 8, "#8a4a2b", 3, rx=3), ell(190, 50, 24, 6, "#f2a444", 3),
            ell(236, 42, 12, 14, "#7b3fa0", 4), hl(232, 36, 4, 3, 0.7)]


def hotdog_sign():
    return [rect(152, 30, 76, 16, "#c4532f", 4, rx=8),
            path("M150,36 Q148,52 164,54 L216,54 Q232,52 230,36 Q190,46 150,36 Z", "#f0b25a", 4),
            line([(160, 36), (170, 30), (180, 36), (190, 30), (200, 36), (210, 30), (220, 36)], "#f5c400", 3.5),
            ell(240, 40, 9, 13, "#3aa6c9", 3), hl(237, 34, 3, 3, 0.7)]


def icecream_sign():
    return [poly([(176, 38), (204, 38), (190, 60)], "#f3c48a", 4), circ(183, 32, 10, "#ffb3cf", 4),
            circ(198, 32, 10, "#fff3dd", 4), circ(190, 22, 10, "#c27be0", 4), circ(234, 40, 8, "#e8463c", 3)]


def truck_locked():
    d = Doc(440, 300, 5)
    d.add(ell(220, 284, 190, 14, OL, opacity=0.2))
    tarp = d.lin([(0, "#a79d94"), (1, "#7d736b")])
    d.add(path("M24,250 Q14,150 40,90 Q70,40 160,44 L300,44 Q380,48 410,120 Q436,180 428,250 Z", tarp, 5))
    for x in (120, 220, 320):
        d.add(stroke_path(f"M{x},50 Q{x - 14},150 {x + 6},248", "#6b625b", 4, opacity=0.8))
    d.add(stroke_path("M30,170 Q220,196 426,168", "#e39a12", 8), stroke_path("M30,170 Q220,196 426,168", OL, 2))
    for x in (100, 350):
        d.add(circ(x, 256, 30, "#444c53", 5), circ(x, 256, 12, "#9aa3a9", 4))
    # padlock
    d.add(stroke_path("M196,120 L196,100 Q196,76 220,76 Q244,76 244,100 L244,120", OL, 14),
          stroke_path("M196,120 L196,100 Q196,76 220,76 Q244,76 244,100 L244,120", "#cfd6db", 7))
    d.add(rect(180, 116, 80, 70, GOLD, 5, rx=12), circ(220, 144, 9, OL), rect(216, 146, 8, 22, OL, rx=3),
          hl(198, 128, 10, 5, 0.6))
    d.add(hl(120, 80, 50, 10, 0.35, -10))
    d.save("map/truck_locked")


def badge():
    d = Doc(220, 84, 4)
    d.add(rect(6, 10, 208, 70, "#b9804c", 4, rx=35), rect(6, 4, 208, 70, "#fff3dd", 4, rx=35))
    d.add(rect(30, 12, 90, 8, "#ffffff", rx=4, opacity=0.6))
    d.save("map/badge")


def infinity():
    d = Doc(120, 64, 4)
    shape = "M60,32 C44,8 12,8 12,32 C12,56 44,56 60,32 C76,8 108,8 108,32 C108,56 76,56 60,32 Z"
    d.add(stroke_path(shape, OL, 20), stroke_path(shape, GOLD, 12), stroke_path(shape, GOLD_L, 4, opacity=0.8))
    d.save("map/infinity")


def run():
    background()
    background_portrait()
    truck("map/truck_1", "#4fc4ae", "#3a9d8f", "#e8574a", burger_sign())
    truck("map/truck_2", "#5fa8e8", "#3f6fc4", "#ffd23f", hotdog_sign())
    truck("map/truck_3", "#ffb3cf", "#ff6f9f", "#7b3fa0", icecream_sign())
    truck_locked()
    badge()
    infinity()


if __name__ == "__main__":
    run()
