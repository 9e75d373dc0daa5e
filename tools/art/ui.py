from lib import *

GOLD, GOLD_D, GOLD_L = "#ffc83d", "#e39a12", "#fff0a0"
BERRY, BERRY_D, BERRY_L = "#7b3fa0", "#5a2a78", "#c27be0"
GREEN, GREEN_D = "#6cc04a", "#3f8f2a"
RED = "#e8463c"

def save_icon(name, items, w=96, h=96, defs_fn=None):
    d = Doc(w, h)
    if defs_fn:
        items = defs_fn(d)
    d.add(items)
    d.save(name)
    return d

def heart_path(cx, cy, s):
    return (f"M{cx},{cy+30*s} C{cx-8*s},{cy+22*s} {cx-34*s},{cy+8*s} {cx-34*s},{cy-10*s} "
            f"C{cx-34*s},{cy-26*s} {cx-14*s},{cy-34*s} {cx},{cy-18*s} "
            f"C{cx+14*s},{cy-34*s} {cx+34*s},{cy-26*s} {cx+34*s},{cy-10*s} "
            f"C{cx+34*s},{cy+8*s} {cx+8*s},{cy+22*s} {cx},{cy+30*s} Z")

def heart(cx, cy, s, col="#ff4f7b", sw=4):
    return [path(heart_path(cx, cy, s), col, sw), hl(cx - 16 * s, cy - 14 * s, 8 * s, 5 * s, 0.55, -30)]

def coin(cx, cy, r, sw=4):
    return [circ(cx, cy + 3, r, GOLD_D, sw), circ(cx, cy, r, GOLD, sw), circ(cx, cy, r * 0.68, "none", None),
            el("circle", cx=cx, cy=cy, r=r * 0.7, fill="none", stroke=GOLD_D, stroke_width=max(2, r * 0.1)),
            poly(star_pts(cx, cy + 1, r * 0.45, r * 0.2), GOLD_D), hl(cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.16, 0.65, -30)]

def check_mark(cx, cy, s, col=GREEN, sw=4):
    d = f"M{cx-22*s},{cy} L{cx-6*s},{cy+16*s} L{cx+24*s},{cy-18*s}"
    return outlined_stroke(d, col, 14 * s, sw)

def berry(cx, cy, r, sw=4):
    return [path(f"M{cx},{cy-r+2} Q{cx+r*0.3},{cy-r*1.6} {cx+r*1.0},{cy-r*1.3} Q{cx+r*0.6},{cy-r*0.8} {cx},{cy-r+2} Z", GREEN, sw * 0.8),
            circ(cx, cy, r, BERRY, sw),
            circ(cx + r * 0.3, cy + r * 0.35, r * 0.14, BERRY_D), circ(cx - r * 0.25, cy + r * 0.45, r * 0.12, BERRY_D),
            circ(cx + r * 0.5, cy - r * 0.1, r * 0.12, BERRY_D),
            ell(cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.2, "#ffffff", opacity=0.6, transform=f"rotate(-35 {fmt(cx - r*0.35)} {fmt(cy - r*0.35)})"),
            stroke_path(f"M{cx-2},{cy-r+2} L{cx-4},{cy-r-6}", OL, 4)]

def no_sign(cx=48, cy=48, r=40):
    return [el("circle", cx=cx, cy=cy, r=r, fill="none", stroke=OL, stroke_width=14),
            el("circle", cx=cx, cy=cy, r=r, fill="none", stroke=RED, stroke_width=8),
            line([(cx - r * 0.7, cy - r * 0.7), (cx + r * 0.7, cy + r * 0.7)], OL, 14),
            line([(cx - r * 0.7, cy - r * 0.7), (cx + r * 0.7, cy + r * 0.7)], RED, 8)]

