"""Candy pictures, 220x220: wrapped sweets, lollipops, jellies, truffles and potion-candies."""
from svgkit import *

S = 220
SW = 7


def shadow(rx=66):
    return ground(110, 204, rx, 9)


def peanut_butter():
    defs = (lin("cup", [(0, "#7a4528"), (100, "#3e1f10")], 0, 0, 100, 0) +
            lin("pb", [(0, "#f2c078"), (100, "#c98a3e")], 0, 0, 0, 100))
    cup = path("M32 96 L52 178 Q110 202 168 178 L188 96Z", "url(#cup)", sw=SW)
    ridges = ""
    for i in range(1, 9):
        t = i / 9
        x0, x1 = 32 + 156 * t, 52 + 116 * t
        yb = 178 + 14 * math.sin(math.pi * t)
        ridges += path(f"M{fmt(x0)} 104 L{fmt(x1)} {fmt(yb - 4)}", stroke="#2e160a", sw=3)
        ridges += path(f"M{fmt(x0 + 5)} 104 L{fmt(x1 + 4)} {fmt(yb - 6)}", stroke="#a06a44", sw=2,
                       opacity=0.7)
    rim = ellipse(110, 94, 80, 26, "#6b3a22", sw=SW)
    top = ellipse(110, 92, 64, 18, "url(#pb)", sw=4)
    swirl = path("M62 92 C74 80 90 104 104 90 C118 78 132 102 150 88", stroke="#a86a2a", sw=4)
    peanut = group(ellipse(-14, 0, 17, 14, "#e8b06a", sw=5), ellipse(14, 0, 17, 14, "#e8b06a", sw=5),
                   ellipse(0, 0, 12, 10, "#e8b06a", stroke=None),
                   "".join(circle(x, y, 1.6, "#a06a2e", stroke=None)
                           for x, y in [(-18, -4), (-10, 4), (12, -5), (20, 3), (4, 6)]),
                   shine(-16, -6, 6, 3, -15, 0.6),
                   transform=at(112, 78, -12))
    drizzle = path("M48 102 C50 118 58 116 58 106 M150 108 C152 126 160 124 160 104",
                   stroke="#6b3a22", sw=9)
    body = (shadow(70) + cup + ridges + drizzle + rim + top + swirl + peanut +
            shine(50, 128, 5, 18, -14, 0.35) + spark(176, 52, 8, GOLD_L))
    return svg(S, S, body, defs)


def abbra():
    defs = (lin("ab", [(0, LILAC), (50, PURPLE), (100, PLUM)], 0, 0, 0, 100) +
            lin("ae", [(0, TEAL_L), (100, TEAL_D)], 0, 0, 0, 100))

    def fan(sign):
        x0, tip = 110 - sign * 46, 110 - sign * 94
        d = (f"M{x0} 110 L{tip} 64 Q{tip - sign * 8} 78 {tip + sign * 2} 88 "
             f"Q{tip - sign * 8} 100 {tip + sign * 2} 112 Q{tip - sign * 8} 126 {tip + sign * 2} 134 "
             f"Q{tip - sign * 8} 146 {tip} 158Z")
        creases = "".join(path(f"M{x0 - sign * 6} 110 L{tip + sign * 6} {y}", stroke=TEAL_D, sw=2.5)
                          for y in (82, 110, 138))
        knot = rect(x0 - 8 if sign > 0 else x0 - 8, 98, 16, 24, GOLD, rx=6, sw=5)
        return path(d, "url(#ae)", sw=SW) + creases + knot

    stars = "".join(poly(star_points(x, y, r, r * 0.45), GOLD, sw=3)
                    for x, y, r in [(92, 96, 11), (128, 120, 9), (106, 132, 6)])
    body = group(fan(1), fan(-1), ellipse(110, 110, 52, 42, "url(#ab)", sw=SW),
                 path("M72 92 C86 84 100 82 118 82", stroke=PINK_L, sw=5, opacity=0.8),
                 stars, shine(86, 84, 14, 6, -12, 0.55), spark(140, 92, 5),
                 transform="rotate(-14 110 110)")
    return svg(S, S, shadow(78) + body, defs)


def spiral_d(cx, cy, r_max, turns, phase, steps=160):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a = phase + t * turns * 2 * math.pi
        r = r_max * t
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return smoothd(pts, closed=False)


def spween():
    stick = rect(102, 120, 16, 92, CREAM, rx=8, sw=6) + rect(106, 126, 4, 76, WHITE, rx=2,
                                                               stroke=None, opacity=0.8)
    disc = circle(110, 88, 74, PINK, sw=SW)
    sp1 = path(spiral_d(110, 88, 70, 3.2, 0), stroke=WHITE, sw=13)
    sp2 = path(spiral_d(110, 88, 70, 3.2, math.pi), stroke=TEAL, sw=8)
    bow = (path("M110 150 C92 136 80 150 86 162 C92 170 104 160 110 150Z", TEAL, sw=5) +
           path("M110 150 C128 136 140 150 134 162 C128 170 116 160 110 150Z", TEAL, sw=5) +
           path("M106 154 L98 176 M114 154 L122 176", stroke=OUT, sw=9) +
           path("M106 154 L98 176 M114 154 L122 176", stroke=TEAL, sw=4) +
           circle(110, 152, 6, TEAL_L, sw=4))
    body = (shadow(40) + stick + disc + sp1 + sp2 + circle(110, 88, 74, "none", sw=SW) +
            shine(70, 52, 18, 10, -40, 0.6) + shine(150, 130, 6, 3, -40, 0.4) + bow +
            spark(180, 30, 8, GOLD_L))
    return svg(S, S, body)


