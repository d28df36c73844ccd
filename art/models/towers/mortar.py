"""The mortar: a squat orange pot on a gun carriage, with one huge tomato in its mouth."""

from models.tomato import tomato
from models.towers.parts import (DECK, SLATE, TOP_LEVEL, around, badge, both_sides, livery, pennant,
                                 plinth, rivets)
from studio.palette import CREAM, GOLD, INK, IRON, WOOD, WOOD_DARK, gloss, matte
from studio.shapes import box, cylinder, group, lathe, limb, rod, sphere, torus

COLOUR = "ff7d12"
# Orange is lost beside gold, so the top level wears this instead.
ROYAL_COLOUR = "b3200e"
PLINTH_SPREAD = 1.12
# Leaning a little to the right shows it to be a gun, and not a jar.
LEAN = (-6, 13, 0)
CARRIAGE_TURN = -22
BARREL = ((0, 0), (0.17, 0.02), (0.285, 0.11), (0.31, 0.23), (0.275, 0.36), (0.245, 0.46),
          (0.26, 0.55))
MOUTH = 0.55
SACKING = ("e3cb96", "d2b67c")


def stand(level):
    paints = livery(_colour(level), level)
    plinth(level, _colour(level), PLINTH_SPREAD)
    with group((0, 0, DECK), (0, 0, CARRIAGE_TURN), _size(level)):
        box((0.5, 0.5, 0.08), WOOD_DARK if level < 3 else SLATE, (0, 0, 0.03), bevel=0.03)
        for _ in both_sides():
            _wheel(level, paints)
    if level >= 2:
        _sandbags(level)
    for x, y, z in ((0.33, -0.2, 0), (0.41, -0.06, 0), (0.28, -0.06, 0), (0.34, -0.11, 0.11)):
        tomato(0.078, (x + 0.012 * level, y, DECK + 0.08 + z), (15, 10, 300 * x))
    if level >= 4:
        pennant((-0.4, 0.22, DECK), 0.62, COLOUR)


def _colour(level):
    return ROYAL_COLOUR if level == TOP_LEVEL else COLOUR


def _size(level):
    return 0.93 + 0.05 * level


def _wheel(level, paints):
    spokes = WOOD if level < 3 else paints.body
    with group((0, 0.34, 0.17), (-90, 0, 0)):
        torus(0.16, 0.036, IRON if level < 4 else paints.trim)
        torus(0.13, 0.026, spokes)
        cylinder(0.05, 0.1, paints.trim, (0, 0, -0.05))
        for _ in around(6):
            limb((0, 0, 0), (0.14, 0, 0), 0.022, spokes)
    if level >= 4:
        badge(0.12, (0, 0.375, 0.17))


def _sandbags(level):
    """A parapet round the back and the left, which gains a course at level 3."""
    radius = 0.4 + 0.022 * level
    for course in range(1 + (level >= 3)):
        for index in range(5 - course):
            paint = gloss(ROYAL_COLOUR) if level == TOP_LEVEL else matte(SACKING[index % 2])
            with group(rot=(0, 0, 82 + 31 * (index + course / 2))):
                box((0.15, 0.25, 0.11), paint, (radius, 0, DECK + 0.06 + 0.1 * course), bevel=0.054)


def head(level, stretch=1.0, load=1.0, blast=0.0):
    """`stretch` is the barrel's length, `load` how far the tomato has risen into its mouth,
    and `blast` the age, from 0 to 1, of the ring of smoke."""
    paints = livery(_colour(level), level)
    with group((-0.04, 0, DECK + 0.04), LEAN, _size(level)):
        with group(scale=(stretch ** -0.5, stretch ** -0.5, stretch)):
            _barrel(level, paints)
            if load:
                tomato(0.185 * load ** 0.5, (0, 0, MOUTH - 0.14 + 0.17 * load), (18, 0, 30))
        if blast:
            _smoke_ring(MOUTH * stretch, blast)


def _barrel(level, paints):
    lathe(BARREL, paints.body, smooth=3, sides=32)
    cylinder(0.25, 0.01, matte(INK), (0, 0, MOUTH - 0.02))
    torus(0.25, 0.052, SLATE if level < 4 else paints.trim, (0, 0, MOUTH), sides=32)
    torus(0.262, 0.034, paints.accent, (0, 0, 0.39), sides=32)
    if level >= 2:
        cylinder(0.318, 0.08, paints.accent if level == TOP_LEVEL else paints.trim, (0, 0, 0.19),
                 sides=32)
    if level >= 3:
        rivets(10, 0.32, 0.23, GOLD if level > 3 else IRON)
        rivets(8, 0.285, MOUTH + 0.03, paints.trim, 0.034)
    for _ in around(8) if level == TOP_LEVEL else ():
        rod((0.26, 0, MOUTH), (0.35, 0, MOUTH + 0.15), 0.07, GOLD, 0.015)
        sphere(0.035, CREAM, (0.355, 0, MOUTH + 0.16), sides=12)


def _smoke_ring(height, age):
    size = 0.1 * (1.1 - age ** 1.5)
    for index in around(9, at=(0, 0, height + 0.04 + 0.1 * age)):
        sphere(size * (1, 0.75, 0.9)[index % 3], matte(CREAM), (0.17 + 0.24 * age, 0, 0), sides=12)
