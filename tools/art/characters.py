"""Customer bust portraits, 360x420: Jack, Hau and Rick."""
from svgkit import *

W, H = 360, 420
SW = 8


def eye(cx, cy, rx, ry, look=(0, 0)):
    return (ellipse(cx, cy, rx, ry, WHITE, sw=6) +
            ellipse(cx + look[0], cy + look[1], rx * 0.55, ry * 0.6, OUT, stroke=None) +
            circle(cx + look[0] - rx * 0.2, cy + look[1] - ry * 0.25, rx * 0.22, WHITE, stroke=None) +
            circle(cx + look[0] + rx * 0.2, cy + look[1] + ry * 0.2, rx * 0.1, WHITE, stroke=None))


def jack():
    defs = (lin("jh", [(0, TEAL_L), (40, TEAL), (100, TEAL_D)], 0, 0, 0, 100) +
            lin("jp", [(0, ORANGE_L), (55, ORANGE), (100, ORANGE_D)], 0, 0, 0, 100) +
            lin("jp2", [(0, "#ffa040"), (100, "#b84c0c")], 0, 0, 0, 100) +
            rad("jg", [(0, WHITE), (45, GOLD_L), (100, GOLD)], 180, 230, 90))
    hoodie = path("M14 420 C16 360 52 324 112 312 L248 312 C308 324 344 360 346 420Z", "url(#jh)",
                  sw=SW)
    hood = path("M92 318 C110 350 250 350 268 318 C250 304 110 304 92 318Z", TEAL_D, sw=6)
    strings = (path("M150 340 C148 362 152 378 146 396", stroke=CREAM, sw=6) +
               path("M210 340 C212 362 208 378 214 396", stroke=CREAM, sw=6) +
               circle(146, 398, 6, ORANGE, sw=4) + circle(214, 398, 6, ORANGE, sw=4))
    badge = (circle(276, 378, 20, GOLD, sw=5) + poly(star_points(276, 378, 12, 5.5), ORANGE, sw=3))
    pocket = path("M120 420 C124 400 236 400 240 420", stroke=OUT, sw=5)
    shading = path("M40 400 C50 370 70 350 100 340", stroke=WHITE, sw=8, opacity=0.3)
    lobes = (ellipse(96, 206, 78, 100, "url(#jp2)", sw=SW) +
             ellipse(264, 206, 78, 100, "url(#jp2)", sw=SW) +
             ellipse(134, 202, 72, 110, "url(#jp)", sw=SW) +
             ellipse(226, 202, 72, 110, "url(#jp)", sw=SW) +
             ellipse(180, 200, 60, 114, "url(#jp)", sw=SW))
    stem = path("M168 96 C170 76 164 62 152 50 L182 40 C194 56 198 76 194 96Z", "#6b8f2e", sw=7)
    vine = path("M192 62 C214 44 238 56 230 74 C224 86 210 78 216 68", stroke=GREEN_D, sw=5)
    leaf = group(path(leaf_d(60, 20), GREEN, sw=6), path("M6 0 L50 0", stroke=GREEN_D, sw=3),
                 transform=at(196, 84, -20))
    # Carved, glowing features with a friendly look.
    eyes = (path("M106 180 C108 146 150 140 160 176 C158 198 110 204 106 180Z", "url(#jg)", sw=7) +
            path("M254 180 C252 146 210 140 200 176 C202 198 250 204 254 180Z", "url(#jg)", sw=7) +
            ellipse(138, 178, 12, 15, OUT, stroke=None) + ellipse(222, 178, 12, 15, OUT, stroke=None) +
            circle(133, 171, 5, WHITE, stroke=None) + circle(217, 171, 5, WHITE, stroke=None))
    brows = (path("M106 140 C120 128 140 126 154 132", stroke=OUT, sw=7) +
             path("M254 140 C240 128 220 126 206 132", stroke=OUT, sw=7))
    mouth = (path("M116 230 C130 292 230 292 244 230 C220 244 140 244 116 230Z", "url(#jg)", sw=7) +
             path("M170 242 L170 258 L186 258 L186 242", ORANGE, sw=4))
    cheeks = (ellipse(100, 226, 16, 9, PINK, stroke=None, opacity=0.55) +
              ellipse(260, 226, 16, 9, PINK, stroke=None, opacity=0.55))
    shines = shine(150, 128, 10, 24, 20, 0.45) + shine(66, 170, 8, 20, 15, 0.3)
    body = (hoodie + shading + hood + strings + badge + pocket + stem + vine + lobes + leaf +
            shines + brows + eyes + cheeks + mouth)
    return svg(W, H, body, defs)