def head(cx, cy, r, body, sw=4, angry=False):
    it = [circ(cx - r * 0.72, cy - r * 0.62, r * 0.32, body, sw), circ(cx + r * 0.72, cy - r * 0.62, r * 0.32, body, sw),
          path(fur_ellipse(cx, cy, r, r * 0.92, 14, r * 0.08), body, sw)]
    for s in (-1, 1):
        ex = cx + s * r * 0.36
        it += [ell(ex, cy - r * 0.05, r * 0.22, r * 0.27, "#ffffff", sw * 0.7), circ(ex + r * 0.04, cy, r * 0.13, "#2b1d16")]
        if angry:
            it.append(line([(cx + s * r * 0.62, cy - r * 0.42), (cx + s * r * 0.12, cy - r * 0.24)], OL, sw * 1.2))
    if angry:
        it.append(stroke_path(f"M{cx-r*0.22},{cy+r*0.5} Q{cx},{cy+r*0.34} {cx+r*0.22},{cy+r*0.5}", OL, sw))
    else:
        it.append(stroke_path(f"M{cx-r*0.22},{cy+r*0.36} Q{cx},{cy+r*0.56} {cx+r*0.22},{cy+r*0.36}", OL, sw))
    it.append(hl(cx - r * 0.45, cy - r * 0.55, r * 0.22, r * 0.12, 0.45, -30))
    return it

def cake(cx, cy, s, sw=4):
    return [rect(cx - 30 * s, cy - 6 * s, 60 * s, 30 * s, "#fff2d6", sw, rx=6 * s),
            line([(cx - 26 * s, cy + 12 * s), (cx + 26 * s, cy + 12 * s)], "#f0a860", 4 * s),
            path(f"M{cx-30*s},{cy+2*s} Q{cx-32*s},{cy-16*s} {cx-18*s},{cy-16*s} L{cx+18*s},{cy-16*s} Q{cx+32*s},{cy-16*s} {cx+30*s},{cy+2*s} "
                 f"Q{cx+24*s},{cy+10*s} {cx+18*s},{cy+2*s} Q{cx+10*s},{cy+12*s} {cx+2*s},{cy+2*s} Q{cx-6*s},{cy+12*s} {cx-14*s},{cy+2*s} "
                 f"Q{cx-22*s},{cy+10*s} {cx-30*s},{cy+2*s} Z", "#ff8fb5", sw),
            circ(cx, cy - 22 * s, 7 * s, BERRY, sw), hl(cx - 3 * s, cy - 25 * s, 2.5 * s, 2 * s, 0.7),
            hl(cx - 16 * s, cy - 10 * s, 8 * s, 2.5 * s, 0.5)]

def flame(cx, cy, s, sw=4, c1="#ff7a1a", c2="#ffd23f"):
    d = (f"M{cx},{cy-34*s} Q{cx+10*s},{cy-18*s} {cx+20*s},{cy-12*s} Q{cx+30*s},{cy+2*s} {cx+24*s},{cy+16*s} "
         f"Q{cx+16*s},{cy+30*s} {cx},{cy+30*s} Q{cx-16*s},{cy+30*s} {cx-24*s},{cy+16*s} Q{cx-30*s},{cy} {cx-18*s},{cy-16*s} "
         f"Q{cx-14*s},{cy-4*s} {cx-8*s},{cy-6*s} Q{cx-10*s},{cy-22*s} {cx},{cy-34*s} Z")
    d2 = (f"M{cx},{cy-6*s} Q{cx+14*s},{cy+6*s} {cx+12*s},{cy+16*s} Q{cx+8*s},{cy+26*s} {cx},{cy+26*s} "
          f"Q{cx-8*s},{cy+26*s} {cx-12*s},{cy+16*s} Q{cx-12*s},{cy+6*s} {cx},{cy-6*s} Z")
    return [path(d, c1, sw), path(d2, c2)]

def badge(cx, cy, r, fill, sw=4):
    return [circ(cx, cy + 2, r, mix(fill, OL, 0.25), sw), circ(cx, cy, r, fill, sw), hl(cx - r * 0.4, cy - r * 0.5, r * 0.35, r * 0.16, 0.5, -25)]

def shield(cx, cy, s, fill, sw=4):
    d = (f"M{cx},{cy-36*s} Q{cx+18*s},{cy-26*s} {cx+32*s},{cy-26*s} Q{cx+34*s},{cy+14*s} {cx},{cy+36*s} "
         f"Q{cx-34*s},{cy+14*s} {cx-32*s},{cy-26*s} Q{cx-18*s},{cy-26*s} {cx},{cy-36*s} Z")
    return [path(d, fill, sw)]

