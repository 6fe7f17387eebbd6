"""The kitchen: cauldron and its effects, the conveyor, and the logo emblem."""
from svgkit import *
import candies

IRON_L, IRON, IRON_D = "#7a6a9a", "#45365f", "#231838"
BREW_L, BREW, BREW_D = "#d49cff", "#9b4fe0", "#5a2a9a"


def cauldron_parts(pre="c"):
    """Cauldron drawing in a 520x440 box: (defs, body)."""
    defs = (lin(pre + "pot", [(0, IRON_L), (35, IRON), (100, IRON_D)], 0, 0, 100, 0) +
            lin(pre + "potv", [(0, IRON), (100, IRON_D)], 0, 0, 0, 100) +
            rad(pre + "brew", [(0, BREW_L), (55, BREW), (100, BREW_D)], 230, 110, 220) +
            rad(pre + "steam", [(0, BREW_L, 0.55), (100, BREW_L, 0)], 260, 96, 230) +
            lin(pre + "gold", [(0, GOLD_L), (100, GOLD_D)], 0, 0, 0, 100))
    legs = (path("M118 380 L96 432 L146 432 L158 392Z", IRON_D, sw=8) +
            path("M402 380 L424 432 L374 432 L362 392Z", IRON_D, sw=8))
    ears = (circle(34, 176, 26, "none", stroke=OUT, sw=24) + circle(34, 176, 26, "none", stroke=IRON_L, sw=12) +
            circle(486, 176, 26, "none", stroke=OUT, sw=24) + circle(486, 176, 26, "none", stroke=IRON_L, sw=12))
    pot = path("M44 128 C12 200 22 320 112 386 C176 430 344 430 408 386 C498 320 508 200 476 128Z",
               f"url(#{pre}pot)", sw=9)
    belly_hl = (path("M470 170 C490 240 470 320 410 372", stroke=TEAL_L, sw=8, opacity=0.35) +
                path("M70 190 C62 250 80 310 124 352", stroke=WHITE, sw=16, opacity=0.16) +
                path("M84 168 C80 190 80 206 82 220", stroke=WHITE, sw=10, opacity=0.3))
    plate = group(circle(260, 290, 46, f"url(#{pre}gold)", sw=7),
                  circle(260, 290, 34, PLUM, stroke=GOLD_D, sw=3),
                  path("M270 262 C250 266 240 284 246 302 C252 318 272 322 284 312 C266 314 254 300 256 284 "
                       "C258 272 264 266 270 262Z", GOLD_L, sw=3),
                  poly(star_points(278, 282, 9, 4), GOLD_L, sw=2))
    steam = ellipse(260, 96, 230, 90, f"url(#{pre}steam)", stroke=None)
    brew = ellipse(260, 122, 212, 40, f"url(#{pre}brew)", stroke=None)
    ripples = (path("M120 126 C160 112 200 138 240 124", stroke=BREW_L, sw=5, opacity=0.7) +
               path("M300 116 C330 108 360 128 396 118", stroke=BREW_L, sw=5, opacity=0.7))
    bubbles = (circle(170, 118, 16, BREW_L, sw=5) + circle(166, 113, 5, WHITE, stroke=None) +
               circle(318, 128, 12, BREW_L, sw=5) + circle(315, 124, 4, WHITE, stroke=None) +
               circle(230, 110, 9, BREW_L, sw=4) + circle(380, 112, 8, BREW_L, sw=4) +
               ellipse(272, 132, 22, 7, BREW_D, stroke=OUT, sw=4))
    floating = (circle(200, 60, 12, "none", stroke=BREW_L, sw=5) + circle(196, 56, 3, WHITE, stroke=None) +
                circle(300, 34, 8, "none", stroke=BREW_L, sw=4) + circle(340, 70, 5, BREW_L, stroke=None) +
                circle(150, 30, 6, "none", stroke=BREW_L, sw=3))
    rim = (ellipse(260, 124, 224, 46, "none", stroke=OUT, sw=40) +
           ellipse(260, 124, 224, 46, "none", stroke=IRON_L, sw=26) +
           path("M60 118 C110 82 200 76 262 76 C330 76 410 84 460 116", stroke=WHITE, sw=6, opacity=0.35) +
           path("M56 140 C120 176 400 176 464 140", stroke=IRON_D, sw=8, opacity=0.6))
    drips = (path("M150 160 C150 190 146 210 156 214 C168 218 166 192 168 164Z", BREW, sw=6) +
             path("M330 164 C332 184 330 198 338 200 C348 202 348 184 350 162Z", BREW, sw=6) +
             path("M232 168 C232 178 232 184 238 185 C244 186 244 178 244 168Z", BREW, sw=4) +
             circle(152, 206, 3, BREW_L, stroke=None))
    body = (steam + legs + ears + pot + belly_hl + plate + brew + ripples + bubbles + rim + drips +
            floating)
    return defs, body


