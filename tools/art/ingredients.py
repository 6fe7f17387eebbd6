"""Ingredient pictures, 160x160: each one a distinct silhouette and colour."""
from svgkit import *

S = 160


def bird_heart():
    defs = lin("hb", [(0, "#ff5a6e"), (100, "#a81d3a")], 20, 0, 70, 100)
    feather = group(path("M112 118 C122 96 134 84 150 76 C148 96 136 110 112 118Z", TEAL),
                    path("M116 114 C126 100 136 90 146 82", stroke=TEAL_D, sw=2.5))
    tubes = (tube("M66 60 C64 44 60 34 50 26", "#e86a82", 16) +
             tube("M94 58 C96 44 102 34 112 28", "#e86a82", 14) +
             circle(50, 26, 5, "#7a1028", stroke=None) + circle(112, 28, 4.5, "#7a1028", stroke=None))
    heart = path("M80 142 C50 122 24 100 26 72 C28 50 46 38 62 42 C70 44 76 50 80 56 "
                 "C84 50 90 44 98 42 C114 38 132 50 134 72 C136 100 110 122 80 142Z", "url(#hb)")
    veins = (path("M60 74 C68 88 64 104 76 120", stroke="#7e1028", sw=4, opacity=0.7) +
             path("M104 64 C98 78 104 90 96 104", stroke="#7e1028", sw=3, opacity=0.6) +
             path("M68 96 C74 96 78 92 82 94", stroke="#7e1028", sw=2.5, opacity=0.6))
    body = (ground(80, 148, 44, 7) + feather + tubes + heart + veins +
            shine(50, 68, 11, 7, -40, 0.6) + shine(64, 54, 4, 3, 0, 0.7) + spark(116, 60, 5))
    return svg(S, S, body, defs)


def chocolate():
    defs = (lin("ch", [(0, "#8b5233"), (100, "#5a2e18")], 0, 0, 100, 100) +
            lin("wr", [(0, PINK), (100, PINK_D)], 0, 0, 0, 100))
    squares = ""
    for r in range(2):
        for c in range(2):
            x, y = 50 + c * 32, 22 + r * 30
            squares += rect(x, y, 28, 26, "#94603c", rx=4, stroke="#3e1f10", sw=2.5)
            squares += rect(x + 4, y + 3, 20, 5, WHITE, rx=2.5, stroke=None, opacity=0.25)
    zig = [(36, 96)]
    for i in range(12):
        zig.append((36 + i * 8 + 4, 80 if i % 2 == 0 else 86))
    zig += [(124, 84), (124, 96)]
    foil = poly(zig, GOLD, sw=4)
    wrapper = (rect(34, 90, 92, 58, "url(#wr)", rx=6) +
               rect(37, 108, 86, 16, PURPLE, stroke=None) +
               rect(37, 108, 86, 3, LILAC, stroke=None, opacity=0.8) +
               spark(80, 116, 7, GOLD) +
               rect(34, 90, 92, 58, "none", rx=6))
    bar = rect(42, 14, 76, 120, "url(#ch)", rx=8) + squares
    body = ground(80, 148, 46, 7) + group(bar, foil, wrapper, shine(46, 26, 3, 12, 0, 0.4),
                                          transform="rotate(-14 80 84)")
    return svg(S, S, body, defs)


