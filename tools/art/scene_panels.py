"""Panels and cards: the order signboard, speech bubble, popup and game-over card."""
from svgkit import *
import candies
import scene_room

WOOD_L, WOOD, WOOD_D = scene_room.WOOD_L, scene_room.WOOD, scene_room.WOOD_D


def chain(x, y0, y1):
    body = ""
    y = y0
    i = 0
    while y < y1:
        if i % 2 == 0:
            body += ellipse(x, y + 9, 8, 12, "none", stroke=OUT, sw=9) + ellipse(x, y + 9, 8, 12, "none",
                                                                                stroke=GOLD, sw=4)
        else:
            body += rect(x - 3, y, 6, 18, GOLD_D, rx=3, sw=3)
        y += 14
        i += 1
    return body


def icing(x0, x1, y, drips, rnd):
    """Frosting along an edge with a few drips."""
    d = f"M{x0} {y - 14}"
    d += f" L{x1} {y - 14} L{x1} {y}"
    x = x1
    step = (x1 - x0) / drips
    for i in range(drips):
        nx = x - step
        depth = rnd.uniform(14, 38)
        mid = x - step / 2
        d += (f" C{fmt(x - step * 0.1)} {y + 6} {fmt(mid + 12)} {fmt(y + 2)} {fmt(mid + 8)} {fmt(y + depth)}"
              f" C{fmt(mid + 6)} {fmt(y + depth + 14)} {fmt(mid - 6)} {fmt(y + depth + 14)} {fmt(mid - 8)} "
              f"{fmt(y + depth)} C{fmt(mid - 12)} {fmt(y + 2)} {fmt(nx + step * 0.1)} {y + 6} {fmt(nx)} {y}")
        x = nx
    return d + "Z"


def order_panel():
    w, h = 1000, 520
    rnd = random.Random(4)
    defs = (lin("op", [(0, WOOD_L), (100, WOOD)], 0, 0, 0, 100) +
            lin("opi", [(0, "#3a1f5e"), (100, "#24123d")], 0, 0, 0, 100))
    ab_defs, ab = inner(candies.abbra(), "opa", drop_ground=True)
    body = chain(150, 0, 44) + chain(850, 0, 44)
    body += rect(16, 36, w - 32, h - 52, "url(#op)", rx=36, sw=8)
    for y in (150, 270, 390):
        body += path(f"M24 {y} L{w - 24} {y}", stroke=WOOD_D, sw=5, opacity=0.7)
    for _ in range(10):
        x, y = rnd.uniform(60, w - 160), rnd.choice([96, 212, 330, 450])
        body += path(f"M{fmt(x)} {y} C{fmt(x + 30)} {y - 8} {fmt(x + 60)} {y + 8} {fmt(x + 100)} {y}",
                     stroke=WOOD_D, sw=3, opacity=0.5)
    body += rect(50, 72, w - 100, h - 122, "url(#opi)", rx=26, sw=6, opacity=0.92)
    body += rect(58, 80, w - 116, h - 138, "none", rx=20, stroke=LILAC, sw=2.5, opacity=0.25)
    for x, y in [(34, 54), (w - 34, 54), (34, h - 34), (w - 34, h - 34)]:
        body += circle(x, y, 10, GOLD, sw=4) + path(f"M{x - 5} {y} L{x + 5} {y}", stroke=GOLD_D, sw=2.5)
    body += path(icing(60, w - 60, 42, 11, rnd), PINK_L, sw=6)
    body += path(f"M80 34 C300 28 700 28 {w - 80} 34", stroke=WHITE, sw=5, opacity=0.55)
    for x in (120, 260, 420, 620, 780, 900):
        body += rect(x, rnd.uniform(30, 40), 12, 4, rnd.choice([TEAL, GOLD, PURPLE, WHITE]), rx=2, stroke=None,
                     transform=f"rotate({rnd.randint(-40, 40)} {x} 36)")
    body += group(ab, transform="translate(420 -22) scale(0.72)")
    return svg(w, h, body, defs + ab_defs)


def speech_bubble():
    w, h = 560, 220
    d = ("M102 10 L494 10 Q550 10 550 66 L550 150 Q550 206 494 206 L110 206 Q64 206 54 172 "
         "L8 184 L46 128 L46 66 Q46 10 102 10Z")
    defs = lin("sb", [(0, WHITE), (100, "#f3e6ff")], 0, 0, 0, 100)
    body = (path(d, "url(#sb)", sw=8) +
            path("M92 30 C140 24 220 22 300 24", stroke=LAVENDER, sw=6, opacity=0.9) +
            path("M120 190 L480 190", stroke=LAVENDER, sw=5, opacity=0.7) +
            circle(520, 40, 6, LAVENDER, stroke=None))
    return svg(w, h, body, defs)


def name_plate():
    """A tag behind the new candy's name; the popup stretches it sideways to fit the name,
    so it keeps to straight runs and small corners."""
    w, h = 400, 100
    defs = lin("np", [(0, "#fbf4ff"), (100, "#e8d6fa")], 0, 0, 0, 100)
    body = (rect(8, 12, w - 16, h - 20, PURPLE, rx=24, sw=6) +
            rect(8, 6, w - 16, h - 20, "url(#np)", rx=24, sw=6) +
            path(f"M40 22 L{w - 40} 22", stroke=WHITE, sw=6, opacity=0.8))
    return svg(w, h, body, defs)


