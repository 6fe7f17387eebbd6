"""HUD and menu pieces: buttons, bars, hearts, stones, slots and frames."""
from svgkit import *

HEART = ("M50 88 C30 74 8 58 8 36 C8 20 20 10 33 10 C41 10 47 15 50 21 "
         "C53 15 59 10 67 10 C80 10 92 20 92 36 C92 58 70 74 50 88Z")


def round_button(s, light, base, dark, icon="", gid="b"):
    cx, cy, r = s / 2, s / 2 - s * 0.03, s * 0.42
    sw = max(5, s * 0.04)
    defs = rad(gid, [(0, light), (70, base), (100, dark)], cx - r * 0.3, cy - r * 0.45, r * 1.5)
    body = (circle(cx, cy + s * 0.05, r, dark, sw=sw) +
            circle(cx, cy, r, f"url(#{gid})", sw=sw) +
            path(f"M{fmt(cx - r * 0.72)} {fmt(cy - r * 0.18)} C{fmt(cx - r * 0.62)} {fmt(cy - r * 0.7)} "
                 f"{fmt(cx + r * 0.1)} {fmt(cy - r * 0.86)} {fmt(cx + r * 0.5)} {fmt(cy - r * 0.62)}",
                 stroke=WHITE, sw=s * 0.05, opacity=0.5) +
            icon)
    return svg(int(s), int(s), body, defs)


def icon_box(s, inner):
    """Places a 100x100 icon drawing in the middle of a button of size s."""
    k = s * 0.0058
    cx, cy = s / 2, s / 2 - s * 0.03
    return group(inner, transform=f"translate({fmt(cx - 50 * k)} {fmt(cy - 50 * k)}) scale({fmt(k)})")


def hand_icon():
    fingers = [("M34 52 L34 22", 13), ("M47 48 L47 15", 13), ("M60 48 L60 18", 13),
               ("M72 54 L72 30", 12), ("M32 70 L15 52", 13)]
    outl = "".join(path(d, stroke=OUT, sw=w + 10) for d, w in fingers)
    outl += rect(27, 44, 52, 44, OUT, rx=20, stroke=OUT, sw=10)
    fill = "".join(path(d, stroke=WHITE, sw=w) for d, w in fingers)
    fill += rect(27, 44, 52, 44, WHITE, rx=20, stroke=None)
    detail = (path("M40 70 C46 76 58 76 64 70", stroke="#d8c8e8", sw=3) +
              path("M86 22 L94 14 M88 38 L98 36 M82 8 L84 0", stroke=WHITE, sw=4))
    return outl + fill + detail


def button_take():
    return round_button(260, "#ffc27a", ORANGE, ORANGE_D, icon_box(260, hand_icon()), "bt")


def button_pause():
    bars = (rect(30, 22, 14, 56, WHITE, rx=6, sw=6) + rect(56, 22, 14, 56, WHITE, rx=6, sw=6))
    return round_button(120, LILAC, PURPLE, PLUM, icon_box(120, bars), "bp")


def button_round():
    return round_button(200, PINK_L, PINK, PINK_D, "", "br")


def close():
    x = ("M28 28 L72 72 M72 28 L28 72")
    icon = path(x, stroke=OUT, sw=26) + path(x, stroke=WHITE, sw=14)
    return round_button(110, RED_L, RED, RED_D, icon_box(110, icon), "bc")


def share():
    lines = "M66 28 L32 50 L66 72"
    icon = (path(lines, stroke=OUT, sw=16) + path(lines, stroke=WHITE, sw=7) +
            circle(66, 28, 13, WHITE, sw=6) + circle(32, 50, 13, WHITE, sw=6) +
            circle(66, 72, 13, WHITE, sw=6))
    return round_button(120, TEAL_L, TEAL, TEAL_D, icon_box(120, icon), "bs")


def button_wide():
    w, h = 520, 150
    defs = lin("bw", [(0, "#ffc27a"), (55, ORANGE), (100, ORANGE_D)], 0, 0, 0, 100)
    body = (rect(8, 20, w - 16, h - 28, ORANGE_D, rx=(h - 28) / 2, sw=7) +
            rect(8, 8, w - 16, h - 30, "url(#bw)", rx=(h - 30) / 2, sw=7) +
            path(f"M50 34 C120 26 {w - 120} 26 {w - 50} 34", stroke=WHITE, sw=10, opacity=0.45) +
            circle(40, 64, 6, WHITE, stroke=None, opacity=0.5) +
            circle(w - 40, 64, 6, WHITE, stroke=None, opacity=0.5))
    return svg(w, h, body, defs)


