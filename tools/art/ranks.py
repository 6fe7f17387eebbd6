"""Rank badges, 200x200, F up to S, and their pencil-sketch variants."""
from svgkit import *
import pathdata

S = 200
CX, CY = 100, 96
K = 1.1  # letter box (0..100) to badge scale
PENCIL = "#4e4e5a"

LETTERS = {
    "S": "M67 31 C58 20 34 20 33 36 C32 50 67 48 67 64 C67 82 38 82 32 69",
    "A": "M30 78 L50 22 L70 78 M38 58 L62 58",
    "B": "M33 78 L33 22 L54 22 C71 22 71 49 54 49 L33 49 M54 49 C75 49 75 78 56 78 L33 78",
    "C": "M68 32 C60 18 32 20 32 50 C32 80 60 82 68 68",
    "D": "M34 22 L34 78 L46 78 C74 78 74 22 46 22Z",
    "E": "M66 22 L34 22 L34 78 L66 78 M34 50 L60 50",
    "F": "M66 22 L34 22 L34 78 M34 50 L60 50",
}

# (ring, disc light, disc base, letter, ribbon tails, rays, glow)
STYLE = {
    "F": ("#5e5246", "#b3a593", "#8a7a6a", CREAM, None, False, False),
    "E": ("#6a4428", "#c4926a", "#9a6a48", CREAM, None, False, False),
    "D": ("#8a4a1a", "#f0b27a", "#c27a3a", CREAM, None, False, False),
    "C": ("#6c7884", "#f4f8fb", "#aab6c2", WHITE, TEAL, False, False),
    "B": ("#a8700a", "#fff0a0", "#f0b72f", WHITE, PINK, False, False),
    "A": ("#b07a0a", "#fff6c0", "#ffc933", WHITE, PURPLE, True, False),
    "S": ("#ffc933", "#c9a0f5", "#7a3fc0", GOLD_L, PINK, True, True),
}


def letter_transform():
    t = CX - 50 * K
    return f"translate({fmt(t)} {fmt(CY - 50 * K)}) scale({K})"


def tails_pts():
    left = [(74, 140), (50, 192), (66, 184), (76, 198), (96, 150)]
    right = [(2 * CX - x, y) for x, y in left]
    return left, right


def rays_pts(n, r_out, r_in):
    return star_points(CX, CY, r_out, r_in, n, rot=-90)


def badge(name):
    ring, light, base, letter_col, tail, rays, glow = STYLE[name]
    gid = "d" + name
    defs = rad(gid, [(0, light), (100, base)], CX - 24, CY - 28, 80)
    body = ""
    if glow:
        defs += rad("glow", [(0, GOLD_L, 0.9), (55, LILAC, 0.45), (100, LILAC, 0)], CX, CY, 100)
        body += circle(CX, CY, 100, "url(#glow)", stroke=None)
    if rays:
        n, r_out = (16, 98) if glow else (12, 90)
        body += poly(rays_pts(n, r_out, 70), GOLD if glow else GOLD_L, sw=5)
    if tail:
        left, right = tails_pts()
        body += poly(left, tail, sw=6) + poly(right, tail, sw=6)
    body += path(scallop_d(CX, CY, 72, 18, 4), ring, sw=6)
    body += circle(CX, CY, 62, f"url(#{gid})", sw=5)
    body += circle(CX, CY, 53, "none", stroke=ring, sw=3, opacity=0.6)
    d = LETTERS[name]
    body += group(path(d, stroke=OUT, sw=23), path(d, stroke=letter_col, sw=12),
                  path(d, stroke=WHITE, sw=4, opacity=0.35, transform="translate(-1.5 -2)"),
                  transform=letter_transform())
    body += path(f"M{CX - 50} {CY - 12} C{CX - 46} {CY - 36} {CX - 30} {CY - 48} {CX - 8} {CY - 52}",
                 stroke=WHITE, sw=6, opacity=0.5)
    if name == "S":
        body += spark(178, 30, 11, WHITE) + spark(24, 156, 8, GOLD_L) + spark(30, 34, 6, WHITE)
    elif name == "A":
        body += spark(172, 44, 9, WHITE) + spark(30, 150, 6, GOLD_L)
    return svg(S, S, body, defs)


