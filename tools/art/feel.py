"""The game's moments: sparkles and a pop ring where the brew takes an ingredient, the red
flash and cross of a wrong one, the shield that shatters, frost while time is slowed, the
combo aura, confetti for a finished order, and rays behind a new rank."""
from svgkit import *
import buffs
import scene_world

FROST_L, FROST, FROST_D = "#eaf8ff", BLUE_L, "#5fb8ef"


def sparkle():
    """A four-point twinkle, gold heart and white core; drawn small and many at once."""
    return svg(64, 64, spark(32, 32, 30, GOLD_L) + spark(32, 32, 18, WHITE) +
               circle(32, 32, 4, WHITE, stroke=None))


def pop_ring():
    """The burst of brew where an ingredient lands: a thick lilac ring with a white rim."""
    return svg(200, 200, circle(100, 100, 84, "none", stroke=OUT, sw=18, opacity=0.55) +
               circle(100, 100, 84, "none", stroke=GOLD_L, sw=10) +
               path("M40 70 C52 46 74 30 100 26", stroke=WHITE, sw=5, opacity=0.8))


def wrong_mark():
    """A bold red cross over a wrong ingredient, outlined like everything else."""
    d = "M34 34 L106 106 M106 34 L34 106"
    return svg(140, 140, path(d, stroke=OUT, sw=40) + path(d, stroke=RED, sw=24) +
               path("M38 38 L62 62 M102 38 L84 56", stroke=RED_L, sw=7, opacity=0.9))


def cauldron_flash():
    """The cauldron's pot in one flat colour, drawn over it and faded: a red flash."""
    pot = "M44 128 C12 200 22 320 112 386 C176 430 344 430 408 386 C498 320 508 200 476 128Z"
    body = (path(pot, WHITE, stroke=WHITE, sw=9) +
            ellipse(260, 124, 224, 46, WHITE, stroke=WHITE, sw=40))
    return svg(520, 440, body)


def shield_big():
    """The guard's shield, large, as it hangs over the cauldron for an instant."""
    return svg(140, 140, buffs.shield(), buffs.shield_defs())


# Wedges around the shield's centre (in its 140 box); each shard is the shield seen through
# one wedge, so together the shards are the whole shield.
SHARDS = [
    [(70, 66), (70, -10), (150, -10), (150, 40)],
    [(70, 66), (150, 40), (150, 150), (96, 150)],
    [(70, 66), (96, 150), (30, 150)],
    [(70, 66), (30, 150), (-10, 150), (-10, 50)],
    [(70, 66), (-10, 50), (-10, -10), (70, -10)],
]


def outline_points(d, steps=12):
    """Points along a path of M and C commands (what the shield is drawn with)."""
    nums = [float(t) for t in d.replace("M", " ").replace("C", " ").replace("Z", " ").split()]
    start = (nums[0], nums[1])
    pts, p0 = [start], start
    for i in range(2, len(nums), 6):
        c1, c2, p3 = (nums[i], nums[i + 1]), (nums[i + 2], nums[i + 3]), (nums[i + 4], nums[i + 5])
        pts += [cubic_pt(p0, c1, c2, p3, k / steps) for k in range(1, steps + 1)]
        p0 = p3
    return pts


def clip(subject, wedge):
    """The subject polygon cut to a convex wedge (Sutherland-Hodgman); nanosvg has no clip paths."""
    turn = sum(wedge[i][0] * wedge[(i + 1) % len(wedge)][1] - wedge[(i + 1) % len(wedge)][0] * wedge[i][1]
               for i in range(len(wedge)))

    def inside(p, a, b):
        return ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) * turn >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = subject
    for i in range(len(wedge)):
        a, b = wedge[i], wedge[(i + 1) % len(wedge)]
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross(p, q, a, b))
        if not out:
            break
    return out


def shard(i):
    """One piece of the broken shield: its gold rim and teal face cut to one wedge."""
    wedge = SHARDS[i]
    rim = clip(outline_points(buffs.SHIELD), wedge)
    face = clip(outline_points(buffs.SHIELD_IN), wedge)
    body = poly(rim, "url(#sg)", sw=6)
    if face:
        body += poly(face, "url(#sh)", sw=4)
    cx = sum(p[0] for p in rim) / len(rim)
    cy = sum(p[1] for p in rim) / len(rim)
    body += shine(cx - 6, cy - 6, 8, 4, -35, 0.5)
    return svg(140, 140, body, buffs.shield_defs())