def hau():
    defs = (lin("hb", [(0, WHITE), (70, "#e4f6fb"), (100, "#b9dcec")], 0, 0, 100, 100) +
            lin("hs", [(0, PINK), (100, PINK_D)], 0, 0, 0, 100))
    hem = "M40 420 C40 400 60 396 70 412"
    xs = [70, 120, 170, 220, 270, 320]
    for a, b in zip(xs, xs[1:]):
        hem += f" C{a + 12} 396 {b - 12} 396 {b} 412"
    ghost = ("M40 420 L40 250 C40 120 100 58 180 58 C260 58 320 120 320 250 L320 420Z")
    arm_l = path("M52 276 C22 256 2 214 12 186 C20 166 44 176 50 196 C54 216 60 232 70 246Z", "url(#hb)",
                 sw=SW)
    arm_r = path("M314 300 C344 296 354 330 338 342 C324 350 314 330 306 320Z", "url(#hb)", sw=SW)
    body_shape = path(ghost, "url(#hb)", sw=SW)
    scarf = (path("M54 262 C110 300 250 300 306 262 L310 300 C250 342 110 342 50 300Z", "url(#hs)",
                  sw=SW) +
             path("M88 286 L96 324 M150 300 L152 338 M212 300 L210 338 M272 286 L264 324",
                  stroke=PINK_L, sw=10, opacity=0.9))
    tail = (path("M232 314 C240 350 236 380 244 412 L290 404 C282 374 280 344 268 310Z", "url(#hs)",
                 sw=SW) +
            path("M238 350 L274 344 M242 380 L282 374", stroke=PINK_L, sw=10) +
            path("M248 412 L246 420 M260 410 L260 420 M272 408 L274 420 M284 406 L288 418",
                 stroke=OUT, sw=5))
    eyes = (ellipse(136, 176, 22, 32, OUT, stroke=None) + ellipse(224, 176, 22, 32, OUT, stroke=None) +
            circle(128, 164, 8, WHITE, stroke=None) + circle(216, 164, 8, WHITE, stroke=None) +
            circle(142, 190, 4, WHITE, stroke=None) + circle(230, 190, 4, WHITE, stroke=None))
    mouth = (ellipse(180, 232, 14, 18, OUT, stroke=None) + ellipse(180, 240, 8, 7, PINK_D, stroke=None))
    cheeks = (ellipse(100, 216, 18, 10, PINK, stroke=None, opacity=0.5) +
              ellipse(260, 216, 18, 10, PINK, stroke=None, opacity=0.5))
    sheen = (path("M84 140 C92 106 118 84 146 76", stroke=WHITE, sw=12, opacity=0.9) +
             shine(300, 180, 6, 30, 0, 0.25))
    sparks = spark(30, 90, 12, TEAL_L) + spark(330, 60, 9, GOLD_L) + spark(46, 150, 6, WHITE)
    body = (arm_l + arm_r + body_shape + sheen + path(hem, stroke="#b9dcec", sw=5, opacity=0.7) +
            scarf + tail + eyes + mouth + cheeks + sparks)
    return svg(W, H, body, defs)