def wobble(points, rnd, amp=1.1, closed=True):
    """Pencil wobble: a slow sideways drift along the line."""
    n = len(points)
    ph = [rnd.uniform(0, 6.28) for _ in range(3)]
    fr = [rnd.uniform(0.035, 0.06), rnd.uniform(0.09, 0.14), rnd.uniform(0.2, 0.3)]
    out, s = [], 0.0
    for i, p in enumerate(points):
        a = points[i - 1] if (closed or i > 0) else p
        b = points[(i + 1) % n] if (closed or i < n - 1) else p
        if i > 0:
            s += math.dist(points[i - 1], p)
        tx, ty = b[0] - a[0], b[1] - a[1]
        L = math.hypot(tx, ty) or 1.0
        off = amp * (0.6 * math.sin(fr[0] * s + ph[0]) + 0.3 * math.sin(fr[1] * s + ph[1]) +
                     0.15 * math.sin(fr[2] * s + ph[2]))
        out.append((p[0] - ty / L * off, p[1] + tx / L * off))
    return out


def pencil(points, rnd, closed=True, sw=3.2):
    """Two passes of a pencil line, the second lighter and a little off."""
    first = wobble(points, rnd, 1.0, closed)
    second = [(x + 0.7, y + 0.5) for x, y in wobble(points, rnd, 1.4, closed)]
    return (path(smoothd(first, closed), stroke=PENCIL, sw=sw) +
            path(smoothd(second, closed), stroke=PENCIL, sw=sw * 0.55, opacity=0.55))


def leave_circle(outside, inside, r):
    """Point where the segment from `outside` towards `inside` meets the badge circle."""
    lo, hi = 0.0, 1.0
    for _ in range(30):
        m = (lo + hi) / 2
        p = (outside[0] + (inside[0] - outside[0]) * m, outside[1] + (inside[1] - outside[1]) * m)
        if math.dist(p, (CX, CY)) > r:
            lo = m
        else:
            hi = m
    return (outside[0] + (inside[0] - outside[0]) * lo, outside[1] + (inside[1] - outside[1]) * lo)


def circle_pts(cx, cy, r, n=64):
    return [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
            for i in range(n)]


def sketch(name):
    _, _, _, _, tail, rays, glow = STYLE[name]
    rnd = random.Random(ord(name) * 31)
    body = ""
    if rays:
        n, r_out = (16, 98) if glow else (12, 90)
        pts = rays_pts(n, r_out, 70)
        # Rays end at the rosette; draw them as open spikes so no line crosses the badge.
        for i in range(0, len(pts), 2):
            a, tip, b = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
            body += pencil([a, tip, b], rnd, closed=False, sw=2.6)
    if tail:
        for t in tails_pts():
            # Only the part below the rosette: the badge hides the rest.
            inner = [leave_circle(t[1], t[0], 78)] + t[1:-1] + [leave_circle(t[-2], t[-1], 78)]
            body += pencil(inner, rnd, closed=False, sw=3)
    scal = pathdata.polylines(scallop_d(CX, CY, 72, 18, 4), step=2.0)[0][:-1]
    body += pencil(pathdata.resample(scal, 2.5), rnd)
    body += pencil(circle_pts(CX, CY, 62), rnd, sw=2.8)
    t = CX - 50 * K
    for loop in pathdata.stroke_outline(LETTERS[name], 11.5):
        pts = [(t + x * K, CY - 50 * K + y * K) for x, y in loop]
        body += pencil(pathdata.resample(pts, 2.2), rnd, sw=3.4)
    # A little hatching, the way a pencil study fills a shadow.
    for i in range(5):
        x = CX + 22 + i * 7
        body += path(f"M{x} {CY + 44 - i * 3} L{x + 10} {CY + 30 - i * 5}", stroke=PENCIL, sw=1.6,
                     opacity=0.45)
    return svg(S, S, body)


def build():
    for name in STYLE:
        write("Ranks/" + name, badge(name))
        write("Ranks/" + name + " Sketch", sketch(name))
