"""What all towers share: the marks of rank by which a level is read, and small fittings."""

from typing import NamedTuple

from models.treasure import diamond, star_outline
from studio.palette import (BRASS, CREAM, GOLD, INK, IRON, LEAF, STEEL, TOMATO, TOMATO_SKIN, WOOD,
                            WOOD_DARK, WOOD_LIGHT, gloss, matte)
from studio.shapes import box, cone, cylinder, extrude, group, lathe, rod, sphere, torus

TOP_LEVEL = 5
DECK = 0.14
TRIMS = {1: IRON, 2: BRASS, 3: STEEL, 4: GOLD, 5: GOLD}
SLATE = "39415a"
STONES = ("d8d2c4", "b9b2a6")
ALONG_X = (0, 90, 0)


class Livery(NamedTuple):
    body: object
    accent: object
    trim: object


def livery(colour, level):
    """The top level is golden and keeps the colour of its kind as an accent."""
    if level == TOP_LEVEL:
        return Livery(GOLD, gloss(colour), GOLD)
    return Livery(gloss(colour), CREAM, TRIMS[level])


def around(count, start=0, **pose):
    """Runs the body of a loop once for each of `count` turns about the Z of `pose`."""
    with group(**pose):
        for index in range(count):
            with group(rot=(0, 0, start + 360 * index / count)):
                yield index


def both_sides():
    """Runs the body of a loop for the +Y side, then mirrored."""
    for side in (1, -1):
        with group(scale=(1, side, 1)):
            yield side


def plinth_radius(level):
    return 0.42 + 0.02 * level


def plinth(level, colour, spread=1.0):
    """Planks, iron-bound planks, stone, armour, gold. Its top is at DECK."""
    build = (_planks, _bound_planks, _masonry, _armour, _throne)[level - 1]
    build(plinth_radius(level) * spread, gloss(colour))


def _planks(radius, _paint):
    cylinder(radius - 0.02, DECK - 0.01, WOOD_DARK)
    for index in around(14):
        box((radius * 0.5, radius * 0.39, DECK), (WOOD_LIGHT, "c48a48")[index % 2],
            (radius * 0.75, 0, DECK / 2 + 0.002 * (index % 2)), bevel=0.03)


def _bound_planks(radius, paint):
    _planks(radius - 0.02, paint)
    _hoop(radius, 0.01, 0.1, IRON)
    rivets(10, radius, 0.065, BRASS)


def _masonry(radius, paint):
    cylinder(radius - 0.1, DECK + 0.025, paint)
    for index in around(12):
        box((0.17, radius * 0.47, DECK + 0.02), matte(STONES[index % 2]),
            (radius - 0.085, 0, DECK / 2 + 0.01), bevel=0.04)


def _armour(radius, paint):
    cone(radius - 0.01, radius - 0.05, DECK, SLATE, sides=32)
    torus(radius - 0.09, 0.03, GOLD, (0, 0, DECK), sides=32)
    for _ in around(6):
        box((0.2, 0.2, DECK + 0.05), paint, (radius - 0.08, 0, DECK / 2 + 0.02), bevel=0.05)
        sphere(0.04, GOLD, (radius - 0.06, 0, DECK + 0.04))


def _throne(radius, paint):
    cylinder(radius, DECK - 0.02, GOLD, bevel=0.04, sides=32)
    cylinder(radius - 0.07, DECK + 0.01, paint, sides=32)
    torus(radius - 0.07, 0.035, GOLD, (0, 0, DECK), sides=32)
    for _ in around(8, 22.5):
        sphere((0.08, 0.1, 0.1), GOLD, (radius - 0.045, 0, 0.1))
        diamond(0.062, (radius + 0.01, 0, 0.145), (0, 55, 0))


def _hoop(radius, z, height, paint):
    cylinder(radius, height, paint, (0, 0, z), bevel=0.012, sides=32)


def rivets(count, radius, z, paint, size=0.026):
    for _ in around(count):
        sphere(size, paint, (radius, 0, z), sides=12)


def cask(radius, height, z, hoops, staves=(WOOD, "bd7d40")):
    """A barrel of bulging staves, standing at height z."""
    cylinder(radius * 0.86, height - 0.01, WOOD_DARK, (0, 0, z))
    profile = ((0, 0), (0.8, 0), (0.96, 0.25), (1, 0.5), (0.96, 0.75), (0.8, 1), (0, 1))
    for index in around(14, at=(0, 0, z)):
        lathe(profile, staves[index % 2], (radius * 0.7, 0, 0), sides=10,
              scale=(radius * 0.3, radius * 0.27, height))
    for part in (0.17, 0.69):
        _hoop(radius * 1.015, z + height * part, height * 0.14, hoops)


def muzzle(radius, at, paint):
    """A ring about a dark bore, opening along +X."""
    torus(radius, radius * 0.36, paint, at, rot=ALONG_X, sides=16)
    sphere((radius * 0.25, radius, radius), matte(INK), at, sides=12)


def badge(radius, at):
    """A roundel with a tomato, facing +Y."""
    with group(at, (90, 0, 180)):
        cylinder(radius, 0.02, CREAM, bevel=0.008)
        sphere((radius * 0.7, radius * 0.62, 0.035), TOMATO_SKIN, (0, -radius * 0.08, 0.02))
        extrude(star_outline(radius * 0.45), 0.03, LEAF, (0, radius * 0.4, 0.04), bevel=0.004)


def pennant(at, height, paint):
    """A small flag that streams towards -X."""
    with group(at):
        rod((0, 0, 0), (0, 0, height), 0.014, CREAM, bevel=0.004, sides=8)
        sphere(0.03, GOLD, (0, 0, height))
        extrude(((0, 0), (-0.24, -0.07), (0, -0.16)), 0.03, paint, (0, 0, height - 0.03),
                bevel=0.008, rot=(65, 0, 0))


def crown(radius, at):
    """Stands on `at`."""
    with group(at, scale=radius):
        cone(0.85, 0.95, 0.45, GOLD, bevel=0.1)
        sphere(0.8, TOMATO, (0, 0, 0.5))
        for _ in around(6):
            rod((0.72, 0, 0.3), (1.15, 0, 1.15), 0.34, GOLD, 0.06)
            sphere(0.2, CREAM, (1.17, 0, 1.22), sides=12)
