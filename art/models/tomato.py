"""The tomato, which is in nearly every picture of the game."""

import math
from functools import cache

from studio import geometry
from studio.palette import LEAF, TOMATO_SKIN
from studio.shapes import ORIGIN, instance, mesh, prototype, tube

LOBES = 5
SIDES = 60
PROFILE = ((0, -0.83), (0.22, -0.83), (0.56, -0.73), (0.87, -0.42), (1, 0.02), (0.9, 0.47),
           (0.6, 0.76), (0.27, 0.79), (0, 0.68))
# Along a leaf: distance from the stalk, height, and half its width. The tip curls up.
SEPAL = ((0, 0.74, 0.06), (0.16, 0.83, 0.11), (0.34, 0.88, 0.135), (0.54, 0.85, 0.095),
         (0.7, 0.82, 0.045), (0.83, 0.86, 0.003))
SEPAL_LENGTHS = (1.0, 0.88, 1.04, 0.92, 0.97)
SEPAL_THICKNESS = 0.3


def tomato(radius, at=ORIGIN, rot=ORIGIN, paint=TOMATO_SKIN, leaves=LEAF):
    """Centred on `at`, stalk up. Cheap enough to heap by the hundred."""
    return instance(_model(paint, leaves), at, rot, radius)


def tomato_body(paint=TOMATO_SKIN):
    """The fruit alone, of radius 1, with lobes that deepen towards the stalk."""
    angles = [math.tau * side / SIDES for side in range(SIDES)]
    furrows = [((1 + math.cos(LOBES * angle)) / 2) ** 2 - 0.35 for angle in angles]
    rings = []
    for radius, z in geometry.spline(PROFILE, 4):
        depth = 0.014 + 0.11 * max(0, z) ** 2
        swells = [1 - depth * furrow for furrow in furrows]
        rings.append([(radius * swell * math.cos(angle), radius * swell * math.sin(angle),
                       z * (1 + (swell - 1) * radius)) for angle, swell in zip(angles, swells)])
    return mesh(*geometry.skin(rings), paint)


def calyx(paint=LEAF):
    """The star of leaves and the stalk of a tomato of radius 1."""
    section = geometry.arc((0, 0), 1, 0, 360, 12)[:-1]
    rings = [[(x, across * width, z + width * (up * SEPAL_THICKNESS + 0.3 * across ** 2))
              for across, up in section] for x, z, width in geometry.spline(SEPAL, 3)]
    for index, length in enumerate(SEPAL_LENGTHS):
        mesh(*geometry.skin(rings), paint, rot=(0, 0, 360 * index / LOBES), scale=(length, 1, 1),
             crease=180)
    tube(((0, 0, 0.74), (0.01, 0, 0.92), (0.06, 0, 1.05), (0.15, 0, 1.13)),
         (0.13, 0.07, 0.06, 0.075), paint, smooth=3, sides=14)


def tomato_heap(radius, size, at=ORIGIN):
    """A round heap of tomatoes of one `size`, whose lowest ring has its centres on `radius`."""
    x, y, z = at
    for layer in range(math.ceil(radius / (1.3 * size)) + 1):
        ring = max(radius - 1.3 * size * layer, 0)
        count = max(int(math.pi * ring / size * 1.05), 1)
        ring *= count > 1
        for index in range(count):
            angle = math.tau * (index + 0.5 * layer) / count
            tomato(size, (x + ring * math.cos(angle), y + ring * math.sin(angle),
                          z + layer * size * 0.9),
                   (index * 47 % 50 - 25, 25 * (count > 1), math.degrees(angle)))
        if count == 1:
            break


@cache
def _model(paint, leaves):
    return prototype(lambda: (tomato_body(paint), calyx(leaves)))
