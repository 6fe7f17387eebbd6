"""The kitchen at dusk: game background and the calmer menu background, 1080x1920."""
from svgkit import *
import candies
import ingredients

W, H = 1080, 1920
WOOD_L, WOOD, WOOD_D = "#7a4a44", "#5a3445", "#3a2232"


def wall(pre):
    defs = (lin_user(pre + "wall", [(0, "#1f1036"), (35, "#3a1f5e"), (70, "#4d2c74"), (100, "#2c1746")],
                     0, 0, 0, H))
    body = rect(0, 0, W, H, f"url(#{pre}wall)", stroke=None)
    for x in range(0, W, 120):
        body += rect(x + 30, 0, 60, H, LILAC, stroke=None, opacity=0.045)
        for y in range(150, H, 220):
            yy = y + (110 if (x // 120) % 2 else 0)
            body += spark(x + 60, yy, 10, LAVENDER, op=0.09)
    return defs, body


def beam():
    body = rect(-10, -10, W + 20, 84, WOOD_D, stroke=OUT, sw=7)
    body += path("M0 30 C200 24 400 36 600 28 C800 22 950 34 1080 30", stroke=WOOD, sw=4, opacity=0.8)
    body += path("M0 52 C240 48 520 58 760 50 C900 46 1000 54 1080 52", stroke=OUT, sw=3, opacity=0.4)
    for x in (120, 960):
        body += rect(x - 18, 60, 36, 20, GOLD_D, rx=4, sw=4)
    return body


def garlic(x, y, s=1.0):
    d = (f"M{x} {y} C{fmt(x - 26 * s)} {fmt(y + 8 * s)} {fmt(x - 30 * s)} {fmt(y + 44 * s)} "
         f"{x} {fmt(y + 52 * s)} C{fmt(x + 30 * s)} {fmt(y + 44 * s)} {fmt(x + 26 * s)} {fmt(y + 8 * s)} {x} {y}Z")
    return (path(d, CREAM, sw=5) + path(f"M{x} {fmt(y + 6 * s)} C{fmt(x - 10 * s)} {fmt(y + 20 * s)} "
                                         f"{fmt(x - 10 * s)} {fmt(y + 40 * s)} {x} {fmt(y + 50 * s)}",
                                         stroke="#d8c0a0", sw=3) +
            path(f"M{x} {y} L{x} {fmt(y - 12 * s)}", stroke=OUT, sw=5))


def herbs(x, y):
    leaves = ""
    for i, (dx, rot) in enumerate([(-18, 100), (-6, 90), (8, 80), (18, 70), (-12, 110), (12, 75)]):
        leaves += group(path(leaf_d(70, 14), GREEN if i % 2 else GREEN_D, sw=5),
                        transform=at(x + dx, y + 14, rot))
    return (path(f"M{x} 70 L{x} {y}", stroke=OUT, sw=4) + leaves +
            rect(x - 16, y - 4, 32, 18, PINK_D, rx=5, sw=4))


def hanging():
    body = ""
    for x, y, kind in [(60, 210, "herb"), (120, 160, "garlic"), (180, 190, "garlic"),
                       (900, 190, "garlic"), (960, 150, "garlic"), (1020, 220, "herb")]:
        if kind == "herb":
            body += herbs(x, y)
        else:
            body += path(f"M{x} 70 L{x} {y}", stroke=OUT, sw=4) + garlic(x, y)
    return body


def window(pre, left=262, right=818, top=142, bottom=820, moon=(660, 330, 84)):
    cx = (left + right) / 2
    r_in = (right - left) / 2
    spring = top + r_in
    fw = 32
    defs = (lin_user(pre + "sky", [(0, "#140a33"), (40, "#2d2470"), (72, "#8a3f8a"), (88, "#ff7a5a"),
                                   (100, "#ffb35a")], 0, top, 0, bottom) +
            rad(pre + "moonglow", [(0, GOLD_L, 0.5), (100, GOLD_L, 0)], moon[0], moon[1], moon[2] * 2.2) +
            lin(pre + "moon", [(0, "#fff9e0"), (100, "#f0d27e")], 0, 0, 100, 100) +
            lin(pre + "frame", [(0, WOOD_L), (100, WOOD_D)], 0, 0, 100, 0))
    outer = (f"M{left - fw} {bottom + 20} L{left - fw} {spring} A{r_in + fw} {r_in + fw} 0 0 1 "
             f"{right + fw} {spring} L{right + fw} {bottom + 20}Z")
    opening = f"M{left} {bottom} L{left} {spring} A{r_in} {r_in} 0 0 1 {right} {spring} L{right} {bottom}Z"
    body = path(outer, f"url(#{pre}frame)", sw=8) + path(opening, f"url(#{pre}sky)", sw=6)
    rnd = random.Random(42)
    for _ in range(38):
        x = rnd.uniform(left + 20, right - 20)
        y = rnd.uniform(top + 40, bottom - 260)
        if math.hypot(x - cx, y - spring) > r_in - 20 and y < spring:
            continue
        body += spark(x, y, rnd.uniform(3, 9), rnd.choice([WHITE, GOLD_L, TEAL_L]), op=0.9)
    mx, my, mr = moon
    body += circle(mx, my, mr * 2.2, f"url(#{pre}moonglow)", stroke=None)
    body += circle(mx, my, mr, f"url(#{pre}moon)", sw=6)
    body += (circle(mx - mr * 0.3, my - mr * 0.2, mr * 0.18, "#ead08a", stroke=None, opacity=0.7) +
             circle(mx + mr * 0.35, my + mr * 0.15, mr * 0.12, "#ead08a", stroke=None, opacity=0.7) +
             circle(mx - mr * 0.05, my + mr * 0.45, mr * 0.1, "#ead08a", stroke=None, opacity=0.7))
    for bx, by, s in [(mx - mr * 1.4, my + mr * 0.6, 1.0), (mx - mr * 0.9, my + mr * 1.3, 0.7),
                      (cx - r_in * 0.55, top + r_in * 0.7, 0.8)]:
        body += bat(bx, by, s)
    w = right - left
    hills = (path(f"M{left} {bottom - 120} C{left + w * 0.15} {bottom - 160} {left + w * 0.3} {bottom - 130} "
                  f"{left + w * 0.43} {bottom - 150} C{left + w * 0.62} {bottom - 180} {left + w * 0.8} "
                  f"{bottom - 140} {right} {bottom - 170} L{right} {bottom} L{left} {bottom}Z", "#3a1f4a",
                  stroke=None) +
             path(f"M{left} {bottom - 60} C{left + w * 0.2} {bottom - 90} {left + w * 0.38} {bottom - 50} "
                  f"{left + w * 0.55} {bottom - 70} C{left + w * 0.72} {bottom - 90} {left + w * 0.86} "
                  f"{bottom - 60} {right} {bottom - 80} L{right} {bottom} L{left} {bottom}Z", "#24122e",
                  stroke=None))
    tx, ty = left + w * 0.2, bottom - 140
    tree = (path(f"M{tx} {ty + 80} C{tx + 4} {ty + 20} {tx - 6} {ty - 40} {tx + 10} {ty - 100}", stroke="#24122e",
                 sw=16) +
            path(f"M{tx + 2} {ty - 40} C{tx - 30} {ty - 60} {tx - 40} {ty - 90} {tx - 70} {ty - 96}",
                 stroke="#24122e", sw=8) +
            path(f"M{tx + 6} {ty - 70} C{tx + 40} {ty - 80} {tx + 50} {ty - 110} {tx + 80} {ty - 120}",
                 stroke="#24122e", sw=7) +
            path(f"M{tx + 10} {ty - 100} C{tx + 20} {ty - 130} {tx} {ty - 150} {tx + 12} {ty - 170}",
                 stroke="#24122e", sw=5) +
            path(f"M{tx - 40} {ty - 90} C{tx - 50} {ty - 110} {tx - 44} {ty - 120} {tx - 56} {ty - 130}",
                 stroke="#24122e", sw=4))
    hx, hy = left + w * 0.74, bottom - 150
    house = (poly([(hx - 40, hy + 60), (hx - 40, hy), (hx - 48, hy), (hx, hy - 50), (hx + 46, hy - 4),
                   (hx + 38, hy - 2), (hx + 38, hy + 60)], "#3a1f4a", stroke=None) +
             rect(hx + 14, hy - 50, 12, 26, "#3a1f4a", stroke=None) +
             rect(hx - 24, hy + 10, 14, 16, GOLD, stroke=None, opacity=0.9) +
             rect(hx + 8, hy + 10, 14, 16, ORANGE_L, stroke=None, opacity=0.9))
    body += hills + tree + house
    body += path(f"M{left + 40} {bottom - 200} L{left + 140} {bottom - 420}", stroke=WHITE, sw=18, opacity=0.06)
    body += path(f"M{right - 160} {bottom - 40} L{right - 60} {bottom - 250}", stroke=WHITE, sw=12, opacity=0.06)
    mull = (rect(cx - 10, top - 4, 20, bottom - top + 4, f"url(#{pre}frame)", sw=5) +
            rect(left, spring + 60, right - left, 20, f"url(#{pre}frame)", sw=5))
    body += mull + path(opening, "none", sw=6)
    sill = (rect(left - fw - 40, bottom, right - left + 2 * fw + 80, 44, WOOD, rx=10, sw=7) +
            rect(left - fw - 40, bottom + 6, right - left + 2 * fw + 80, 6, WHITE, stroke=None, opacity=0.15) +
            rect(left - fw - 10, bottom + 44, right - left + 2 * fw + 20, 22, WOOD_D, sw=6))
    return defs, body + sill


def bat(x, y, s=1.0):
    d = (f"M{x} {fmt(y - 6 * s)} C{fmt(x - 10 * s)} {fmt(y - 20 * s)} {fmt(x - 30 * s)} {fmt(y - 18 * s)} "
         f"{fmt(x - 44 * s)} {fmt(y - 8 * s)} C{fmt(x - 36 * s)} {fmt(y - 6 * s)} {fmt(x - 32 * s)} {fmt(y)} "
         f"{fmt(x - 30 * s)} {fmt(y + 4 * s)} C{fmt(x - 24 * s)} {fmt(y - 2 * s)} {fmt(x - 16 * s)} {fmt(y)} "
         f"{fmt(x - 12 * s)} {fmt(y + 6 * s)} C{fmt(x - 8 * s)} {fmt(y)} {fmt(x - 4 * s)} {fmt(y + 2 * s)} "
         f"{x} {fmt(y + 8 * s)} C{fmt(x + 4 * s)} {fmt(y + 2 * s)} {fmt(x + 8 * s)} {fmt(y)} "
         f"{fmt(x + 12 * s)} {fmt(y + 6 * s)} C{fmt(x + 16 * s)} {fmt(y)} {fmt(x + 24 * s)} {fmt(y - 2 * s)} "
         f"{fmt(x + 30 * s)} {fmt(y + 4 * s)} C{fmt(x + 32 * s)} {fmt(y)} {fmt(x + 36 * s)} {fmt(y - 6 * s)} "
         f"{fmt(x + 44 * s)} {fmt(y - 8 * s)} C{fmt(x + 30 * s)} {fmt(y - 18 * s)} {fmt(x + 10 * s)} "
         f"{fmt(y - 20 * s)} {x} {fmt(y - 6 * s)}Z")
    return (path(d, "#1a0c26", stroke=None) +
            poly([(x - 5 * s, y - 10 * s), (x - 3 * s, y - 18 * s), (x, y - 11 * s), (x + 3 * s, y - 18 * s),
                  (x + 5 * s, y - 10 * s)], "#1a0c26", stroke=None))


def curtains(pre, left=170, right=910, top=110, bottom=940, tie=600):
    defs = lin(pre + "cur", [(0, PINK), (55, PINK_D), (100, "#9a2a62")], 0, 0, 100, 0)

    def one(flip):
        def X(x):
            return W - x if flip else x
        d = (f"M{X(left)} {top} L{X(left + 170)} {top} C{X(left + 160)} {top + 200} {X(left + 120)} "
             f"{tie - 100} {X(left + 96)} {tie} C{X(left + 130)} {tie + 110} {X(left + 150)} {bottom - 120} "
             f"{X(left + 160)} {bottom} L{X(left - 10)} {bottom} C{X(left - 4)} {bottom - 300} {X(left + 10)} "
             f"{tie + 40} {X(left)} {tie} C{X(left - 10)} {tie - 200} {X(left)} {top + 200} {X(left)} {top}Z")
        folds = "".join(path(f"M{X(left + a)} {top + 20} C{X(left + b)} {tie - 150} {X(left + c)} {tie - 40} "
                             f"{X(left + 70)} {tie}", stroke="#9a2a62", sw=5, opacity=0.7)
                        for a, b, c in [(40, 50, 60), (90, 92, 80), (130, 120, 96)])
        folds += "".join(path(f"M{X(left + 70)} {tie + 20} C{X(left + a)} {tie + 140} {X(left + b)} "
                              f"{bottom - 140} {X(left + c)} {bottom - 10}", stroke="#9a2a62", sw=5, opacity=0.7)
                         for a, b, c in [(40, 20, 20), (80, 80, 70), (110, 130, 130)])
        band = (rect(X(left + 100) - (24 if flip else 0) - 24, tie - 14, 48, 30, GOLD, rx=10, sw=5) +
                circle(X(left + 100) - (24 if flip else 0), tie + 1, 9, PINK_L, sw=4))
        return path(d, f"url(#{pre}cur)", sw=7) + folds + band

    valance = ""
    vx0, vx1 = left - 20, W - left + 20
    n = 9
    seg = (vx1 - vx0) / n
    vd = f"M{vx0} {top - 20} L{vx1} {top - 20} L{vx1} {top + 40}"
    for i in range(n):
        x = vx1 - i * seg
        vd += f" Q{fmt(x - seg / 2)} {top + 100} {fmt(x - seg)} {top + 40}"
    vd += "Z"
    valance = (path(vd, PINK, sw=7) +
               "".join(circle(vx1 - (i + 0.5) * seg, top + 62, 8, GOLD_L, sw=3) for i in range(n)) +
               rect(vx0 - 30, top - 34, vx1 - vx0 + 60, 18, GOLD_D, rx=9, sw=5) +
               circle(vx0 - 30, top - 25, 14, GOLD, sw=5) + circle(vx1 + 30, top - 25, 14, GOLD, sw=5))
    return defs, one(False) + one(True) + valance


def candle(x, base, h, pre, glow_r=110):
    defs = rad(f"{pre}cg{x}", [(0, GOLD_L, 0.55), (100, ORANGE, 0)], x, base - h - 20, glow_r)
    flame_d = candies.flame_d(x, base - h - 4, 12, 40)
    body = (circle(x, base - h - 20, glow_r, f"url(#{pre}cg{x})", stroke=None) +
            rect(x - 18, base - h, 36, h, CREAM, rx=6, sw=5) +
            path(f"M{x - 18} {base - h + 10} C{x - 10} {base - h + 18} {x - 8} {base - h + 30} {x - 4} "
                 f"{base - h + 10}", stroke="#e8d5b0", sw=5) +
            path(f"M{x - 10} {base - h + 8} L{x - 10} {base - 12}", stroke=WHITE, sw=4, opacity=0.6) +
            path(f"M{x} {base - h} L{x} {base - h - 8}", stroke=OUT, sw=3) +
            path(flame_d, GOLD, stroke=ORANGE_D, sw=3) + path(candies.flame_d(x, base - h - 8, 5, 20), GOLD_L,
                                                              stroke=None) +
            rect(x - 28, base - 6, 56, 10, GOLD_D, rx=5, sw=4))
    return defs, body


def jar(x, base, w, h, fill, lid, bits, rnd):
    top = base - h
    body = rect(x, top + 14, w, h - 14, LAVENDER, rx=w * 0.22, sw=6, opacity=0.5)
    body += rect(x + 6, top + h * 0.42, w - 12, h * 0.58 - 8, fill, rx=w * 0.16, stroke=None)
    for _ in range(bits):
        bx, by = rnd.uniform(x + 14, x + w - 14), rnd.uniform(top + h * 0.5, base - 16)
        body += circle(bx, by, rnd.uniform(4, 8), rnd.choice([WHITE, PINK_L, GOLD_L, TEAL_L]), sw=2.5)
    body += rect(x + w * 0.2, top + h * 0.55, w * 0.6, h * 0.22, CREAM, rx=4, sw=3)
    body += rect(x, top + 14, w, h - 14, "none", rx=w * 0.22, sw=6)
    body += path(f"M{x + 10} {top + 30} L{x + 10} {base - 20}", stroke=WHITE, sw=5, opacity=0.45)
    body += rect(x + 4, top, w - 8, 20, lid, rx=6, sw=5)
    body += rect(x + w / 2 - 8, top - 10, 16, 12, lid, rx=4, sw=4)
    return body


def shelf(x0, x1, y, jars, rnd, right_side=False):
    body = rect(x0, y, x1 - x0, 26, WOOD, rx=4, sw=6) + rect(x0, y + 4, x1 - x0, 5, WHITE, stroke=None,
                                                               opacity=0.15)
    for bx in ((x0 + 40, x1 - 60) if (x1 - x0) > 200 else (x0 + (x1 - x0) / 2,)):
        body += poly([(bx, y + 26), (bx + 20, y + 26), (bx + 20, y + 70)], WOOD_D, sw=5)
    for jx, w, h, fill, lid, bits in jars:
        body += jar(jx, y, w, h, fill, lid, bits, rnd)
    return body


def web(x, y, flip=False):
    s = -1 if flip else 1
    spokes = "".join(path(f"M{x} {y} L{fmt(x + s * 170 * math.cos(math.radians(a)))} "
                          f"{fmt(y + 170 * math.sin(math.radians(a)))}", stroke=WHITE, sw=2, opacity=0.3)
                     for a in (5, 30, 55, 85))
    rings = ""
    for r in (50, 95, 140):
        pts = [(x + s * r * math.cos(math.radians(a)), y + r * math.sin(math.radians(a)))
               for a in (5, 30, 55, 85)]
        d = f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"
        for p, q in zip(pts, pts[1:]):
            mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
            d += f" Q{fmt(x + (mx - x) * 0.85)} {fmt(y + (my - y) * 0.85)} {fmt(q[0])} {fmt(q[1])}"
        rings += path(d, stroke=WHITE, sw=2, opacity=0.3)
    return spokes + rings


def broom(x, y):
    stick = tube(f"M{x + 70} {y} L{x + 20} {y + 380}", "#a8703f", 14, out_w=5)
    bristles = path(f"M{x + 24} {y + 360} C{x - 20} {y + 420} {x - 40} {y + 460} {x - 44} {y + 500} "
                    f"L{x + 60} {y + 510} C{x + 56} {y + 470} {x + 44} {y + 420} {x + 30} {y + 364}Z",
                    GOLD, sw=6)
    straws = "".join(path(f"M{x + 26 + d * 0.1} {y + 380} L{x + d} {y + 500}", stroke=GOLD_D, sw=3)
                     for d in (-30, -10, 10, 30))
    tie = rect(x + 8, y + 360, 36, 16, PURPLE, rx=5, sw=4, transform=f"rotate(8 {x + 26} {y + 368})")
    return stick + bristles + straws + tie


def vignette(pre, strength=0.6):
    defs = rad(pre + "vig", [(0, OUT, 0), (62, OUT, 0), (100, OUT, strength)], W / 2, H / 2, 1150)
    defs += lin_user(pre + "top", [(0, OUT, 0.6), (100, OUT, 0)], 0, 0, 0, 260)
    return defs, rect(0, 0, W, H, f"url(#{pre}vig)", stroke=None) + rect(0, 0, W, 260, f"url(#{pre}top)",
                                                                          stroke=None)


def wainscot(y):
    body = rect(0, y, W, H - y, "#2a1638", stroke=None)
    for x in range(45, W, 90):
        body += path(f"M{x} {y + 30} L{x} {H}", stroke=OUT, sw=4, opacity=0.35)
        body += path(f"M{x + 4} {y + 30} L{x + 4} {H}", stroke=LILAC, sw=2, opacity=0.08)
    body += rect(-10, y - 14, W + 20, 28, WOOD, sw=6) + rect(-10, y - 10, W + 20, 5, WHITE, stroke=None,
                                                              opacity=0.15)
    return body


def background():
    rnd = random.Random(9)
    pre = "g"
    wdefs, wbody = wall(pre)
    windefs, winbody = window(pre)
    cdefs, cbody = curtains(pre)
    pdefs, pbody = inner(ingredients.pumpkin(), "gpk", drop_ground=True)
    hdefs, hbody = inner(candies.red_potion(), "grp", drop_ground=True)
    c1d, c1 = candle(372, 820, 74, pre)
    c2d, c2 = candle(424, 820, 50, pre, 90)
    sill_items = (group(pbody, transform="translate(552 702) scale(0.78)") +
                  group(hbody, transform="translate(650 666) scale(0.72)"))
    glow_defs = rad(pre + "hearth", [(0, ORANGE, 0.24), (60, PINK_D, 0.08), (100, PINK_D, 0)], 540, 1520, 560)
    side = (shelf(-10, 150, 520, [(14, 56, 80, GREEN_L, PURPLE, 3), (84, 50, 62, PINK, TEAL, 3)], rnd) +
            shelf(930, 1090, 520, [(946, 52, 70, ORANGE_L, PINK_D, 3), (1008, 56, 86, TEAL, GOLD_D, 3)], rnd) +
            shelf(-10, 240, 1000, [(14, 64, 96, PINK, TEAL, 4), (92, 56, 74, GOLD, PURPLE, 3),
                                   (160, 60, 110, TEAL_L, PINK_D, 4)], rnd) +
            shelf(840, 1090, 1000, [(858, 60, 104, LILAC, ORANGE, 4), (930, 56, 70, RED_L, TEAL, 3),
                                    (998, 64, 96, GREEN_L, PINK_D, 4)], rnd))
    vdefs, vbody = vignette(pre)
    body = (wbody + circle(540, 1520, 560, f"url(#{pre}hearth)", stroke=None) + beam() + web(0, 70) +
            web(W, 70, True) + winbody + sill_items + c1 + c2 + cbody + hanging() + side +
            broom(64, 1110) + wainscot(1640) + vbody)
    return svg(W, H, body, wdefs + windefs + cdefs + pdefs + hdefs + c1d + c2d + glow_defs + vdefs)


def menu_background():
    rnd = random.Random(21)
    pre = "m"
    wdefs, wbody = wall(pre)
    windefs, winbody = window(pre, left=200, right=880, top=200, bottom=1060, moon=(690, 420, 118))
    cdefs, cbody = curtains(pre, left=110, right=970, top=160, bottom=1180, tie=760)
    c1d, c1 = candle(120, 1712, 110, pre, 150)
    c2d, c2 = candle(960, 1712, 80, pre, 130)
    glow_defs = rad(pre + "hearth", [(0, PINK, 0.22), (60, PURPLE, 0.1), (100, PURPLE, 0)], 540, 1400, 620)
    floaters = "".join(circle(rnd.uniform(60, 1020), rnd.uniform(1200, 1700), rnd.uniform(6, 16), "none",
                              stroke=LILAC, sw=3, opacity=0.35) for _ in range(14))
    vdefs, vbody = vignette(pre, 0.75)
    body = (wbody + circle(540, 1400, 620, f"url(#{pre}hearth)", stroke=None) + beam() + web(0, 70) +
            winbody + cbody + hanging() + floaters + wainscot(1720) + c1 + c2 + vbody)
    return svg(W, H, body, wdefs + windefs + cdefs + c1d + c2d + glow_defs + vdefs)


ALL = {"Background": background, "Menu Background": menu_background}


def build():
    for name, fn in ALL.items():
        write("Scene/" + name, fn())