def coffee_bean():
    defs = (lin("cb", [(0, "#a0673d"), (100, "#4a2614")], 0, 0, 100, 100) +
            lin("cb2", [(0, "#8a5530"), (100, "#3e1f10")], 0, 0, 100, 100))

    def bean(cx, cy, rx, ry, rot, fill, crease_w):
        return group(
            ellipse(0, 0, rx, ry, fill),
            path(f"M{fmt(rx * 0.1)} {fmt(-ry * 0.92)} C{fmt(-rx * 0.55)} {fmt(-ry * 0.35)} "
                 f"{fmt(rx * 0.55)} {fmt(ry * 0.35)} {fmt(-rx * 0.1)} {fmt(ry * 0.92)}",
                 stroke="#24110a", sw=crease_w),
            path(f"M{fmt(rx * 0.28)} {fmt(-ry * 0.7)} C{fmt(-rx * 0.2)} {fmt(-ry * 0.2)} "
                 f"{fmt(rx * 0.62)} {fmt(ry * 0.3)} {fmt(rx * 0.12)} {fmt(ry * 0.78)}",
                 stroke="#c48a5a", sw=2.5, opacity=0.7),
            shine(-rx * 0.45, -ry * 0.4, rx * 0.22, ry * 0.28, 15, 0.5),
            transform=at(cx, cy, rot))

    body = (ground(84, 148, 50, 7) + bean(46, 108, 24, 32, -35, "url(#cb2)", 5) +
            bean(92, 80, 38, 56, 28, "url(#cb)", 7) + spark(132, 40, 5, GOLD_L))
    return svg(S, S, body, defs)


def eye_ball():
    defs = (rad("eb", [(0, WHITE), (70, "#fbeef2"), (100, "#e9c6d2")], 58, 56, 72) +
            rad("ir", [(0, TEAL_L), (60, TEAL), (100, TEAL_D)], 84, 76, 26))
    nerve = tube("M108 110 C122 124 124 138 142 144", "#ff9fb6", 12)
    veins = (path("M26 84 C36 82 40 90 48 88", stroke=RED, sw=2.5) +
             path("M40 116 C48 108 56 112 60 106", stroke=RED, sw=2.5) +
             path("M74 24 C76 34 70 38 72 46", stroke=RED, sw=2.5) +
             path("M118 100 C112 102 110 110 104 110", stroke=RED, sw=2.5))
    body = (ground(76, 146, 46, 7) + nerve + circle(74, 78, 54, "url(#eb)") + veins +
            circle(86, 80, 25, "url(#ir)", sw=4) +
            circle(86, 80, 17, "none", stroke=TEAL_D, sw=2, opacity=0.6) +
            circle(88, 81, 11, OUT, stroke=None) +
            circle(80, 73, 5.5, WHITE, stroke=None) + circle(95, 89, 2.5, WHITE, stroke=None) +
            shine(46, 50, 15, 8, -40, 0.9))
    return svg(S, S, body, defs)


def flour():
    defs = lin("fs", [(0, "#fbf1da"), (100, "#d6bf92")], 0, 0, 0, 100)
    heap = ellipse(80, 32, 30, 12, WHITE, sw=5)
    ruffle = path("M50 60 C48 46 42 36 38 28 C52 34 60 26 70 32 C76 24 86 24 90 32 "
                  "C100 26 110 32 122 28 C118 38 112 48 110 60Z", "#f1e3c4")
    sack = path("M42 60 C30 80 26 118 34 136 C52 148 108 148 126 136 C134 118 130 80 118 60 "
                "C104 54 56 54 42 60Z", "url(#fs)")
    tie = rect(46, 54, 68, 12, PURPLE, rx=6, sw=5) + tube("M108 62 C118 70 116 80 124 84",
                                                          PURPLE, 5, out_w=4)
    wheat = path("M88 130 C86 112 84 98 84 84", stroke="#b48a3e", sw=4)
    for i, y in enumerate([88, 100, 112]):
        wheat += ellipse(78, y, 5, 9, "#d9a94e", sw=2.5, transform=f"rotate(-30 78 {y})")
        wheat += ellipse(91, y + 4, 5, 9, "#d9a94e", sw=2.5, transform=f"rotate(30 91 {y + 4})")
    wheat += ellipse(85, 78, 4.5, 9, "#d9a94e", sw=2.5)
    patch = group(rect(-10, -9, 20, 18, LILAC, rx=3, sw=4),
                  rect(-6, -5, 12, 10, "none", rx=2, stroke=PURPLE, sw=1.5,
                       stroke_dasharray="3 2"),
                  transform=at(52, 122, -12))
    spill = path("M98 148 C104 132 126 126 148 148Z", WHITE, sw=5)
    body = (ground(84, 148, 54, 7) + heap + ruffle + sack + shine(46, 96, 6, 22, 8, 0.45) +
            tie + wheat + patch + spill + circle(136, 126, 2.5, WHITE, sw=2) +
            circle(146, 134, 2, WHITE, sw=2))
    return svg(S, S, body, defs)