def cauldron():
    defs, body = cauldron_parts()
    return svg(520, 440, body, defs)


def cauldron_splash():
    base = 196
    tongues = [(54, 62, 18), (98, 128, 20), (150, 176, 24), (202, 122, 20), (246, 70, 18)]
    d = "M24 200"
    x_prev = 24
    for x, h, w in tongues:
        tip = base - h
        d += (f" C{x - w * 1.6} {base - h * 0.35} {x - w * 0.6} {tip + 16} {x} {tip}"
              f" C{x + w * 0.6} {tip + 16} {x + w * 1.6} {base - h * 0.35} {x + w * 2.1} {base - 14}")
    d += " C282 204 266 214 150 214 C40 214 20 208 24 200Z"
    drops = ""
    for x, h, r in [(54, 62, 9), (98, 128, 12), (150, 176, 14), (202, 122, 11), (246, 70, 9)]:
        drops += circle(x + (x - 150) * 0.12, base - h - r * 2.2, r, BREW, sw=5)
        drops += circle(x + (x - 150) * 0.12 - r * 0.3, base - h - r * 2.5, r * 0.35, WHITE, stroke=None)
    flecks = (circle(20, 120, 7, BREW_L, sw=4) + circle(282, 110, 8, BREW_L, sw=4) +
              circle(120, 20, 5, BREW_L, sw=3) + circle(196, 26, 6, BREW_L, sw=3))
    defs = lin("sp", [(0, BREW_L), (60, BREW), (100, BREW_D)], 0, 0, 0, 100)
    body = (path(d, "url(#sp)", sw=8) +
            path("M70 188 C90 150 104 110 100 84", stroke=WHITE, sw=6, opacity=0.5) +
            path("M142 184 C148 140 150 90 150 46", stroke=WHITE, sw=7, opacity=0.45) +
            drops + flecks)
    return svg(300, 220, body, defs)


def cauldron_glow():
    defs = rad("cg", [(0, WHITE, 0.95), (20, GOLD_L, 0.85), (50, GOLD, 0.45), (75, TEAL_L, 0.18),
                      (100, TEAL_L, 0)], 200, 200, 200)
    return svg(400, 400, circle(200, 200, 200, "url(#cg)", stroke=None), defs)


