"""Tiny helpers for writing Brewmire's hand-made SVG sprites (nanosvg-safe subset)."""
import math
import os
import random

# Palette: a witch's candy kitchen at dusk.
OUT = "#2a1633"        # the thick dark outline
PLUM = "#3b1f5c"
PURPLE = "#6b3fa0"
LILAC = "#a77bd6"
LAVENDER = "#d9c2f0"
TEAL_D = "#17766e"
TEAL = "#2bb3a3"
TEAL_L = "#7fe3d3"
ORANGE_D = "#c95a12"
ORANGE = "#ff8a2b"
ORANGE_L = "#ffb457"
PINK_D = "#d63d80"
PINK = "#ff6fae"
PINK_L = "#ffb3d4"
GOLD_D = "#c98a10"
GOLD = "#ffd34d"
GOLD_L = "#fff0a8"
CREAM = "#fff3d6"
WHITE = "#ffffff"
RED_D = "#9e1f33"
RED = "#e23b4a"
RED_L = "#ff8a8a"
GREEN_D = "#2f7d32"
GREEN = "#5cbf3f"
GREEN_L = "#a6e86d"
BROWN_D = "#4a2a18"
BROWN = "#7a4a2a"
BROWN_L = "#a8703f"
CHOC = "#5a3220"
BLUE_L = "#bfe9ff"

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(REPO, "assets", "Sprites")


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def attrs(a):
    parts = []
    for k, v in a.items():
        if v is None:
            continue
        parts.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(parts)


def el(tag, body=None, **a):
    if body is None:
        return f"<{tag} {attrs(a)}/>"
    return f"<{tag} {attrs(a)}>{body}</{tag}>"


def outlined(a, stroke, sw):
    if stroke is not None:
        a.setdefault("stroke", stroke)
        a.setdefault("stroke_width", sw)
        a.setdefault("stroke_linejoin", "round")
        a.setdefault("stroke_linecap", "round")
    return a


def path(d, fill=None, stroke=OUT, sw=6, **a):
    return el("path", d=d, fill=fill or "none", **outlined(a, stroke, sw))


def circle(cx, cy, r, fill, stroke=OUT, sw=6, **a):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, **outlined(a, stroke, sw))


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=6, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **outlined(a, stroke, sw))


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=6, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, fill=fill,
              **outlined(a, stroke, sw))


def poly(points, fill, stroke=OUT, sw=6, closed=True, **a):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return el("polygon" if closed else "polyline", points=pts, fill=fill,
              **outlined(a, stroke, sw))


def line(x1, y1, x2, y2, stroke=OUT, sw=6, **a):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **outlined(a, stroke, sw))


def group(*children, **a):
    return f"<g {attrs(a)}>" + "".join(children) + "</g>" if a else "<g>" + "".join(children) + "</g>"


def tube(d, fill, sw, out_w=6, highlight=None, hl_w=None, hl_op=0.55):
    """A thick stroke with a dark outline: outline stroke under a fill stroke."""
    parts = [path(d, stroke=OUT, sw=sw + 2 * out_w), path(d, stroke=fill, sw=sw)]
    if highlight:
        parts.append(path(highlight, stroke=WHITE, sw=hl_w or max(2, sw / 4), opacity=hl_op))
    return "".join(parts)


def shine(cx, cy, rx, ry, rot=0, op=0.6, fill=WHITE):
    """Soft highlight blob."""
    t = f"rotate({fmt(float(rot))} {fmt(float(cx))} {fmt(float(cy))})" if rot else None
    return ellipse(cx, cy, rx, ry, fill, stroke=None, opacity=op, transform=t)


def spark(cx, cy, s, fill=WHITE, op=1.0):
    """Four-point twinkle."""
    k = s * 0.28
    d = (f"M{fmt(float(cx))} {fmt(float(cy - s))} Q{fmt(float(cx + k))} {fmt(float(cy - k))} "
         f"{fmt(float(cx + s))} {fmt(float(cy))} Q{fmt(float(cx + k))} {fmt(float(cy + k))} "
         f"{fmt(float(cx))} {fmt(float(cy + s))} Q{fmt(float(cx - k))} {fmt(float(cy + k))} "
         f"{fmt(float(cx - s))} {fmt(float(cy))} Q{fmt(float(cx - k))} {fmt(float(cy - k))} "
         f"{fmt(float(cx))} {fmt(float(cy - s))}Z")
    return path(d, fill=fill, stroke=None, opacity=op)


def ground(cx, cy, rx, ry, op=0.22):
    return ellipse(cx, cy, rx, ry, OUT, stroke=None, opacity=op)


def stops(pairs):
    out = []
    for p in pairs:
        off, col = p[0], p[1]
        op = p[2] if len(p) > 2 else None
        out.append(el("stop", offset=f"{fmt(float(off))}%", stop_color=col, stop_opacity=op))
    return "".join(out)


