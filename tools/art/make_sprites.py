#!/usr/bin/env python3
"""Writes every sprite under assets/Sprites/. Run: python3 tools/art/make_sprites.py [group...]"""
import sys

import buffs
import candies
import characters
import feel
import goals
import ingredients
import looks
import ranks
import scene_menu
import scene_panels
import scene_room
import scene_ui
import scene_world
import shooter

GROUPS = {
    "ingredients": ingredients, "candies": candies, "characters": characters, "buffs": buffs,
    "ranks": ranks, "ui": scene_ui, "menu": scene_menu, "world": scene_world, "room": scene_room, "panels": scene_panels,
    "shooter": shooter, "feel": feel, "goals": goals, "looks": looks,
}

if __name__ == "__main__":
    wanted = sys.argv[1:] or list(GROUPS)
    for g in wanted:
        if g not in GROUPS:
            sys.exit(f"unknown group '{g}'; groups: {' '.join(GROUPS)}")
        GROUPS[g].build()
        print("wrote", g)
