"""Menu and options pieces: the record card, slider, switch, icons and the quit notice."""
import math

from svgkit import *
from scene_ui import round_button, icon_box, gem


def menu_card():
    """The record card under the logo: a dark plum plaque with a gold rim."""
    w, h = 760, 300
    defs = lin("mc", [(0, "#4a2a70"), (100, "#2c1746")], 0, 0, 0, 100)
    body = (rect(10, 22, w - 20, h - 30, "#1c0e2c", rx=48, stroke=None, opacity=0.55) +
            rect(10, 10, w - 20, h - 30, "url(#mc)", rx=48, sw=8) +
            rect(26, 26, w - 52, h - 62, "none", rx=36, stroke=GOLD, sw=4, opacity=0.8) +
            line(w / 2, 60, w / 2, h - 80, stroke=LILAC, sw=4, opacity=0.45) +
            "".join(spark(x, y, s, GOLD_L, 0.8) for x, y, s in [(70, 56, 9), (w - 72, 62, 7), (w - 110, h - 70, 6)]))
    return svg(w, h, body, defs)


def trophy():
    """A little golden cup for the best score."""
    defs = lin("tr", [(0, GOLD_L), (50, GOLD), (100, GOLD_D)], 0, 0, 100, 0)
    cup = "M26 16 L74 16 C74 46 64 60 50 62 C36 60 26 46 26 16Z"
    body = (path("M26 24 C8 24 10 48 30 48 M74 24 C92 24 90 48 70 48", stroke=OUT, sw=12) +
            path("M26 24 C8 24 10 48 30 48 M74 24 C92 24 90 48 70 48", stroke=GOLD, sw=5) +
            rect(44, 60, 12, 16, GOLD_D, sw=5) + rect(30, 74, 40, 14, "url(#tr)", rx=5, sw=5) +
            path(cup, "url(#tr)", sw=6) + shine(40, 30, 5, 10, -15, 0.7) + spark(70, 12, 7, WHITE))
    return svg(100, 100, body, defs)


def gear_icon():
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        teeth.append(group(rect(43, 10, 14, 20, WHITE, rx=3, sw=6),
                           transform=f"rotate({fmt(math.degrees(a))} 50 50)"))
    return ("".join(teeth) + circle(50, 50, 27, WHITE, sw=6) + circle(50, 50, 10, PURPLE, sw=5))


def button_options():
    return round_button(140, LILAC, PURPLE, PLUM, icon_box(140, gear_icon()), "bo")


def slider_track():
    w, h = 560, 44
    return svg(w, h, rect(4, 4, w - 8, h - 8, "#24123a", rx=(h - 8) / 2, sw=5) +
               rect(14, 12, w - 28, 8, WHITE, rx=4, stroke=None, opacity=0.08))


def slider_fill():
    w, h = 560, 44
    defs = lin("sf", [(0, TEAL_L), (60, TEAL), (100, TEAL_D)], 0, 0, 0, 100)
    return svg(w, h, rect(10, 10, w - 20, h - 20, "url(#sf)", rx=(h - 20) / 2, stroke=None) +
               rect(22, 13, w - 44, 6, WHITE, rx=3, stroke=None, opacity=0.45), defs)


def slider_knob():
    s = 76
    defs = rad("sk", [(0, WHITE), (60, CREAM), (100, "#e6c9a0")], 30, 26, 46)
    return svg(s, s, circle(38, 41, 30, "#1c0e2c", stroke=None, opacity=0.4) +
               circle(38, 36, 30, "url(#sk)", sw=6) + circle(38, 36, 9, GOLD, sw=4), defs)


def toggle_track():
    # Light grey: the switch tints it green (on) or plum (off).
    w, h = 150, 72
    return svg(w, h, rect(5, 5, w - 10, h - 10, "#f4f0f8", rx=(h - 10) / 2, sw=6) +
               rect(20, 14, w - 40, 8, WHITE, rx=4, stroke=None, opacity=0.6))


def toggle_knob():
    s = 64
    defs = rad("tk", [(0, WHITE), (70, CREAM), (100, "#e6c9a0")], 26, 22, 40)
    return svg(s, s, circle(32, 34, 25, "#1c0e2c", stroke=None, opacity=0.35) +
               circle(32, 31, 25, "url(#tk)", sw=5), defs)


def notice_pill():
    w, h = 760, 120
    return svg(w, h, rect(6, 10, w - 12, h - 14, "#1c0e2c", rx=(h - 14) / 2, stroke=None, opacity=0.5) +
               rect(6, 6, w - 12, h - 16, "#3b1f5c", rx=(h - 16) / 2, stroke=GOLD, sw=5))


def focus_corner():
    """One corner of the keyboard focus ring (the others are it turned): a white bracket
    on the outline, bold enough to read on the dark wood and on the cream cards alike."""
    d = "M12 50 L12 26 Q12 12 26 12 L50 12"
    return svg(56, 56, path(d, stroke=OUT, sw=22) + path(d, stroke=WHITE, sw=11) +
               path("M16 40 L16 28 Q16 16 28 16", stroke=PINK_L, sw=3, opacity=0.9))


ALL = {
    "Focus Corner": focus_corner, "Menu Card": menu_card, "Trophy": trophy, "Button Options": button_options,
    "Slider Track": slider_track, "Slider Fill": slider_fill, "Slider Knob": slider_knob,
    "Toggle Track": toggle_track, "Toggle Knob": toggle_knob, "Notice Pill": notice_pill,
}


def build():
    for name, fn in ALL.items():
        write("Menu/" + name, fn())