def conveyor():
    w, h = 1080, 190
    defs = (lin("belt", [(0, "#4a3a62"), (100, "#2a1f3c")], 0, 0, 0, 100) +
            lin("rail", [(0, "#b07a52"), (100, "#6a3f28")], 0, 0, 0, 100) +
            lin("base", [(0, "#5a3a58"), (100, "#2a1630")], 0, 0, 0, 100) +
            lin("roll", [(0, "#d6d0e6"), (50, "#8f86a8"), (100, "#4a4262")], 0, 0, 0, 100))
    body = rect(0, 112, w, 78, "url(#base)", stroke=None)
    # Rollers every 90 px: the belt repeats exactly across the width.
    for i in range(12):
        x = 45 + i * 90
        body += circle(x, 146, 30, "url(#roll)", sw=6) + circle(x, 146, 10, "#4a4262", sw=4)
        body += path(f"M{x - 18} 132 C{x - 10} 124 {x + 4} 122 {x + 14} 126", stroke=WHITE, sw=4,
                     opacity=0.55)
    body += rect(-10, 176, w + 20, 20, "#1e0f2a", stroke=OUT, sw=4)
    body += rect(-10, 22, w + 20, 96, "url(#belt)", stroke=OUT, sw=6)
    for i in range(36):
        x = 15 + i * 30
        body += path(f"M{x} 30 L{x - 10} 110", stroke="#1e1430", sw=6, opacity=0.6)
        body += path(f"M{x + 4} 30 L{x - 6} 110", stroke="#6a5a86", sw=2, opacity=0.5)
    body += rect(-10, 26, w + 20, 6, WHITE, stroke=None, opacity=0.12)
    body += rect(-10, 4, w + 20, 26, "url(#rail)", stroke=OUT, sw=6)
    body += rect(-10, 8, w + 20, 5, WHITE, stroke=None, opacity=0.3)
    for i in range(12):
        x = 45 + i * 90
        body += circle(x, 17, 4.5, GOLD, sw=2.5)
    return svg(w, h, body, defs)


def logo_mark():
    defs = (rad("lb", [(0, "#7b4fc0"), (60, PLUM), (100, "#1e0f2a")], 300, 250, 300) +
            lin("lr", [(0, GOLD_L), (100, GOLD_D)], 0, 0, 0, 100) +
            rad("lgl", [(0, GOLD_L, 0.7), (100, GOLD_L, 0)], 300, 300, 250))
    cdefs, cbody = cauldron_parts("lc")
    k = 0.74
    cauldron_g = group(cbody, transform=f"translate({fmt(300 - 260 * k)} {fmt(588 - 436 * k)}) scale({k})")
    sp_defs, sp = inner(candies.spween(), "lsp", drop_ground=True)
    ab_defs, ab = inner(candies.abbra(), "lab", drop_ground=True)
    hc_defs, hc = inner(candies.horc(), "lhc", drop_ground=True)
    tn_defs, tn = inner(candies.heddys_loak(), "lhd", drop_ground=True)
    sweets = (group(sp, transform="translate(96 168) rotate(-28 110 110) scale(0.9)") +
              group(ab, transform="translate(334 176) rotate(24 110 110) scale(0.86)") +
              group(tn, transform="translate(212 70) rotate(4 110 110) scale(0.8)") +
              group(hc, transform="translate(346 84) rotate(22 110 110) scale(0.46)"))
    stars = "".join(spark(x, y, s, c) for x, y, s, c in
                    [(150, 240, 12, GOLD_L), (460, 170, 14, WHITE), (110, 440, 9, TEAL_L),
                     (490, 430, 10, GOLD_L), (380, 86, 10, WHITE), (530, 300, 7, PINK_L),
                     (70, 330, 8, WHITE)])
    moon = path("M200 104 C160 118 144 168 166 204 C140 186 130 146 146 118 C158 100 180 94 200 104Z",
                GOLD_L, sw=5)
    body = (circle(300, 300, 286, "url(#lr)", sw=10) + circle(300, 300, 262, "url(#lb)", sw=6) +
            path(scallop_d(300, 300, 262, 40, 3), "none", stroke=GOLD_D, sw=3, opacity=0.6) +
            circle(300, 300, 250, "url(#lgl)", stroke=None) + moon + stars + sweets + cauldron_g +
            path("M60 250 C70 170 120 100 196 66", stroke=WHITE, sw=10, opacity=0.3))
    return svg(600, 600, body, defs + cdefs + sp_defs + ab_defs + hc_defs + tn_defs)


ALL = {
    "Cauldron": cauldron, "Cauldron Splash": cauldron_splash, "Cauldron Glow": cauldron_glow,
    "Conveyor": conveyor, "Logo Mark": logo_mark,
}


def build():
    for name, fn in ALL.items():
        write("Scene/" + name, fn())