def fan(cx, y_pinch, y_tip, half_pinch, half_tip, col, crease):
    """Twisted wrapper end; y_tip above or below the pinch."""
    s = 1 if y_tip > y_pinch else -1
    pts = [(cx - half_pinch, y_pinch)]
    n = 8
    for i in range(n + 1):
        x = cx - half_tip + 2 * half_tip * i / n
        pts.append((x, y_tip - s * (0 if i % 2 == 0 else 16)))
    pts.append((cx + half_pinch, y_pinch))
    lines = "".join(path(f"M{fmt(cx + (t - 0.5) * half_pinch)} {y_pinch} L{fmt(cx + (t - 0.5) * 2 * half_tip)} "
                         f"{fmt(y_tip - s * 10)}", stroke=crease, sw=4) for t in (0.15, 0.5, 0.85))
    return poly(pts, col, sw=7) + lines


def banner(cx, y, w, h, col, dark, gid):
    x0, x1 = cx - w / 2, cx + w / 2
    tail = 60
    defs = lin(gid, [(0, col), (100, dark)], 0, 0, 0, 100)
    body = (poly([(x0 - tail, y + 24), (x0 + 20, y + 24), (x0 + 20, y + h + 24), (x0 - tail, y + h + 24),
                  (x0 - tail + 28, y + h / 2 + 24)], dark, sw=7) +
            poly([(x1 + tail, y + 24), (x1 - 20, y + 24), (x1 - 20, y + h + 24), (x1 + tail, y + h + 24),
                  (x1 + tail - 28, y + h / 2 + 24)], dark, sw=7) +
            poly([(x0, y + h), (x0 + 20, y + h + 24), (x0 + 20, y + h)], OUT, sw=4) +
            poly([(x1, y + h), (x1 - 20, y + h + 24), (x1 - 20, y + h)], OUT, sw=4) +
            rect(x0, y, w, h, f"url(#{gid})", rx=10, sw=7) +
            path(f"M{x0 + 24} {y + 14} L{x1 - 24} {y + 14}", stroke=WHITE, sw=5, opacity=0.35))
    return defs, body


def striped_border(x, y, w, h, r, band):
    return (rect(x, y, w, h, "none", rx=r, stroke=PINK, sw=band) +
            rect(x, y, w, h, "none", rx=r, stroke=WHITE, sw=band, stroke_dasharray="28 28",
                 stroke_linecap="butt") +
            rect(x - band / 2, y - band / 2, w + band, h + band, "none", rx=r + band / 2, stroke=OUT, sw=3) +
            rect(x + band / 2, y + band / 2, w - band, h - band, "none", rx=max(4, r - band / 2), stroke=OUT,
                 sw=3))


def popup_frame(h=1100):
    """The cream card with its lilac title ribbon; a taller card gets its own height so the ribbon keeps its shape."""
    w = 900
    defs = lin("pp", [(0, "#fff8e6"), (100, "#f1d8ae")], 0, 0, 0, 100)
    bdefs, bbody = banner(450, 86, 560, 110, LILAC, PURPLE, "pb")
    body = (fan(450, 70, 22, 70, 150, PINK, PINK_D) + fan(450, h - 70, h - 22, 70, 150, PINK, PINK_D) +
            rect(40, 60, 820, h - 120, "url(#pp)", rx=50, sw=9) +
            striped_border(72, 92, 756, h - 184, 32, 20) +
            path(f"M110 {h - 140} C300 {h - 120} 600 {h - 120} 790 {h - 140}", stroke="#d9b98a", sw=5, opacity=0.6) +
            bbody + spark(128, 240, 12, GOLD) + spark(772, 250, 9, PINK) + spark(130, h - 200, 8, TEAL) +
            spark(770, h - 220, 12, GOLD))
    return svg(w, h, body, defs + bdefs)


def game_over_card():
    w, h = 900, 1200
    rnd = random.Random(13)
    defs = (lin("gc", [(0, "#5a2f8c"), (55, PLUM), (100, "#1e0f2a")], 0, 0, 0, 100) +
            lin("gs", [(0, GREEN_L), (100, GREEN)], 0, 0, 0, 100))
    bdefs, bbody = banner(450, 36, 600, 120, RED_L, RED_D, "gb")
    slime = icing(110, w - 110, 262, 8, rnd)
    inner_panel = (rect(96, 250, 708, 820, "#1e0f2a", rx=36, stroke=OUT, sw=5, opacity=0.6) +
                   rect(106, 260, 688, 800, "none", rx=28, stroke=LILAC, sw=2.5, opacity=0.25))
    stars = "".join(spark(rnd.uniform(130, 770), rnd.uniform(290, 1030), rnd.uniform(4, 9),
                          rnd.choice([WHITE, GOLD_L, TEAL_L]), op=0.35) for _ in range(16))
    body = (rect(30, 90, 840, 1080, "url(#gc)", rx=56, sw=10) +
            rect(50, 110, 800, 1040, "none", rx=44, stroke=GOLD, sw=8) +
            rect(50, 110, 800, 1040, "none", rx=44, stroke=OUT, sw=2, opacity=0.6) +
            path("M120 108 C300 100 600 100 780 108", stroke=WHITE, sw=5, opacity=0.45) +
            inner_panel + stars + path(slime, "url(#gs)", sw=7) +
            path("M140 250 C300 244 600 244 760 250", stroke=WHITE, sw=4, opacity=0.5) + bbody +
            scene_room.bat(130, 212, 1.1) + scene_room.bat(770, 206, 0.95) +
            "".join(circle(x, 1120, 8, GOLD, sw=3) for x in (300, 450, 600)))
    return svg(w, h, body, defs + bdefs)


ALL = {"Order Panel": order_panel, "Speech Bubble": speech_bubble, "Name Plate": name_plate, "Popup Frame": popup_frame,
       "Popup Frame Tall": lambda: popup_frame(1530),
       "Game Over Card": game_over_card}


def build():
    for name, fn in ALL.items():
        write("Scene/" + name, fn())