def grass():
    def blade(bx, by, w, tx, ty, bend, fill):
        my = (by + ty) / 2
        return path(f"M{fmt(float(bx - w))} {by} Q{fmt(float(bx - w / 2 + bend))} {fmt(float(my))} "
                    f"{tx} {ty} Q{fmt(float(bx + w / 2 + bend))} {fmt(float(my))} "
                    f"{fmt(float(bx + w))} {by}Z", fill, sw=5)

    back = (blade(50, 132, 9, 22, 42, -10, GREEN_D) + blade(110, 132, 9, 142, 40, 10, GREEN_D) +
            blade(80, 132, 9, 84, 14, 4, GREEN_D))
    mid = (blade(64, 134, 10, 46, 30, -6, GREEN) + blade(98, 134, 10, 118, 26, 8, GREEN))
    flower = (path("M72 134 C70 110 64 92 60 74", stroke=GREEN_D, sw=4) +
              "".join(circle(60 + 8 * math.cos(math.radians(a)), 70 + 8 * math.sin(math.radians(a)),
                             6, PINK_L, sw=3) for a in range(0, 360, 72)) +
              circle(60, 70, 5, GOLD, sw=3))
    front = (blade(80, 136, 11, 66, 50, -4, GREEN_L) + blade(90, 136, 10, 104, 60, 6, GREEN) +
             blade(44, 136, 8, 30, 84, -4, GREEN) + blade(118, 136, 8, 134, 86, 4, GREEN_L))
    soil = path("M24 140 C30 124 130 124 136 140 C120 150 40 150 24 140Z", BROWN)
    hls = (path("M66 118 C64 96 66 76 67 60", stroke=WHITE, sw=3, opacity=0.45) +
           path("M104 112 C104 96 104 80 104 70", stroke=WHITE, sw=2.5, opacity=0.4))
    body = (ground(80, 148, 56, 7) + back + mid + flower + front + hls + soil +
            shine(60, 132, 10, 3, 0, 0.3) + circle(118, 54, 4, BLUE_L, sw=2.5) +
            circle(116.5, 52.5, 1.3, WHITE, stroke=None))
    return svg(S, S, body, defs="")


def old_branch():
    bark, bark_l, bark_d = "#8b6b52", "#b8987a", "#5b4332"
    limbs = [("M18 128 C44 114 60 104 78 86 C94 70 112 58 140 38", 18),
             ("M78 86 C82 66 74 50 82 28", 11),
             ("M112 60 C122 64 134 72 148 74", 9),
             ("M48 110 C44 98 36 92 26 88", 7),
             ("M82 28 C88 22 92 20 98 20", 6)]
    outl = "".join(path(d, stroke=OUT, sw=w + 12) for d, w in limbs)
    fill = "".join(path(d, stroke=bark, sw=w) for d, w in limbs)
    grain = (path("M30 124 C50 112 64 102 80 88 C96 74 112 62 130 48", stroke=bark_d, sw=3) +
             path("M26 120 C44 110 56 102 70 90", stroke=bark_l, sw=3, opacity=0.9) +
             path("M76 78 C78 64 74 52 78 40", stroke=bark_l, sw=2.5, opacity=0.9))
    knot = ellipse(64, 100, 7, 5, bark_d, sw=3, transform="rotate(-35 64 100)")
    leaf = group(path(leaf_d(30, 10), "#d08a3a", sw=4),
                 path("M3 0 L26 0", stroke="#8a5020", sw=2),
                 transform=at(146, 76, 100))
    web = (path("M120 40 L104 24 M120 40 L124 18 M120 40 L140 30", stroke=WHITE, sw=1.5, opacity=0.6)
           + path("M110 30 Q116 28 123 26 Q130 30 134 33", stroke=WHITE, sw=1.5, opacity=0.6))
    body = ground(80, 146, 58, 7) + outl + fill + grain + knot + leaf + web + spark(40, 60, 5, GOLD_L)
    return svg(S, S, body)


