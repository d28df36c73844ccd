"""Hair, whiskers and whatever else stays on a head (of radius 1) when its owner falls."""

import math

from models.decals import SIDES, cap, on_ball, oval, spot, stroke
from studio.palette import CREAM, INK, ORANGE, WHITE, YELLOW, gloss, glow, mix
from studio.shapes import box, group, limb, sphere, torus, tube

GOLDEN_ANGLE = 137.5
RUBBER = gloss("15c4d8")


def crop(look):
    cap(look.hair, 48, -28, locks=14, lock_depth=8)


def quiff(look):
    crop(look)
    for longitude, height in ((-24, 0.3), (0, 0.48), (24, 0.34)):
        with spot(longitude, 47):
            tube(((-0.1, 0, 0), (0.2, 0, -0.08), (height, 0, 0.14)), (0.2, 0.17, 0.04), look.hair)


def pompadour(look):
    for y, rise in ((-0.38, 0), (0, 0.14), (0.38, 0)):
        tube(((-0.6, y, 0.7), (0.1, y, 1 + rise), (0.75, y * 0.8, 1.1 + rise)), (0.25, 0.33, 0.38),
             look.hair)


def pigtails(look):
    cap(look.hair, 50, -38, 1.09, locks=12, lock_depth=12)
    for side in SIDES:
        with spot(side * 105, 36, 1.05):
            tube(((0, 0, 0), (0.35, 0, -0.05), (0.52, 0, -0.5), (0.45, 0, -0.9)),
                 (0.14, 0.3, 0.27, 0.05), look.hair)
    with spot(0, 78, 1.16):
        sphere(0.16, look.shirt)
        for side in SIDES:
            limb((0, 0, 0), (0.12, side * 0.4, 0), 0.08, look.shirt, 0.25)


def ponytail(look):
    cap(look.hair, 50, -32, 1.09, locks=10, lock_depth=10)
    tube(((-0.6, 0, 0.8), (-1.1, 0, 1.3), (-1.9, 0, 1.15), (-2.4, 0, 0.75), (-2.9, 0, 0.9)),
         (0.2, 0.42, 0.45, 0.26, 0.05), look.hair)
    sphere(0.32, look.shirt, (-0.72, 0, 0.95))


def curls(look):
    crop(look)
    with group((-0.2, 0, 0.16), (0, -32, 0)):
        for index in range(46):
            latitude = math.degrees(math.asin(1 - index / 52))
            sphere(0.29, mix(look.hair, "6b4a3a", index % 3 * 0.2),
                   on_ball(index * GOLDEN_ANGLE, latitude, 0.98), sides=16)


def spikes(look):
    crop(look)
    for index in range(13):
        x, y, z = on_ball(index * GOLDEN_ANGLE, 88 - 12 * math.sqrt(index), 0.9)
        limb((x, y, z), (x * 1.5 - 0.45, y * 1.6, z * 1.9), 0.3, look.hair, 0.04)


def mohawk(look):
    for latitude in range(55, 180, 24):
        limb(on_ball(0, latitude, 0.95), on_ball(0, latitude + 6, 1.8), 0.27, look.hair, 0.07)


def headband(look):
    torus(0.9, 0.14, look.shirt, (-0.2, 0, 0.44), rot=(0, -24, 0), scale=(1.02, 1.1, 1.4), sides=32)


def moustache(look):
    for side in SIDES:
        stroke([(side * 5, -18), (side * 22, -23), (side * 40, -18), (side * 47, -6)],
               (0.11, 0.16, 0.1, 0.03), look.hair, 1.08)


def beard(look):
    moustache(look)
    for longitude in range(-80, 81, 20):
        middle = math.cos(math.radians(longitude)) ** 2
        x, y, z = on_ball(longitude, -22 - 42 * middle, 1.0)
        limb((x, y, z), (x + 0.45 * middle, y * 0.9, z - 0.25), 0.26 + 0.08 * middle, look.hair,
             0.2)


def swim_cap(look):
    cap(gloss(look.shirt), 42, -30)
    stroke([(0, latitude) for latitude in range(46, 200, 22)], 0.1, CREAM, 1.02)


def diving_mask(_):
    rim = oval((0, 12), 47, 24)
    stroke([*rim, rim[0]], 0.095, RUBBER, 1.08)
    _strap(RUBBER)
    tube(((0.85, 0.45, -0.55), (0.4, 1.05, -0.45), (0.05, 1.2, 0.3), (-0.05, 1.15, 1.25)), 0.11,
         gloss(YELLOW))
    sphere(0.19, gloss(ORANGE), (-0.05, 1.15, 1.32))


def goggles(_):
    for side in SIDES:
        with spot(side * 24, 10, 1.0):
            torus(0.36, 0.1, gloss(ORANGE), rot=(0, 90, 0))
    _strap(ORANGE)


def sunglasses(_):
    for side in SIDES:
        with spot(side * 24, 10, 1.06, roll=side * 8):
            box((0.2, 0.8, 0.62), gloss(INK), bevel=0.2)
            limb((0.1, -0.18, -0.05), (0.1, 0.02, 0.16), 0.04, glow(WHITE))
    _strap(INK)


def _strap(paint):
    stroke([(longitude, 12) for longitude in range(48, 313, 22)], 0.08, paint, 1.07)