def heart():
    defs = lin("hf", [(0, PINK_L), (45, PINK), (100, PINK_D)], 0, 0, 0, 100)
    body = group(path(HEART, "url(#hf)", sw=7),
                 path("M20 32 C20 24 26 19 32 19", stroke=WHITE, sw=6, opacity=0.75),
                 circle(26, 42, 3, WHITE, stroke=None, opacity=0.6),
                 transform="scale(0.8)")
    return svg(80, 80, body, defs)


def heart_empty():
    body = group(path(HEART, PLUM, sw=7, opacity=0.9),
                 path(HEART, "none", stroke=LILAC, sw=3, opacity=0.45,
                      transform="translate(50 50) scale(0.78) translate(-50 -50)"),
                 path("M50 22 L44 38 L54 48 L46 64", stroke="#1e0f2a", sw=4),
                 transform="scale(0.8)")
    return svg(80, 80, body)


def gem(cx, cy, s, pre="g"):
    """A cut magic stone; s is its height."""
    k = s / 70
    def P(x, y):
        return (cx + x * k, cy + y * k)
    top, ur, lr, bot, ll, ul = P(0, -35), P(28, -14), P(22, 22), P(0, 35), P(-22, 22), P(-28, -14)
    c1, c2, c3 = P(-12, -10), P(12, -10), P(0, 14)
    faces = (poly([top, ur, c2, c1, ul], TEAL_L, stroke=None) +
             poly([ur, lr, c3, c2], TEAL_D, stroke=None) +
             poly([lr, bot, c3], "#0f5650", stroke=None) +
             poly([bot, ll, c3], TEAL, stroke=None) +
             poly([ll, ul, c1, c3], "#5fd3c4", stroke=None) +
             poly([c1, c2, c3], "#b9f5ec", stroke=None))
    lines = path(polyd([c1, c2, c3]) + f" M{fmt(top[0])} {fmt(top[1])} L{fmt(c1[0])} {fmt(c1[1])} "
                 f"M{fmt(top[0])} {fmt(top[1])} L{fmt(c2[0])} {fmt(c2[1])} "
                 f"M{fmt(ur[0])} {fmt(ur[1])} L{fmt(c2[0])} {fmt(c2[1])} "
                 f"M{fmt(ul[0])} {fmt(ul[1])} L{fmt(c1[0])} {fmt(c1[1])} "
                 f"M{fmt(lr[0])} {fmt(lr[1])} L{fmt(c3[0])} {fmt(c3[1])} "
                 f"M{fmt(ll[0])} {fmt(ll[1])} L{fmt(c3[0])} {fmt(c3[1])} "
                 f"M{fmt(bot[0])} {fmt(bot[1])} L{fmt(c3[0])} {fmt(c3[1])}", stroke=OUT, sw=2.2 * k)
    outline = poly([top, ur, lr, bot, ll, ul], "none", sw=5 * k)
    return faces + lines + outline + spark(cx - 8 * k, cy - 18 * k, 7 * k, WHITE)


def magic_stone():
    defs = rad("mg", [(0, TEAL_L, 0.85), (55, TEAL, 0.3), (100, TEAL, 0)], 45, 45, 45)
    body = circle(45, 45, 45, "url(#mg)", stroke=None) + gem(45, 46, 62)
    return svg(90, 90, body, defs)


def bar_frame(w, h, pad, sw):
    r = (h - 6) / 2
    defs = lin("bf", [(0, LILAC), (40, PURPLE), (100, PLUM)], 0, 0, 0, 100)
    body = (rect(3, 3, w - 6, h - 6, "url(#bf)", rx=r, sw=sw) +
            rect(pad, pad, w - 2 * pad, h - 2 * pad, "#1e0f2a", rx=(h - 2 * pad) / 2, stroke=OUT,
                 sw=max(2, sw / 2)) +
            path(f"M{fmt(r + 6)} {fmt(3 + sw * 0.9)} L{fmt(w - r - 6)} {fmt(3 + sw * 0.9)}",
                 stroke=WHITE, sw=max(2, sw * 0.5), opacity=0.35))
    return svg(w, h, body, defs)


def bar_fill(w, h, pad, cols, gid):
    x0, y0, bw, bh = pad, pad, w - 2 * pad, h - 2 * pad
    defs = lin(gid, [(0, cols[0]), (50, cols[1]), (100, cols[2])], 0, 0, 0, 100)
    stripes = ""
    step = bh * 1.6
    x = x0 + bh * 0.3
    while x < x0 + bw - bh:
        stripes += poly([(x, y0 + bh - 2), (x + bh * 0.5, y0 + 2), (x + bh * 1.05, y0 + 2),
                         (x + bh * 0.55, y0 + bh - 2)], WHITE, stroke=None, opacity=0.22)
        x += step
    body = (rect(x0, y0, bw, bh, f"url(#{gid})", rx=bh / 2, stroke=None) + stripes +
            rect(x0 + bh * 0.4, y0 + bh * 0.16, bw - bh * 0.8, bh * 0.22, WHITE, rx=bh * 0.11,
                 stroke=None, opacity=0.55))
    return svg(w, h, body, defs)