def colorado():
    bands = [PINK, ORANGE, GOLD, GREEN_L, TEAL]
    dark = [PINK_D, ORANGE_D, GOLD_D, GREEN, TEAL_D]
    x0, x1, y0, y1 = 34, 160, 74, 194
    dx, dy = 30, -28
    h = (y1 - y0) / len(bands)
    front = ""
    side = ""
    for i, (c, cd) in enumerate(zip(bands, dark)):
        ya, yb = y0 + i * h, y0 + (i + 1) * h
        front += rect(x0, ya, x1 - x0, h + 0.6, c, stroke=None)
        front += rect(x0, ya, x1 - x0, 3, WHITE, stroke=None, opacity=0.35)
        side += poly([(x1, ya), (x1 + dx, ya + dy), (x1 + dx, yb + dy), (x1, yb)], cd, stroke=None)
    top = poly([(x0, y0), (x0 + dx, y0 + dy), (x1 + dx, y0 + dy), (x1, y0)], PINK_L, sw=SW)
    sugar = "".join(rect(x, y, 5, 5, WHITE, rx=1, stroke=None, opacity=0.9,
                         transform=f"rotate(30 {x} {y})")
                    for x, y in [(60, 64), (88, 58), (120, 62), (150, 56), (104, 52), (74, 70),
                                 (136, 68), (170, 52)])
    outline = (poly([(x0, y0), (x0 + dx, y0 + dy), (x1 + dx, y0 + dy), (x1 + dx, y1 + dy),
                     (x1, y1), (x0, y1)], "none", sw=SW) +
               path(f"M{x1} {y0} L{x1} {y1} M{x1} {y0} L{x1 + dx} {y0 + dy}", stroke=OUT, sw=5))
    gloss = (rect(44, 86, 10, 86, WHITE, rx=5, stroke=None, opacity=0.55) +
             rect(44, 178, 10, 8, WHITE, rx=4, stroke=None, opacity=0.55) +
             circle(168, 96, 4, WHITE, stroke=None, opacity=0.6))
    body = shadow(80) + front + side + top + sugar + outline + gloss + spark(40, 36, 8, GOLD_L)
    return svg(S, S, body)


def truffle(cx, cy, r, base, shade, deco):
    g = rad(f"t{cx}{cy}", [(0, base), (100, shade)], cx - r * 0.35, cy - r * 0.4, r * 1.4)
    return g, circle(cx, cy, r, f"url(#t{cx}{cy})", sw=SW) + deco + shine(cx - r * 0.4, cy - r * 0.45,
                                                                        r * 0.25, r * 0.15, -35, 0.6)


def paper_cup(cx, top, w, col):
    d = f"M{cx - w / 2} {top} L{cx - w / 2 + 10} {top + 34} L{cx + w / 2 - 10} {top + 34} L{cx + w / 2} {top}Z"
    lines = "".join(path(f"M{fmt(cx - w / 2 + w * t)} {top + 2} L{fmt(cx - w / 2 + 10 + (w - 20) * t)} "
                         f"{top + 32}", stroke=OUT, sw=2, opacity=0.45) for t in (0.2, 0.4, 0.6, 0.8))
    return path(d, col, sw=6) + lines


def teeny():
    rnd = random.Random(7)
    sprinkles = "".join(
        rect(x, y, 8, 3, c, rx=1.5, stroke=None, transform=f"rotate({rnd.randint(0, 180)} {x} {y})")
        for (x, y), c in zip([(150, 128), (164, 140), (140, 146), (158, 158), (172, 126), (146, 164),
                              (176, 150), (134, 134)],
                             [PINK, TEAL, GOLD, PURPLE, PINK, TEAL, GOLD, PINK]))
    drizzle = path("M36 150 C48 136 58 160 70 144 C80 132 90 156 102 142", stroke=PINK, sw=5)
    dust = "".join(circle(x, y, 2, "#8b5a3c", stroke=None, opacity=0.8)
                   for x, y in [(96, 72), (108, 64), (120, 78), (112, 90), (126, 66), (100, 88)])
    g1, t1 = truffle(68, 148, 40, "#8b5233", "#3e1f10", drizzle)
    g2, t2 = truffle(152, 148, 40, WHITE, "#e7cfa8", sprinkles)
    g3, t3 = truffle(110, 84, 40, PINK_L, PINK_D, dust)
    heart = path("M110 62 C104 54 94 58 98 66 L110 76 L122 66 C126 58 116 54 110 62Z", RED, sw=3)
    body = (shadow(88) + paper_cup(68, 160, 84, TEAL) + paper_cup(152, 160, 84, PURPLE) +
            t3 + heart + t1 + t2 + spark(182, 70, 8, GOLD_L) + spark(36, 96, 5))
    return svg(S, S, body, g1 + g2 + g3)


