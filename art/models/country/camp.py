"""Tents and fires, and what the miners left."""
import numpy as np

from models.nature import rocks, wonders
from models.nature.foliage import UP, compass, leaves
from models.park.festive import wheel
from models.park.furniture import UPRIGHT
from studio.palette import CREAM, ORANGE, WOOD, WOOD_DARK, mix
from studio.shapes import box, cone, cylinder, extrude, group, limb, sphere

FLAME = ("e2361c", "ff9a1c", "ffec70")
IRON = "59607a"
TRACK_LENGTH = 0.5


def tent(colour=ORANGE):
    extrude(((-0.7, 0), (0.7, 0), (0, 1)), 1.4, mix(colour, CREAM, 0.6), rot=UPRIGHT)
    extrude(((-0.3, 0), (0.3, 0), (0, 0.8)), 0.1, "40283a", (0, -0.67, 0), rot=UPRIGHT)
    limb((0, -0.85, 1.04), (0, 0.85, 1.04), 0.035, WOOD)
    for side in (-1, 1):
        box((1.22, 1.52, 0.04), colour, (side * 0.37, 0, 0.53), rot=(0, side * 55, 0))
        for y in (-0.7, 0.7):
            limb((side * 0.5, y, 0.36), (side * 0.95, y * 1.1, 0), 0.012, CREAM)


def campfire():
    for index, out in enumerate(compass(np.arange(9) * 0.7)):
        rocks.stone(index, size=(0.11, 0.11, 0.09), at=out * 0.36, detail=10)
        limb(out * 0.25 + UP * 0.04, UP * 0.14, 0.04, WOOD_DARK)
    tongues = compass(np.arange(5) * 1.26) * 0.09
    leaves(tongues + UP * 0.26, UP + tongues * 2, tongues, (0.08, 0.06, 0.18), FLAME, 0.4, 0.4)
    leaves([UP * 0.4], UP, (0, 1, 0), (0.09, 0.09, 0.26), FLAME, 0.7, 0.3)


def woodpile():
    for row, count in enumerate((3, 2, 1)):
        for index in range(count):
            rocks.log(1.1, (0.05 * index, (index - (count - 1) / 2) * 0.3, 0.15 + 0.25 * row))


def track():
    """A length along X that joins the next."""
    for x in (-0.125, 0.125):
        box((0.12, 0.66, 0.05), WOOD, (x, 0, 0.025))
    for y in (-0.22, 0.22):
        box((TRACK_LENGTH + 0.04, 0.05, 0.06), "c4cad8", (0, y, 0.08), 0.01)


def mine_cart():
    with group(scale=(1.35, 1, 1)):
        cone(0.34, 0.44, 0.42, IRON, (0, 0, 0.22), sides=4, rot=(0, 0, 45))
    box((0.9, 0.68, 0.07), "b8623a", (0, 0, 0.58))
    for x, y in np.ndindex(2, 2):
        wheel(0.11, (x * 0.44 - 0.22, y * 0.56 - 0.28, 0.22), WOOD_DARK)
    for x, colours in ((-0.2, wonders.AMETHYST), (0.2, wonders.AQUAMARINE)):
        with group((x, 0, 0.6), scale=0.5):
            wonders.crystals(1, colours)


def lantern():
    cylinder(0.05, 1.4, WOOD, sides=8)
    limb((-0.08, 0, 1.32), (0.38, 0, 1.32), 0.04, WOOD)
    sphere((0.13, 0.13, 0.16), "ffe25a", (0.32, 0, 0.98))
    cone(0.12, 0.02, 0.2, IRON, (0.32, 0, 1.1), sides=8)