def stone_counter():
    w, h = 260, 90
    defs = lin("sc", [(0, LILAC), (45, PURPLE), (100, PLUM)], 0, 0, 0, 100)
    body = (rect(8, 12, w - 14, h - 22, "url(#sc)", rx=(h - 22) / 2, sw=6) +
            rect(78, 24, w - 98, h - 46, "#1e0f2a", rx=(h - 46) / 2, stroke=OUT, sw=3, opacity=0.85) +
            path(f"M70 20 L{w - 40} 20", stroke=WHITE, sw=3, opacity=0.35) +
            circle(46, 45, 38, GOLD, sw=6) + circle(46, 45, 30, PLUM, stroke=GOLD_D, sw=3) +
            gem(46, 46, 46))
    return svg(w, h, body, defs)


def buff_indicator_frame():
    defs = (lin("ff", [(0, GOLD_L), (50, GOLD), (100, GOLD_D)], 0, 0, 100, 100) +
            rad("fi", [(0, PURPLE), (100, "#1e0f2a")], 52, 48, 50))
    rivets = "".join(circle(60 + 49 * math.cos(math.radians(a)), 60 + 49 * math.sin(math.radians(a)),
                            4, GOLD_L, sw=2.5) for a in (45, 135, 225, 315))
    body = (circle(60, 60, 54, "url(#ff)", sw=6) + circle(60, 60, 43, "url(#fi)", sw=5) +
            rivets + path("M26 44 C32 28 46 20 60 18", stroke=WHITE, sw=4, opacity=0.55))
    return svg(120, 120, body, defs)


def buff_ring():
    """A white ring, tinted by the indicator and cut by a radial fill to the time left."""
    return svg(120, 120, circle(60, 60, 55, "none", stroke=OUT, sw=11) +
               circle(60, 60, 55, "none", stroke=WHITE, sw=6))


def buff_glow():
    defs = rad("bg", [(0, WHITE, 0.9), (45, WHITE, 0.45), (100, WHITE, 0)], 80, 80, 80)
    return svg(160, 160, circle(80, 80, 80, "url(#bg)", stroke=None), defs)


def count_badge():
    defs = lin("cb", [(0, PINK_L), (50, PINK), (100, PINK_D)], 0, 0, 0, 100)
    return svg(48, 48, circle(24, 24, 20, "url(#cb)", sw=4) +
               path("M13 18 C16 11 22 8 28 8", stroke=WHITE, sw=3, opacity=0.6), defs)


def banner():
    """The in-game notification: a plum pill with a gold rim, stretched to its text."""
    w, h = 720, 120
    defs = (lin("nb", [(0, PURPLE), (60, PLUM), (100, "#2a1440")], 0, 0, 0, 100) +
            lin("nr", [(0, GOLD_L), (50, GOLD), (100, GOLD_D)], 0, 0, 0, 100))
    body = (rect(6, 10, w - 12, h - 14, "#1e0f2a", rx=(h - 14) / 2, stroke=None, opacity=0.5) +
            rect(6, 6, w - 12, h - 16, "url(#nr)", rx=(h - 16) / 2, sw=6) +
            rect(16, 15, w - 32, h - 34, "url(#nb)", rx=(h - 34) / 2, stroke=OUT, sw=3) +
            path(f"M60 27 L{w - 60} 27", stroke=WHITE, sw=4, opacity=0.3) +
            spark(34, 60, 9, GOLD_L) + spark(w - 34, 60, 9, GOLD_L))
    return svg(w, h, body, defs)


def recipe_slot():
    defs = lin("rs", [(0, "#fff8e8"), (100, "#f0d9b5")], 0, 0, 0, 100)
    body = (rect(6, 9, 108, 106, "#c9a57a", rx=24, sw=6) +
            rect(6, 5, 108, 104, "url(#rs)", rx=24, sw=6) +
            rect(17, 16, 86, 82, "#e8cfa8", rx=18, stroke="#c9a57a", sw=3) +
            path("M24 22 L96 22", stroke="#c9a57a", sw=5, opacity=0.6) +
            circle(15, 14, 3, WHITE, stroke=None, opacity=0.8))
    return svg(120, 120, body, defs)


