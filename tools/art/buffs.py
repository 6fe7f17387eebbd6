"""Buff icons, 140x140: Guard (shield), Time Slow (hourglass + snowflake), Combo (both)."""
from svgkit import *

S = 140
SHIELD = ("M70 10 C92 22 110 24 126 20 C130 72 112 110 70 132 C28 110 10 72 14 20 "
          "C30 24 48 22 70 10Z")
SHIELD_IN = ("M70 26 C88 34 102 36 112 34 C112 72 98 98 70 114 C42 98 28 72 28 34 "
             "C38 36 52 34 70 26Z")


def shield_defs():
    return (lin("sh", [(0, TEAL_L), (50, TEAL), (100, TEAL_D)], 0, 0, 0, 100) +
            lin("sg", [(0, GOLD_L), (100, GOLD_D)], 0, 0, 0, 100))


def shield():
    return (path(SHIELD, "url(#sg)", sw=7) + path(SHIELD_IN, "url(#sh)", sw=5) +
            poly(star_points(70, 70, 26, 11), GOLD_L, sw=5) +
            path("M36 42 C38 64 46 82 58 96", stroke=WHITE, sw=6, opacity=0.45) +
            spark(104, 30, 7, WHITE))


def hourglass_defs():
    return (lin("hw", [(0, "#c98a50"), (100, BROWN)], 0, 0, 0, 100) +
            lin("hgl", [(0, "#f4fbff"), (100, BLUE_L)], 0, 0, 100, 0))


def snowflake(cx, cy, r):
    arms = ""
    for i in range(6):
        a = math.radians(i * 60 - 90)
        ex, ey = cx + r * 0.72 * math.cos(a), cy + r * 0.72 * math.sin(a)
        mx, my = cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a)
        arms += f"M{fmt(cx)} {fmt(cy)} L{fmt(ex)} {fmt(ey)} "
        for s in (-1, 1):
            b = a + s * math.radians(45)
            arms += (f"M{fmt(mx)} {fmt(my)} L{fmt(mx + r * 0.22 * math.cos(b))} "
                     f"{fmt(my + r * 0.22 * math.sin(b))} ")
    return (circle(cx, cy, r, "#5fb8ef", sw=5) + path(arms, stroke=OUT, sw=7) +
            path(arms, stroke=WHITE, sw=3.5) + shine(cx - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.14, -35, 0.6))


def hourglass(with_flake=True):
    glass = "M40 24 L100 24 C100 54 76 60 76 70 C76 80 100 86 100 116 L40 116 C40 86 64 80 64 70 C64 60 40 54 40 24Z"
    sand_top = path("M50 40 L90 40 C88 54 74 60 72 66 L68 66 C66 60 52 54 50 40Z", PINK, stroke=None)
    sand_bot = path("M48 112 C52 96 62 90 70 90 C78 90 88 96 92 112Z", PINK, stroke=None)
    stream = path("M70 66 L70 92", stroke=PINK, sw=3)
    frame = (rect(28, 12, 84, 16, "url(#hw)", rx=6, sw=6) + rect(28, 112, 84, 16, "url(#hw)", rx=6, sw=6) +
             rect(32, 26, 8, 88, "url(#hw)", rx=3, sw=5) + rect(100, 26, 8, 88, "url(#hw)", rx=3, sw=5))
    body = (path(glass, "url(#hgl)", stroke=None) + sand_top + sand_bot + stream +
            path("M48 32 C50 48 58 56 64 62", stroke=WHITE, sw=5, opacity=0.8) +
            path(glass, sw=6) + frame)
    if with_flake:
        body += snowflake(106, 104, 28)
    return body


def guard():
    return svg(S, S, shield(), shield_defs())


def time_slow():
    return svg(S, S, hourglass(), hourglass_defs())


def combo():
    body = (group(shield(), transform="translate(-2 4) scale(0.86)") +
            group(hourglass(with_flake=False), transform="translate(48 32) scale(0.72)") +
            snowflake(116, 116, 20) + spark(122, 20, 10, GOLD_L) + spark(20, 124, 6, WHITE))
    return svg(S, S, body, shield_defs() + hourglass_defs())


ALL = {"Guard": guard, "Time Slow": time_slow, "Combo": combo}


def build():
    for name, fn in ALL.items():
        write("Buffs/" + name, fn())