def heddys_loak():
    defs = (lin("hl", [(0, TEAL_L), (100, TEAL_D)], 0, 0, 0, 100) +
            rad("hg", [(0, TEAL_L, 0.7), (100, TEAL_L, 0)], 110, 126, 90))
    outline = ("M92 52 L92 86 L46 172 Q38 194 60 194 L160 194 Q182 194 174 172 L128 86 L128 52Z")
    liquid = path("M78 114 Q96 104 110 112 Q126 120 142 112 L174 172 Q182 194 160 194 L60 194 "
                  "Q38 194 46 172Z", "url(#hl)", stroke=None)
    glass = path(outline, LAVENDER, stroke=None, opacity=0.45)
    bubbles = (circle(96, 160, 7, TEAL_L, stroke=WHITE, sw=2.5) +
               circle(124, 140, 5, TEAL_L, stroke=WHITE, sw=2.5) +
               circle(112, 96, 4, "none", stroke=TEAL_L, sw=2.5) +
               circle(104, 70, 3, "none", stroke=TEAL_L, sw=2))
    ribbon = (rect(86, 78, 48, 12, GOLD, rx=5, sw=5) +
              path("M132 84 C148 88 150 104 144 112 M132 84 C150 80 160 92 160 100", stroke=OUT, sw=9) +
              path("M132 84 C148 88 150 104 144 112 M132 84 C150 80 160 92 160 100", stroke=GOLD, sw=4))
    stopper = (rect(88, 42, 44, 14, PINK_D, rx=5, sw=5) +
               path("M110 26 C98 8 72 18 84 36 L110 54 L136 36 C148 18 122 8 110 26Z", PINK, sw=6) +
               shine(94, 24, 6, 4, -30, 0.6))
    body = (circle(110, 126, 90, "url(#hg)", stroke=None) + ground(110, 200, 66, 7) + glass + liquid +
            path("M60 178 L88 126", stroke=WHITE, sw=7, opacity=0.6) + bubbles + path(outline, sw=SW) +
            ribbon + stopper + spark(168, 44, 7, GOLD_L) + spark(50, 80, 5, TEAL_L))
    return svg(S, S, body, defs)


def armantle():
    defs = lin("am", [(0, ORANGE_L), (100, ORANGE_D)], 0, 0, 100, 100)
    egg = "M110 26 C150 26 178 90 178 132 C178 172 148 196 110 196 C72 196 42 172 42 132 C42 90 70 26 110 26Z"
    zig = [(44, 118)]
    for i in range(12):
        zig.append((44 + (i + 1) * 11, 104 if i % 2 == 0 else 118))
    band1 = poly(zig + [(176, 136), (44, 136)], PINK, stroke=None)
    dots = "".join(circle(x, 160, 6, CREAM, sw=3) for x in (74, 98, 122, 146))
    inner = group(band1, path(polyd(zig, closed=False), stroke=OUT, sw=4),
                  rect(44, 136, 132, 10, PURPLE, stroke=None), dots)
    body = (shadow(64) + path(egg, "url(#am)", sw=SW) + inner + path(egg, sw=SW) +
            poly(star_points(110, 66, 14, 6), GOLD_L, sw=3) +
            shine(80, 72, 10, 22, 25, 0.55) + spark(170, 40, 8, GOLD_L))
    return svg(S, S, group(body, transform="rotate(12 110 112)"), defs)


def flooru():
    defs = (lin("mt", [(0, "#e6d2fb"), (100, LILAC)], 0, 0, 0, 100) +
            lin("mb", [(0, LILAC), (100, PURPLE)], 0, 0, 0, 100))

    def feet(y, x0, x1):
        n = 11
        d = f"M{x0} {y}"
        w = (x1 - x0) / n
        for i in range(n):
            d += f" q{fmt(w / 2)} 8 {fmt(w)} 0"
        return path(d, "none", stroke=OUT, sw=4)

    top = path("M26 104 C26 54 194 54 194 104 L194 110 L26 110Z", "url(#mt)", sw=SW)
    fill = (rect(32, 108, 156, 22, CREAM, rx=10, sw=SW) +
            path("M40 120 C60 112 70 128 90 118 C110 110 120 128 140 118 C160 110 170 126 182 118",
                 stroke=PINK, sw=5))
    bottom = path("M26 132 L194 132 L194 140 C194 176 26 176 26 140Z", "url(#mb)", sw=SW)
    body = (shadow(86) + bottom + feet(136, 30, 190) + fill + top + feet(110, 30, 190) +
            shine(70, 76, 24, 8, -8, 0.6) + circle(150, 80, 3, WHITE, stroke=None, opacity=0.7) +
            path("M98 42 C96 30 110 24 118 32", stroke=GREEN_D, sw=4) +
            ellipse(120, 52, 12, 16, RED, sw=5) + spark(172, 44, 7, GOLD_L))
    return svg(S, S, body, defs)


