"""The practice scene: the catching net that sweeps the right side, the slingshot that holds
the loaded ingredient, and the dots of the net's track."""
from svgkit import *

WOOD_L, WOOD, WOOD_D = BROWN_L, BROWN, BROWN_D


def goal():
    """A witch's catching net, 220x260: the hoop's mouth at the top (the side it turns to the
    shooter), the net hanging below. The scene's zone covers the hoop and the bag."""
    w, h = 220, 260
    cx = w / 2
    defs = (lin("gn", [(0, LILAC, 0.9), (100, PURPLE, 0.95)], 0, 0, 0, 100) +
            lin("gr", [(0, GOLD_L), (45, GOLD), (100, GOLD_D)], 0, 0, 0, 100) +
            rad("gg", [(0, GOLD_L, 0.55), (100, GOLD_L, 0)], cx, 60, 120))
    glow = ellipse(cx, 62, 112, 60, "url(#gg)", stroke=None)
    # The bag: from the hoop's ends down to a rounded tip with a candy-pink tassel.
    bag_d = ("M18 64 C22 130 52 196 92 226 C102 234 118 234 128 226 C168 196 198 130 202 64Z")
    bag = path(bag_d, "url(#gn)", sw=8)
    mesh = ""
    for i in range(1, 6):
        x = 18 + i * 184 / 6
        mesh += path(f"M{fmt(x)} 66 C{fmt(x + (cx - x) * 0.35)} 140 {fmt(x + (cx - x) * 0.7)} 200 {fmt(cx)} 228",
                     stroke=LAVENDER, sw=4, opacity=0.8)
    for y, half in [(104, 86), (146, 70), (186, 48)]:
        mesh += path(f"M{fmt(cx - half)} {y} C{fmt(cx - half / 2)} {y + 14} {fmt(cx + half / 2)} {y + 14} "
                     f"{fmt(cx + half)} {y}", stroke=LAVENDER, sw=4, opacity=0.8)
    bag_hl = path("M40 92 C48 140 66 180 88 206", stroke=WHITE, sw=7, opacity=0.35)
    tassel = (path(f"M{fmt(cx)} 230 L{fmt(cx)} 242", stroke=OUT, sw=6) +
              circle(cx, 248, 10, PINK, sw=5) + circle(cx - 3, 245, 3, WHITE, stroke=None))
    # The hoop seen a little from above: dark mouth inside a thick gold ring.
    mouth = ellipse(cx, 62, 90, 24, PLUM, stroke=None)
    mouth_depth = path(f"M{fmt(cx - 80)} 66 C{fmt(cx - 40)} 80 {fmt(cx + 40)} 80 {fmt(cx + 80)} 66",
                       stroke=OUT, sw=6, opacity=0.6)
    ring = (ellipse(cx, 62, 92, 26, "none", stroke=OUT, sw=26) +
            ellipse(cx, 62, 92, 26, "none", stroke="url(#gr)", sw=14) +
            path(f"M{fmt(cx - 70)} 46 C{fmt(cx - 30)} 36 {fmt(cx + 30)} 36 {fmt(cx + 70)} 46",
                 stroke=WHITE, sw=5, opacity=0.6))
    studs = "".join(circle(x, y, 5, PINK_L, sw=3) for x, y in [(cx - 92, 62), (cx + 92, 62), (cx, 88)])
    sparkles = spark(30, 22, 12, GOLD_L) + spark(196, 30, 9, WHITE, op=0.9) + spark(186, 108, 7, GOLD_L, op=0.8)
    body = glow + bag + mesh + bag_hl + tassel + mouth + mouth_depth + ring + studs + sparkles
    return svg(w, h, body, defs)


def slingshot():
    """A wooden slingshot, 260x340, with pink bands meeting in a leather pouch at (130, 96):
    the loaded ingredient sits there, at the scene's centre point."""
    w, h = 260, 340
    defs = lin("sw", [(0, WOOD_L), (60, WOOD), (100, WOOD_D)], 0, 0, 100, 0)
    shadow = ground(130, 326, 80, 12)
    wood_d = ("M116 330 L112 210 C112 188 96 170 72 150 C52 132 40 104 38 64 "
              "L70 60 C72 96 84 120 106 138 C118 148 126 156 130 166 "
              "C134 156 142 148 154 138 C176 120 188 96 190 60 L222 64 "
              "C220 104 208 132 188 150 C164 170 148 188 148 210 L144 330Z")
    wood = path(wood_d, "url(#sw)", sw=9)
    grain = (path("M124 320 L122 214", stroke=WOOD_D, sw=4, opacity=0.6) +
             path("M60 84 C64 110 76 130 94 144", stroke=WOOD_L, sw=5, opacity=0.8) +
             path("M200 84 C198 106 190 122 178 134", stroke=WOOD_D, sw=4, opacity=0.5))
    grip = (rect(108, 236, 44, 64, PINK, rx=10, sw=6) +
            path("M110 252 L150 262 M110 272 L150 282", stroke=PINK_D, sw=5) +
            path("M116 244 L116 292", stroke=WHITE, sw=4, opacity=0.4))
    caps = (ellipse(54, 60, 20, 10, GOLD, sw=6) + ellipse(206, 60, 20, 10, GOLD, sw=6))
    bands = (tube("M54 64 C80 84 100 92 118 96", PINK, 8, out_w=4) +
             tube("M206 64 C180 84 160 92 142 96", PINK, 8, out_w=4))
    pouch = (path("M108 90 C112 112 148 112 152 90 C146 104 114 104 108 90Z", CHOC, sw=6) +
             path("M116 100 C124 106 136 106 144 100", stroke=BROWN_L, sw=3))
    sparkle = spark(236, 24, 10, GOLD_L) + spark(24, 200, 7, LAVENDER, op=0.7)
    body = shadow + wood + grain + grip + caps + bands + pouch + sparkle
    return svg(w, h, body, defs)


def track_dot():
    """One dot of the net's track, 28x28."""
    return svg(28, 28, circle(14, 14, 8, LAVENDER, stroke=PLUM, sw=4, opacity=0.8))


ALL = {"Goal": goal, "Slingshot": slingshot, "Track Dot": track_dot}


def build():
    for name, fn in ALL.items():
        write("Shooter/" + name, fn())