def pumpkin():
    defs = (lin("pk", [(0, ORANGE_L), (55, ORANGE), (100, ORANGE_D)], 0, 0, 0, 100) +
            lin("pk2", [(0, "#ffa040"), (100, "#b84c0c")], 0, 0, 0, 100))
    lobes = (ellipse(46, 100, 34, 40, "url(#pk2)") + ellipse(114, 100, 34, 40, "url(#pk2)") +
             ellipse(64, 98, 30, 44, "url(#pk)") + ellipse(96, 98, 30, 44, "url(#pk)") +
             ellipse(80, 98, 24, 46, "url(#pk)"))
    stem = path("M72 58 C74 44 72 34 64 24 L80 18 C88 30 90 44 88 58Z", "#6b8f2e", sw=5)
    curl = path("M86 30 C98 22 110 30 104 40 C100 46 94 40 98 36", stroke=GREEN_D, sw=3.5)
    leaf = group(path(leaf_d(36, 13), GREEN, sw=5), path("M4 0 L30 0", stroke=GREEN_D, sw=2.5),
                 transform=at(86, 50, -25))
    body = (ground(80, 148, 60, 7) + lobes + stem + curl + leaf +
            shine(72, 76, 6, 14, 15, 0.55) + shine(40, 88, 5, 10, 20, 0.35) +
            shine(106, 82, 4, 9, 20, 0.35))
    return svg(S, S, body, defs)


def rotten_apple():
    defs = lin("ra", [(0, "#c2bd55"), (100, "#66702a")], 0, 0, 60, 100)
    appl = path("M80 52 C64 40 30 42 28 80 C26 116 50 142 70 140 C76 138 84 138 90 140 "
                "C106 142 120 130 127 116 C116 116 110 108 114 100 C108 94 110 84 120 80 "
                "C124 78 128 78 131 78 C128 48 96 40 80 52Z", "url(#ra)")
    bite = path("M127 116 C116 116 110 108 114 100 C108 94 110 84 120 80 C124 78 128 78 131 78",
                stroke="#efe2a8", sw=4, transform="translate(-4 0)")
    spots = (path(smoothd([(44, 92), (58, 84), (72, 92), (70, 110), (54, 116), (42, 106)]),
                  "#6b4a2a", stroke="#3e2716", sw=3) +
             circle(92, 122, 8, "#6b4a2a", stroke="#3e2716", sw=3) +
             circle(50, 66, 5, "#6b4a2a", stroke="#3e2716", sw=2.5) +
             circle(58, 100, 4, OUT, stroke=None))
    stalk = tube("M80 54 C80 42 84 34 90 26", BROWN, 6, out_w=4)
    leaf = group(path(leaf_d(28, 9), "#8d8a3a", sw=4), path("M3 0 L22 0", stroke="#5a5a20", sw=2),
                 transform=at(86, 36, 150))
    stink = "".join(path(f"M{x} 40 C{x - 6} 32 {x + 6} 26 {x} 16", stroke="#b58ee0", sw=4,
                         opacity=0.85) for x in (104, 116))
    fly = (ellipse(134, 36, 6, 4, WHITE, sw=2, opacity=0.9, transform="rotate(-30 134 36)") +
           ellipse(142, 36, 6, 4, WHITE, sw=2, opacity=0.9, transform="rotate(30 142 36)") +
           circle(138, 42, 4.5, OUT, stroke=None))
    body = (ground(80, 148, 50, 7) + appl + bite + spots + shine(44, 70, 6, 12, 30, 0.45) +
            stalk + leaf + stink + fly)
    return svg(S, S, body, defs)


