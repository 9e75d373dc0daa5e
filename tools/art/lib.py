import os
import math, os
OL = "#3b2a20"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "art")

def fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)

def el(tag, **a):
    parts = []
    for k, v in a.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        parts.append(f'{k}="{fmt(v)}"')
    return f"<{tag} {' '.join(parts)}/>"

def P(pts):
    """polygon/polyline points string"""
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in pts)

def pc(v):
    """gradient coordinates as percentages: nanosvg reads bare numbers as user units"""
    return fmt(float(v) * 100) + "%"

class Doc:
    def __init__(self, w, h, sw=4):
        self.w, self.h, self.sw = w, h, sw
        self.defs, self.body, self.n = [], [], 0

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        self.n += 1
        gid = f"g{self.n}"
        st = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">{st}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        self.n += 1
        gid = f"g{self.n}"
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        st = "".join(
            f'<stop offset="{s[0]}" stop-color="{s[1]}"' + (f' stop-opacity="{s[2]}"' if len(s) > 2 else "") + "/>"
            for s in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}" fx="{pc(fx)}" fy="{pc(fy)}">{st}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)

    def group(self, transform, items):
        self.body.append(f'<g transform="{transform}">')
        self.add(items)
        self.body.append("</g>")

    def save(self, rel):
        path = os.path.join(ROOT, rel + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">']
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out += self.body
        out.append("</svg>")
        with open(path, "w") as f:
            f.write("\n".join(out) + "\n")
        SAVED.append(rel)

SAVED = []

# shape helpers; sw = stroke width in local units (None = no outline)
def S(sw):
    if not sw:
        return {}
    return dict(stroke=OL, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round")

def path(d, fill, sw=None, **k):
    return el("path", d=d, fill=fill, **S(sw), **k)

def circ(cx, cy, r, fill, sw=None, **k):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **S(sw), **k)

def ell(cx, cy, rx, ry, fill, sw=None, **k):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **S(sw), **k)

def rect(x, y, w, h, fill, sw=None, rx=0, **k):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, ry=rx if rx else None, fill=fill, **S(sw), **k)

def poly(pts, fill, sw=None, **k):
    return el("polygon", points=P(pts), fill=fill, **S(sw), **k)

def line(pts, color=OL, w=4, **k):
    return el("polyline", points=P(pts), fill="none", stroke=color, stroke_width=w,
              stroke_linecap="round", stroke_linejoin="round", **k)

def stroke_path(d, color, w, **k):
    return el("path", d=d, fill="none", stroke=color, stroke_width=w, stroke_linecap="round",
              stroke_linejoin="round", **k)

def outlined_stroke(d, color, w, sw):
    """a thick coloured stroke with a dark outline around it"""
    return [stroke_path(d, OL, w + 2 * sw), stroke_path(d, color, w)]

def hl(cx, cy, rx, ry, op=0.45, rot=0):
    """soft highlight"""
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill="#ffffff", opacity=op,
              transform=f"rotate({rot} {fmt(float(cx))} {fmt(float(cy))})" if rot else None)

def sparkle(x, y, r, sw=2, fill="#fff6b0"):
    k = r * 0.18
    d = (f"M{x},{y-r} Q{x+k},{y-k} {x+r},{y} Q{x+k},{y+k} {x},{y+r} "
         f"Q{x-k},{y+k} {x-r},{y} Q{x-k},{y-k} {x},{y-r} Z")
    return path(d, fill, sw)

def fur_ellipse(cx, cy, rx, ry, n, depth, start=0.0):
    """closed bumpy outline (fur / cloud) around an ellipse"""
    pts = []
    for i in range(n + 1):
        a = start + 2 * math.pi * i / n
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f}"
    for i in range(n):
        a = start + 2 * math.pi * (i + 0.5) / n
        qx = cx + (rx + depth) * math.cos(a)
        qy = cy + (ry + depth) * math.sin(a)
        d += f" Q{qx:.1f},{qy:.1f} {pts[i+1][0]:.1f},{pts[i+1][1]:.1f}"
    return d + " Z"

def mix(c1, c2, t):
    a = [int(c1[i:i+2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i+2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))

def grey(c, t):
    a = [int(c[i:i+2], 16) for i in (1, 3, 5)]
    g = round(0.3 * a[0] + 0.59 * a[1] + 0.11 * a[2])
    return "#" + "".join(f"{round(x + (g - x) * t):02x}" for x in a)

def star_pts(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        rr = R if i % 2 == 0 else r
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts

def rounded_star_path(cx, cy, R, r, n=5, rot=-90):
    pts = star_pts(cx, cy, R, r, n, rot)
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"

def smoke_wisps(xs, ytop, ybot, col="#8d8580", w=7, op=0.75):
    out = []
    for i, x in enumerate(xs):
        s = 1 if i % 2 == 0 else -1
        h = ybot - ytop
        d = (f"M{x},{ybot} C{x + 12*s},{ybot - h*0.3} {x - 12*s},{ybot - h*0.55} {x},{ybot - h*0.7} "
             f"S{x + 8*s},{ytop + h*0.1} {x + 2*s},{ytop}")
        out.append(stroke_path(d, col, w, opacity=op))
    return out