def lin(id_, pairs, x1=0, y1=0, x2=0, y2=100):
    """Linear gradient in % of the shape's box."""
    return el("linearGradient", stops(pairs), id=id_, x1=f"{x1}%", y1=f"{y1}%",
              x2=f"{x2}%", y2=f"{y2}%")


def lin_user(id_, pairs, x1, y1, x2, y2):
    return el("linearGradient", stops(pairs), id=id_, gradientUnits="userSpaceOnUse",
              x1=x1, y1=y1, x2=x2, y2=y2)


def rad(id_, pairs, cx, cy, r, fx=None, fy=None):
    """Radial gradient in user space (the only radial form nanosvg gets right)."""
    return el("radialGradient", stops(pairs), id=id_, gradientUnits="userSpaceOnUse",
              cx=cx, cy=cy, r=r, fx=fx, fy=fy)


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{d}\n{body}\n</svg>\n')


def write(rel, text):
    full = os.path.join(SPRITES, rel + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    # Break long lines at element boundaries so diffs stay readable.
    text = text.replace("><", ">\n<")
    with open(full, "w") as f:
        f.write(text)


def pts_str(points):
    return " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)


def polyd(points, closed=True):
    """Path data through points."""
    d = "M" + " L".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in points)
    return d + ("Z" if closed else "")


def smoothd(points, closed=True):
    """Catmull-Rom through points as cubic Beziers: organic blobs from a few points."""
    n = len(points)
    if n < 3:
        return polyd(points, closed)
    def p(i):
        if closed:
            return points[i % n]
        return points[max(0, min(n - 1, i))]
    d = f"M{fmt(float(points[0][0]))} {fmt(float(points[0][1]))}"
    last = n if closed else n - 1
    for i in range(last):
        p0, p1, p2, p3 = p(i - 1), p(i), p(i + 1), p(i + 2)
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += (f" C{fmt(float(c1[0]))} {fmt(float(c1[1]))} {fmt(float(c2[0]))} "
              f"{fmt(float(c2[1]))} {fmt(float(p2[0]))} {fmt(float(p2[1]))}")
    return d + ("Z" if closed else "")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def scallop_d(cx, cy, r, bumps, depth):
    """Rosette edge: a circle with rounded bumps."""
    d = ""
    for i in range(bumps):
        a0 = 2 * math.pi * i / bumps
        a1 = 2 * math.pi * (i + 1) / bumps
        am = (a0 + a1) / 2
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        xm, ym = cx + (r + depth * 2) * math.cos(am), cy + (r + depth * 2) * math.sin(am)
        d += (f"M{fmt(x0)} {fmt(y0)}" if i == 0 else "") + f" Q{fmt(xm)} {fmt(ym)} {fmt(x1)} {fmt(y1)}"
    return d + "Z"


def cubic_pt(p0, p1, p2, p3, t):
    u = 1 - t
    return (u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0],
            u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1])


def cubic_tan(p0, p1, p2, p3, t):
    u = 1 - t
    dx = 3 * u * u * (p1[0] - p0[0]) + 6 * u * t * (p2[0] - p1[0]) + 3 * t * t * (p3[0] - p2[0])
    dy = 3 * u * u * (p1[1] - p0[1]) + 6 * u * t * (p2[1] - p1[1]) + 3 * t * t * (p3[1] - p2[1])
    n = math.hypot(dx, dy) or 1.0
    return dx / n, dy / n


def leaf_d(length, width):
    """Pointed leaf from the origin along +x."""
    L, W = length, width
    return (f"M0 0 C{fmt(L * 0.25)} {fmt(-W)} {fmt(L * 0.7)} {fmt(-W)} {fmt(L)} 0 "
            f"C{fmt(L * 0.7)} {fmt(W)} {fmt(L * 0.25)} {fmt(W)} 0 0Z")


def at(x, y, rot=0, scale=None):
    t = f"translate({fmt(float(x))} {fmt(float(y))})"
    if rot:
        t += f" rotate({fmt(float(rot))})"
    if scale:
        t += f" scale({fmt(float(scale))})"
    return t


def inner(svg_text, prefix="i", drop_ground=False):
    """Splits a finished sprite into (defs, body) to place inside another picture; ids get a prefix."""
    import re
    if drop_ground:
        svg_text = re.sub(r'<ellipse [^>]*fill="%s" opacity="0.22"/>' % OUT, "", svg_text, count=1)
    svg_text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', svg_text)
    svg_text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", svg_text)
    m = re.search(r"<defs>(.*?)</defs>", svg_text, re.S)
    defs = m.group(1) if m else ""
    body = re.sub(r"<defs>.*?</defs>", "", svg_text, flags=re.S)
    body = re.sub(r"^\s*<svg[^>]*>", "", body)
    body = re.sub(r"</svg>\s*$", "", body)
    return defs, body