def rick():
    defs = (lin("rs", [(0, "#5a3a7e"), (100, "#2e1a46")], 0, 0, 0, 100) +
            lin("rk", [(0, "#fffaf0"), (100, "#e6d2ad")], 0, 0, 100, 100) +
            lin("rh", [(0, "#4a2e66"), (100, "#1e0f2a")], 0, 0, 100, 0))
    suit = path("M10 420 C14 356 56 326 118 316 L242 316 C304 326 346 356 350 420Z", "url(#rs)", sw=SW)
    shirt = path("M130 318 L180 400 L230 318Z", CREAM, sw=6)
    lapels = (path("M118 316 C128 346 150 376 172 404 L140 420 L118 420 C106 380 104 346 118 316Z",
                   "#4a2e66", sw=6) +
              path("M242 316 C232 346 210 376 188 404 L220 420 L242 420 C254 380 256 346 242 316Z",
                   "#4a2e66", sw=6))
    bow = (path("M180 334 L140 312 C130 326 130 346 140 358Z", GOLD, sw=6) +
           path("M180 334 L220 312 C230 326 230 346 220 358Z", GOLD, sw=6) +
           rect(168, 322, 24, 24, GOLD_D, rx=6, sw=5))
    flower = (circle(276, 360, 13, PINK, sw=4) + circle(276, 360, 5, GOLD, sw=3))
    neck = rect(162, 286, 36, 34, "url(#rk)", rx=8, sw=6) + path("M162 302 L198 302", stroke=OUT, sw=4)
    jaw = path("M116 232 C116 282 140 300 180 300 C220 300 244 282 244 232Z", "url(#rk)", sw=SW)
    skull = path("M76 190 C76 110 124 76 180 76 C236 76 284 110 284 190 C284 230 266 252 244 258 "
                 "L116 258 C94 252 76 230 76 190Z", "url(#rk)", sw=SW)
    teeth = (path("M128 258 L232 258", stroke=OUT, sw=5) +
             "".join(path(f"M{x} 250 L{x} 276", stroke=OUT, sw=4) for x in (146, 164, 182, 200, 218)) +
             path("M132 276 C160 284 200 284 228 276", stroke=OUT, sw=4))
    sockets = (path(smoothd([(110, 176), (132, 150), (164, 160), (166, 196), (136, 210), (112, 200)]),
                    OUT, stroke=None) +
               path(smoothd([(250, 176), (228, 150), (196, 160), (194, 196), (224, 210), (248, 200)]),
                    OUT, stroke=None) +
               circle(140, 182, 11, ORANGE_L, stroke=None) + circle(220, 182, 11, ORANGE_L, stroke=None) +
               circle(136, 178, 4, WHITE, stroke=None) + circle(216, 178, 4, WHITE, stroke=None))
    nose = path("M180 214 C172 226 168 236 176 238 L180 234 L184 238 C192 236 188 226 180 214Z", OUT,
                stroke=None)
    crack = path("M234 98 L226 116 L238 124 L230 140", stroke="#b89a70", sw=4)
    hat = group(ellipse(180, 112, 126, 24, "url(#rh)", sw=SW),
                path("M110 106 L118 10 C150 0 210 0 242 10 L250 106 C220 120 140 120 110 106Z",
                     "url(#rh)", sw=SW),
                path("M114 76 C150 88 210 88 246 76 L248 100 C210 112 150 112 112 100Z", ORANGE, sw=6),
                circle(226, 90, 12, PINK, sw=4), circle(226, 90, 4, GOLD, stroke=None),
                path("M132 22 L128 70", stroke=WHITE, sw=8, opacity=0.25),
                transform="rotate(-8 180 100) translate(180 112) scale(0.9) translate(-180 -112)")
    body = (suit + shirt + lapels + flower + neck + jaw + skull + crack + teeth +
            shine(118, 120, 12, 24, 30, 0.6) + sockets + nose + bow + hat +
            spark(40, 220, 9, GOLD_L) + spark(326, 200, 7, TEAL_L))
    return svg(W, H, body, defs)


ALL = {"Jack": jack, "Hau": hau, "Rick": rick}


def build():
    for name, fn in ALL.items():
        write("Characters/" + name, fn())
