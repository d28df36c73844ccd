"""Trees, three to four units tall."""
import numpy as np

from models.nature.foliage import GOLDEN_ANGLE, UP, balls, compass, crown, leaves, spread, stud
from studio.shapes import cone, limb, tube

GREEN = ("17602f", "2f922f", "62be34", "b4e04e")
LIME = ("357d22", "62b028", "a2d536", "e2f06a")
DEEP = ("0f4a35", "1b7340", "37a048", "7fcb5c")
BLOSSOM = ("b83a78", "ee6aa6", "ffa5cb", "ffe3ef")
JACARANDA = ("4a35a0", "7b5bd6", "a98cf0", "dccbff")
AUTUMN = ("922414", "d0481a", "f07c20", "ffbc44")
GOLDEN = ("a0661a", "dc9c1c", "f6c62c", "ffe460")
OLIVE = ("35583a", "5c8650", "8fb06a", "cfdd9c")
STONE_PINE = ("1c4c2a", "367430", "62a038", "a8cc54")
FIR = ("0f4c3a", "1c7a48", "3fa850", "9ad860")
BLUE_FIR = ("164a54", "247a70", "46a88c", "a4dcb0")
ORANGES = ("e86a10", "ffab2a")
APPLES = ("c4180f", "ff4a2e")
BARK = "9c6234"


def _trunk(height, radius, random, bark=BARK):
    lean = random.normal(0, 0.06, 2)
    tube([(0, 0, 0), (*lean, height * 0.35), (*-lean, height * 0.7), (0, 0, height)],
         [radius * 1.3, radius, radius * 0.85, radius * 0.8], bark)
    for out in compass(np.arange(5) * 1.26 + random.uniform(0, 6)):
        limb(UP * radius * 1.5, out * radius * 2, radius * 0.7, bark, radius * 0.3)
    for out in compass(np.arange(3) * 2.1 + random.uniform(0, 6)):
        limb(UP * height * 0.55, UP * height * 1.1 + out * 0.5, radius * 0.6, bark, radius * 0.4)


def _clumps(random, height, reach, rise, radius, count):
    """A core, and `count` smaller balls over the top and sides of it."""
    directions = spread(count + 3)[:count] + random.normal(0, 0.09, (count, 3))
    centres = directions * (reach, reach, rise) + UP * height
    return np.r_[[(0, 0, height, min(reach, rise) + radius * 0.35)],
                 np.c_[centres, radius * random.uniform(0.82, 1.15, count)]]


def broadleaf(seed=0, colours=GREEN):
    random = np.random.default_rng(seed)
    _trunk(1.6, 0.17, random)
    crown(_clumps(random, 2.15, 0.68, 0.62, 0.5, 11), colours, random, 0.115)


def fruit_tree(seed=0, fruit=ORANGES, colours=DEEP):
    random = np.random.default_rng(seed)
    _trunk(1.0, 0.1, random)
    clumps = _clumps(random, 1.42, 0.36, 0.32, 0.38, 8)
    crown(clumps, colours, random, 0.095)
    stud(clumps, fruit, random, 30, 0.075)


def olive_tree(seed=0):
    random = np.random.default_rng(seed)
    _trunk(0.9, 0.15, random, "7d6648")
    crown(_clumps(random, 1.3, 0.5, 0.26, 0.33, 9), OLIVE, random, 0.08)


def cypress(seed=0, colours=DEEP, girth=0.4):
    """With light colours and more girth, a poplar."""
    random = np.random.default_rng(seed)
    cone(0.13, 0.09, 0.7, BARK)
    swell = np.array([0.8, 0.98, 1, 0.95, 0.86, 0.74, 0.6, 0.44, 0.28])
    centres = UP * np.linspace(0.75, 3.2, len(swell))[:, None] + random.normal(0, 0.03, (9, 3))
    crown(np.c_[centres, swell * girth], colours, random, 0.09)


def umbrella_pine(seed=0):
    random = np.random.default_rng(seed)
    _trunk(2.4, 0.14, random, "9a5a34")
    crown(_clumps(random, 2.8, 0.9, 0.24, 0.42, 15), STONE_PINE, random, 0.09)


def fir(seed=0, colours=FIR, tiers=6):
    """Skirts of drooping boughs."""
    random = np.random.default_rng(seed)
    cone(0.17, 0.08, 1.5, BARK)
    for tier in range(tiers):
        rise = tier / (tiers - 1)
        radius, z = 0.86 - 0.66 * rise, 0.95 + 0.5 * tier
        count = round(15 - 8 * rise)
        out = compass((np.arange(count) + random.normal(tier * 0.5, 0.1, count)) * 6.283 / count)
        droop = out * radius - UP * (0.62 - 0.12 * rise)
        length = np.linalg.norm(droop[0]) * random.uniform(0.52, 0.62, (count, 1))
        size = np.c_[np.full((count, 2), (0.17 - 0.07 * rise, 0.08)), length]
        leaves(UP * (z + 0.36) + droop * 0.56, droop, out + UP, size, colours,
               0.25 + 0.36 * rise + random.normal(0, 0.04, count), tip=0.32, detail=(8, 8))
    leaves([UP * (z + 0.36)], UP, (0, 1, 0), (0.08, 0.08, 0.26), colours, 0.75)


def willow(seed=0):
    """A dome from which strands of leaves hang nearly to the ground."""
    random = np.random.default_rng(seed)
    _trunk(1.9, 0.2, random)
    balls([UP * 2.3], 0.85, LIME, 0.3)
    for strand in range(130):
        out = compass(strand * GOLDEN_ANGLE)
        reach = 0.35 + 1.05 * np.sqrt(strand / 130) + random.normal(0, 0.05)
        fall = np.linspace(0.25, 1, 14)[:, None]
        top, drop = 3.5 - 0.55 * reach, reach * random.uniform(1.15, 1.55)
        points = out * reach * np.sin(fall * 1.7) + UP * (top - drop * fall ** 2.6)
        leaves(points, np.gradient(points, axis=0) + random.normal(0, 0.02, points.shape),
               out + UP, (0.06, 0.03, 0.17), LIME,
               0.1 + 0.2 * points[:, 2] + random.normal(0, 0.09), detail=(5, 5))


def palm(seed=0):
    random = np.random.default_rng(seed)
    for ring in range(9):
        cone(0.13, 0.18, 0.32, ("a9773f", "93622f")[ring % 2], (0.004 * ring ** 2, 0, ring * 0.3))
    heart = np.array([0.28, 0, 2.7])
    balls(heart + spread(7) * 0.17 - UP * 0.1, 0.1, ORANGES)
    for frond in range(17):
        out, lift = compass(frond * GOLDEN_ANGLE), 1.5 - frond * 0.075
        run = np.linspace(0.1, 1, 13)[:, None]
        spine = heart + out * run * (0.8 + frond * 0.03) + UP * (lift * run - 0.95 * run ** 2)
        size = np.sin(run * 2.3 + 0.5) * (0.03, 0, 0.16) + (0.025, 0.015, 0.05)
        for side in (np.cross(out, UP), np.cross(UP, out)):
            along = side + 0.7 * out - 0.45 * UP
            leaves(spine + along * size[:, 2:] * 0.65, along, UP, size, GREEN,
                   0.3 + 0.3 * lift + random.normal(0, 0.04), detail=(5, 5))