def frost():
    """Full-screen frost while time is slowed: icy edges and corners, the middle clear."""
    w, h = 1080, 1920
    defs = (rad("fc", [(0, FROST_L, 0), (62, FROST, 0), (88, FROST, 0.28), (100, FROST_L, 0.55)],
                w / 2, h / 2, 1150) +
            lin("ft", [(0, FROST_L, 0.5), (100, FROST_L, 0)], 0, 0, 0, 100) +
            lin("fb", [(0, FROST_L, 0), (100, FROST_L, 0.5)], 0, 0, 0, 100))
    body = rect(0, 0, w, h, "url(#fc)", stroke=None)
    body += rect(0, 0, w, 70, "url(#ft)", stroke=None) + rect(0, h - 70, w, 70, "url(#fb)", stroke=None)
    rng = random.Random(1302)
    # Crystals grow in from the four corners; shorter at the top, where the HUD's buttons are.
    for cx, cy, sx, sy in ((0, 0, 1, 1), (w, 0, -1, 1), (0, h, 1, -1), (w, h, -1, -1)):
        reach = 170 if cy == 0 else 300
        for _ in range(7):
            ang = math.radians(rng.uniform(8, 82))
            length = rng.uniform(0.4, 1.0) * reach
            ex, ey = cx + sx * length * math.cos(ang), cy + sy * length * math.sin(ang)
            d = f"M{fmt(cx)} {fmt(cy)} L{fmt(ex)} {fmt(ey)}"
            for k in (0.35, 0.6, 0.82):
                mx, my = cx + sx * length * k * math.cos(ang), cy + sy * length * k * math.sin(ang)
                for s in (-1, 1):
                    b = ang + s * math.radians(40)
                    twig = length * (1 - k) * 0.45
                    d += (f" M{fmt(mx)} {fmt(my)} L{fmt(mx + sx * twig * math.cos(b))} "
                          f"{fmt(my + sy * twig * math.sin(b))}")
            body += path(d, stroke=FROST_D, sw=9, opacity=0.35) + path(d, stroke=WHITE, sw=4, opacity=0.75)
        for _ in range(5):
            r = rng.uniform(0.2, 0.85) * reach
            a = math.radians(rng.uniform(5, 85))
            body += spark(cx + sx * r * math.cos(a), cy + sy * r * math.sin(a), rng.uniform(8, 16), WHITE, 0.85)
    return svg(w, h, body, defs)


def aura():
    """A warm gold halo for the cauldron while a combo is in force."""
    defs = rad("au", [(0, GOLD_L, 0), (55, GOLD, 0), (72, GOLD, 0.5), (86, GOLD_L, 0.25), (100, GOLD_L, 0)],
               300, 300, 300)
    body = circle(300, 300, 300, "url(#au)", stroke=None)
    for i in range(8):
        a = math.radians(i * 45 + 22)
        body += spark(300 + 236 * math.cos(a), 300 + 236 * math.sin(a), 16 if i % 2 else 11, WHITE, 0.9)
    return svg(600, 600, body, defs)


def confetti(fill, light):
    """A little candy star; the finished order throws a handful of them from the cauldron."""
    return svg(72, 72, poly(star_points(36, 38, 30, 14), fill, sw=5) +
               shine(28, 26, 7, 4, -30, 0.7, light))


def rank_rays():
    """Gold rays that turn behind the rank badge when a rank is won."""
    defs = rad("rr", [(0, GOLD_L, 0.95), (60, GOLD, 0.55), (100, GOLD, 0)], 180, 180, 180)
    d = ""
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 6), math.radians(i * 30 + 6)
        d += (f"M180 180 L{fmt(180 + 178 * math.cos(a0))} {fmt(180 + 178 * math.sin(a0))} "
              f"L{fmt(180 + 178 * math.cos(a1))} {fmt(180 + 178 * math.sin(a1))}Z ")
    return svg(360, 360, path(d, "url(#rr)", stroke=None) + circle(180, 180, 70, GOLD_L, stroke=None, opacity=0.6), defs)


def build():
    write("Feel/Sparkle", sparkle())
    write("Feel/Pop Ring", pop_ring())
    write("Feel/Wrong Mark", wrong_mark())
    write("Feel/Cauldron Flash", cauldron_flash())
    write("Feel/Shield", shield_big())
    for i in range(len(SHARDS)):
        write(f"Feel/Shield Shard {i + 1}", shard(i))
    write("Feel/Frost", frost())
    write("Feel/Aura", aura())
    write("Feel/Confetti Pink", confetti(PINK, PINK_L))
    write("Feel/Confetti Gold", confetti(GOLD, GOLD_L))
    write("Feel/Confetti Teal", confetti(TEAL, TEAL_L))
    write("Feel/Rank Rays", rank_rays())