def diar_cow():
    x0, x1, y0, y1, dx, dy = 40, 160, 84, 196, 26, -26
    front = rect(x0, y0, x1 - x0, y1 - y0, CREAM, rx=6, sw=SW)
    side = poly([(x1, y0), (x1 + dx, y0 + dy), (x1 + dx, y1 + dy - 6), (x1, y1)], "#e6cfa2", sw=SW)
    top = poly([(x0, y0), (x0 + dx, y0 + dy), (x1 + dx, y0 + dy), (x1, y0)], WHITE, sw=SW)
    spots = (path(smoothd([(46, 96), (70, 92), (76, 112), (60, 124), (46, 118)]), OUT, stroke=None) +
             path(smoothd([(124, 160), (146, 152), (156, 168), (150, 190), (128, 186)]), OUT,
                  stroke=None) +
             path(smoothd([(168, 90), (180, 82), (184, 104), (172, 112)]), OUT, stroke=None) +
             path(smoothd([(96, 62), (120, 60), (124, 70), (104, 74)]), OUT, stroke=None))
    horns = (path("M72 66 C64 54 66 44 72 38 C76 48 82 54 88 60Z", GOLD_L, sw=5) +
             path("M150 66 C158 54 156 44 150 38 C146 48 140 54 134 60Z", GOLD_L, sw=5))
    muzzle = (ellipse(100, 164, 38, 22, PINK_L, sw=5) + ellipse(88, 164, 5, 7, PINK_D, stroke=None) +
              ellipse(112, 164, 5, 7, PINK_D, stroke=None))
    eyes = (circle(78, 128, 7, OUT, stroke=None) + circle(122, 128, 7, OUT, stroke=None) +
            circle(76, 126, 2.5, WHITE, stroke=None) + circle(120, 126, 2.5, WHITE, stroke=None))
    body = (shadow(82) + horns + side + top + front + spots +
            rect(x0, y0, x1 - x0, y1 - y0, "none", rx=6, sw=SW) + muzzle + eyes +
            shine(56, 140, 4, 14, 0, 0.5) + spark(190, 40, 7, GOLD_L))
    return svg(S, S, body)


def hollow():
    defs = lin("hr", [(0, GREEN_L), (60, GREEN), (100, GOLD)], 0, 0, 0, 100)
    d = ("M110 40 C168 40 200 76 200 116 C200 158 160 186 110 186 C60 186 20 158 20 116 "
         "C20 76 52 40 110 40Z M110 92 C88 92 74 100 74 110 C74 122 90 128 110 128 "
         "C130 128 146 122 146 110 C146 100 132 92 110 92Z")
    rnd = random.Random(3)
    sugar = ""
    for _ in range(34):
        a = rnd.uniform(0, 2 * math.pi)
        rr = rnd.uniform(0.55, 0.92)
        x, y = 110 + 90 * rr * math.cos(a), 113 + 73 * rr * math.sin(a)
        if abs(x - 110) < 40 and abs(y - 110) < 22:
            continue
        sugar += rect(x, y, 4, 4, WHITE, rx=1, stroke=None, opacity=0.85,
                      transform=f"rotate({rnd.randint(0, 90)} {fmt(x)} {fmt(y)})")
    body = (shadow(90) + path(d, "url(#hr)", sw=SW, fill_rule="evenodd") +
            path("M74 110 C76 130 144 130 146 110", stroke=GREEN_D, sw=4, opacity=0.5) +
            sugar + path("M40 96 C52 66 84 54 110 54", stroke=WHITE, sw=7, opacity=0.6) +
            spark(186, 48, 8, GOLD_L))
    return svg(S, S, body, defs)


def horc():
    def corn(cx, cy, s, rot):
        tip = (0, -70 * s)
        bl, br = (-52 * s, 56 * s), (52 * s, 56 * s)
        out = (f"M{fmt(tip[0] - 8 * s)} {fmt(tip[1] + 6 * s)} Q0 {fmt(tip[1] - 6 * s)} "
               f"{fmt(tip[0] + 8 * s)} {fmt(tip[1] + 6 * s)} L{fmt(br[0])} {fmt(br[1] - 14 * s)} "
               f"Q{fmt(br[0] + 4 * s)} {fmt(br[1] + 4 * s)} {fmt(br[0] - 16 * s)} {fmt(br[1])} "
               f"L{fmt(bl[0] + 16 * s)} {fmt(bl[1])} Q{fmt(bl[0] - 4 * s)} {fmt(bl[1] + 4 * s)} "
               f"{fmt(bl[0])} {fmt(bl[1] - 14 * s)}Z")
        def band(y_top, y_bot, col):
            def xat(y):
                f = (y - tip[1]) / (bl[1] - tip[1])
                return -52 * s * f + (-8 * s) * (1 - f)
            return poly([(xat(y_top), y_top), (-xat(y_top), y_top), (-xat(y_bot) + 2, y_bot),
                         (xat(y_bot) - 2, y_bot)], col, stroke=None)
        g = (path(out, GOLD, stroke=None) +
             band(-30 * s, 18 * s, ORANGE) + band(-80 * s, -30 * s, WHITE) +
             path(out, sw=SW) +
             path(f"M{fmt(-30 * s)} {fmt(-20 * s)} L{fmt(-10 * s)} {fmt(-56 * s)}", stroke=WHITE,
                  sw=5 * s, opacity=0.7))
        return group(g, transform=at(cx, cy, rot))

    body = shadow(80) + corn(150, 120, 0.72, 22) + corn(92, 120, 1.0, -10) + spark(182, 48, 8, GOLD_L)
    return svg(S, S, body)


