"""Crops, fences and what stands about a farmyard."""
import numpy as np

from models.nature import plants, rocks, trees
from models.nature.foliage import UP, balls, crown, leaves, stud
from models.park.festive import crate
from studio.palette import BLUE, CREAM, INK, TOMATO, WOOD, WOOD_LIGHT, YELLOW
from studio.shapes import box, cone, cylinder, group, lathe, limb, rod, sphere, torus

STRAW = ("c48a24", "eebc3c", "ffe680")
GRAPES = ("3c1c70", "8a4cc8")
CABBAGE = ("2a7a58", "62b878", "c4eca0")
FENCE_LENGTH = 0.9


def wheat(seed=0):
    random = np.random.default_rng(seed)
    feet = random.uniform(-0.17, 0.17, (16, 3)) * (1, 1, 0.25)
    lean = UP + random.normal((0.15, 0, 0), 0.1, feet.shape)
    leaves(feet + lean * 0.14, lean, (0, 1, 0), (0.014, 0.014, 0.2), STRAW, 0.4, detail=(4, 4))
    leaves(feet + lean * 0.36, lean, (0, 1, 0), (0.036, 0.036, 0.1), STRAW, 0.72, detail=(5, 5))


def staked_plant(seed=0, fruit=trees.APPLES, colours=trees.GREEN):
    """A tomato plant, or with grapes a vine."""
    random = np.random.default_rng(seed)
    cylinder(0.018, 0.78, WOOD_LIGHT, sides=6)
    clumps = [(-0.08, 0, 0.22, 0.16), (0.08, 0, 0.28, 0.16), (0, 0, 0.46, 0.14)]
    crown(clumps, colours, random, 0.07)
    stud(clumps, fruit, random, 11, 0.07, 0.03)


def cabbage():
    for radius, cup, tone in ((0.25, 0.35, 0.3), (0.18, 1.1, 0.5)):
        plants.rosette(UP * 0.04, radius, CABBAGE, 6, tone, cup)
    balls([UP * 0.12], 0.1, CABBAGE, 0.8)


def pumpkin():
    plants.rosette(UP * 0.02, 0.3, trees.GREEN, 5, cup=0.1)
    for turn in range(0, 180, 45):
        sphere((0.17, 0.1, 0.12), "f5821f", (0, 0, 0.14), (0, 0, turn), sides=12)
    limb(UP * 0.22, (0.03, 0, 0.31), 0.022, trees.DEEP[1])


def haystack():
    crown([(0, 0, 0.25, 0.5), (0, 0, 0.6, 0.38), (0, 0, 0.88, 0.22)], STRAW,
          np.random.default_rng(0), 0.07)
    cylinder(0.025, 1.35, WOOD, sides=6)


def bale():
    rod((0, -0.25, 0.3), (0, 0.25, 0.3), 0.31, STRAW[1], bevel=0.06)
    for radius in (0.07, 0.15, 0.23):
        for y in (-0.25, 0.25):
            torus(radius, 0.025, STRAW[2], (0, y, 0.3), rot=(90, 0, 0))


def rail_fence():
    """A length along X that joins the next."""
    end = FENCE_LENGTH / 2
    for x in (-end, end):
        cylinder(0.05, 0.52, WOOD, (x, 0, 0), sides=8)
    for z, sag in ((0.2, 0.015), (0.4, -0.02)):
        limb((-end, 0, z - sag), (end, 0, z + sag), 0.036, WOOD_LIGHT)


def stone_wall(seed=0, colours=rocks.GREY):
    """Dry stone, a length along X that joins the next."""
    for course, index in np.ndindex(2, 3):
        rocks.stone(seed * 6 + course * 3 + index, colours[1:], (0.19, 0.16 - 0.03 * course, 0.12),
                    ((index - 1.25 + course / 2) * 0.29, 0, course * 0.17), detail=12)


def scarecrow():
    cylinder(0.03, 1, WOOD, sides=6)
    cone(0.22, 0.14, 0.45, BLUE, (0, 0, 0.5))
    limb((-0.42, 0, 0.88), (0.42, 0, 0.88), 0.075, TOMATO)
    limb((-0.54, 0, 0.88), (0.54, 0, 0.88), 0.045, STRAW[2])
    sphere(0.17, "f2d8a0", (0, 0, 1.13))
    for x in (-0.06, 0.06):
        sphere(0.025, INK, (x, -0.16, 1.13), sides=6)
    lathe(((0.28, 0), (0.14, 0.04), (0.1, 0.18), (0, 0.2)), STRAW[1], (0, 0.04, 1.23),
          rot=(-22, 0, 0))


def beehive():
    cylinder(0.24, 0.14, WOOD, sides=8)
    for coil, radius in enumerate((0.17, 0.175, 0.155, 0.115, 0.05)):
        torus(radius, 0.055, STRAW[1 + coil % 2], (0, 0, 0.19 + coil * 0.08), sides=14)
    sphere(0.05, INK, (0, -0.19, 0.22), sides=8)


def _tyres(x, radius):
    for side in (-1, 1):
        rod((x, side * 0.3, radius), (x, side * 0.5, radius), radius, "34343e", bevel=0.06)
        rod((x, side * 0.3, radius), (x, side * 0.52, radius), radius * 0.55, YELLOW)


def tractor():
    """Heading along X, with a trailer of tomatoes."""
    paint = "2f9a4a"
    box((1, 0.5, 0.42), paint, (0.85, 0, 0.55), 0.1)
    box((0.5, 0.6, 0.3), paint, (0.2, 0, 0.48), 0.06)
    box((0.1, 0.36, 0.34), INK, (0.02, 0, 0.8), 0.04)
    box((0.04, 0.36, 0.26), CREAM, (1.35, 0, 0.55))
    torus(0.12, 0.022, INK, (0.42, 0, 0.9), rot=(0, -40, 0))
    cylinder(0.04, 0.45, INK, (1.05, 0.1, 0.72), sides=8)
    _tyres(0.15, 0.4)
    _tyres(1.1, 0.23)
    _tyres(-1.05, 0.2)
    limb((0, 0, 0.36), (-0.6, 0, 0.4), 0.03, INK)
    box((1.25, 0.92, 0.08), WOOD, (-1.05, 0, 0.45))
    for column, row in np.ndindex(2, 2):
        with group((-1.34 + column * 0.58, row * 0.44 - 0.22, 0.49)):
            crate()
