"""The stone shop's looks: the cauldron, the belt and the shop behind them in other colours.
Each is the scene's own drawing with its palette swapped, so shapes, outline and light stay
the game's; only the colours of a look change."""
import re

from svgkit import *
import scene_room
import scene_world


def recolour(text, mapping):
    """Swaps colours in one pass, so a colour swapped in is never swapped again."""
    table = {k.lower(): v for k, v in mapping.items()}
    return re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: table.get(m.group(0).lower(), m.group(0)), text)


IRON = ("#7a6a9a", "#45365f", "#231838")


def cauldron(metal):
    return recolour(scene_world.cauldron(), dict(zip(IRON, metal)))


BELT = {"belt": ("#4a3a62", "#2a1f3c"), "rail": ("#b07a52", "#6a3f28"), "base": ("#5a3a58", "#2a1630"),
        "slats": ("#1e1430", "#6a5a86"), "foot": ("#1e0f2a",)}


def belt(colours):
    mapping = {}
    for part, new in colours.items():
        mapping.update(dict(zip(BELT[part], new)))
    return recolour(scene_world.conveyor(), mapping)


WALL = ("#1f1036", "#3a1f5e", "#4d2c74", "#2c1746", "#2a1638")
SKY = ("#140a33", "#2d2470", "#8a3f8a", "#ff7a5a", "#ffb35a")
CURTAIN = (PINK, PINK_D, "#9a2a62")
WOOD = ("#7a4a44", "#5a3445", "#3a2232")


def shop(wall, sky, curtain, wood):
    mapping = dict(zip(WALL, wall))
    mapping.update(zip(SKY, sky))
    mapping.update(zip(CURTAIN, curtain))
    mapping.update(zip(WOOD, wood))
    return recolour(scene_room.background(), mapping)


ALL = {
    "Copper Cauldron": lambda: cauldron(("#f0a36a", "#b5562e", "#5e2414")),
    "Golden Cauldron": lambda: cauldron(("#ffe27a", "#d9a21c", "#7a4f08")),
    "Candy Belt": lambda: belt({"belt": (PINK, PINK_D), "slats": ("#9a2a62", CREAM),
                                "rail": (TEAL_L, TEAL_D), "base": (PURPLE, PLUM)}),
    "Mossy Belt": lambda: belt({"belt": ("#5c8a3a", "#2f4a22"), "slats": ("#1f3318", GREEN_L),
                                "rail": (BROWN_L, BROWN_D), "base": ("#3f5a2e", "#1c2a14")}),
    "Midnight Shop": lambda: shop(("#0c1330", "#1a2a5e", "#23407a", "#111a3c", "#0e1838"),
                                  ("#05081f", "#0f1d52", "#243a8a", "#3f5fb8", "#7fa8e8"),
                                  (TEAL, TEAL_D, "#0f4f4a"), ("#4a5a8a", "#2e3a66", "#1a2244")),
    "Harvest Shop": lambda: shop(("#3a1a12", "#6a2e1a", "#874022", "#4a2012", "#2e140c"),
                                 ("#2a0f1f", "#7a2a3a", "#d9582a", "#ff9a3a", "#ffd36a"),
                                 (ORANGE, ORANGE_D, "#8a3a0a"), (BROWN_L, BROWN, BROWN_D)),
}


def build():
    for name, fn in ALL.items():
        write("Looks/" + name, fn())