def bolt(cx, cy, s, sw=4, col="#ffd23f"):
    return [poly([(cx + 6 * s, cy - 34 * s), (cx - 20 * s, cy + 4 * s), (cx - 2 * s, cy + 4 * s), (cx - 8 * s, cy + 34 * s),
                  (cx + 20 * s, cy - 6 * s), (cx + 2 * s, cy - 6 * s)], col, sw)]

def plus(cx, cy, s, col=GREEN, sw=4):
    d = f"M{cx-12*s},{cy} L{cx+12*s},{cy} M{cx},{cy-12*s} L{cx},{cy+12*s}"
    return outlined_stroke(d, col, 8 * s, sw)

def hourglass(cx, cy, s, sw=4):
    return [rect(cx - 22 * s, cy - 34 * s, 44 * s, 8 * s, "#b9804c", sw, rx=3 * s),
            rect(cx - 22 * s, cy + 26 * s, 44 * s, 8 * s, "#b9804c", sw, rx=3 * s),
            path(f"M{cx-16*s},{cy-26*s} L{cx+16*s},{cy-26*s} Q{cx+16*s},{cy-8*s} {cx+4*s},{cy} Q{cx+16*s},{cy+8*s} {cx+16*s},{cy+26*s} "
                 f"L{cx-16*s},{cy+26*s} Q{cx-16*s},{cy+8*s} {cx-4*s},{cy} Q{cx-16*s},{cy-8*s} {cx-16*s},{cy-26*s} Z", "#eaf6fc", sw),
            path(f"M{cx-10*s},{cy-18*s} L{cx+10*s},{cy-18*s} Q{cx+6*s},{cy-8*s} {cx},{cy-4*s} Q{cx-6*s},{cy-8*s} {cx-10*s},{cy-18*s} Z", "#f2c94c"),
            path(f"M{cx-13*s},{cy+24*s} Q{cx},{cy+10*s} {cx+13*s},{cy+24*s} Z", "#f2c94c"),
            line([(cx, cy - 2 * s), (cx, cy + 16 * s)], "#f2c94c", 2.5 * s)]

def clock_face(cx, cy, r, sw=4):
    return [circ(cx - r * 0.62, cy - r * 0.78, r * 0.3, RED, sw), circ(cx + r * 0.62, cy - r * 0.78, r * 0.3, RED, sw),
            line([(cx - r * 0.55, cy + r * 0.8), (cx - r * 0.75, cy + r * 1.0)], OL, sw * 1.5),
            line([(cx + r * 0.55, cy + r * 0.8), (cx + r * 0.75, cy + r * 1.0)], OL, sw * 1.5),
            circ(cx, cy, r, RED, sw), circ(cx, cy, r * 0.76, "#fffaf0", sw * 0.8),
            line([(cx, cy), (cx, cy - r * 0.52)], OL, sw * 1.2), line([(cx, cy), (cx + r * 0.38, cy + r * 0.12)], OL, sw * 1.2),
            circ(cx, cy, r * 0.08, OL), hl(cx - r * 0.5, cy - r * 0.55, r * 0.2, r * 0.1, 0.6, -35)]

def candy_button(d, w, h, c1, c2, c3, round_=False):
    g = d.lin([(0, c1), (1, c2)])
    if round_:
        r = w / 2 - 5
        return [circ(w / 2, h / 2 + 4, r, c3, 4), circ(w / 2, h / 2, r, g, 4),
                hl(w / 2 - r * 0.3, h / 2 - r * 0.5, r * 0.45, r * 0.2, 0.55, -20)]
    return [rect(4, 10, w - 8, h - 14, c3, 4, rx=(h - 14) / 2), rect(4, 4, w - 8, h - 14, g, 4, rx=(h - 14) / 2),
            rect(24, 12, w - 70, 12, "#ffffff", rx=6, opacity=0.5), circ(w - 34, 18, 5, "#ffffff", opacity=0.5)]