def cruxies():
    d = ("M74 184 C84 152 118 130 150 104 C180 80 174 40 144 38 C124 36 112 54 110 72 "
         "C108 54 96 36 76 38 C46 40 40 80 70 104 C102 130 136 152 146 184")
    over = "M92 138 C100 132 112 126 122 118"
    salt = "".join(rect(x, y, 6, 6, WHITE, rx=1.2, sw=1.5, transform=f"rotate({r} {x} {y})")
                   for x, y, r in [(146, 52, 20), (64, 56, 45), (166, 76, 10), (50, 84, 30),
                                   (86, 162, 15), (134, 170, 40), (112, 86, 25), (120, 140, 5)])
    sprinkles = "".join(rect(x, y, 9, 3.5, c, rx=1.5, stroke=None, transform=f"rotate({r} {x} {y})")
                        for x, y, r, c in [(138, 44, 30, PINK), (56, 70, 110, TEAL), (160, 92, 60, GOLD),
                                           (72, 110, 20, PINK), (150, 118, 150, TEAL)])
    body = (shadow(72) + tube(d, BROWN_L, 26, out_w=7) +
            path(d, stroke="#c98a50", sw=8, opacity=0.8) + tube(over, BROWN_L, 26, out_w=7) +
            path(over, stroke="#c98a50", sw=8, opacity=0.8) +
            path("M58 60 C66 46 80 42 92 46", stroke=WHITE, sw=5, opacity=0.55) +
            salt + sprinkles + spark(188, 150, 8, GOLD_L))
    return svg(S, S, body)


def dumb_can():
    d = "M82 196 L82 84 C82 30 158 30 158 84 L158 100"
    body = (shadow(44) + path(d, stroke=OUT, sw=44) + path(d, stroke=WHITE, sw=30) +
            path(d, stroke=RED, sw=30, stroke_dasharray="12 5 4 5", stroke_linecap="butt") +
            path("M74 188 L74 90 C74 56 96 44 112 44", stroke=WHITE, sw=6, opacity=0.6) +
            path("M82 130 C62 114 46 128 54 142 C60 152 76 142 82 130Z", TEAL, sw=5) +
            path("M82 130 C102 114 118 128 110 142 C104 152 88 142 82 130Z", TEAL, sw=5) +
            path("M78 134 L68 160 M86 134 L98 158", stroke=OUT, sw=9) +
            path("M78 134 L68 160 M86 134 L98 158", stroke=TEAL, sw=4) +
            circle(82, 131, 7, TEAL_L, sw=4) + spark(180, 150, 8, GOLD_L) + spark(40, 50, 6))
    return svg(S, S, body)


def rose_furry():
    defs = rad("rf", [(0, PINK_L), (100, PINK)], 104, 90, 80)
    leaves = (group(path(leaf_d(60, 18), GREEN, sw=6), path("M6 0 L50 0", stroke=GREEN_D, sw=3),
                    transform=at(100, 150, 150)) +
              group(path(leaf_d(56, 17), GREEN_L, sw=6), path("M6 0 L46 0", stroke=GREEN, sw=3),
                    transform=at(120, 150, 30)))
    outer = path(scallop_d(110, 104, 62, 10, 7), "url(#rf)", sw=SW)
    mid = path(scallop_d(110, 100, 42, 8, 6), PINK_L, sw=5)
    swirl = path(spiral_d(110, 100, 34, 2.2, 0.5), stroke=PINK_D, sw=5)
    fuzz = "".join(circle(110 + r * math.cos(a), 104 + r * math.sin(a), 2, WHITE, stroke=None, opacity=0.7)
                   for r, a in [(56, 0.3), (60, 1.4), (52, 2.6), (58, 3.7), (54, 4.8), (60, 5.8),
                                (48, 0.9), (50, 3.1)])
    body = (shadow(76) + leaves + outer + mid + swirl + fuzz + shine(84, 70, 12, 6, -35, 0.6) +
            spark(180, 40, 8, GOLD_L) + spark(38, 60, 5))
    return svg(S, S, body, defs)


