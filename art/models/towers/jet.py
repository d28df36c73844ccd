"""The jet: a giant blue sauce bottle on a fire hydrant."""

from models.tomato import tomato
from models.towers.parts import ALONG_X, DECK, TOP_LEVEL, around, both_sides, crown, livery, plinth
from studio.geometry import arc
from studio.palette import BRASS, CREAM, GOLD, IRON, TOMATO, TOMATO_SKIN, WHITE, YELLOW, gloss
from studio.shapes import box, cylinder, group, lathe, limb, rod, sphere, torus, tube

COLOUR = "1f8fe6"
# The battle starts its gouts just beyond the nozzles, at this height.
BORE_HEIGHT = 1.14
NOZZLE_END = {1: 0.55, 2: 0.56, 3: 0.57, 4: 0.6, 5: 0.68}
# Heights of the pairs of small nozzles that fire the spread.
SIDE_NOZZLES = {4: (0.0,), 5: (0.1, -0.12)}
BOTTLE = ((0, -0.44), (0.12, -0.435), (0.195, -0.39), (0.215, -0.28), (0.215, -0.1), (0.21, 0.04),
          (0.175, 0.14), (0.11, 0.2), (0, 0.21))
HYDRANT = ((0, 0), (0.25, 0), (0.25, 0.06), (0.17, 0.09), (0.155, 0.2), (0.15, 0.52), (0.2, 0.54),
           (0.2, 0.6), (0.15, 0.62), (0.1, 0.7), (0, 0.72))


def stand(level):
    paints = livery(COLOUR, level)
    plinth(level, COLOUR)
    with group((0, 0, DECK)):
        lathe(HYDRANT, gloss(COLOUR), scale=(0.95 + 0.04 * level,) * 2 + (1,))
        torus(0.19 + 0.008 * level, 0.035, paints.trim if level > 1 else CREAM, (0, 0, 0.57))
        cylinder(0.07, 0.24, IRON, (0, 0, 0.65))
        _hose(1 + (level > 1) + (level > 3), TOMATO_SKIN if level == TOP_LEVEL else YELLOW)
        for _ in around(2):
            rod((0.1, 0, 0.38), (0.27, 0, 0.38), 0.075, paints.trim if level > 1 else CREAM)
            sphere(0.04, IRON, (0.28, 0, 0.38))
        _handwheel((0, -0.23, 0.38), GOLD if level == TOP_LEVEL else TOMATO_SKIN)


def _hose(coils, paint):
    for coil in range(coils):
        torus(0.29 - 0.03 * coil, 0.045, paint, (0, 0, 0.05 + 0.075 * coil))


def _handwheel(at, paint):
    with group(at, (80, 0, 0)):
        torus(0.1, 0.024, paint)
        cylinder(0.03, 0.1, BRASS, (0, 0, -0.08))
        for _ in around(4, 45):
            limb((0, 0, 0), (0.1, 0, 0), 0.016, paint)


def head(level):
    paints = livery(COLOUR, level)
    with group((0, 0, BORE_HEIGHT)):
        _nozzle(0.24, NOZZLE_END[level], 0.1, paints)
        with group(scale=0.94 + 0.04 * level):
            _bottle(paints)
            _top(level, paints)
            for _ in both_sides():
                _flank(level, paints)


def _bottle(paints):
    lathe(BOTTLE, paints.body, rot=ALONG_X, smooth=3, sides=32)
    rod((-0.24, 0, 0), (-0.03, 0, 0), 0.224, paints.accent, bevel=0.01, sides=32)
    rod((0.17, 0, 0), (0.28, 0, 0), 0.125, paints.accent)
    for _ in around(14, rot=ALONG_X):
        box((0.03, 0.028, 0.1), paints.accent, (0.122, 0, 0.225), bevel=0.012)
    rod((-0.47, 0, 0), (-0.4, 0, 0), 0.09, paints.trim)


def _nozzle(start, end, radius, paints):
    """A tapering spout with a drip of sauce hanging from it."""
    rod((start, 0, 0), (end, 0, 0), radius, GOLD if paints.body == GOLD else CREAM, radius * 0.42)
    torus(radius * 0.5, radius * 0.24, paints.trim, (end - 0.02, 0, 0), rot=ALONG_X)
    tube(((end - 0.01, 0, 0), (end + 0.015, 0, -radius * 0.4), (end + 0.015, 0, -radius * 1.0)),
         (radius * 0.4, radius * 0.24, radius * 0.36), TOMATO_SKIN)


def _top(level, paints):
    cylinder(0.1, 0.06, paints.trim, (-0.135, 0, 0.19))
    if level == TOP_LEVEL:
        crown(0.14, (-0.135, 0, 0.22))
    else:
        tomato(0.095 + 0.012 * level, (-0.135, 0, 0.31), (0, 0, 20))
    if level >= 3:
        with group((0.08, 0, 0.2), (0, 35, 0)):
            cylinder(0.075, 0.05, paints.trim)
            cylinder(0.057, 0.056, WHITE, bevel=0.004)
            box((0.07, 0.016, 0.01), TOMATO, (0.01, 0, 0.058), rot=(0, 0, 40))


def _flank(level, paints):
    """One side: a flask of juice from level 2, a second from 3, and the spread's nozzles."""
    for z in {1: (), 2: (-0.03,)}.get(level, (0.06, -0.12)):
        limb((-0.28, 0.27, z), (-0.02, 0.27, z), 0.082, TOMATO_SKIN)
        for x in (-0.27, -0.03):
            torus(0.078, 0.024, paints.trim, (x, 0.27, z), rot=ALONG_X)
    if level in (2, 3):
        tube([(0.04 + x, 0.1 + y, -0.03) for x, y in arc((0, 0), 0.17, 90, 0, 3)], 0.03, YELLOW)
    for z in SIDE_NOZZLES.get(level, ()):
        with group((0, 0.27, z * 0.9 - 0.02), (0, 0, -4)):
            rod((0, 0, 0), (0.15, 0, 0), 0.075, gloss(COLOUR))
            _nozzle(0.14, 0.36, 0.065, paints)
