"""Things carried, at the size of a fist of radius 1. The forearm lies along -X and Z is up."""

from models.decals import SIDES, on_ball
from studio.palette import (CREAM, INK, IRON, LEAF, STEEL, TOMATO, WOOD, WOOD_LIGHT, YELLOW,
                            gloss)
from studio.shapes import cylinder, group, lathe, limb, rod, sphere, torus

SHIELD = {"at": (0.7, 0.5, 0), "rot": (0, 75, 35)}


def pot_lid():
    with group(**SHIELD):
        lathe(((0, 0), (2.8, 0), (2.8, 0.2), (2.3, 0.3), (1.4, 0.75), (0, 0.9)), STEEL, sides=32)
        torus(2.75, 0.22, gloss("2a9df0"), (0, 0, 0.1), sides=32)
        sphere(0.55, INK, (0, 0, 1.2))


def spoon():
    limb((0, 0, -1.3), (1, 0, 3.4), 0.35, WOOD_LIGHT)
    sphere((0.5, 1.1, 1.5), WOOD_LIGHT, (1.3, 0, 4.5), (0, 15, 0))


def dumbbell():
    rod((0, 0, -1.9), (0, 0, 1.9), 0.25, STEEL)
    for side in SIDES:
        rod((0, 0, side * 0.9), (0, 0, side * 1.65), 1.15, gloss("3a4054"), bevel=0.2)


def boxing_glove():
    sphere((1.5, 1.3, 1.35), gloss(TOMATO), (0.35, 0, 0))
    sphere(0.65, gloss(TOMATO), (0.1, 0, 1.15))
    rod((-1.3, 0, 0), (-0.7, 0, 0), 1.02, CREAM, bevel=0.2)


def loaf():
    with group(rot=(0, 15, 0)):
        limb((0, 0, -1), (0, 0, 3), 0.55, "d9913c", 0.62)
        for z in (1.3, 2.1, 2.9):
            torus(0.52, 0.13, "ffe2a6", (0, 0, z), rot=(25, 0, 0))


def mallet():
    with group(rot=(0, 12, 0)):
        limb((0, 0, -1.2), (0, 0, 2.4), 0.28, WOOD)
        rod((-1.2, 0, 2.6), (1.2, 0, 2.6), 0.85, WOOD_LIGHT, bevel=0.15)
        for side in SIDES:
            torus(0.84, 0.12, IRON, (side * 0.8, 0, 2.6), rot=(0, 90, 0))


def ham():
    with group(rot=(0, 14, 0)):
        limb((0, 0, -1.3), (0, 0, 1.2), 0.3, CREAM)
        lathe(((0.3, 0.7), (0.5, 1.3), (1.05, 2.3), (1.25, 3.1), (1.05, 3.7)), gloss("a8431f"),
              smooth=3)
        for radius, top, paint in ((1.06, 0.1, "ffe6c8"), (0.84, 0.14, "e8566a"),
                                   (0.25, 0.22, CREAM)):
            cylinder(radius, top, paint, (0, 0, 3.66))


def paella_pan():
    """A shield with dinner still in it."""
    with group(**SHIELD):
        cylinder(2.1, 0.35, IRON, bevel=0.1, sides=32)
        torus(2.1, 0.18, STEEL, (0, 0, 0.35), sides=32)
        cylinder(1.95, 0.45, YELLOW, bevel=0.1, sides=32)
        for side in SIDES:
            torus(0.45, 0.13, TOMATO, (side * 2.3, 0, 0.3))
        for turn in range(0, 360, 60):
            x, y, _ = on_ball(turn, 0, 1.2)
            sphere((0.52, 0.2, 0.2), INK if turn % 120 else "f2552a", (x, y, 0.48), (0, 0, turn))
            x, y, _ = on_ball(turn + 30, 0, 1.4)
            sphere(0.16, LEAF, (x, y, 0.48), sides=12)
        sphere((0.4, 0.4, 0.2), CREAM, (0, 0, 0.48))