def krixar():
    rnd = random.Random(5)
    cx, cy, rx, ry = 110, 116, 56, 72
    n = 22
    rim = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1.0 if i % 2 == 0 else rnd.uniform(0.72, 0.82)
        rim.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    facets = ""
    shades = [LAVENDER, LILAC, PURPLE, "#8e5cc9", TEAL, PINK]
    for i in range(n):
        p, q = rim[i], rim[(i + 1) % n]
        m = (cx + (p[0] + q[0] - 2 * cx) * 0.35, cy + (p[1] + q[1] - 2 * cy) * 0.35)
        col = shades[rnd.choice([0, 1, 1, 2, 2, 3, 3, 4, 5])]
        facets += poly([p, q, m], col, stroke=OUT, sw=2.5)
    inner = []
    for i in range(10):
        a = 2 * math.pi * i / 10 + 0.2
        k = 0.42 if i % 2 == 0 else 0.3
        inner.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    core = poly(inner, LAVENDER, stroke=OUT, sw=3) + poly(inner[:4] + [(cx, cy)], WHITE, stroke=None,
                                                           opacity=0.5)
    crystals = ""
    for x, y, s, rot, col in [(86, 80, 12, 20, WHITE), (132, 150, 10, -15, TEAL_L),
                              (128, 92, 9, 40, PINK_L), (88, 146, 11, -30, WHITE)]:
        crystals += poly([(x, y - s), (x + s * 0.7, y), (x, y + s), (x - s * 0.7, y)], col, sw=3,
                         transform=f"rotate({rot} {x} {y})")
    stick = rect(103, 150, 14, 62, "#e9c98f", rx=7, sw=6)
    body = (shadow(54) + stick + rect(104, 8, 12, 60, "#e9c98f", rx=6, sw=6) +
            poly(rim, "#8e5cc9", stroke=None) + facets + core +
            poly(rim, "none", sw=6) + crystals +
            path("M72 82 C78 66 90 56 102 52", stroke=WHITE, sw=5, opacity=0.6) +
            spark(42, 40, 9, WHITE) + spark(182, 176, 7, GOLD_L) + spark(180, 60, 5))
    return svg(S, S, body)


def flourgum():
    defs = lin("fw", [(0, TEAL), (100, TEAL_D)], 0, 0, 0, 100)

    def stick(rot):
        return group(rect(-18, -104, 36, 110, "#d7dbe6", rx=4, sw=6),
                     rect(-18, -104, 36, 26, PINK, rx=4, sw=6),
                     rect(-14, -78, 6, 70, WHITE, rx=3, stroke=None, opacity=0.7),
                     path("M-18 -64 L18 -64", stroke="#9aa0b4", sw=2.5),
                     transform=at(110, 150, rot))

    bubble = (circle(168, 52, 34, PINK_L, sw=SW) + shine(156, 40, 10, 6, -30, 0.7) +
              circle(180, 66, 3, WHITE, stroke=None, opacity=0.7))
    pack = (rect(36, 108, 148, 90, "url(#fw)", rx=12, sw=SW) +
            rect(36, 136, 148, 30, GOLD, stroke=None) +
            rect(36, 136, 148, 30, "none", stroke=OUT, sw=4) +
            poly(star_points(110, 151, 13, 6), PINK, sw=3) +
            circle(66, 151, 5, PINK, sw=3) + circle(154, 151, 5, PINK, sw=3) +
            rect(36, 108, 148, 90, "none", rx=12, sw=SW) +
            rect(46, 116, 8, 14, WHITE, rx=4, stroke=None, opacity=0.5))
    body = shadow(84) + bubble + stick(-18) + stick(14) + stick(-2) + pack
    return svg(S, S, body, defs)


def red_potion():
    defs = lin("rp", [(0, RED_L), (50, RED), (100, RED_D)], 0, 0, 0, 100)
    glass_d = ("M92 48 L92 82 C58 92 40 118 40 142 C40 178 72 200 110 200 C148 200 180 178 180 142 "
               "C180 118 162 92 128 82 L128 48Z")
    liquid = path("M44 128 C70 116 86 134 110 126 C134 118 150 134 176 126 C182 150 178 170 162 184 "
                  "C148 196 130 200 110 200 C90 200 72 196 58 184 C42 170 40 150 44 128Z",
                  "url(#rp)", stroke=None)
    label = (circle(110, 160, 20, CREAM, sw=4) + circle(103, 157, 4.5, OUT, stroke=None) +
             circle(117, 157, 4.5, OUT, stroke=None) + path("M102 170 L118 170", stroke=OUT, sw=3) +
             path("M106 167 L106 173 M110 167 L110 173 M114 167 L114 173", stroke=OUT, sw=2))
    cork = (rect(86, 24, 48, 30, "#c8925a", rx=8, sw=6) +
            "".join(circle(x, y, 2, "#8a5a2e", stroke=None) for x, y in [(98, 34), (118, 40), (108, 46)]) +
            rect(84, 50, 52, 10, LILAC, rx=5, sw=5))
    bubbles = (circle(76, 150, 6, RED_L, stroke=WHITE, sw=2) + circle(140, 140, 4, RED_L, stroke=WHITE, sw=2) +
               circle(108, 104, 4, "none", stroke=PINK_L, sw=2.5) + circle(118, 92, 2.5, "none",
                                                                         stroke=PINK_L, sw=2))
    body = (ground(110, 204, 62, 7) + path(glass_d, LAVENDER, stroke=None, opacity=0.45) + liquid +
            bubbles + label + path("M60 126 C58 140 62 160 72 174", stroke=WHITE, sw=7, opacity=0.6) +
            path(glass_d, sw=SW) + cork + spark(166, 40, 8, GOLD_L) + spark(44, 86, 5, PINK_L))
    return svg(S, S, body, defs)


