"""Goals: the card that announces an achievement, its medal, and the recipe book's pieces."""
from svgkit import *


def achievement_card():
    """A cream ribbon card with a gold rim standing on a plum lip; the medal sits on its left."""
    w, h = 900, 240
    defs = (lin("ac", [(0, "#fff8e6"), (100, "#f1d8ae")], 0, 0, 0, 100) +
            lin("acr", [(0, PINK), (100, PINK_D)], 0, 0, 0, 100))
    body = (rect(14, 30, w - 28, h - 40, PLUM, rx=56, stroke=None, opacity=0.85) +
            rect(14, 14, w - 28, h - 44, "url(#ac)", rx=56, sw=9) +
            rect(32, 32, w - 64, h - 80, "none", rx=40, stroke=GOLD, sw=5, opacity=0.9) +
            path(f"M200 50 L200 {h - 70}", stroke="#d9b98a", sw=4, opacity=0.7) +
            path(f"M240 {h - 58} C420 {h - 46} 640 {h - 46} {w - 60} {h - 58}", stroke="#d9b98a", sw=4,
                 opacity=0.5) +
            shine(120, 46, 60, 8, 0, 0.5) +
            spark(w - 70, 56, 12, GOLD) + spark(w - 110, h - 74, 8, PINK) + spark(230, 58, 7, TEAL))
    return svg(w, h, body, defs)


def medal_parts(pre="md"):
    """A gold medal with a star on a pink ribbon, in a 160x160 box: (defs, body)."""
    defs = (lin(pre + "g", [(0, GOLD_L), (45, GOLD), (100, GOLD_D)], 0, 0, 100, 100) +
            lin(pre + "r", [(0, PINK), (100, PINK_D)], 0, 0, 0, 100))
    ribbon = (path("M46 8 L72 8 L92 70 L66 78Z", f"url(#{pre}r)", sw=6) +
              path("M114 8 L88 8 L68 70 L94 78Z", f"url(#{pre}r)", sw=6) +
              path("M58 12 L76 66", stroke=PINK_L, sw=4, opacity=0.7))
    disc = (circle(80, 100, 50, f"url(#{pre}g)", sw=7) +
            circle(80, 100, 37, "none", stroke=GOLD_D, sw=4) +
            poly(star_points(80, 101, 26, 11), GOLD_L, sw=5) +
            shine(62, 80, 10, 16, -30, 0.6))
    return defs, ribbon + disc + spark(130, 58, 10, WHITE) + spark(30, 136, 7, GOLD_L)


def medal():
    defs, body = medal_parts()
    return svg(160, 160, body, defs)


def recipe_cell():
    """The recipe book's tile: a warm plate for one candy and its ingredients."""
    w, h = 300, 330
    defs = lin("rc", [(0, "#fffaf0"), (100, "#f3dfbd")], 0, 0, 0, 100)
    body = (rect(8, 16, w - 16, h - 22, "#d9b98a", rx=34, stroke=None, opacity=0.9) +
            rect(8, 8, w - 16, h - 24, "url(#rc)", rx=34, sw=6) +
            ellipse(150, 138, 92, 22, "#e8cfa2", stroke=None, opacity=0.8) +
            rect(24, 236, w - 48, 70, "#f6e6c8", rx=20, stroke="#d9b98a", sw=3))
    return svg(w, h, body, defs)


def lock():
    """A padlock for a candy not met yet."""
    defs = lin("lk", [(0, LILAC), (100, PURPLE)], 0, 0, 100, 100)
    body = (path("M42 62 L42 44 C42 20 98 20 98 44 L98 62", stroke=OUT, sw=20) +
            path("M42 62 L42 44 C42 20 98 20 98 44 L98 62", stroke=LAVENDER, sw=9) +
            rect(26, 58, 88, 70, "url(#lk)", rx=16, sw=6) +
            circle(70, 88, 10, PLUM, sw=4) + rect(66, 92, 8, 20, PLUM, rx=3, stroke=None) +
            shine(42, 74, 6, 12, -20, 0.5))
    return svg(140, 140, body, defs)


def picked_ring():
    """The gold rim round the look picked in the shop."""
    w, h = 300, 330
    body = (rect(6, 6, w - 12, h - 12, "none", rx=38, stroke=OUT, sw=16) +
            rect(6, 6, w - 12, h - 12, "none", rx=38, stroke=GOLD, sw=8) +
            spark(w - 24, 26, 16, GOLD_L) + spark(22, h - 30, 11, GOLD_L))
    return svg(w, h, body)


def share_plaque():
    """The result plaque of the share picture: a plum board with a gold rim, as the menu's."""
    w, h = 900, 780
    rnd = random.Random(25)
    defs = lin("sp", [(0, "#4a2a70"), (100, "#2c1746")], 0, 0, 0, 100)
    stars = "".join(spark(rnd.uniform(80, w - 80), rnd.uniform(80, h - 120), rnd.uniform(5, 11),
                          rnd.choice([GOLD_L, TEAL_L, WHITE]), 0.5) for _ in range(12))
    body = (rect(14, 34, w - 28, h - 40, "#1c0e2c", rx=56, stroke=None, opacity=0.6) +
            rect(14, 14, w - 28, h - 40, "url(#sp)", rx=56, sw=10) +
            rect(36, 36, w - 72, h - 84, "none", rx=42, stroke=GOLD, sw=6, opacity=0.85) +
            line(w / 2 + 40, 110, w / 2 + 40, 470, stroke=LILAC, sw=4, opacity=0.4) +
            line(120, 560, w - 120, 560, stroke=LILAC, sw=4, opacity=0.4) + stars)
    return svg(w, h, body, defs)


ALL = {"Achievement Card": achievement_card, "Medal": medal, "Recipe Cell": recipe_cell, "Lock": lock, "Picked Ring": picked_ring, "Share Plaque": share_plaque}


def build():
    for name, fn in ALL.items():
        write("Goals/" + name, fn())
