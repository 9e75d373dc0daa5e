"""The adventure's map-side art: the signpost button on the map, the path map's parchment with its winding
trail, lit and dark level points, the truck marker (the adventure truck in plum and teal with a lantern on its
sign), the adventure lives and the guide's pointing hand."""
from lib import *
from map import GOLD, GOLD_D, GOLD_L, truck

PLUM, PLUM_D, TEAL = "#8a4b8f", "#6b3672", "#2f9c8f"

def button():
    d = Doc(200, 200, 5)
    d.add(circ(100, 100, 92, d.rad([(0, "#b07ab8"), (1, PLUM_D)]), 6))
    d.add(rect(92, 40, 16, 130, "#8a5a34", 5, rx=6))
    d.add(path("M40,56 L140,56 L162,76 L140,96 L40,96 Z", GOLD, 5), path("M160,108 L62,108 L40,128 L62,148 L160,148 Z", TEAL, 5))
    d.add(hl(70, 66, 22, 5, 0.6), hl(120, 118, 22, 5, 0.4))
    d.add(sparkle(160, 40, 16, 3))
    d.save("ui/adventure/button")

def parchment():
    d = Doc(1400, 560, 6)
    d.add(rect(6, 6, 1388, 548, d.lin([(0, "#fbeecf"), (1, "#f0d9a8")]), 6, rx=40))
    d.add(rect(30, 30, 1340, 500, "none", None, rx=28, stroke="#d8b878", stroke_width=4, stroke_dasharray="18 12"))
    # the trail from the first point to the last; the points sit on it
    trail = "M120,400 C260,420 300,200 420,180 S620,380 720,360 S900,150 1000,170 S1180,390 1280,330"
    d.add(stroke_path(trail, "#c9a26a", 40, opacity=0.6), stroke_path(trail, "#ffffff", 8, stroke_dasharray="4 22", opacity=0.9))
    for x, y, s in ((230, 120, 0.8), (560, 470, 0.7), (880, 90, 0.6), (1180, 470, 0.75), (1320, 120, 0.6)):
        d.add(poly([(x - 40 * s, y + 30 * s), (x + 40 * s, y + 30 * s), (x, y - 50 * s)], "#5b9b72", 4),
              rect(x - 6 * s, y + 30 * s, 12 * s, 20 * s, "#8a5a34", 3))
    d.save("ui/adventure/path_map")

def point(name, fill, ring, lit):
    d = Doc(120, 120, 5)
    if lit:
        d.add(circ(60, 60, 58, GOLD_L, opacity=0.45))
    d.add(circ(60, 60, 44, fill, 5), circ(60, 60, 34, "none", None, stroke=ring, stroke_width=5))
    d.add(hl(46, 42, 12, 6, 0.55, -25))
    d.save(name)

def life(name, fill, dark):
    d = Doc(100, 100, 5)
    d.add(path("M50,88 C18,64 8,48 8,32 C8,18 20,8 32,8 C40,8 46,12 50,20 C54,12 60,8 68,8 C80,8 92,18 92,32 "
               "C92,48 82,64 50,88 Z", fill, 5))
    if not dark:
        d.add(hl(30, 28, 10, 6, 0.6, -30), sparkle(70, 30, 9, 2))
    d.save(name)

def hand():
    d = Doc(140, 140, 5)
    d.add(path("M40,130 L40,70 Q40,58 52,58 Q62,58 62,70 L62,20 Q62,8 74,8 Q86,8 86,20 L86,66 "
               "Q100,60 108,70 Q122,66 126,82 L126,106 Q126,130 100,130 Z", "#ffe0c2", 5))
    d.add(hl(74, 24, 5, 8, 0.6))
    d.save("ui/adventure/hand")

def lantern_sign():
    return [rect(176, 26, 28, 32, "#ffcf5a", 4, rx=8), rect(172, 22, 36, 8, PLUM, 3, rx=3),
            circ(236, 42, 10, TEAL, 4), circ(150, 42, 10, TEAL, 4)]

def run():
    button(); parchment(); hand()
    point("ui/adventure/point_on", GOLD, GOLD_D, True)
    point("ui/adventure/point_off", "#cfc6bd", "#a79d94", False)
    life("ui/adventure/life_on", "#e8463c", False)
    life("ui/adventure/life_off", "#b8aea6", True)
    truck("ui/adventure/truck", "#b07ab8", PLUM_D, TEAL, lantern_sign())

if __name__ == "__main__":
    run()