def flame_d(cx, base, w, h):
    return (f"M{cx} {base} C{fmt(cx - w)} {base} {fmt(cx - w * 1.05)} {fmt(base - h * 0.45)} "
            f"{fmt(cx - w * 0.6)} {fmt(base - h * 0.7)} C{fmt(cx - w * 0.45)} {fmt(base - h * 0.5)} "
            f"{fmt(cx - w * 0.2)} {fmt(base - h * 0.55)} {fmt(cx - w * 0.25)} {fmt(base - h * 0.72)} "
            f"C{fmt(cx - w * 0.3)} {fmt(base - h * 0.85)} {fmt(cx - w * 0.05)} {fmt(base - h * 0.95)} "
            f"{fmt(cx + w * 0.05)} {fmt(base - h)} C{fmt(cx + w * 0.05)} {fmt(base - h * 0.8)} "
            f"{fmt(cx + w * 0.35)} {fmt(base - h * 0.72)} {fmt(cx + w * 0.4)} {fmt(base - h * 0.55)} "
            f"C{fmt(cx + w * 0.5)} {fmt(base - h * 0.62)} {fmt(cx + w * 0.6)} {fmt(base - h * 0.7)} "
            f"{fmt(cx + w * 0.62)} {fmt(base - h * 0.8)} C{fmt(cx + w * 1.05)} {fmt(base - h * 0.5)} "
            f"{fmt(cx + w)} {base} {cx} {base}Z")


def fire_skeeter():
    defs = lin("fk", [(0, GOLD), (45, ORANGE), (100, RED)], 0, 0, 0, 100)
    wings = (ellipse(58, 80, 30, 16, BLUE_L, sw=5, opacity=0.85, transform="rotate(-30 58 80)") +
             ellipse(162, 80, 30, 16, BLUE_L, sw=5, opacity=0.85, transform="rotate(30 162 80)") +
             path("M44 74 L70 86 M176 74 L150 86", stroke=WHITE, sw=2.5, opacity=0.8))
    flame = path(flame_d(110, 196, 66, 176), "url(#fk)", sw=SW)
    inner = path(flame_d(110, 186, 36, 92), GOLD_L, stroke=None, opacity=0.85)
    face = (ellipse(94, 146, 9, 11, WHITE, sw=4) + ellipse(126, 146, 9, 11, WHITE, sw=4) +
            circle(96, 148, 5, OUT, stroke=None) + circle(128, 148, 5, OUT, stroke=None) +
            circle(94, 145, 2, WHITE, stroke=None) + circle(126, 145, 2, WHITE, stroke=None) +
            path("M110 158 L110 178", stroke=OUT, sw=4) +
            ellipse(80, 164, 6, 3.5, RED, stroke=None, opacity=0.6) +
            ellipse(140, 164, 6, 3.5, RED, stroke=None, opacity=0.6))
    legs = path("M84 192 L74 206 M136 192 L146 206", stroke=OUT, sw=4)
    sugar = "".join(rect(x, y, 4, 4, WHITE, rx=1, stroke=None, opacity=0.8) for x, y in
                    [(76, 120), (140, 112), (100, 100), (132, 182), (70, 176), (150, 156)])
    body = (shadow(58) + wings + legs + flame + inner + sugar + face +
            path("M66 150 C64 126 72 108 80 98", stroke=WHITE, sw=6, opacity=0.5) +
            spark(40, 40, 7, GOLD_L))
    return svg(S, S, body, defs)


def fire_amsil():
    defs = (rad("fa", [(0, GOLD_L), (40, ORANGE), (100, RED_D)], 100, 116, 62) +
            lin("fg", [(0, GOLD_L), (50, GOLD), (100, GOLD_D)], 0, 0, 100, 100))
    cord = (path("M70 24 C80 50 92 56 104 62 M150 24 C140 50 128 56 116 62", stroke=OUT, sw=11) +
            path("M70 24 C80 50 92 56 104 62 M150 24 C140 50 128 56 116 62", stroke=TEAL, sw=5))
    bail = rect(98, 52, 24, 20, "url(#fg)", rx=6, sw=5)
    rim = path(scallop_d(110, 128, 66, 16, 4), "url(#fg)", sw=SW)
    candy = circle(110, 128, 54, "url(#fa)", sw=5)
    flame = path(flame_d(110, 160, 26, 70), GOLD_L, sw=4)
    flame2 = path(flame_d(110, 154, 12, 34), ORANGE, stroke=None)
    gems = "".join(circle(110 + 66 * math.cos(math.radians(a)), 128 + 66 * math.sin(math.radians(a)), 6,
                          PINK, sw=3) for a in (0, 90, 180))
    body = (shadow(60) + cord + bail + rim + gems + candy + flame + flame2 +
            shine(86, 102, 14, 7, -40, 0.6) + spark(176, 60, 8, GOLD_L) + spark(40, 170, 5))
    return svg(S, S, body, defs)


