"""Headgear, for a head of radius 1. It jumps when its wearer does."""

from models.decals import SIDES, cap, on_ball, stroke
from studio.palette import (CREAM, GOLD, INK, IRON, LEAF, NAVY, ORANGE, STEEL, TOMATO, YELLOW,
                            gloss, matte)
from studio.shapes import cone, cylinder, group, lathe, limb, sphere, torus, tube

# Hats sit on the back of the head, or the camera above would never see a face.
PUSHED_BACK = {"at": (-0.05, 0, 0.02), "rot": (0, -27, 0)}


def peaked_cap(look):
    with group((-0.06, 0, 0.02), (0, -38, 0)):
        cap(look.shirt, 24, 20, 1.14)
        sphere((0.62, 0.66, 0.08), CREAM, (-1.12, 0, 0.44), (0, 28, 0))
        sphere(0.14, CREAM, (0, 0, 1.15))


def bucket_hat(look):
    with group(**PUSHED_BACK):
        lathe(((0.9, 0.4), (1.3, 0.3), (1.32, 0.38), (0.98, 0.6), (0.84, 1.1), (0.6, 1.22),
               (0, 1.24)), look.shirt, smooth=3, sides=32)
        torus(0.93, 0.1, CREAM, (0, 0, 0.68), sides=32)


def saucepan(_):
    with group(**PUSHED_BACK):
        cylinder(0.98, 0.8, STEEL, (0, 0, 0.42), bevel=0.16, sides=32)
        torus(1, 0.09, STEEL, (0, 0, 0.44), sides=32)
        cylinder(0.7, 0.06, gloss("d9823a"), (0, 0, 1.19), sides=32)
        with group(rot=(0, 0, 130)):
            limb((1, 0, 0.6), (1.75, 0, 0.72), 0.11, INK, 0.15)


def propeller_cap(look):
    with group(**PUSHED_BACK):
        cap(YELLOW, 22, 22, 1.15)
        torus(1.06, 0.1, look.shirt, (0, 0, 0.42))
        limb((0, 0, 1.1), (0, 0, 1.65), 0.08, CREAM)
        for turn, paint in ((20, TOMATO), (140, look.shirt), (260, CREAM)):
            with group((0, 0, 1.62), (0, 0, turn)):
                sphere((0.6, 0.24, 0.07), paint, (0.6, 0, 0), (20, 0, 0))


def racing_helmet(look):
    cap(gloss(look.shirt), 38, -12, 1.2)
    limb((-0.2, 0, 0.42), (-2.1, 0, 0.75), 0.85, gloss(look.shirt), 0.1)
    tube((on_ball(0, 42, 1.15), (0.2, 0, 1.2), (-0.5, 0, 1.24), (-2.1, 0, 0.82)),
         (0.14, 0.2, 0.2, 0.07), gloss(YELLOW))


def crested_helmet(_):
    cap(GOLD, 40, -35, 1.17)
    for latitude in range(60, 190, 14):
        limb(on_ball(0, latitude, 1.15), on_ball(0, latitude, 1.7), 0.16, matte(TOMATO), 0.27)


def beret(_):
    with group((-0.15, 0, 0.05), (12, -22, 0)):
        sphere((1.12, 1.12, 0.36), matte(NAVY), (0, 0, 0.88))
        limb((0, 0, 1.2), (0, 0.06, 1.48), 0.08, matte(NAVY))


def melon(_):
    with group(**PUSHED_BACK):
        cap(gloss("58c23c"), 18, 18, 1.24)
        torus(1.14, 0.1, CREAM, (0, 0, 0.34))
        for longitude in range(0, 360, 40):
            stroke([(longitude + 4 * (-1) ** step, 22 + step * 13) for step in range(6)],
                   (0.13, 0.14, 0.13, 0.12, 0.09, 0.05), gloss("17672a"), 1.15)
        tube(((0, 0, 1.2), (0, 0.1, 1.5), (0.2, 0.25, 1.55)), 0.07, LEAF)


def horned_helmet(_):
    with group(**PUSHED_BACK):
        cap(IRON, 20, 20, 1.18)
        torus(1.1, 0.15, GOLD, (0, 0, 0.4))
        cone(0.26, 0.03, 0.5, GOLD, (0, 0, 1.12))
        stroke([(0, latitude) for latitude in range(24, 160, 22)], 0.12, GOLD, 1.14)
        horns()
        sphere(0.22, gloss(ORANGE), (1.2, 0, 0.46))


def horns():
    """A bull's, growing from the temples."""
    for side in SIDES:
        tube(((0, side * 0.8, 0.7), (0.1, side * 1.55, 0.8), (0.35, side * 1.9, 1.35),
              (0.55, side * 1.65, 2)), (0.36, 0.31, 0.21, 0.04), CREAM, sides=14)