def salt():
    defs = (lin("sg", [(0, "#eefafd"), (100, "#9fd0df")], 0, 0, 100, 0) +
            lin("sc", [(0, TEAL_L), (100, TEAL_D)], 0, 0, 0, 100))
    outline = ("M56 70 L104 70 C110 70 112 76 111 82 C108 96 106 104 112 120 L116 134 "
               "C118 142 112 148 104 148 L56 148 C48 148 42 142 44 134 L48 120 "
               "C54 104 52 96 49 82 C48 76 50 70 56 70Z")
    glass = path(outline, "url(#sg)", stroke=None)
    grains = path("M50 108 C66 102 92 114 110 106 L116 134 C118 142 112 148 104 148 L56 148 "
                  "C48 148 42 142 44 134Z", WHITE, stroke=None)
    dots = "".join(circle(x, y, 1.6, "#b9d2dc", stroke=None) for x, y in
                   [(60, 118), (72, 128), (88, 120), (100, 132), (66, 140), (94, 142), (80, 134)])
    cap = (circle(80, 32, 8, TEAL_L, sw=5) + path("M50 70 C48 30 112 30 110 70Z", "url(#sc)") +
           rect(46, 64, 68, 14, TEAL_D, rx=6, sw=5) +
           "".join(circle(x, y, 2.8, OUT, stroke=None) for x, y in
                   [(70, 46), (80, 42), (90, 46), (74, 56), (86, 56), (64, 58), (96, 58)]) +
           shine(62, 46, 5, 9, 25, 0.55))
    flakes = "".join(
        rect(x, y, 7, 7, WHITE, rx=1.5, sw=2, transform=f"rotate({r} {x + 3} {y + 3})")
        for x, y, r in [(28, 40, 20), (38, 18, -15), (118, 16, 35), (132, 38, 10)])
    heap = path("M112 148 C118 134 136 130 150 148Z", WHITE, sw=5)
    body = (ground(84, 150, 50, 6) + glass + grains + dots +
            path("M58 82 C62 96 60 108 54 124", stroke=WHITE, sw=7, opacity=0.7) +
            path(outline) + cap + flakes + heap)
    return svg(S, S, body, defs)


def cube(cx, cy, a, rot=0):
    k = 0.87 * a
    T, R, C, L = (cx, cy - a), (cx + k, cy - a / 2), (cx, cy), (cx - k, cy - a / 2)
    B, RB, LB = (cx, cy + a), (cx + k, cy + a / 2), (cx - k, cy + a / 2)
    dots = ""
    rnd = random.Random(int(cx * 7 + cy))
    for _ in range(7):
        u, v = rnd.uniform(0.15, 0.85), rnd.uniform(0.15, 0.85)
        x = L[0] + (R[0] - L[0]) * (u + v) / 2
        y = T[1] + (C[1] - T[1]) * (u - v + 1) - (C[1] - T[1]) / 2 + a / 2
        dots += circle(x, y - a / 2, 1.4, "#e6d6f5", stroke=None)
    g = (poly([L, C, B, LB], "#efe3fa", sw=3.5) + poly([C, R, RB, B], "#cdb4ea", sw=3.5) +
         poly([T, R, C, L], WHITE, sw=3.5) + dots +
         poly([T, R, RB, B, LB, L], "none", sw=6))
    return group(g, transform=f"rotate({rot} {cx} {cy})") if rot else g


def sugar():
    body = (ground(80, 148, 58, 7) + cube(48, 112, 33, -4) + cube(113, 114, 33, 5) +
            cube(81, 62, 31, 10) + spark(30, 44, 8, WHITE) + spark(134, 54, 6, GOLD_L) +
            spark(124, 26, 4, WHITE) +
            "".join(rect(x, y, 6, 6, WHITE, rx=1.5, sw=2) for x, y in [(22, 138), (136, 140)]))
    return svg(S, S, body)


