"""The tutorial's highlight frames: a glowing gold ring around what a step points at, one per frame shape
(round for a food source, wide for buttons, long for panels, tall for stations). The inside is left clear so
the framed object shows through."""
from lib import *

GOLD, GOLD_D, GOLD_L = "#ffc83d", "#e39a12", "#fff0a0"

def frame(name, w, h, r):
    d = Doc(w, h)
    inset = 10
    glow = d.rad([(0.6, GOLD_L, 0), (0.85, GOLD_L, 0.55), (1, GOLD_L, 0)])
    d.add(rect(2, 2, w - 4, h - 4, glow, None, rx=r + 8))
    d.add(el("rect", x=inset, y=inset, width=w - 2 * inset, height=h - 2 * inset, rx=r, fill="none",
             stroke=OL, stroke_width=16))
    d.add(el("rect", x=inset, y=inset, width=w - 2 * inset, height=h - 2 * inset, rx=r, fill="none",
             stroke=GOLD, stroke_width=9))
    d.add(el("rect", x=inset + 4, y=inset + 4, width=(w - 2 * inset) * 0.4, height=4, rx=2, fill=GOLD_L,
             opacity=0.6))
    d.save("ui/tutorial/" + name)

def run():
    frame("frame_circle", 200, 200, 90)
    frame("frame_button", 320, 140, 40)
    frame("frame_narrow", 200, 140, 40)
    frame("frame_long", 480, 140, 40)
    frame("frame_tall", 180, 320, 40)

if __name__ == "__main__":
    run()
