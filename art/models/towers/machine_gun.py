"""The machine gun: red, on a wine cask, fed from a basket of cherry tomatoes."""

from models.tomato import tomato_heap
from models.towers.parts import (ALONG_X, DECK, SLATE, TOP_LEVEL, around, badge, both_sides, cask,
                                 crown, livery, muzzle, plinth)
from studio.palette import BRASS, CREAM, GOLD, IRON, TOMATO, WOOD_DARK, WOOD_LIGHT, gloss, metal
from studio.shapes import box, cone, cylinder, group, limb, rod, sphere, torus

COLOUR = TOMATO
# The battle starts its shots just beyond the barrels, at this height.
BORE_HEIGHT = 1.02
GUN_METAL = metal("363c4e")
# By level: barrels, their distance from the axis, their radius, and where they end.
BARRELS = {1: (1, 0, 0.078, 0.61), 2: (2, 0.088, 0.064, 0.62), 3: (3, 0.088, 0.058, 0.63),
           4: (6, 0.112, 0.044, 0.69), 5: (6, 0.118, 0.046, 0.7)}
STAVES = {4: (SLATE, "4b5573"), 5: (gloss(TOMATO), gloss("c81a14"))}


def stand(level):
    plinth(level, COLOUR)
    trim = livery(COLOUR, level).trim
    cask(0.28 + 0.008 * level, 0.52, DECK, trim, *([STAVES[level]] if level in STAVES else []))
    cylinder(0.19, 0.07, IRON, (0, 0, DECK + 0.51))
    cylinder(0.1, 0.2, GUN_METAL, (0, 0, DECK + 0.55))


def head(level):
    paints = livery(COLOUR, level)
    with group((0, 0, BORE_HEIGHT)):
        _barrels(level)
        with group(scale=1.02 + 0.025 * level):
            _body(level, paints)
            _basket(level, paints)
            for _ in both_sides():
                _flank(level, paints)


def _barrels(level):
    count, spread, radius, end = BARRELS[level]
    tips = GOLD if level >= 4 else BRASS
    for _ in around(count, 90 if count == 2 else 180, rot=ALONG_X):
        with group((spread, 0, 0), (0, -90, 0)):
            rod((0.1, 0, 0), (end, 0, 0), radius, GUN_METAL, sides=14)
            muzzle(radius, (end, 0, 0), tips)
    if count >= 3:
        rod((end - 0.17, 0, 0), (end - 0.11, 0, 0), spread + radius + 0.012, tips)
    else:
        box((0.13, 2 * (spread + radius) + 0.05, 2 * radius + 0.05), CREAM, (0.3, 0, 0), bevel=0.06)


def _body(level, paints):
    box((0.54, 0.38, 0.35), paints.body, (-0.04, 0, 0), bevel=0.11)
    box((0.07, 0.395, 0.365), paints.accent, (0.1, 0, 0), bevel=0.035)
    if level >= 3:
        rod((0.2, 0, 0), (0.33, 0, 0), 0.185, paints.accent if level == TOP_LEVEL else paints.body)
    for _ in both_sides():
        limb((-0.28, 0.1, -0.02), (-0.4, 0.13, -0.02), 0.025, IRON)
        limb((-0.41, 0.13, -0.09), (-0.41, 0.13, 0.06), 0.038, WOOD_DARK)


def _basket(level, paints):
    with group((-0.12, 0, 0.15)):
        cone(0.11, 0.18, 0.13, paints.accent if level >= 4 else WOOD_LIGHT)
        torus(0.175, 0.028, paints.trim if level >= 3 else CREAM, (0, 0, 0.13))
        tomato_heap(0.098, 0.068, (0, 0, 0.16))
        if level == TOP_LEVEL:
            crown(0.17, (0, 0, 0.06))


def _flank(level, paints):
    """One side: a pivot that grows into a drum of ammunition, then armour, then a side gun."""
    radius, width = (0.1, 0.04) if level == 1 else (0.16, 0.13)
    rod((-0.08, 0.17, -0.02), (-0.08, 0.19 + width, -0.02), radius, paints.trim, bevel=0.03)
    if level == 1:
        sphere(0.05, BRASS, (-0.08, 0.22, -0.02))
    else:
        badge(0.12, (-0.08, 0.185 + width, -0.02))
    if level >= 3:
        with group((0.19, 0.29, 0.02), (0, -12, 22)):
            box((0.05, 0.26, 0.4), paints.trim, bevel=0.024)
            box((0.075, 0.19, 0.33), gloss(COLOUR), bevel=0.03)
    if level == TOP_LEVEL:
        rod((0.15, 0.27, -0.02), (0.47, 0.25, -0.02), 0.045, GUN_METAL)
        muzzle(0.048, (0.47, 0.25, -0.02), GOLD)