def run():
    # ---- client UI
    d = Doc(220, 130)
    d.add(path("M22,4 L198,4 Q216,4 216,22 L216,82 Q216,100 198,100 L86,100 L60,126 L62,100 L22,100 Q4,100 4,82 L4,22 Q4,4 22,4 Z",
               OL, None, opacity=0.15, transform="translate(0 3)"))
    d.add(path("M22,4 L198,4 Q216,4 216,22 L216,82 Q216,100 198,100 L86,100 L60,126 L62,100 L22,100 Q4,100 4,82 L4,22 Q4,4 22,4 Z", "#ffffff", 4))
    d.add(rect(16, 12, 70, 8, "#eef3f7", rx=4))
    d.save("ui/client/bubble")
    d = Doc(180, 26)
    d.add(rect(2, 2, 176, 22, "#4a3a30", 4, rx=11), rect(6, 6, 168, 14, "#2e2520", rx=7))
    d.save("ui/client/patience_frame")
    d = Doc(180, 26)
    d.add(rect(6, 6, 168, 14, "#e4e4e4", rx=7), rect(6, 6, 168, 8, "#ffffff", rx=4), rect(14, 8, 60, 3, "#ffffff", rx=1.5))
    d.save("ui/client/patience_fill")
    save_icon("ui/client/heart_like", heart(32, 30, 0.8), 64, 64)
    save_icon("ui/client/tip_coin", coin(32, 30, 25), 64, 64)
    ang = []
    for rot in (0, 90, 180, 270):
        ang.append(f'<g transform="rotate({rot} 32 32)">')
        ang += outlined_stroke("M22,10 Q24,22 12,24", RED, 7, 3.5)
        ang.append("</g>")
    save_icon("ui/client/angry", ang, 64, 64)
    save_icon("ui/client/check", [circ(32, 32, 28, "#ffffff", 4)] + check_mark(32, 33, 0.95), 64, 64)
    # The disc behind each topping icon under an ordered dish.
    save_icon("ui/client/topping_badge", [circ(32, 32, 29, "#fff6e0", 3)], 64, 64)

    # ---- HUD goals
    # Clients served: one head with a tick, so it never reads as the three heads of the clients still to come.
    save_icon("ui/hud/goal_Clients", head(42, 48, 32, "#5fa8e8") + [circ(70, 70, 20, "#ffffff", 4)]
              + check_mark(70, 71, 0.55))
    stack = []
    for y in (74, 62, 50, 38):
        stack += [ell(36, y + 6, 26, 10, GOLD_D, 4), ell(36, y, 26, 10, GOLD, 4)]
    stack.append(hl(28, 36, 8, 3, 0.6))
    save_icon("ui/hud/goal_Money", stack + coin(64, 60, 24))
    # A plate with a fork and a knife: the dishes goal of every truck, whatever its kitchen cooks.
    save_icon("ui/hud/goal_Dishes",
              [ell(48, 56, 34, 30, "#ffffff", 4), ell(48, 56, 22, 19, "#eef3f7", 3), hl(38, 42, 9, 4, 0.7, -25),
               rect(6, 20, 6, 58, "#c9ced3", 3.5, rx=3), rect(2, 14, 14, 22, "#c9ced3", 3.5, rx=4),
               line([(6, 14), (6, 30)], OL, 2.5), line([(12, 14), (12, 30)], OL, 2.5),
               rect(84, 20, 6, 58, "#c9ced3", 3.5, rx=3), path("M84,16 Q96,26 90,46 L84,46 Z", "#c9ced3", 3.5)])
    save_icon("ui/hud/goal_Likes", heart(48, 48, 1.15))
    save_icon("ui/hud/bonus_NoBurntFood", [f'<g transform="translate(48 50) scale(0.9)">'] +
              [ell(0, 8, 38, 20, "#1f1816", 4.5), ell(0, 2, 38, 20, "#3a2e2a", 4.5), line([(-18, -4), (-6, 2), (-10, 12)], "#8a4a28", 3)]
              + smoke_wisps([-12, 12], -40, -8, "#8d8580", 6) + ["</g>"] + no_sign())
    td = [f'<g transform="translate(-12 -20) scale(1.2)">',
          path("M18,40 L102,40 L94,130 Q93,136 86,136 L34,136 Q27,136 26,130 Z", "#5fb35a", 4), rect(8, 24, 104, 18, "#7cc45a", 4, rx=9),
          line([(44, 54), (43, 122)], "#3f7a28", 5), line([(60, 54), (60, 122)], "#3f7a28", 5), line([(76, 54), (77, 122)], "#3f7a28", 5), "</g>"]
    save_icon("ui/hud/bonus_NoTrash", ['<g transform="translate(48 48) scale(0.56) translate(-60 -70)">'] + td[1:-1] + ["</g>"] + no_sign())
    save_icon("ui/hud/bonus_NoUnservicedClient", head(48, 50, 28, "#e46a5a", 3.5, angry=True) + no_sign())
    save_icon("ui/hud/clock", clock_face(48, 52, 34))
    save_icon("ui/hud/clients_left", head(30, 52, 22, "#ef8fb3", 3.5) + head(66, 52, 22, "#86c95e", 3.5) + head(48, 60, 26, "#5fa8e8", 4))
    save_icon("ui/hud/berry", berry(46, 54, 32))
    # The currencies' inline sprites of price texts are named after the currency.
    save_icon("Glimbleberry", berry(46, 54, 32))
    cube = [poly([(48, 14), (84, 30), (48, 46), (12, 30)], "#ffffff", 4), poly([(12, 30), (48, 46), (48, 86), (12, 70)], "#e8e4f2", 4),
            poly([(84, 30), (48, 46), (48, 86), (84, 70)], "#cfc8e4", 4)]
    for x, y in ((30, 30), (48, 24), (62, 34), (28, 54), (36, 66), (62, 60), (72, 52)):
        cube.append(circ(x, y, 2.2, "#b7aed6"))
    save_icon("ui/hud/sugar", cube + [sparkle(82, 14, 10, 2.5), sparkle(14, 84, 8, 2.5), hl(36, 26, 8, 3, 0.8, 22)])
    save_icon("Sugar", cube + [sparkle(82, 14, 10, 2.5), sparkle(14, 84, 8, 2.5), hl(36, 26, 8, 3, 0.8, 22)])
    save_icon("ui/hud/combo", [path(rounded_star_path(48, 52, 42, 22, 8, -90), "#ffd23f", 4)] + flame(48, 52, 0.85))
    d = Doc(110, 110)
    d.add(candy_button(d, 110, 110, "#ffb3cf", "#ff6f9f", "#c94a76", True), cake(55, 58, 0.95))
    d.save("ui/hud/cake_button")
    d = Doc(96, 96)
    d.add(badge(48, 46, 40, "#ffb347"), rect(30, 26, 13, 40, "#ffffff", 4, rx=4), rect(53, 26, 13, 40, "#ffffff", 4, rx=4))
    d.save("ui/hud/pause")
    save_icon("ui/hud/star", [path(rounded_star_path(48, 52, 44, 20), GOLD, 4.5), path(rounded_star_path(48, 52, 26, 12), GOLD_L, None, opacity=0.6),
                              hl(34, 38, 7, 4, 0.7, -30)])
    save_icon("ui/hud/star_empty", [path(rounded_star_path(48, 52, 44, 20), "#9a8f86", 4.5), path(rounded_star_path(48, 54, 30, 14), "#7d726a")])
    save_icon("ui/hud/life_heart", heart(48, 48, 1.15, RED))
    d = Doc(100, 100)
    d.add(el("circle", cx=50, cy=50, r=40, fill="none", stroke=OL, stroke_width=20),
          el("circle", cx=50, cy=50, r=40, fill="none", stroke="#f3ead8", stroke_width=12),
          )
    d.save("ui/hud/timer_ring")
    d = Doc(400, 40)
    d.add(rect(2, 2, 396, 36, "#4a3a30", 4, rx=18), rect(7, 7, 386, 26, "#2e2520", rx=13))
    d.save("ui/hud/progress_frame")
    d = Doc(400, 40)
    d.add(rect(7, 7, 386, 26, "#e4e4e4", rx=13), rect(7, 7, 386, 15, "#ffffff", rx=7.5), rect(20, 10, 150, 4, "#ffffff", rx=2))
    d.save("ui/hud/progress_fill")

    # ---- boosters (warm badge) and assistant effects (teal badge)
    BB, AB = "#ffe3a8", "#bfeee4"
    save_icon("ui/hud/booster_InstantCooking", badge(48, 48, 42, BB) +
              [ell(44, 62, 30, 12, "#4a5259", 4), rect(66, 56, 24, 8, "#4a5259", 4, rx=4), ell(44, 58, 24, 8, "#6d7880")] + bolt(48, 34, 0.8))
    save_icon("ui/hud/booster_BurnProtection", badge(48, 48, 42, BB) + shield(48, 48, 0.95, "#5fa8e8") + flame(48, 52, 0.45)
              + [line([(34, 66), (62, 34)], OL, 9), line([(34, 66), (62, 34)], "#ffffff", 4)])
    save_icon("ui/hud/booster_BonusMoney", badge(48, 48, 42, BB) + coin(44, 52, 24) + plus(70, 28, 0.9))
    save_icon("ui/hud/booster_AutoDelivery", badge(48, 48, 42, BB) +
              [path("M30,50 Q14,36 18,24 Q30,30 36,44 Z", "#ffffff", 3.5), path("M66,50 Q82,36 78,24 Q66,30 60,44 Z", "#ffffff", 3.5),
               ell(48, 58, 30, 12, "#ffffff", 4), ell(48, 56, 18, 6, "#eef3f7", 3),
               path("M30,54 Q30,30 48,30 Q66,30 66,54 Z", "#c9ced3", 4), circ(48, 28, 4, "#c9ced3", 3.5), hl(40, 38, 5, 3, 0.7, -20),
               line([(8, 66), (18, 66)], OL, 4), line([(6, 76), (22, 76)], OL, 4)])
    save_icon("ui/hud/booster_Cake", badge(48, 48, 42, BB) + cake(48, 54, 1.0))
    save_icon("ui/hud/assist_SpeedUp", badge(48, 48, 42, AB) +
              outlined_stroke("M24,30 L42,48 L24,66", "#ff7a1a", 10, 4) + outlined_stroke("M48,30 L66,48 L48,66", "#ffb347", 10, 4))
    save_icon("ui/hud/assist_AddWaitingTime", badge(48, 48, 42, AB) + hourglass(42, 50, 0.95) + plus(70, 28, 0.85))
    save_icon("ui/hud/assist_BonusMoney", badge(48, 48, 42, AB) + berry(44, 56, 22) + plus(70, 28, 0.85))

    # ---- common panels and buttons
    d = Doc(600, 400)
    d.add(rect(8, 14, 584, 380, OL, None, rx=40, opacity=0.2), rect(6, 6, 588, 380, "#b9804c", 5, rx=40),
          rect(22, 22, 556, 348, "#fff3dd", 4, rx=28), rect(40, 34, 300, 10, "#ffffff", rx=5, opacity=0.8))
    for x, y in ((22, 22), (578, 22), (22, 370), (578, 370)):
        d.add(circ(x, y, 9, "#e7c08a", 3.5))
    d.save("ui/common/panel")
    d = Doc(240, 90); d.add(candy_button(d, 240, 90, "#9be36a", "#4fae36", "#357a24")); d.save("ui/common/button_green")
    d = Doc(240, 90); d.add(candy_button(d, 240, 90, "#ffc46b", "#f28a1e", "#b85f0e")); d.save("ui/common/button_orange")
    d = Doc(110, 110); d.add(candy_button(d, 110, 110, "#9be36a", "#4fae36", "#357a24", True)); d.save("ui/common/button_round")

    # ---- window icons: close, sound, music, the "off" slash, a lock, the ad (film) and the buy badge
    save_icon("ui/common/close", badge(48, 46, 40, RED) +
              outlined_stroke("M32,30 L64,62 M64,30 L32,62", "#ffffff", 10, 4))
    save_icon("ui/common/sound", [path("M18,38 L34,38 L54,20 L54,76 L34,58 L18,58 Z", "#ffffff", 4)] +
              [stroke_path("M64,34 Q72,48 64,62", OL, 5), stroke_path("M72,26 Q86,48 72,70", OL, 5)])
    save_icon("ui/common/music", [stroke_path("M38,66 L38,22 L74,14 L74,58", OL, 6), ell(30, 68, 11, 8, "#ffffff", 4),
                                   ell(66, 60, 11, 8, "#ffffff", 4), line([(38, 30), (74, 22)], OL, 8)])
    save_icon("ui/common/off_mark", outlined_stroke("M20,76 L76,20", RED, 10, 4))
    save_icon("ui/common/lock", [stroke_path("M32,44 L32,32 Q32,16 48,16 Q64,16 64,32 L64,44", OL, 8),
                                  stroke_path("M32,44 L32,32 Q32,16 48,16 Q64,16 64,32 L64,44", "#c9ced3", 4),
                                  rect(22, 42, 52, 40, GOLD, 4, rx=8), circ(48, 58, 6, OL), rect(45, 58, 6, 12, OL)])
    save_icon("ui/common/ad", [rect(14, 24, 68, 48, "#5fa8e8", 4, rx=10),
                                poly([(40, 36), (40, 60), (60, 48)], "#ffffff", 4)])
    save_icon("ui/common/buy", badge(48, 48, 34, GREEN) + plus(48, 48, 1.2, "#ffffff"))
    teeth = [rect(42, 8, 12, 20, "#ffffff", 4, rx=3, transform=f"rotate({a} 48 48)") for a in range(0, 360, 45)]
    save_icon("ui/common/settings", teeth + [circ(48, 48, 26, "#ffffff", 4), circ(48, 48, 10, "#c9ced3", 4)])

    # ---- start screen
    d = Doc(640, 400)
    d.add(ell(320, 372, 260, 18, OL, opacity=0.18))
    truck = d.lin([(0, "#5fcab8"), (1, "#3a9d8f")])
    d.add(path("M70,150 Q70,110 110,110 L430,110 Q470,110 478,150 L482,160 L560,170 Q600,176 604,220 L606,320 Q606,340 586,340 L74,340 Q54,340 54,320 Z", truck, 6))
    d.add(rect(110, 150, 260, 110, "#cdeffc", 5, rx=18))
    d.add(path("M120,250 Q170,200 230,236 Q290,196 362,240 L362,252 Q362,256 356,256 L124,256 Q118,256 118,250 Z", "#86c95e"))
    d.add(rect(110, 150, 260, 110, "none", 5, rx=18))
    d.add(head(240, 232, 36, "#4fc4ae", 4.5))
    n = 6; w = 300 / n
    for i in range(n):
        x0 = 90 + i * w
        d.add(path(f"M{x0:.1f},130 L{x0+w:.1f},130 L{x0+w:.1f},160 Q{x0+w/2:.1f},184 {x0:.1f},160 Z", RED if i % 2 == 0 else "#fff3d6", 5))
    d.add(path("M494,176 L560,182 Q584,186 586,214 L586,246 L494,246 Z", "#cdeffc", 5))
    d.add(rect(70, 280, 536, 26, "#fff3d6", 5))
    for cx in (170, 490):
        d.add(circ(cx, 338, 44, "#3b2a20", 5), circ(cx, 338, 22, "#c9ced3", 5), circ(cx, 338, 6, OL))
    d.add(berry(300, 88, 48, 6))
    d.add(sparkle(196, 40, 16, 3.5), sparkle(410, 30, 12, 3), sparkle(420, 118, 9, 2.5))
    d.add(hl(130, 124, 40, 8, 0.35, -5))
    d.save("ui/start/logo")
    d = Doc(120, 140)
    hand = ("M48,10 Q60,10 60,22 L60,62 Q66,54 76,58 Q84,54 90,62 Q100,60 104,70 L106,100 Q106,132 74,134 L56,134 Q30,132 24,110 "
            "L14,84 Q10,74 18,70 Q26,66 32,74 L36,82 L36,22 Q36,10 48,10 Z")
    d.add(path(hand, "#ffffff", 4.5), stroke_path("M60,62 L60,80 M76,58 L76,82 M90,62 L90,84", OL, 3.5),
          rect(44, 16, 8, 34, "#f3ead8", rx=4), path("M30,120 Q56,128 100,114 L98,126 Q80,136 56,134 Q40,132 30,120 Z", "#e4ddd0"))
    d.add(line([(22, 6), (30, 16)], OL, 4), line([(74, 6), (66, 16)], OL, 4))
    d.save("ui/start/tap_hand")
    d = Doc(720, 480)
    d.add(rect(8, 54, 704, 420, OL, None, rx=44, opacity=0.2), rect(6, 46, 708, 420, "#b9804c", 5, rx=44),
          rect(24, 64, 672, 384, "#fff3dd", 4, rx=30))
    d.add(path("M150,10 L570,10 L600,40 L570,70 L150,70 L120,40 Z", RED, 5), rect(170, 20, 200, 8, "#ff8a73", rx=4))
    for x, y in ((50, 90), (670, 90), (50, 420), (670, 420)):
        d.add(berry(x, y, 16, 3.5))
    d.save("ui/start/start_panel")

if __name__ == "__main__":
    run()
