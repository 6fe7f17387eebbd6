#!/usr/bin/env python3
"""Writes every sprite under assets/Sprites/. Run: python3 tools/art/make_sprites.py [group...]"""
import sys

import candies
import buffs
import ranks
import scene_ui
import characters
import ingredients

GROUPS = {"ingredients": ingredients, "candies": candies, "characters": characters, "buffs": buffs, "ranks": ranks, "ui": scene_ui}

if __name__ == "__main__":
    wanted = sys.argv[1:] or list(GROUPS)
    for g in wanted:
        GROUPS[g].build()
        print("wrote", g)
