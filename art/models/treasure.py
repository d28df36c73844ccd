"""The two currencies: a gold coin stamped with a tomato, and a red diamond."""

import math
from functools import cache

from studio.geometry import arc
from studio.palette import glow, metal
from studio.shapes import ORIGIN, extrude, group, instance, lathe, limb, mesh, prototype, sphere

COIN_THICKNESS = 0.24
COIN_RIM = metal("ffc933")
COIN_FIELD = metal("d9820e")
COIN_PROFILE = ((0.76, -0.07), (0.8, -0.12), (0.95, -0.12), (1, -0.07), (1, 0.07), (0.95, 0.12),
                (0.8, 0.12), (0.76, 0.07))
FACETS = 8
# Radius and height of the table, the girdle and the point.
TABLE, GIRDLE, POINT = (0.56, 0.42), (1.0, 0.0), (0.0, -1.12)
# True refraction is noisy and muddy at icon size, so the fire is painted on facet by facet.
CROWN_COLOURS = ("e01434", "b80428", "ff4a62", "c00826", "f02844", "a40224", "ff7486")
PAVILION_COLOURS = ("e00c30", "ff4a64", "98041e", "f82444", "b80826")
TABLE_COLOUR = "e8203e"
EDGE_COLOUR, EDGE_RADIUS = "ffb8c2", 0.014


def coin(radius, at=ORIGIN, rot=ORIGIN):
    """Centred on `at`, lying flat; rot=(90, 0, 0) stands it up facing the camera."""
    return instance(_prototype(_coin), at, rot, radius)


def diamond(radius, at=ORIGIN, rot=ORIGIN):
    """Point down, with the middle of its girdle on `at`."""
    return instance(_prototype(_diamond), at, rot, radius)


def star_outline(radius, points=5, waist=0.48):
    """A star with one point along +Y."""
    return [(x * (waist if index % 2 else 1), y * (waist if index % 2 else 1))
            for index, (x, y) in enumerate(arc((0, 0), radius, 90, 450, 2 * points)[:-1])]


@cache
def _prototype(build):
    return prototype(build)


def _coin():
    lathe(COIN_PROFILE, COIN_RIM, sides=40)
    lathe(((0, -0.07), (0.78, -0.07), (0.78, 0.07), (0, 0.07)), COIN_FIELD, sides=40)
    for flip in (0, 180):
        with group(rot=(0, flip, 0)):
            sphere((0.54, 0.46, 0.08), COIN_RIM, (0, -0.06, 0.07))
            extrude(star_outline(0.36, waist=0.36), 0.06, metal("a85e08"), (0, 0.3, 0.135),
                    bevel=0.01, scale=(1, 0.66, 1))


def _diamond():
    def corner(level, step):
        angle = math.tau * step / FACETS
        return (level[0] * math.cos(angle), level[0] * math.sin(angle), level[1])

    def facet(paint, *corners):
        mesh(corners, [range(len(corners))], paint)
        for start, end in zip(corners, corners[1:]):
            limb(start, end, EDGE_RADIUS, EDGE_COLOUR)

    facet(TABLE_COLOUR, *(corner(TABLE, step + 0.5) for step in range(FACETS)))
    for step in range(FACETS):
        left, right = corner(GIRDLE, step), corner(GIRDLE, step + 1)
        above = corner(TABLE, step + 0.5)
        facet(CROWN_COLOURS[2 * step % 7], left, right, above)
        facet(CROWN_COLOURS[(2 * step + 1) % 7], right, corner(TABLE, step + 1.5), above)
        facet(glow(PAVILION_COLOURS[step % 5]), right, left, corner(POINT, 0))