def selector_zone():
    w, h = 260, 200
    def corner(x, y, sx, sy):
        d = f"M{x} {y + sy * 44} L{x} {y + sy * 14} Q{x} {y} {x + sx * 14} {y} L{x + sx * 44} {y}"
        return path(d, stroke=OUT, sw=20) + path(d, stroke=GOLD_L, sw=10)
    body = (rect(14, 14, w - 28, h - 28, TEAL_L, rx=24, stroke=None, opacity=0.16) +
            rect(14, 14, w - 28, h - 28, "none", rx=24, stroke=TEAL_L, sw=4, opacity=0.55,
                 stroke_dasharray="14 10") +
            corner(12, 12, 1, 1) + corner(w - 12, 12, -1, 1) + corner(12, h - 12, 1, -1) +
            corner(w - 12, h - 12, -1, -1) +
            poly([(w / 2 - 16, 2), (w / 2 + 16, 2), (w / 2, 20)], GOLD_L, sw=5))
    return svg(w, h, body)


def square(col):
    return svg(16, 16, rect(0, 0, 16, 16, col, stroke=None))


def take_target():
    """What the take control would take: gold brackets around the item, with a notch above
    pointing at it (the selector zone's own corners, held close around one item)."""
    w = h = 232
    def corner(x, y, sx, sy):
        d = f"M{x} {y + sy * 50} L{x} {y + sy * 16} Q{x} {y} {x + sx * 16} {y} L{x + sx * 50} {y}"
        return path(d, stroke=OUT, sw=22) + path(d, stroke=GOLD, sw=11)
    notch = poly([(w / 2 - 22, 4), (w / 2 + 22, 4), (w / 2, 30)], GOLD, sw=6)
    return svg(w, h, corner(14, 14, 1, 1) + corner(w - 14, 14, -1, 1) + corner(14, h - 14, 1, -1) +
               corner(w - 14, h - 14, -1, -1) + notch)


def timer_warning():
    """Time running short, told by shape as well as colour: an alarm clock ringing."""
    w = h = 120
    bells = (path("M22 40 Q18 18 40 14 Z", fill=ORANGE, sw=6) +
             path("M98 40 Q102 18 80 14 Z", fill=ORANGE, sw=6))
    legs = path("M34 104 L26 114 M86 104 L94 114", stroke=OUT, sw=8)
    face = circle(60, 66, 42, CREAM, sw=7) + circle(60, 66, 34, "none", stroke=RED, sw=6)
    hands = path("M60 66 L60 42 M60 66 L76 76", stroke=OUT, sw=7)
    shake = path("M8 62 Q2 70 8 78 M112 62 Q118 70 112 78", stroke=RED, sw=5)
    return svg(w, h, legs + bells + face + hands + circle(60, 66, 5, OUT, stroke=None) + shake +
               shine(44, 50, 10, 6, rot=-30, op=0.7))


def tutorial_arrow():
    """The guided order's pointer: a candy-pink arrow above the ingredient to take next."""
    w, h = 120, 140
    d = "M40 10 L80 10 L80 64 L108 64 L60 128 L12 64 L40 64 Z"
    return svg(w, h, path(d, fill=PINK, sw=8) + path("M50 20 L50 70", stroke=WHITE, sw=8, opacity=0.6))


def tutorial_ring():
    """The guided order's ring around that ingredient."""
    w = h = 230
    return svg(w, h, circle(115, 115, 100, "none", stroke=OUT, sw=20) +
               circle(115, 115, 100, "none", stroke=PINK_L, sw=10, stroke_dasharray="22 14"))


ALL = {
    "Button Take": button_take, "Button Pause": button_pause, "Button Round": button_round,
    "Button Wide": button_wide, "Close": close, "Share": share, "Heart": heart,
    "Heart Empty": heart_empty, "Magic Stone": magic_stone,
    "Timer Bar Frame": lambda: bar_frame(900, 56, 12, 6),
    "Timer Bar Fill": lambda: bar_fill(900, 56, 12, (GOLD_L, ORANGE, ORANGE_D), "tf"),
    "Exp Bar Frame": lambda: bar_frame(600, 36, 8, 4),
    "Exp Bar Fill": lambda: bar_fill(600, 36, 8, (TEAL_L, TEAL, TEAL_D), "ef"),
    "Rank Bar Frame": lambda: bar_frame(180, 26, 6, 4),
    "Rank Bar Fill": lambda: bar_fill(180, 26, 6, (GOLD_L, GOLD, GOLD_D), "rf"),
    "Stone Counter": stone_counter, "Buff Indicator Frame": buff_indicator_frame,
    "Banner": banner, "Buff Ring": buff_ring, "Buff Glow": buff_glow, "Count Badge": count_badge,
    "Recipe Slot": recipe_slot, "Selector Zone": selector_zone, "Take Target": take_target,
    "Timer Warning": timer_warning, "Tutorial Arrow": tutorial_arrow, "Tutorial Ring": tutorial_ring,
    "Black": lambda: square("#000000"), "White": lambda: square("#ffffff"),
}


def build():
    for name, fn in ALL.items():
        write("Scene/" + name, fn())