def brown_ruby():
    tl, tr = (58, 76), (162, 76)
    l, r = (26, 104), (194, 104)
    bottom = (110, 196)
    t1, t2, t3 = (86, 104), (110, 104), (134, 104)
    c = ["#5a2014", "#8a3a2a", "#b85a3a", "#d9805a", "#a0412c", "#6b2a1a", "#f0a27a"]
    facets = (poly([tl, tr, (134, 104), (86, 104)], c[3], stroke=None) +
              poly([l, tl, t1], c[2], stroke=None) + poly([tr, r, t3], c[1], stroke=None) +
              poly([tl, t1, (72, 76)], c[6], stroke=None, opacity=0.6) +
              poly([l, t1, bottom], c[1], stroke=None) + poly([t1, t2, bottom], c[4], stroke=None) +
              poly([t2, t3, bottom], c[2], stroke=None) + poly([t3, r, bottom], c[0], stroke=None))
    lines = path(f"M{l[0]} {l[1]} L{r[0]} {r[1]} M{t1[0]} {t1[1]} L{bottom[0]} {bottom[1]} "
                 f"M{t3[0]} {t3[1]} L{bottom[0]} {bottom[1]} M{t2[0]} {t2[1]} L{bottom[0]} {bottom[1]} "
                 f"M{tl[0]} {tl[1]} L{t1[0]} {t1[1]} M{tr[0]} {tr[1]} L{t3[0]} {t3[1]} "
                 f"M{t1[0]} {t1[1]} L110 76 L{t3[0]} {t3[1]}", stroke=OUT, sw=3.5)
    outline = poly([tl, tr, r, bottom, l], "none", sw=SW)
    drizzle = path("M44 92 C60 86 70 98 86 90 C100 84 112 96 128 90 C142 84 156 96 176 90",
                   stroke=CREAM, sw=5, opacity=0.9)
    body = (shadow(62) + facets + lines + drizzle + outline + shine(80, 86, 12, 4, 0, 0.7) +
            spark(172, 52, 10, WHITE) + spark(60, 140, 6, GOLD_L) + spark(40, 48, 5, PINK_L))
    return svg(S, S, body)


def immortal_pumpkin():
    defs = (lin("ip", [(0, "#ffc46b"), (50, ORANGE), (100, "#b8430a")], 0, 0, 0, 100) +
            rad("ig", [(0, GOLD_L, 0.85), (100, GOLD, 0)], 110, 116, 94))
    glow = circle(110, 116, 94, "url(#ig)", stroke=None)
    halo = (ellipse(110, 30, 44, 12, "none", stroke=OUT, sw=14) +
            ellipse(110, 30, 44, 12, "none", stroke=GOLD, sw=7) +
            path("M76 26 C90 20 104 19 118 20", stroke=GOLD_L, sw=3))
    wings = (path("M42 104 C14 84 10 56 22 48 C30 64 38 60 44 70 C44 56 52 52 58 58 C60 74 60 92 58 106Z",
                  WHITE, sw=6) +
             path("M178 104 C206 84 210 56 198 48 C190 64 182 60 176 70 C176 56 168 52 162 58 "
                  "C160 74 160 92 162 106Z", WHITE, sw=6))
    lobes = (ellipse(70, 128, 40, 52, "url(#ip)", sw=SW) + ellipse(150, 128, 40, 52, "url(#ip)", sw=SW) +
             ellipse(110, 126, 44, 58, "url(#ip)", sw=SW))
    stem = path("M102 72 C104 60 100 52 94 46 L112 42 C118 52 120 62 118 72Z", "#6b8f2e", sw=5)
    face = (poly([(78, 114), (98, 114), (88, 96)], GOLD_L, sw=5) +
            poly([(122, 114), (142, 114), (132, 96)], GOLD_L, sw=5) +
            path("M70 140 L84 150 L96 140 L110 152 L124 140 L136 150 L150 140 C146 166 74 166 70 140Z",
                 GOLD_L, sw=5))
    body = (glow + shadow(70) + wings + stem + lobes + face +
            shine(92, 96, 6, 14, 20, 0.6) + shine(54, 112, 5, 12, 20, 0.4) + halo +
            spark(186, 150, 8, GOLD_L) + spark(30, 160, 6, GOLD_L))
    return svg(S, S, body, defs)


ALL = {
    "Peanut Butter": peanut_butter, "Abbra": abbra, "Spween": spween, "Colorado": colorado,
    "Teeny": teeny, "Heddy's Loak": heddys_loak, "Armantle": armantle, "Flooru": flooru,
    "Diar Cow": diar_cow, "Hollow": hollow, "Horc": horc, "Cruxies": cruxies, "Dumb Can": dumb_can,
    "Rose Furry": rose_furry, "Krixar": krixar, "Flourgum": flourgum, "Red Potion": red_potion,
    "Fire Skeeter": fire_skeeter, "Fire Amsil": fire_amsil, "Brown Ruby": brown_ruby,
    "Immortal Pumpkin": immortal_pumpkin,
}


def build():
    for name, fn in ALL.items():
        write("Candies/" + name, fn())