def tea_leaves():
    defs = lin("tl", [(0, "#4fb277"), (100, "#1f5e3a")], 0, 0, 100, 100)

    def leaf(x, y, rot, L, W):
        return group(path(leaf_d(L, W), "url(#tl)", sw=5),
                     path(f"M4 0 Q{fmt(L * 0.5)} {fmt(-W * 0.15)} {fmt(L * 0.85)} 0",
                          stroke="#b5ecc0", sw=2.5, opacity=0.85),
                     transform=at(x, y, rot))

    stem = tube("M82 142 C78 120 84 98 80 60", "#3f6b2a", 5, out_w=4)
    body = (ground(80, 148, 56, 7) + stem +
            leaf(81, 120, 200, 50, 15) + leaf(81, 108, -25, 52, 16) +
            leaf(81, 90, 215, 42, 13) + leaf(80, 78, -45, 44, 14) + leaf(80, 64, -95, 30, 10) +
            leaf(24, 142, -8, 34, 10) + group(path(leaf_d(30, 9), "#8a6a3a", sw=4),
                                                transform=at(106, 146, -12)) +
            spark(124, 40, 6, GOLD_L) + spark(34, 56, 4, WHITE))
    return svg(S, S, body, defs)


def worm():
    body_col, ring = "#ff8fb0", "#d8608a"
    segs = [((26, 128), (36, 100), (62, 104), (72, 118)),
            ((72, 118), (84, 136), (108, 136), (112, 110)),
            ((112, 110), (116, 88), (104, 72), (118, 56))]
    d = "M26 128 C36 100 62 104 72 118 C84 136 108 136 112 110 C116 88 104 72 118 56"
    rings = ""
    for seg in segs:
        for t in (0.25, 0.5, 0.75):
            x, y = cubic_pt(*seg, t)
            tx, ty = cubic_tan(*seg, t)
            nx, ny = -ty * 11, tx * 11
            rings += path(f"M{fmt(x - nx)} {fmt(y - ny)} Q{fmt(x + tx * 4)} {fmt(y + ty * 4)} "
                          f"{fmt(x + nx)} {fmt(y + ny)}", stroke=ring, sw=3)
    head = (circle(122, 48, 17, OUT, stroke=OUT, sw=12) + path(d, stroke=OUT, sw=36) +
            path(d, stroke=body_col, sw=24) + circle(122, 48, 17, body_col, stroke=None))
    face = (circle(116, 44, 6, WHITE, sw=3) + circle(130, 46, 6, WHITE, sw=3) +
            circle(117, 45, 3, OUT, stroke=None) + circle(131, 47, 3, OUT, stroke=None) +
            circle(116, 43.5, 1.2, WHITE, stroke=None) + circle(130, 45.5, 1.2, WHITE, stroke=None) +
            path("M117 55 Q123 60 129 56", stroke=OUT, sw=3) +
            ellipse(110, 54, 4, 2.5, PINK_D, stroke=None, opacity=0.6) +
            ellipse(136, 56, 4, 2.5, PINK_D, stroke=None, opacity=0.6))
    hl = path("M30 120 C40 104 56 104 66 112", stroke=WHITE, sw=4, opacity=0.5)
    body = (ground(76, 146, 56, 7) + head + rings + hl +
            path("M90 126 C100 128 106 120 106 110", stroke=WHITE, sw=4, opacity=0.45) +
            shine(116, 38, 5, 3, -20, 0.6) + face)
    return svg(S, S, body)


ALL = {
    "Bird Heart": bird_heart, "Chocolate": chocolate, "Coffee Bean": coffee_bean,
    "Eye Ball": eye_ball, "Flour": flour, "Grass": grass, "Old Branch": old_branch,
    "Pumpkin": pumpkin, "Rotten Apple": rotten_apple, "Salt": salt, "Sugar": sugar,
    "Tea Leves": tea_leaves, "Worm": worm,
}


def build():
    for name, fn in ALL.items():
        write("Ingredients/" + name, fn())
